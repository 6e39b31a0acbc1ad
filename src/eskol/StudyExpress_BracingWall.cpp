/*
 * Builds the type-14 bracing-wall study as an empty study, and reports its creation and
 * destruction to the model trace under its class name.
 */
#include "eskol/StudyExpress_BracingWall.h"

#include "model/ModelTrace.h"

StudyExpress_BracingWall::StudyExpress_BracingWall(EskolBoxProject *project, quint64 id, const QString &label,
                                                   const QString &version, const QString &uId)
    : StudyExpressEmpty(project, 14, id, label, version, uId)
{
    traceClassCreated("StudyExpress_BracingWall", this);
}

StudyExpress_BracingWall::~StudyExpress_BracingWall()
{
    traceClassDeleted("StudyExpress_BracingWall", this);
}
