/*
 * Builds the type-11 truss B study as an empty study, and traces its creation and destruction
 * under its class name.
 */
#include "eskol/StudyExpress_TrussB.h"

#include "model/ModelTrace.h"

StudyExpress_TrussB::StudyExpress_TrussB(EskolBoxProject *project, quint64 id, const QString &label,
                                         const QString &version, const QString &uId)
    : StudyExpressEmpty(project, 11, id, label, version, uId)
{
    traceClassCreated("StudyExpress_TrussB", this);
}

StudyExpress_TrussB::~StudyExpress_TrussB()
{
    traceClassDeleted("StudyExpress_TrussB", this);
}
