/*
 * Presses the check mode's buttons one at a time and then judges the analysis program's call log.
 * press finds a button by object name among all top-level windows, clicks it and pumps events
 * until its window is no longer busy. Around each click it records which log lines the step wrote
 * and what text the status view gained. markAnalysisLog must be called before the steps, because
 * without a log path no step records any lines. noteAnsweredDialog, called while a step runs,
 * marks where a dialog took its answer. reportAnalysisLog reads the whole log again and uses these
 * records to decide which CreateStudy calls are the steps' own and which step to name for each
 * failure.
 */
#include "CheckRun.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTextEdit>
#include <QTextStream>

namespace {

// The plug-in writes its messages into this view of its window.
const QString kStatusView = QStringLiteral("lbApiExplain");
// Each step waits at most two minutes for its window to become usable again.
const int kStepTimeoutMilliseconds = 120000;
// The study the plug-in sends with the project's site data, by itself too.
const QString kGeneralHypothesisType = QStringLiteral("GHSnowWindSeism");
const QString kCreateStudy = QStringLiteral("CreateStudy");
const QString kSaveProject = QStringLiteral("SaveProject");

// One call of the analysis program's log: "12:00:01 [42] CreateStudy("A", "B", "C") -> 1".
struct AnalysisCall
{
    QString text;   // the call and its answer, "CreateStudy(...) -> 1"
    QString method; // empty for a line that is no call
    QStringList arguments;
    QString answer; // "1", "0", "1 (planned)", "NO ANSWER", ...

    // For "12:00:01 [42] CreateStudy("A", "B", "C") -> 1", text is "CreateStudy("A", "B", "C") ->
    // 1", method is "CreateStudy", the arguments are A, B and C, and the answer is "1". A line of
    // any other shape gives an empty call, whose empty method matches no check.
    static AnalysisCall parse(const QString &line)
    {
        static const QRegularExpression pattern(QStringLiteral("^\\S+ \\[\\d+\\] ((\\w+)\\((.*)\\) -> (.*))$"));
        static const QRegularExpression text(QStringLiteral("\"([^\"]*)\""));
        const QRegularExpressionMatch match = pattern.match(line);
        if (!match.hasMatch())
            return {};
        QStringList arguments;
        // Only quoted arguments are kept, so argument indexes count quoted texts alone.
        for (auto it = text.globalMatch(match.captured(3)); it.hasNext();)
            arguments << it.next().captured(1);
        return {match.captured(1), match.captured(2), arguments, match.captured(4)};
    }

    // An index past the end gives an empty text, not an error.
    QString argument(int index) const { return arguments.value(index); }
    // The program answered 1, as planned or not.
    bool succeeded() const { return answer.section(QLatin1Char(' '), 0, 0) == QLatin1String("1"); }
};

QStringList logLines(const QString &logPath)
{
    QFile log(logPath);
    if (!log.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    // Empty lines are dropped, so every line index in this file counts non-empty lines; a log that
    // cannot be opened counts as zero lines.
    return QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The widget of that object name in any top-level window, the host's own included.
QWidget *findWidget(const QString &objectName)
{
    // A top-level widget's own name is checked before its children, and the first window in the
    // list that matches wins.
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->objectName() == objectName)
            return top;
        if (auto *widget = top->findChild<QWidget *>(objectName))
            return widget;
    }
    return nullptr;
}

// A window is busy while it is disabled or while its menu bar is (the plug-in disables its
// menus and sections during a run).
bool isBusy(const QWidget *window)
{
    if (!window->isEnabled())
        return true;
    const auto *main = qobject_cast<const QMainWindow *>(window);
    return main && main->menuWidget() && !main->menuWidget()->isEnabled();
}

} // namespace

bool CheckRun::runSteps(const QStringList &steps)
{
    for (const QString &step : steps) {
        if (!press(step))
            return false;
    }
    return true;
}

