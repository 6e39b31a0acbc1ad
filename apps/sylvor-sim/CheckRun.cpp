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
const int kStepTimeoutMilliseconds = 120000;
// The study the plug-in sends with the project's site data, by itself too.
const QString kGeneralHypothesisType = QStringLiteral("GHSnowWindSeism");

QStringList logLines(const QString &logPath)
{
    QFile log(logPath);
    if (!log.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The widget of that object name in any top-level window, the host's own included.
QWidget *findWidget(const QString &objectName)
{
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
    m_stepDialogLine = -1;
    button->click();
    QElapsedTimer waited;
    waited.start();
    do {
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    } while (isBusy(window) && waited.elapsed() < kStepTimeoutMilliseconds);
    endStep();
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

void CheckRun::endStep()
{
    m_stepRunning = false;
    if (m_stepDialogLine >= 0)
        m_answeredStepLines.append({m_stepDialogLine, logLines(m_logPath).size()});
}

bool CheckRun::madeBySteps(int line, const QString &studyType) const
{
    if (line < m_logLinesBefore)
        return false;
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
    // CreateStudy("<UId>", "<type>", "<exchange file>") -> 1
    static const QRegularExpression created(
        QStringLiteral("CreateStudy\\(\"([^\"]*)\", \"([^\"]*)\", \"([^\"]*)\"\\) -> 1$"));
    QStringList exchangeFiles;
    m_out << QStringLiteral("Analysis program log (%1):\n").arg(logPath);
    const QStringList lines = logLines(logPath);
    for (int i = 0; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        m_out << QStringLiteral("  ") << line << '\n';
        const QRegularExpressionMatch match = created.match(line);
        if (match.hasMatch() && madeBySteps(i, match.captured(2)))
            exchangeFiles << match.captured(1) + QStringLiteral(": ") + match.captured(3)
                    + (QFileInfo::exists(match.captured(3)) ? QString() : QStringLiteral(" (missing)"));
    }
    if (exchangeFiles.isEmpty()) {
        m_out << QStringLiteral("No study reached the analysis program\n");
        return false;
    }
    for (const QString &file : exchangeFiles)
        m_out << QStringLiteral("Study created, exchange file %1\n").arg(file);
    return true;
}
