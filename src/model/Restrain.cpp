/*
 * Holds a support's kind and derives from it the six fixed-freedom flags, which writeXml writes
 * into a support table element. The kind comes from the host element's name through readFromHost,
 * or from setDefault. Every change of kind goes through setKind, so the flags are always
 * recomputed. In 2D frame studies outside the horizontal layout the translation flags are turned.
 * findEqual lets equal restraints share one table.
 */
#include "model/Restrain.h"

#include "foundation/host/ElementKinds.h"
#include "foundation/vocabulary/ExchangeVocabulary.h"
#include "foundation/vocabulary/StudyTypes.h"
#include "foundation/vocabulary/SupportNames.h"
#include "model/EqualTable.h"
#include "model/ModelTrace.h"
#include "model/PropTable.h"
#include "model/PropertyWriters.h"
#include "model/StudyScope.h"

Restrain::Restrain(ISyAPI3DControllerFactory *hostFactory, int studyType, const QString &layoutId)
    : SupportTable(hostFactory), m_studyType(studyType), m_layoutId(layoutId)
{
    traceCreated("Restrain", id(), this);
}

Restrain::~Restrain()
{
    traceDeleted("Restrain", id(), this);
}

// Names are compared exactly, and an unmatched name gives None, which fixes nothing.
int Restrain::kindForName(const QString &name)
{
    if (name == supportPinned)
        return Pinned;
    if (name == supportFixed)
        return Fixed;
    if (name == supportRoller)
        return Roller;
    if (name == supportOther)
        return Other;
    return None;
}

void Restrain::readFromHost(SyElementId element)
{
    setKind(kindForName(elementName(hostFactory(), element)));
}

void Restrain::setDefault()
{
    setKind(Pinned);
}

void Restrain::setKind(int kind)
{
    m_kind = kind;
    applyKind();
}

bool Restrain::isFixedKind() const
{
    return m_kind == Pinned || m_kind == Fixed || m_kind == Roller;
}

// Pinned fixes the three translations, Fixed all six, and Roller only w; Other and None leave
// every flag false.
void Restrain::applyKind()
{
    const bool fixed = m_kind == Fixed;
    const bool translations = m_kind == Pinned || fixed;
    m_isU = translations;
    m_isV = translations;
    m_isW = translations || m_kind == Roller;
    m_isTx = fixed;
    m_isTy = fixed;
    m_isTz = fixed;
    // A 2D frame study outside the horizontal plane carries the vertical along
    // its local v: the translations turn u <- v <- w <- u.
    if (m_studyType == StudyTypeNumber::frame2D && m_layoutId != layout2DHorizontalExpress) {
        // Example: a roller has only w fixed. After the turn u takes v (false), v takes w (true)
        // and w takes u (false), so the roller fixes v.
        const bool u = m_isU;
        m_isU = m_isV;
        m_isV = m_isW;
        m_isW = u;
    }
}

bool Restrain::writeXml(XmlDocument &document, XmlElement &parent)
{
    // All six flags are written, whether true or false.
    XmlElement table = appendTableElement(document, parent, xmlRestrain);
    writeBoolProp(document, table, xmlIsU, m_isU);
    writeBoolProp(document, table, xmlIsV, m_isV);
    writeBoolProp(document, table, xmlIsW, m_isW);
    writeBoolProp(document, table, xmlIsTx, m_isTx);
    writeBoolProp(document, table, xmlIsTy, m_isTy);
    writeBoolProp(document, table, xmlIsTz, m_isTz);
    return true;
}

bool Restrain::writeReference(XmlDocument &document, XmlElement &parent)
{
    appendIdTableElement(document, parent, id());
    return true;
}

SupportTable *Restrain::findEqual(QVector<SupportTable *> tables)
{
    // The study type and layout are not compared; they only shaped the flags through applyKind.
    return findEqualTable<Restrain>(tables, [this](const Restrain &other) {
        return other.m_kind == m_kind && other.m_isU == m_isU && other.m_isV == m_isV
            && other.m_isW == m_isW && other.m_isTx == m_isTx && other.m_isTy == m_isTy
            && other.m_isTz == m_isTz;
    });
}
