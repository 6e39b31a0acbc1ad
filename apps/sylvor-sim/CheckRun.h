// The scripted part of the host program's check mode: it presses the plug-in window's widgets
// named by the steps, one after the other, each once the window is enabled again, and then tells
// what the plug-in showed and what reached the analysis program.
#pragma once

#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

class QTextStream;

class CheckRun
{
public:
    explicit CheckRun(QTextStream &out) : m_out(out) {}

    // Presses the widget of each step; false at the first step that finds no widget to press
    // (the remaining steps are not run).
    bool runSteps(const QStringList &steps);

    // The text of the plug-in's status view; empty when there is none.
    static QString statusText();
    // The text's lines that hold something, on one line; "(empty status view)" when none does.
    static QString oneLine(const QString &text);

    // Notes the analysis program's log and how far it goes before the steps.
    void markAnalysisLog(const QString &logPath);
    // Notes that a dialog of the plug-in took the scene's answer (no cancel) while a step ran: the
    // general hypotheses that reach the program after it, during that step, are the steps'.
    void noteAnsweredDialog();
    // Prints the analysis program's call log and the exchange file of every study it created
    // since the mark, then what went wrong there; false when the steps created none, when there
    // is no log, or when a step (or the close after them) failed in the program: a study of the
    // steps refused, a save of the analysis project refused, or a study of the steps that no save
    // followed (the user's project does not hold it). Each failure names the step and what the
    // status view told during it. The general hypotheses (the project's site data) are a study of
    // the steps only when they reached the program during a step, after a dialog of that step took
    // the scene's answer (the project data, saved): the plug-in also sends them by itself,
    // whenever it starts or hears from the zoning service, and those are no study of the steps.
    bool reportAnalysisLog();

private:
    // What a step (or the close) wrote: the log's lines from a first to an end, and the text the
    // status view gained meanwhile.
    struct StepLines
    {
        QString name;
        int first = 0;
        int end = 0;
        QString told;
    };

    bool press(const QString &objectName);
    // Notes the part of the log the step wrote, and the part it wrote after one of its dialogs
    // took the scene's answer.
    void endStep(const QString &name, int firstLine, const QString &statusBefore);
    // Whether the study of this type that the log's line (counted from 0) created is the steps'.
    bool madeBySteps(int line, const QString &studyType) const;
    // The step (or the close) that wrote the log's line.
    StepLines stepOf(int line) const;
    // What went wrong in the program during the steps and the close, one line each.
    QStringList analysisFailures(const QStringList &lines) const;

    QTextStream &m_out;
    QString m_logPath;
    int m_logLinesBefore = 0;
    bool m_stepRunning = false;
    // How far the log went when a dialog of the running step first took the scene's answer; -1: none did.
    int m_stepDialogLine = -1;
    // The parts of the log, from a first line to an end, that steps wrote after their dialogs took
    // the scene's answers.
    QVector<QPair<int, int>> m_answeredStepLines;
    // The parts of the log each step wrote, in order.
    QVector<StepLines> m_stepLines;
};
