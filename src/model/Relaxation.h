#pragma once

#include "model/PropTable.h"

// The release of one member end: which translations and rotations stay rigid.
class Relaxation : public PropTable
{
public:
    // end: 0 the member's origin, any other value its end. mode 0 releases the
    // rotation about x alone, mode 1 all three rotations, any other mode nothing
    // (the translations stay free in every mode). active: the member refers to
    // the table only while it is set.
    Relaxation(int end, int mode, bool active);
    ~Relaxation() override;

    bool writeXml(XmlDocument &document, XmlElement &parent) override;
    bool writeReference(XmlDocument &document, XmlElement &parent) override;
    void readFromHost(ISyAPI3DControllerFactory *factory, SyElementId element) override;
    // Same end and same six flags; the active flag takes no part.
    PropTable *findEqual(QVector<PropTable *> tables) override;

    int end() const { return m_end; }
    bool isActive() const { return m_active; }
    bool txRigid() const { return m_txRigid; }
    bool tyRigid() const { return m_tyRigid; }
    bool tzRigid() const { return m_tzRigid; }

private:
    bool sameFlags(const Relaxation &other) const;
    bool allRotationsRigid() const { return m_txRigid && m_tyRigid && m_tzRigid; }

    bool m_uRigid = false;
    bool m_vRigid = false;
    bool m_wRigid = false;
    bool m_txRigid = false;
    bool m_tyRigid = false;
    bool m_tzRigid = false;
    int m_end;
    bool m_active;
};
