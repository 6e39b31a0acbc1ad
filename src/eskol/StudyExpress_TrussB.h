#pragma once

// The express study of a truss of the B kind (type 11).

#include "eskol/StudyExpressTruss.h"

class StudyExpress_TrussB : public StudyExpressTruss
{
public:
    StudyExpress_TrussB(EskolBoxProject *project, quint64 id, const QString &label, const QString &version,
                        const QString &uId);
    ~StudyExpress_TrussB() override;
};
