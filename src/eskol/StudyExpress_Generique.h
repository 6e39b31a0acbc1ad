#pragma once

// The express study of any beam: its slope and the width of its loading zone.

#include "eskol/StudyExpressSingleElement.h"

class StudyExpress_Generique : public StudyExpressSingleElement
{
public:
    StudyExpress_Generique(EskolBoxProject *project, quint64 id, const QString &label, const QString &version,
       const QString &uId, const QString &layoutId);
    ~StudyExpress_Generique() override;

    bool updateStudy(bool *cancelled) override;
    bool writeBodyConstructionStudy(XmlDocument &document, XmlElement &study) override;
};
