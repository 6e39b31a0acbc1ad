/*
 * Builds the type-8 truss H study as an empty study, and traces its creation and destruction under
 * its class name.
 */
#include "eskol/StudyExpress_TrussH.h"

#include "model/ModelTrace.h"

StudyExpress_TrussH::StudyExpress_TrussH(EskolBoxProject *project, quint64 id, const QString &label,
                                         const QString &version, const QString &uId)
    : StudyExpressEmpty(project, 8, id, label, version, uId)
{
    traceClassCreated("StudyExpress_TrussH", this);
}

StudyExpress_TrussH::~StudyExpress_TrussH()
{
    traceClassDeleted("StudyExpress_TrussH", this);
}
