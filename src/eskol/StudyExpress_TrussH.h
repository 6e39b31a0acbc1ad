#pragma once

// The express study of a truss of the H kind (type 8).

#include "eskol/StudyExpressEmpty.h"

class StudyExpress_TrussH : public StudyExpressEmpty
{
public:
    StudyExpress_TrussH(EskolBoxProject *project, quint64 id, const QString &label, const QString &version,
                        const QString &uId);
    ~StudyExpress_TrussH() override;
};