bool CheckRun::press(const QString &objectName)
{
    QWidget *widget = findWidget(objectName);
    auto *button = qobject_cast<QAbstractButton *>(widget);
    // A button that is disabled, or hidden within its own window, is reported and not pressed, and
    // the run stops there.
    if (!button || !button->isEnabled() || !button->isVisibleTo(button->window())) {
        m_out << QStringLiteral("Step %1: %2\n")
                     .arg(objectName, !widget ? QStringLiteral("no such widget")
                                              : !button ? QStringLiteral("not a button")
                                                        : QStringLiteral("not enabled"));
        m_out.flush();
        return false;
    }
    m_out << QStringLiteral("Step %1: pressed \"%2\"\n").arg(objectName, button->text().remove(QLatin1Char('&')));
    m_out.flush();
    QWidget *window = button->window();
    m_stepRunning = true;
    // Resets the dialog mark, so noteAnsweredDialog records only the first dialog answered during
    // this step.
    m_stepDialogLine = -1;
    // Counts the log lines before the click; endStep counts again after, and the lines in between
    // are the step's.
    const int firstLine = m_logPath.isEmpty() ? 0 : logLines(m_logPath).size();
    const QString statusBefore = statusText();
    button->click();
    QElapsedTimer waited;
    waited.start();
    // The loop runs at least once, so events queued by the click are handled even when the window
    // never becomes disabled.
    do {
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    } while (isBusy(window) && waited.elapsed() < kStepTimeoutMilliseconds);
    // Recorded even after a timeout, so the step's log lines are still attributed to it.
    endStep(QStringLiteral("Step ") + objectName, firstLine, statusBefore);
    if (isBusy(window)) {
        m_out << QStringLiteral("Step %1: the window stayed disabled\n").arg(objectName);
        return false;
    }
    return true;
}

QString CheckRun::statusText()
{
    const auto *view = qobject_cast<const QTextEdit *>(findWidget(kStatusView));
    return view ? view->toPlainText() : QString();
}

void CheckRun::markAnalysisLog(const QString &logPath)
{
    m_logPath = logPath;
    m_logLinesBefore = logLines(logPath).size();
}

void CheckRun::noteAnsweredDialog()
{
    if (m_stepRunning && !m_logPath.isEmpty() && m_stepDialogLine < 0)
        m_stepDialogLine = logLines(m_logPath).size();
}

void CheckRun::endStep(const QString &name, int firstLine, const QString &statusBefore)
{
    m_stepRunning = false;
    if (m_logPath.isEmpty())
        return;
    const int end = logLines(m_logPath).size();
    // The lines from the dialog's mark to the step's end are where the steps' general hypotheses
    // may appear.
    if (m_stepDialogLine >= 0)
        m_answeredStepLines.append({m_stepDialogLine, end});
    const QString status = statusText();
    // The status view grows by appending, so only the new tail is kept: "A\n" before and "A\nB\n"
    // after leave "B\n". A view that was cleared or rewritten keeps its whole text.
    m_stepLines.append({name, firstLine, end, status.startsWith(statusBefore) ? status.mid(statusBefore.size()) : status});
}

CheckRun::StepLines CheckRun::stepOf(int line) const
{
    for (const StepLines &step : m_stepLines) {
        if (line >= step.first && line < step.end)
            return step;
    }
    // The plug-in's window is gone by then: its status view tells nothing more.
    if (m_stepLines.isEmpty() || line >= m_stepLines.constLast().end)
        return {QStringLiteral("The close"), line, line + 1, QString()};
    return {QStringLiteral("Between the steps"), line, line + 1, QString()};
}

// For "  a   b\n\n c ", this gives "a b / c".
QString CheckRun::oneLine(const QString &text)
{
    QStringList lines;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        if (!line.trimmed().isEmpty())
            lines << line.simplified();
    }
    return lines.isEmpty() ? QStringLiteral("(empty status view)") : lines.join(QStringLiteral(" / "));
}

