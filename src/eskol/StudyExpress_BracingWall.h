#pragma once

// The bracing-wall express study (type 14): an empty study the analysis program works on.

#include "eskol/StudyExpressEmpty.h"

class StudyExpress_BracingWall : public StudyExpressEmpty
{
public:
    StudyExpress_BracingWall(EskolBoxProject *project, quint64 id, const QString &label, const QString &version,
                             const QString &uId);
    ~StudyExpress_BracingWall() override;
};
