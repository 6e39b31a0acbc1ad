// The scripted part of the host program's check mode: it presses the plug-in window's widgets
// named by the steps, one after the other, each once the window is enabled again, and then tells
// what the plug-in showed and what reached the analysis program.
#pragma once

#include <QString>
#include <QStringList>

class QTextStream;

class CheckRun
{
public:
    explicit CheckRun(QTextStream &out) : m_out(out) {}

    // Presses the widget of each step; false at the first step that finds no widget to press
    // (the remaining steps are not run). Notes how far the analysis program's log went when the
    // steps ended.
    bool runSteps(const QStringList &steps);

    // The text of the plug-in's status view; empty when there is none.
    static QString statusText();

    // Notes the analysis program's log and how far it goes before the steps.
    void markAnalysisLog(const QString &logPath);
    // Notes that a dialog of the plug-in took the scene's answer (no cancel) while a step ran: the
    // general hypotheses that reach the program after it are the steps'.
    void noteAnsweredDialog();
    // Prints the analysis program's call log and the exchange file of every study it created
    // since the mark; false when the steps created none or there is no log. The general
    // hypotheses (the project's site data) count only when they reached the program during the
    // steps, after a dialog took the scene's answer (the project-data dialog, saved): the plug-in
    // also sends them by itself, whenever it starts or hears from the zoning service, and those
    // are no study of the steps.
    bool reportAnalysisLog();

private:
    bool press(const QString &objectName);
    // Whether the study of this type that the log's line (counted from 0) created is the steps'.
    bool madeBySteps(int line, const QString &studyType) const;

    QTextStream &m_out;
    QString m_logPath;
    int m_logLinesBefore = 0;
    // How far the log went when the steps ended; -1 before they ran.
    int m_logLinesAfterSteps = -1;
    bool m_stepsRunning = false;
    // How far the log went when a dialog first took the scene's answer during the steps; -1: none did.
    int m_logLinesAtAnsweredDialog = -1;
};