QStringList CheckRun::analysisFailures(const QStringList &lines) const
{
    QStringList failures;
    const auto fail = [&](int line, const QString &what) {
        const StepLines step = stepOf(line);
        failures << QStringLiteral("%1: %2; the status view told: %3").arg(step.name, what, oneLine(step.told));
    };
    // Only lines after the mark are judged; earlier lines came before the steps.
    for (int i = m_logLinesBefore; i < lines.size(); ++i) {
        const AnalysisCall call = AnalysisCall::parse(lines.at(i));
        // A refused save is a failure whoever made it, since the user's project is then not saved.
        if (call.method == kSaveProject && !call.succeeded())
            fail(i, QStringLiteral("the analysis project was not saved (%1)").arg(call.text));
        if (call.method != kCreateStudy || !madeBySteps(i, call.argument(1)))
            continue;
        if (!call.succeeded()) {
            fail(i, QStringLiteral("the analysis program refused the study %1 (%2)").arg(call.argument(0), call.text));
            continue;
        }
        // Any later successful save counts, whether it was made in a later step or at the close.
        bool saved = false;
        for (int j = i + 1; j < lines.size() && !saved; ++j) {
            const AnalysisCall later = AnalysisCall::parse(lines.at(j));
            saved = later.method == kSaveProject && later.succeeded();
        }
        if (!saved)
            fail(i, QStringLiteral("the study %1 is not saved: no save of the analysis project followed it")
                        .arg(call.argument(0)));
    }
    return failures;
}

bool CheckRun::madeBySteps(int line, const QString &studyType) const
{
    // Lines before the mark belong to no step.
    if (line < m_logLinesBefore)
        return false;
    // Every study type other than the general hypotheses counts as the steps'; the general
    // hypotheses count only inside a range of m_answeredStepLines.
    if (studyType != kGeneralHypothesisType)
        return true;
    for (const QPair<int, int> &lines : m_answeredStepLines) {
        if (line >= lines.first && line < lines.second)
            return true;
    }
    return false;
}

bool CheckRun::reportAnalysisLog()
{
    const QString &logPath = m_logPath;
    if (!QFileInfo::exists(logPath)) {
        m_out << QStringLiteral("Analysis program log: none (%1)\n").arg(logPath);
        return false;
    }
    QStringList exchangeFiles;
    m_out << QStringLiteral("Analysis program log (%1):\n").arg(logPath);
    const QStringList lines = logLines(logPath);
    for (int i = 0; i < lines.size(); ++i) {
        // Every line is printed, including those before the mark; only the study list below is
        // limited to the steps.
        m_out << QStringLiteral("  ") << lines.at(i) << '\n';
        // CreateStudy("<UId>", "<type>", "<exchange file>") -> 1
        const AnalysisCall call = AnalysisCall::parse(lines.at(i));
        if (i < m_logLinesBefore || call.method != kCreateStudy || !call.succeeded() || !madeBySteps(i, call.argument(1)))
            continue;
        const QString file = call.argument(2);
        // For example, "U1: C:/out/s.eebox" becomes "U1: C:/out/s.eebox (missing)" when that file
        // is not on disk.
        exchangeFiles << call.argument(0) + QStringLiteral(": ") + file
                + (QFileInfo::exists(file) ? QString() : QStringLiteral(" (missing)"));
    }
    for (const QString &file : exchangeFiles)
        m_out << QStringLiteral("Study created, exchange file %1\n").arg(file);
    if (exchangeFiles.isEmpty())
        m_out << QStringLiteral("No study reached the analysis program\n");
    const QStringList failures = analysisFailures(lines);
    for (const QString &failure : failures)
        m_out << failure << '\n';
    // Passes only when at least one study of the steps reached the program and nothing failed.
    return !exchangeFiles.isEmpty() && failures.isEmpty();
}
