/*
 * Builds and destroys the timber study for members joined by auxiliary plates, passing a fixed
 * code to the StudyConnect_Wood base and logging each construction and destruction with the
 * object's address.
 */
#include "connections/StudyConnect_Wood_Plates.h"

#include "foundation/services/LogWriter.h"

StudyConnect_Wood_Plates::StudyConnect_Wood_Plates(EskolBoxProject *project, quint64 id, const QString &label,
                                                   const QString &version, const QString &uId)
    : StudyConnect_Wood(project, 27, id, label, version, uId)
{
    writeLog(QStringLiteral("new (StudyConnect_Wood_Plates1)"), this);
}

StudyConnect_Wood_Plates::~StudyConnect_Wood_Plates()
{
    writeLog(QStringLiteral("delete (StudyConnect_Wood_Plates1)"), this);
}
