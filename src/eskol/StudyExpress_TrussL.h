#pragma once

// The express study of a truss of the L kind (type 12).

#include "eskol/StudyExpressEmpty.h"

class StudyExpress_TrussL : public StudyExpressEmpty
{
public:
    StudyExpress_TrussL(EskolBoxProject *project, quint64 id, const QString &label, const QString &version,
                        const QString &uId);
    ~StudyExpress_TrussL() override;
};
