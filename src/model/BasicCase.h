#pragma once

// The basic load case of one load map set: its loads, with the combination
// factors of the set's general load table.

#include "model/LoadCase.h"

class LoadGeneral;
class LoadMapSet;
struct LoadCaseDefinition;

class BasicCase : public LoadCase
{
public:
    // Nature, name and shortcut of the set; handWandS lets roof exploitation
    // (category H) meet snow and wind.
    BasicCase(const LoadMapSet *set, bool handWandS);
    // Id, nature and shortcut of the record, name of the set.
    BasicCase(const LoadMapSet *set, const LoadCaseDefinition &definition);
    ~BasicCase() override;

    bool writeXml(XmlDocument &document, XmlElement &parent) override;

    int getNature() const { return m_nature; }
    int idLoadMapSet() const { return m_idLoadMapSet; }
    bool handWandS() const { return m_handWandS; }
    // The first general load table of the set; not owned, may be null.
    const LoadGeneral *loadProperties() const { return m_loadProperties; }

    // Whether this case may be combined with the other one in a combination of
    // the given type.
    bool isCompatible(const BasicCase *other, int combinationType) const;

    // The factor this case takes in a combination (see LoadGeneral::termFactor);
    // a case without general table takes the factor itself.
    double termFactor(double factor, int which) const;
    bool isPsiZero(int which) const;
    void writePair(XmlDocument &document, XmlElement &parent, double factor, int which) const;

private:
    bool isRoofExploitation() const;
    bool isClimatic() const;

    int m_idLoadMapSet;
    int m_nature;
    bool m_handWandS;
    const LoadGeneral *m_loadProperties;
};
