#pragma once

// An empty study that the analysis program works on by itself: the truss studies (their truss
// comes back as a BTL file that the user places, importBtl) and the bracing-wall study.

#include "eskol/EskolBoxStudyExpress.h"

class StudyExpressEmpty : public EskolBoxStudyExpress
{
public:
    // No layout.
    StudyExpressEmpty(EskolBoxProject *project, int type, quint64 id, const QString &label,
                      const QString &version, const QString &uId);

    // A fresh id, UId and label; no prompt, no host element read. True, not cancelled.
    bool updateStudy(bool *cancelled) override;
    // Never asked for: true.
    bool computeSpans() override;
    // An empty Construction element.
    bool writeBodyConstructionStudy(XmlDocument &document, XmlElement &study) override;
    // Nothing written, true.
    bool writePropTables(XmlDocument &document, XmlElement &parent) override;
    bool writePropMapSet(XmlDocument &document, XmlNode &parent) override;
};
