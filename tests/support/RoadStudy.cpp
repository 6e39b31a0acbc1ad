/*
 * A study test double: each overridden hook appends a line to calls, so a test can check which
 * hooks ran, in what order and on what input. It then returns the answers the test set in
 * importAnswer, connectionAnswer and brokenFibres. updateStudy alone does real work: it asks the
 * host to pick elements, then adds them to the study, labels it and creates its pieces.
 */
#include "support/RoadStudy.h"

#include "foundation/host/ElementPicking.h"
#include "foundation/services/Latin1XmlFile.h"
#include "model/HostControllers.h"

#include <QFile>

namespace {

// Records "(none)" for a file that cannot be opened; otherwise records its first line, trimmed.
QString firstLineOf(const QString &file)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return QStringLiteral("(none)");
    return QString::fromUtf8(in.readLine()).trimmed();
}

QString rootTagOf(const XmlDocument &document)
{
    const XmlElement root = document.documentElement();
    // A document without a root element records "(empty)".
    return root.isNull() ? QStringLiteral("(empty)") : root.tagName();
}

} // namespace

// The id is 0, and the version, uId and layout id are left empty.
RoadStudy::RoadStudy(EskolBoxProject *project, int type, const QString &label)
    : PlainStudy(project, type, 0, label)
{
}

bool RoadStudy::updateStudy(bool *cancelled)
{
    calls << QStringLiteral("updateStudy");
    ISyAPI3DControllerFactory *factory = hostControllers().factory;
    // cancelled is read right after the prompt, so callers must pass a non-null pointer.
    const ISyAPI3DElementIDList *picked =
        promptSelectElements(factory, QStringLiteral("Select the elements."), m_logView, cancelled, 1, 0, false, nullptr);
    if (*cancelled)
        return false;
    // The picked elements are added before the label and pieces are built from them. The result is
    // what createPieces returns.
    m_studyElements->appendList(picked);
    buildStudyLabel(picked);
    return createPieces(picked);
}

bool RoadStudy::createDefaultLoads()
{
    calls << QStringLiteral("createDefaultLoads");
    return true;
}

bool RoadStudy::createLoadCases()
{
    calls << QStringLiteral("createLoadCases");
    // The call is recorded, and the base class then does the real work.
    return EskolBoxStudy::createLoadCases();
}

bool RoadStudy::importLoadCases(const QString &file, double)
{
    calls << QStringLiteral("importLoadCases ") + file;
    return importAnswer;
}

QString RoadStudy::applyConnectionDocument(XmlDocument &document, bool)
{
    calls << QStringLiteral("applyConnectionDocument ") + rootTagOf(document);
    return connectionAnswer;
}

QString RoadStudy::readStudyXProperties(const QString &file)
{
    XmlDocument document;
    // A file that cannot be read as XML records "(none)". Both this method and
    // applyConnectionDocument return connectionAnswer.
    calls << QStringLiteral("readStudyXProperties ") + (readXmlFile(file, document) ? rootTagOf(document) : QStringLiteral("(none)"));
    return connectionAnswer;
}

void RoadStudy::importBtl(const QString &file)
{
    calls << QStringLiteral("importBtl ") + firstLineOf(file);
}

bool RoadStudy::updateHostModel()
{
    calls << QStringLiteral("updateHostModel");
    return true;
}

bool RoadStudy::hasBrokenFibres()
{
    calls << QStringLiteral("hasBrokenFibres");
    return brokenFibres;
}
