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

    // Notes the analysis program's log and how far it goes before the steps.
    void markAnalysisLog(const QString &logPath);
    // Notes that a dialog of the plug-in took the scene's answer (no cancel) while a step ran: the
    // general hypotheses that reach the program after it, during that step, are the steps'.
    void noteAnsweredDialog();
    // Prints the analysis program's call log and the exchange file of every study it created
    // since the mark; false when the steps created none or there is no log. The general
    // hypotheses (the project's site data) count only when they reached the program during a
    // step, after a dialog of that step took the scene's answer (the project data, saved): the plug-in
    // also sends them by itself, whenever it starts or hears from the zoning service, and those
    // are no study of the steps.
    bool reportAnalysisLog();

private:
    bool press(const QString &objectName);
    // Notes the part of the log the step wrote after one of its dialogs took the scene's answer.
    void endStep();
    // Whether the study of this type that the log's line (counted from 0) created is the steps'.
    bool madeBySteps(int line, const QString &studyType) const;

    QTextStream &m_out;
    QString m_logPath;
    int m_logLinesBefore = 0;
    bool m_stepRunning = false;
    // How far the log went when a dialog of the running step first took the scene's answer; -1: none did.
    int m_stepDialogLine = -1;
    // The parts of the log, from a first line to an end, that steps wrote after their dialogs took
    // the scene's answers.
    QVector<QPair<int, int>> m_answeredStepLines;
};
