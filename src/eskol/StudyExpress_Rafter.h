#pragma once

// The express study of a rafter: its slope and the width of its loading zone.

#include "eskol/StudyExpressSingleElement.h"

class StudyExpress_Rafter : public StudyExpressSingleElement
{
public:
    StudyExpress_Rafter(EskolBoxProject *project, quint64 id, const QString &label, const QString &version,
       const QString &uId, const QString &layoutId);
    ~StudyExpress_Rafter() override;

    bool updateStudy(bool *cancelled) override;
    bool writeBodyConstructionStudy(XmlDocument &document, XmlElement &study) override;
};
