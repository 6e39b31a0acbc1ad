#pragma once

// The express study of a column: its height between its end nodes, supported by what it
// stands on.

#include "eskol/StudyExpressSingleElement.h"

class StudyExpress_Column : public StudyExpressSingleElement
{
    Q_OBJECT

public:
    StudyExpress_Column(EskolBoxProject *project, quint64 id, const QString &label, const QString &version,
                        const QString &uId, const QString &layoutId);
    ~StudyExpress_Column() override;

    // The column prompt, then the supports from the elements it touches; no support count is
    // asked for.
    bool updateStudy(bool *cancelled) override;
    // The distance between the highest and the lowest node.
    bool computeSpans() override;
    // A Construction holding the height only.
    bool writeBodyConstructionStudy(XmlDocument &document, XmlElement &study) override;

    double columnHeight() const { return m_columnHeight; }

private:
    double m_columnHeight = 0.0;
};
