#pragma once

#include "eskolapi/IBoxServer.h"

#include <QByteArray>
#include <QHash>
#include <QString>

// Failures the simulated program is told to show, per operation: a fixed answer (the program does
// nothing else), no answer at all, a dropped connection, a malformed answer, or the program's
// death as the call comes in. Each lasts a number of calls, or every call.
class SimEskolFaults
{
public:
    enum class Kind { None, Answer, NoAnswer, Drop, Malformed, Killed };

    struct Fault
    {
        Kind kind = Kind::None;
        long answer = 0;
        int times = -1; // calls left; -1 for every call
        QString first;  // only calls whose first argument is this text; any call when empty
    };

    void set(BoxMethod method, const Fault &fault);
    void clear();
    // The fault for this call of the operation (Kind::None when there is none); uses one call up.
    Fault take(BoxMethod method, const QString &firstArgument = QString());

    // The plan from a JSON file {"<operation>": {"answer": n} | {"fault": "noAnswer"|"drop"|
    // "malformed"|"killed"}, optional "times": n and "first": the first argument a call must
    // carry (a study's name) for the fault to be its; read again only when the file changed. A missing file
    // means no faults; a malformed one is refused (false) and the plan stays as it was.
    bool loadFile(const QString &path);
    // Takes the operation's rule out of the plan file: a program that died of it is started
    // again without it.
    static bool removeFromFile(const QString &path, BoxMethod method);

    static Fault answer(long value, int times = -1) { return {Kind::Answer, value, times, QString()}; }
    static Fault of(Kind kind, int times = -1) { return {kind, 0, times, QString()}; }

private:
    QHash<int, Fault> m_faults;
    QByteArray m_fileContent;
    bool m_fileRead = false;
};
