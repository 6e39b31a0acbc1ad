/*
 * Timber connection of type 22 that keeps the shared timber behaviour unchanged; its constructor
 * and destructor only write a log line for the object.
 */
#include "connections/StudyConnect_Wood_Gash1.h"

#include "foundation/services/LogWriter.h"

StudyConnect_Wood_Gash1::StudyConnect_Wood_Gash1(EskolBoxProject *project, quint64 id, const QString &label,
                                                 const QString &version, const QString &uId)
    : StudyConnect_Wood(project, 22, id, label, version, uId)
{
    writeLog(QStringLiteral("new (StudyConnect_Wood_Gash1)"), this);
}

StudyConnect_Wood_Gash1::~StudyConnect_Wood_Gash1()
{
    writeLog(QStringLiteral("delete (StudyConnect_Wood_Gash1)"), this);
}
