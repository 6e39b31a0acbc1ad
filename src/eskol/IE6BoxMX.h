#pragma once

// The plug-in's one link to the analysis program's automation server. Every call connects on
// demand, is logged, and answers the server's long answer (1 = success); a call that cannot
// reach the server, or whose answer does not come back, is logged with its status and answered
// as 0 (EndESKOL: -1), and the broken connection is dropped so that the next call reconnects.
// A call other than ShowESKOL whose answer did not come within the call timeout (the program
// runs but does not answer) stops the calls: every later one is answered 0 at once, without
// reaching the program, until resumeCalls; so does a connection the program takes in and leaves
// without its greeting for as long (it is not started a second time then). Nothing is thrown
// into the caller. Exported from the plug-in module for other programs.

#include "eskol/EskolExport.h"
#include "windows/ComResult.h"

#include <QString>
#include <QStringList>

#include <memory>

class IBoxServer;
class QTextEdit;

class ESKOL_EXPORT IE6BoxMX
{
public:
    // The view receives the status texts; it is not owned and may be null.
    explicit IE6BoxMX(QTextEdit *view);
    // Ends the session (EndESKOL).
    ~IE6BoxMX();
    IE6BoxMX(const IE6BoxMX &) = delete;
    IE6BoxMX &operator=(const IE6BoxMX &) = delete;

    // Connects and starts a session; 0 when already connected or when no connection can be made.
    long InitESKOL(long mode);
    // Ends the session and the connection; 0 when not connected, -1 when the end failed.
    long EndESKOL();
    long ShowESKOL();
    // 1 opened, -1 to be saved under a new name, -10 must not be saved.
    long OpenProject(const char16_t *file);
    long SaveProject(const char16_t *file);
    long CreateStudy(const char16_t *name, const char16_t *type, const char16_t *file);
    long ChangeCurrentStudy(const char16_t *name);
    long RemoveStudy(const char16_t *name);
    long GetStudyInfo(const char16_t *name, const char16_t *request);
    // Runs the export "StartStudy" of the helper library in the folder with a and b. The folder
    // must be absolute and end with a separator; a relative folder loads nothing. Always 1.
    long callDllExtern(long long a, long long b, const char16_t *folder);

    bool isConnected() const { return m_server != nullptr; }
    // How many connections this client has made.
    int connectionCount() const { return m_connectionCount; }
    // The calls whose connection broke (the program stopped answering), in order, since the last
    // take; a connection that could not be made is not one of them.
    bool hasBrokenCalls() const { return !m_brokenCalls.isEmpty(); }
    int brokenCallCount() const { return m_brokenCalls.size(); }
    QStringList takeBrokenCalls();
    // False once a call went unanswered, until resumeCalls.
    bool isAnswering() const { return !m_unanswered; }
    void resumeCalls() { m_unanswered = false; }

    // The helper library's file name in its folder.
    static QString pluginLibraryName();

private:
    QString codeRetour(long code) const;
    // What every call method shares: connect, log the call line, call, log the result.
    template <typename Call>
    long callServer(const QString &method, const QString &callLine, Call &&call, bool alwaysLogResult);
    // Notes the call as broken, logs its failed status, drops the connection and answers 0.
    long callFailed(const QString &method, HResult status);
    // The same for a session that could not be started: nothing is noted.
    long dropFailedConnection(const QString &method, HResult status);
    // Stops the calls when the call (not ShowESKOL, which waits for as long as the program lives)
    // went unanswered; true then.
    bool noteUnanswered(const QString &method, HResult status);
    // Whether the calls are stopped; the call is logged as not sent then.
    bool callsStopped(const QString &method) const;
    void dropConnection();
    // The "Error in InitESKOL" box, once until a start succeeds again.
    void reportStartFailure(HResult status);
    void log(const QString &line) const;

    QTextEdit *m_logView = nullptr;
    std::unique_ptr<IBoxServer> m_server;
    // Whether this client holds an initialisation of the component runtime.
    bool m_runtimeInitialised = false;
    bool m_startFailureReported = false;
    bool m_unanswered = false;
    QStringList m_brokenCalls;
    int m_connectionCount = 0;
};
