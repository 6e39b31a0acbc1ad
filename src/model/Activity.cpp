/*
 * Property table holding whether a member is inactive; it is written to the exchange XML as an
 * activity boolean and shared among members through findEqual.
 */
#include "model/Activity.h"

#include "foundation/vocabulary/ExchangeVocabulary.h"
#include "model/EqualTable.h"
#include "model/ModelTrace.h"
#include "model/PropertyWriters.h"

Activity::Activity(int inactive) : m_inactive(inactive)
{
    traceCreated("Activity", id(), this);
}

Activity::~Activity()
{
    traceDeleted("Activity", id(), this);
}

bool Activity::writeXml(XmlDocument &document, XmlElement &parent)
{
    XmlElement table = appendTableElement(document, parent, xmlActivity);
    // The boolean written is the activity, true when m_inactive is 0.
    writeBoolProp(document, table, xmlActivity, m_inactive == 0);
    return true;
}

bool Activity::writeReference(XmlDocument &document, XmlElement &parent)
{
    // Active members write no reference and report false.
    if (m_inactive == 0)
        return false;
    appendIdTable(document, parent);
    return true;
}

// Nothing is read from the host; the value comes only from the constructor.
void Activity::readFromHost(ISyAPI3DControllerFactory *, SyElementId) {}

PropTable *Activity::findEqual(QVector<PropTable *> tables)
{
    // Two tables match when their inactive values are equal.
    return findEqualTable<Activity>(tables, [this](const Activity &other) {
        return other.m_inactive == m_inactive;
    });
}
