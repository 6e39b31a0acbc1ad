/*
 * Builds the type-12 truss L study as an empty study, and traces its creation and destruction
 * under its class name.
 */
#include "eskol/StudyExpress_TrussL.h"

#include "model/ModelTrace.h"

StudyExpress_TrussL::StudyExpress_TrussL(EskolBoxProject *project, quint64 id, const QString &label,
                                         const QString &version, const QString &uId)
    : StudyExpressEmpty(project, 12, id, label, version, uId)
{
    traceClassCreated("StudyExpress_TrussL", this);
}

StudyExpress_TrussL::~StudyExpress_TrussL()
{
    traceClassDeleted("StudyExpress_TrussL", this);
}
