#pragma once

// The express study of a truss of the A kind (type 10).

#include "eskol/StudyExpressEmpty.h"

class StudyExpress_TrussA : public StudyExpressEmpty
{
public:
    StudyExpress_TrussA(EskolBoxProject *project, quint64 id, const QString &label, const QString &version,
                        const QString &uId);
    ~StudyExpress_TrussA() override;
};
