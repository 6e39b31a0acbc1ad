#pragma once

#include "eskolapi/IBoxServer.h"

#include <QByteArray>
#include <QHash>
#include <QString>

// Failures the simulated program is told to show, per operation: a fixed answer (the program does
// nothing else), no answer at all, a dropped connection, a malformed answer, the program's death
// as the call comes in, or the call held for a time before the program carries it out (a user
// who works in the program's window before it answers). Each lasts a number of calls, or every
// call.
class SimEskolFaults
{
public:
    enum class Kind { None, Answer, NoAnswer, Drop, Malformed, Killed, Hold };

    struct Fault
    {
        Kind kind = Kind::None;
        long answer = 0;
        int times = -1; // calls left; -1 for every call
        QString first;  // only calls whose first argument is this text; any call when empty
        int holdMs = 0; // Kind::Hold: how long the call is held
    };

    void set(BoxMethod method, const Fault &fault);
    void clear();
    // The fault for this call of the operation (Kind::None when there is none); uses one call up.
    Fault take(BoxMethod method, const QString &firstArgument = QString());

    // The plan from a JSON file {"<operation>": {"answer": n} | {"fault": "noAnswer"|"drop"|
    // "malformed"|"killed"} | {"hold": milliseconds}, optional "times": n (a whole number above
    // 0) and "first": the first argument a call must carry (a study's name) for the fault to be
    // its}; read again only when the file changed. A missing file means no faults. A plan that
    // does not read as one is refused (false, the reason in `error`) and the plan stays as it was.
    // The calls a plan's rules have used are kept in the run's folder (setRunFolder), so that a
    // program started again in the same run goes on where the last one stopped: a rule that
    // lasts a number of calls lasts them across restarts, and a death is met once. A new run on
    // the same plan meets its faults afresh. Without a run folder the uses last as long as this
    // object.
    bool loadFile(const QString &path, QString *error = nullptr);
    // The folder of the run the program serves in (the installation's user folder); set before
    // the plan is loaded.
    void setRunFolder(const QString &folder) { m_runFolder = folder; }
    // Where the uses of a plan file are kept in a run's folder.
    static QString usesFile(const QString &runFolder, const QString &planFile);

    static Fault answer(long value, int times = -1) { return {Kind::Answer, value, times, QString(), 0}; }
    static Fault of(Kind kind, int times = -1) { return {kind, 0, times, QString(), 0}; }

private:
    void recordUse(int method);

    QHash<int, Fault> m_faults;
    QByteArray m_fileContent;
    QString m_runFolder;
    QString m_usesFile;
    QByteArray m_planDigest;
    QHash<int, int> m_uses;
    bool m_fileRead = false;
};
