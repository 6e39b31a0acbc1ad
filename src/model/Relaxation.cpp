/*
 * Turns a member end's release mode into rigid flags and writes them as a property table for that
 * end. The constructor sets the flags. writeXml writes translations only when rigid and rotations
 * only when free. writeReference lets a member refer to the table only while it is active and at
 * least one rotation is free. findEqual lets a caller reuse a table with the same end and flags.
 */
#include "model/Relaxation.h"

#include "foundation/vocabulary/ExchangeVocabulary.h"
#include "model/EqualTable.h"
#include "model/ModelTrace.h"
#include "model/PropertyWriters.h"

Relaxation::Relaxation(int end, int mode, bool active) : m_end(end), m_active(active)
{
    // Mode 0 makes only the rotation about x rigid and mode 1 all three rotations. Any other mode
    // leaves every flag false, and the translation flags are never set here.
    if (mode == 0) {
        m_txRigid = true;
    } else if (mode == 1) {
        m_txRigid = true;
        m_tyRigid = true;
        m_tzRigid = true;
    }
    traceCreated("Relaxation", id(), this);
}

Relaxation::~Relaxation()
{
    traceDeleted("Relaxation", id(), this);
}

bool Relaxation::writeXml(XmlDocument &document, XmlElement &parent)
{
    XmlElement table =
        appendTableElement(document, parent, m_end == 0 ? xmlMemberLinkOrigin : xmlMemberLinkEnd);
    // Pairs each flag with its property key so that both groups can be written by a loop; the keys
    // are held by reference.
    const struct {
        bool rigid;
        const QString &key;
    } translations[] = {{m_uRigid, xmlURigid}, {m_vRigid, xmlVRigid}, {m_wRigid, xmlWRigid}},
      rotations[] = {{m_txRigid, xmlTxRigid}, {m_tyRigid, xmlTyRigid}, {m_tzRigid, xmlTzRigid}};
    // A translation that is free and a rotation that is rigid produce no property at all, so a
    // table in mode 1 writes no rotation property.
    for (const auto &flag : translations) {
        if (flag.rigid)
            writeBoolProp(document, table, flag.key, true);
    }
    for (const auto &flag : rotations) {
        if (!flag.rigid)
            writeBoolProp(document, table, flag.key, false);
    }
    return true;
}

bool Relaxation::writeReference(XmlDocument &document, XmlElement &parent)
{
    // Mode 1 makes all rotations rigid, so such a table is never referenced, even when it is
    // active.
    if (!m_active || allRotationsRigid())
        return false;
    appendIdTable(document, parent);
    return true;
}

void Relaxation::readFromHost(ISyAPI3DControllerFactory *, SyElementId) {}

bool Relaxation::sameFlags(const Relaxation &other) const
{
    return m_uRigid == other.m_uRigid && m_vRigid == other.m_vRigid && m_wRigid == other.m_wRigid
        && m_txRigid == other.m_txRigid && m_tyRigid == other.m_tyRigid
        && m_tzRigid == other.m_tzRigid;
}

PropTable *Relaxation::findEqual(QVector<PropTable *> tables)
{
    return findEqualTable<Relaxation>(tables, [this](const Relaxation &other) {
        return other.m_end == m_end && sameFlags(other);
    });
}
