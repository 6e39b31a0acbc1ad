#pragma once

// The express study of a truss of the C kind (type 13).

#include "eskol/StudyExpressEmpty.h"

class StudyExpress_TrussC : public StudyExpressEmpty
{
public:
    StudyExpress_TrussC(EskolBoxProject *project, quint64 id, const QString &label, const QString &version,
                        const QString &uId);
    ~StudyExpress_TrussC() override;
};
