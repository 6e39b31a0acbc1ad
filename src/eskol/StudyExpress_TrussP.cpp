/*
 * Builds the type-9 truss P study as an empty study, and traces its creation and destruction under
 * its class name.
 */
#include "eskol/StudyExpress_TrussP.h"

#include "model/ModelTrace.h"

StudyExpress_TrussP::StudyExpress_TrussP(EskolBoxProject *project, quint64 id, const QString &label,
                                         const QString &version, const QString &uId)
    : StudyExpressEmpty(project, 9, id, label, version, uId)
{
    traceClassCreated("StudyExpress_TrussP", this);
}

StudyExpress_TrussP::~StudyExpress_TrussP()
{
    traceClassDeleted("StudyExpress_TrussP", this);
}
