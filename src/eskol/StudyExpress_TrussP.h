#pragma once

// The express study of a truss of the P kind (type 9).

#include "eskol/StudyExpressEmpty.h"

class StudyExpress_TrussP : public StudyExpressEmpty
{
public:
    StudyExpress_TrussP(EskolBoxProject *project, quint64 id, const QString &label, const QString &version,
                        const QString &uId);
    ~StudyExpress_TrussP() override;
};
