// A study for the study road: it lets the user pick its elements in the host and builds its
// members from them (a pick without a member is refused), and it notes each of its operations
// the road calls (with what it was given), so that a test sees what the road did with it and in
// which order.
#pragma once

#include "support/PlainStudy.h"

#include <QStringList>

class RoadStudy : public PlainStudy
{
public:
    RoadStudy(EskolBoxProject *project, int type, const QString &label = QStringLiteral("Rafter"));

    bool updateStudy(bool *cancelled) override;
    bool createDefaultLoads() override;
    bool createLoadCases() override;
    bool importLoadCases(const QString &file, double angle) override;
    QString applyConnectionDocument(XmlDocument &document, bool redo) override;
    QString readStudyXProperties(const QString &file) override;
    void importBtl(const QString &file) override;
    bool updateHostModel() override;
    bool hasBrokenFibres() override;

    // What the study answers.
    bool brokenFibres = false;
    bool importAnswer = true;
    QString connectionAnswer;      // of applyConnectionDocument and readStudyXProperties

    // The operations called, in order: "updateStudy", "importLoadCases <file>",
    // "readStudyXProperties <root tag of the file>", "importBtl <first line of the file>",
    // "applyConnectionDocument <root tag>" ...; a file that cannot be read reads "(none)", an
    // empty document "(empty)".
    QStringList calls;
};
