/*
 * Builds the type-10 truss A study as an empty study, and traces its creation and destruction
 * under its class name.
 */
#include "eskol/StudyExpress_TrussA.h"

#include "model/ModelTrace.h"

StudyExpress_TrussA::StudyExpress_TrussA(EskolBoxProject *project, quint64 id, const QString &label,
                                         const QString &version, const QString &uId)
    : StudyExpressEmpty(project, 10, id, label, version, uId)
{
    traceClassCreated("StudyExpress_TrussA", this);
}

StudyExpress_TrussA::~StudyExpress_TrussA()
{
    traceClassDeleted("StudyExpress_TrussA", this);
}
