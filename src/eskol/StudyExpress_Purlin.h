#pragma once

// The express study of a purlin: its slope, from a neighbouring purlin, its own tilt or a roof
// element, whether it stands plumb or tilted with the roof, and the width of its loading zone.

#include "eskol/StudyExpressSingleElement.h"

class StudyExpress_Purlin : public StudyExpressSingleElement
{
public:
    StudyExpress_Purlin(EskolBoxProject *project, quint64 id, const QString &label, const QString &version,
                        const QString &uId, const QString &layoutId);
    ~StudyExpress_Purlin() override;

    bool updateStudy(bool *cancelled) override;
    bool writeBodyConstructionStudy(XmlDocument &document, XmlElement &study) override;

    // 1 plumb, 0 tilted with the roof.
    int mounting() const { return m_mounting; }

private:
    // The slope between two horizontal purlins: the rise over their spacing.
    void slopeFromNeighbour(SyElementId neighbour);
    // Plumb or tilted from the local z axis; a tilted purlin without slope takes its tilt.
    void mountingFromAxis();

    int m_mounting = 0;
};
