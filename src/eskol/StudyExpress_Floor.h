#pragma once

// The express study of a floor joist: the width of its loading zone.

#include "eskol/StudyExpressSingleElement.h"

class StudyExpress_Floor : public StudyExpressSingleElement
{
public:
    StudyExpress_Floor(EskolBoxProject *project, quint64 id, const QString &label, const QString &version,
       const QString &uId, const QString &layoutId);
    ~StudyExpress_Floor() override;

    bool updateStudy(bool *cancelled) override;
    bool writeBodyConstructionStudy(XmlDocument &document, XmlElement &study) override;
};
