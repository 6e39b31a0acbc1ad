/*
 * Builds the type-13 truss C study as an empty study, and traces its creation and destruction
 * under its class name.
 */
#include "eskol/StudyExpress_TrussC.h"

#include "model/ModelTrace.h"

StudyExpress_TrussC::StudyExpress_TrussC(EskolBoxProject *project, quint64 id, const QString &label,
                                         const QString &version, const QString &uId)
    : StudyExpressEmpty(project, 13, id, label, version, uId)
{
    traceClassCreated("StudyExpress_TrussC", this);
}

StudyExpress_TrussC::~StudyExpress_TrussC()
{
    traceClassDeleted("StudyExpress_TrussC", this);
}
