#pragma once

#include "model/PropTable.h"

// Whether a member takes part in the analysis: inactive 0 for a structural
// member, 1 for an auxiliary one (the members added along uncovered face edges).
class Activity : public PropTable
{
public:
    explicit Activity(int inactive);
    ~Activity() override;

    bool writeXml(XmlDocument &document, XmlElement &parent) override;
    // An active member refers to no activity table.
    bool writeReference(XmlDocument &document, XmlElement &parent) override;
    void readFromHost(ISyAPI3DControllerFactory *factory, SyElementId element) override;
    PropTable *findEqual(QVector<PropTable *> tables) override;

    int inactive() const { return m_inactive; }

private:
    int m_inactive;
};
