#pragma once

// What the truss studies share: an empty study of the truss kind that the analysis program
// works out, returned afterwards as a BTL file that the user places (importBtl).

#include "eskol/EskolBoxStudyExpress.h"

class StudyExpressTruss : public EskolBoxStudyExpress
{
public:
    // No layout.
    StudyExpressTruss(EskolBoxProject *project, int type, quint64 id, const QString &label,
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
