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

bool Activity::writeXml(QDomDocument &document, QDomElement &parent)
{
    QDomElement table = appendTableElement(document, parent, xmlActivity);
    writeBoolProp(document, table, xmlActivity, m_inactive == 0);
    return true;
}

bool Activity::writeReference(QDomDocument &document, QDomElement &parent)
{
    if (m_inactive == 0)
        return false;
    appendIdTable(document, parent);
    return true;
}

void Activity::readFromHost(ISyAPI3DControllerFactory *, SyElementId) {}

PropTable *Activity::findEqual(QVector<PropTable *> tables)
{
    return findEqualTable<Activity>(tables, [this](const Activity &other) {
        return other.m_inactive == m_inactive;
    });
}
