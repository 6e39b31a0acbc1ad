// A shown main window in English over two rafters on two cross beams, with the analysis program
// installed as the eskol-sim process (which a test may kill, or tell to fail a call through its
// fault plan); the zoning service is a local one that never answers.
#pragma once

#include "support/LoopbackHttpServer.h"
#include "support/MainWindowFixture.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class EskolProcessWindow : public MainWindowFixture
{
public:
    // The user's project holds these studies when the window opens; none when `projectFile` is
    // false (no file yet). `callTimeoutMs`: how long a call waits for the program's answer.
    explicit EskolProcessWindow(const QStringList &studies, bool projectFile = true, int callTimeoutMs = 20000);

    // The user presses "Rafter", picks the rafter and confirms its supports.
    void studyOfRafter(SyElementId rafter);
    // The user opens the project-data dialog from the menu and saves it as it is.
    void saveProjectData();
    // The studies a project file holds, and its name; the user's project file by default.
    QStringList savedStudies(const QString &file = QString()) const;
    QString savedName() const;
    // The exchange file a project file keeps for the study; empty when it holds none.
    QByteArray savedExchange(const QString &study) const;
    // The process id of the program's last start.
    qint64 lastProgramPid() const;
    // The program that serves the window now or served it last: the last start that did not hand
    // over to a program already serving.
    qint64 servingProgramPid() const;
    // The studies of the project file the running program holds (its working copy of it); false
    // when no program runs.
    bool runningProgramStudies(const QString &project, QStringList *studies) const;
    // The studies of the working copy the serving program left when it ended of its own, without
    // the session's end (its client gave up on a call it left unanswered); false when it runs,
    // was killed or left no working copy of the project.
    bool leftProgramStudies(const QString &project, QStringList *studies) const;
    QString status() const;
    // What the program started from now on answers instead of doing the call.
    void plan(const QByteArray &json) const;

    LoopbackHttpServer zoning;
    QString programLog;
    QString faultFile;
    QString programUserFolder;
    bool installed = false;
};

// A catalogue text as the status view shows it: without its emphasis.
QString plainStatusText(const QString &text);
