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
    // (the remaining steps are not run).
    bool runSteps(const QStringList &steps);

    // The text of the plug-in's status view; empty when there is none.
    static QString statusText();

    // Notes how far the analysis program's log goes before the steps.
    void markAnalysisLog(const QString &logPath);
    // Prints the analysis program's call log and the exchange file of every study it created
    // since the mark; false when the steps created none (the general hypotheses, the project's
    // site data, are no study of the steps) or there is no log.
    bool reportAnalysisLog(const QString &logPath);

private:
    bool press(const QString &objectName);

    QTextStream &m_out;
    int m_logLinesBefore = 0;
};
