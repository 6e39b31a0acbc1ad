#pragma once

// Two timber members joined by auxiliary plates, designed wholly in the analysis program: the
// study has no selection and refuses every connection document; a listed one can be restored.

#include "connections/StudyConnect_Wood.h"

class StudyConnect_Wood_Plates : public StudyConnect_Wood
{
    Q_OBJECT

public:
    StudyConnect_Wood_Plates(EskolBoxProject *project, quint64 id, const QString &label,
                             const QString &version, const QString &uId);
    ~StudyConnect_Wood_Plates() override;
};
