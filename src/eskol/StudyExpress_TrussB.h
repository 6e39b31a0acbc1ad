#pragma once

// The express study of a truss of the B kind (type 11).

#include "eskol/StudyExpressEmpty.h"

class StudyExpress_TrussB : public StudyExpressEmpty
{
public:
    StudyExpress_TrussB(EskolBoxProject *project, quint64 id, const QString &label, const QString &version,
                        const QString &uId);
    ~StudyExpress_TrussB() override;
};
