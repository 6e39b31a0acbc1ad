/*
 * Wraps the analysis program's automation server behind calls that connect on demand and throw
 * nothing into the caller. Each study and project call first checks whether calls are stopped,
 * then calls InitESKOL(0), which connects only when no proxy exists, then makes the server call
 * and logs it through line(). A failed status goes through callFailed. A timed-out answer sets
 * m_unanswered, which blocks every later call until resumeCalls; any other failure is recorded in
 * m_brokenCalls. Both drop the proxy and the runtime initialisation, so the next call reconnects.
 */
#include "eskol/IE6BoxMX.h"

#include "eskol/BoxServerProxy.h"
#include "eskol/EskolLogging.h"
#include "foundation/widgets/WaitCursor.h"
#include "eskolapi/IBoxServer.h"
#include "foundation/services/FileUtilities.h"
#include "foundation/services/LogWriter.h"
#include "foundation/vocabulary/CTranslate.h"
#include "foundation/widgets/StatusLineAndMessageBox.h"
#include "windows/ComChannel.h"
#include "windows/ComRuntime.h"
#include "windows/WideText.h"

#include <QDir>
#include <QLibrary>

#include <utility>

namespace {

const QString kPrefix = QStringLiteral("     ESKOL ");
const QString kClient = QStringLiteral(" (IE6BoxMX)");
const QString kSeparator = QStringLiteral(" - ");
// Sent as the application name in the server's Init call.
const char16_t kApplication[] = u"ESKOL";

// Lets a null text reach the server as an empty wide string rather than a null pointer.
const char16_t *orEmpty(const char16_t *value)
{
    return value ? value : u"";
}

// Builds a log line; e.g. line("RemoveStudy", "S1") gives "     ESKOL RemoveStudy (IE6BoxMX) -
// S1", and with no rest the " - " part is left off.
QString line(const QString &method, const QString &rest = QString())
{
    return kPrefix + method + kClient + (rest.isEmpty() ? QString() : kSeparator + rest);
}

using StartStudyFunction = void (*)(long long, long long);

} // namespace

IE6BoxMX::IE6BoxMX(QTextEdit *view) : m_logView(view)
{
    writeLog(QStringLiteral("     ESKOL new (IE6BoxMX - COM)"), this);
}

IE6BoxMX::~IE6BoxMX()
{
    // Ends any open session so the proxy and the runtime initialisation go with the client;
    // EndESKOL does nothing when not connected.
    EndESKOL();
    writeLog(QStringLiteral("     ESKOL delete (IE6BoxMX - COM)"), this);
}

void IE6BoxMX::log(const QString &text) const
{
    writeLog(text, this);
}

QString IE6BoxMX::codeRetour(long code) const
{
    return QString::number(code);
}

QString IE6BoxMX::pluginLibraryName()
{
    return QStringLiteral("EskolPlugin.so");
}

void IE6BoxMX::dropConnection()
{
    // The proxy is released before the runtime's initialisation is given back, so it never
    // outlives it. The runtime is uninitialised only if this client initialised it.
    m_server.reset();
    if (m_runtimeInitialised) {
        ComRuntime::uninitialize();
        m_runtimeInitialised = false;
    }
}

void IE6BoxMX::reportStartFailure(HResult status)
{
    // Every call reconnects first: the user hears of the failure once, not at each call.
    if (m_startFailureReported)
        return;
    m_startFailureReported = true;
    // The status is shown as eight zero-padded lowercase hex digits, e.g. 0x1F gives "[0000001f]".
    showStatusMessage(
        QStringLiteral("Error in InitESKOL [0x%1]").arg(static_cast<quint32>(status), 8, 16, QLatin1Char('0')),
        nullptr, StatusPlain);
}

long IE6BoxMX::InitESKOL(long mode)
{
    // Answers 0 when a proxy already exists, which is how callServer's InitESKOL(0) does nothing
    // while connected; a stopped client does not even try.
    if (m_server || callsStopped(QStringLiteral("InitESKOL")))
        return 0;
    if (m_logView)
        showStatusMessage(CTranslate::instance()->loadInProgress, m_logView, StatusError);
    log(kPrefix + QStringLiteral("AfxOleInit()") + kClient);
    const HResult initialised = ComRuntime::initialize();
    // Nothing was initialised on this path, so there is nothing to drop.
    if (!ComResult::succeeded(initialised)) {
        log(line(QStringLiteral("AfxOleInit()"), QStringLiteral("ERROR ") + ComResult::text(initialised)));
        return 0;
    }
    m_runtimeInitialised = true;

    log(kPrefix + QStringLiteral("CoCreateInstance()") + kClient);
    QString classId;
    const HResult found = ComRuntime::classIdFromProgId(boxServerProgId, classId);
    if (!ComResult::succeeded(found)) {
        qCWarning(lcEskol).noquote() << QStringLiteral("CLSIDFromProgID(%1) ProgID ERROR").arg(boxServerProgId)
                                     << ComResult::text(found);
        // Gives back the runtime initialisation taken above.
        dropConnection();
        return 0;
    }
    std::unique_ptr<ComChannel> channel;
    const HResult created = ComRuntime::createInstance(classId, channel);
    if (!ComResult::succeeded(created)) {
        log(line(QStringLiteral("CoCreateInstance()"), QStringLiteral("ERROR ") + ComResult::text(created)));
        qCWarning(lcEskol).noquote() << QStringLiteral("CoCreateInstance(%1) - Cannot Create COM Object").arg(boxServerProgId)
                                     << ComResult::text(created);
        dropConnection();
        // A program that takes the connection in and says nothing runs and does not answer: it is
        // told as such, as a call it left unanswered, and not as a failed start.
        if (!noteUnanswered(QStringLiteral("CoCreateInstance()"), created))
            reportStartFailure(created);
        return 0;
    }
    // Counted as a connection once the proxy exists, even if the Init call below then fails.
    m_server = std::make_unique<BoxServerProxy>(std::move(channel));
    ++m_connectionCount;

    log(line(QStringLiteral("InitESKOL")));
    long answer = 0;
    const HResult status = m_server->Init(kApplication, mode, &answer);
    if (!ComResult::succeeded(status)) {
        // The proxy is dropped before the start is reported, so the next call reconnects from
        // scratch.
        dropFailedConnection(QStringLiteral("InitESKOL"), status);
        // A program that runs and does not answer was started: it is told as not answering.
        if (!noteUnanswered(QStringLiteral("InitESKOL"), status))
            reportStartFailure(status);
        return 0;
    }
    // A successful start re-arms the one-time failure box.
    m_startFailureReported = false;
    // Only an answer other than 1 is logged; the answer is passed back as it came.
    if (answer != 1)
        log(line(QStringLiteral("InitESKOL"), codeRetour(answer)));
    return answer;
}

long IE6BoxMX::EndESKOL()
{
    if (!m_server)
        return 0;
    log(line(QStringLiteral("EndESKOL")));
    long answer = 0;
    const HResult status = m_server->End(&answer);
    if (!ComResult::succeeded(status)) {
        log(line(QStringLiteral("EndESKOL"), QStringLiteral("ERROR ") + ComResult::text(status)));
        qCWarning(lcEskol).noquote() << "ending the session failed" << ComResult::text(status);
        // -1 tells a failed end apart from 0, which means there was no connection.
        answer = -1;
    } else if (answer != 1) {
        log(line(QStringLiteral("EndESKOL"), codeRetour(answer)));
    }
    // The connection is dropped whatever the server answered.
    dropConnection();
    return answer;
}

QStringList IE6BoxMX::takeBrokenCalls()
{
    // Hands back the list and leaves it empty, so each broken call is handed over once.
    return std::exchange(m_brokenCalls, {});
}

long IE6BoxMX::callFailed(const QString &method, HResult status)
{
    // An unanswered call did not break the program: it still runs.
    if (!noteUnanswered(method, status))
        m_brokenCalls.append(method);
    return dropFailedConnection(method, status);
}

bool IE6BoxMX::noteUnanswered(const QString &method, HResult status)
{
    // Only the timeout status counts. ShowESKOL is exempt, so its timeout is recorded as broken
    // like other failures.
    if (status != ComResult::timedOut || method == QLatin1String("ShowESKOL"))
        return false;
    m_unanswered = true;
    qCWarning(lcEskol).noquote() << method << "went unanswered: no more calls until the next action";
    return true;
}

bool IE6BoxMX::callsStopped(const QString &method) const
{
    if (!m_unanswered)
        return false;
    log(line(method, QStringLiteral("NOT SENT, ESKOL DOES NOT ANSWER")));
    return true;
}

long IE6BoxMX::dropFailedConnection(const QString &method, HResult status)
{
    log(line(method, QStringLiteral("ERROR ") + ComResult::text(status)));
    qCWarning(lcEskol).noquote() << method << "failed" << ComResult::text(status);
    dropConnection();
    return 0;
}

template <typename Call>
long IE6BoxMX::callServer(const QString &method, const QString &callLine, Call &&call, bool alwaysLogResult)
{
    if (callsStopped(method))
        return 0;
    // Connects if needed; when that fails no proxy exists, and the call answers 0 without logging
    // its call line.
    InitESKOL(0);
    if (!m_server)
        return 0;
    // A null call line skips the log entry before the call.
    if (!callLine.isNull())
        log(callLine);
    long answer = 0;
    const HResult status = call(*m_server, &answer);
    if (!ComResult::succeeded(status))
        return callFailed(method, status);
    // ChangeCurrentStudy passes true to log every answer; the other calls log only answers other
    // than 1.
    if (alwaysLogResult || answer != 1)
        log(line(method, codeRetour(answer)));
    return answer;
}

long IE6BoxMX::ShowESKOL()
{
    const QString method = QStringLiteral("ShowESKOL");
    return callServer(method, line(method), [](IBoxServer &server, long *answer) { return server.Show(answer); },
                      false);
}

long IE6BoxMX::OpenProject(const char16_t *file)
{
    const QString method = QStringLiteral("OpenProject");
    return callServer(method, line(method, wideText(file)),
                      [&](IBoxServer &server, long *answer) { return server.OpenProject(orEmpty(file), answer); },
                      false);
}

long IE6BoxMX::SaveProject(const char16_t *file)
{
    const QString method = QStringLiteral("SaveProject");
    return callServer(method, line(method, wideText(file)),
                      [&](IBoxServer &server, long *answer) { return server.SaveProject(orEmpty(file), answer); },
                      false);
}

long IE6BoxMX::CreateStudy(const char16_t *name, const char16_t *type, const char16_t *file)
{
    const QString method = QStringLiteral("CreateStudy");
    const QString call = QStringLiteral("STUDY : ") + wideText(name) + QStringLiteral(" TYPE : ") + wideText(type)
        + QStringLiteral(" FILE : ") + wideText(file);
    return callServer(method, line(method, call),
                      [&](IBoxServer &server, long *answer) {
                          return server.CreateStudy(orEmpty(name), orEmpty(type), orEmpty(file), answer);
                      },
                      false);
}

long IE6BoxMX::ChangeCurrentStudy(const char16_t *name)
{
    const QString method = QStringLiteral("ChangeCurrentStudy");
    return callServer(method, line(method, wideText(name)),
                      [&](IBoxServer &server, long *answer) { return server.ChangeCurrentStudy(orEmpty(name), answer); },
                      true);
}

long IE6BoxMX::RemoveStudy(const char16_t *name)
{
    const QString method = QStringLiteral("RemoveStudy");
    return callServer(method, line(method, wideText(name)),
                      [&](IBoxServer &server, long *answer) { return server.RemoveStudy(orEmpty(name), answer); },
                      false);
}

long IE6BoxMX::GetStudyInfo(const char16_t *name, const char16_t *request)
{
    const QString method = QStringLiteral("GetStudyInfo");
    if (callsStopped(method))
        return 0;
    // Same connect-and-call order as callServer, but no call line is logged beforehand; only an
    // answer other than 1 is logged, phrased as a question.
    InitESKOL(0);
    if (!m_server)
        return 0;
    long answer = 0;
    const HResult status = m_server->GetStudyInfo(orEmpty(name), orEmpty(request), &answer);
    if (!ComResult::succeeded(status))
        return callFailed(method, status);
    // E.g. name S1 with an empty request logs "EXISTING STUDY S1 ? : NO"; with request R it logs
    // "STUDY S1 R : NO".
    if (answer != 1) {
        const QString asked = wideText(request).isEmpty()
            ? QString(QStringLiteral("EXISTING STUDY ") + wideText(name) + QStringLiteral(" ?"))
            : QString(QStringLiteral("STUDY ") + wideText(name) + QLatin1Char(' ') + wideText(request));
        log(line(method, asked + QStringLiteral(" : NO")));
    }
    return answer;
}

long IE6BoxMX::callDllExtern(long long a, long long b, const char16_t *folder)
{
    // Keeps the wait cursor for the whole load, call and unload.
    const WaitCursor waiting;
    const QString directory = wideText(folder);
    if (!QDir::isAbsolutePath(directory)) {
        log(line(QStringLiteral("callDllExtern"), QStringLiteral("NOT AN ABSOLUTE FOLDER : ") + directory));
        return 1;
    }
    // The file name is appended with no separator, so the folder must end with one; e.g. "/opt/x/"
    // gives "/opt/x/EskolPlugin.so".
    const QString path = directory + pluginLibraryName();
    if (!fileExists(path))
        return 1;
    QLibrary library(path);
    // A library that fails to load or lacks StartStudy is skipped silently; the answer is 1 either
    // way.
    if (library.load()) {
        if (auto startStudy = reinterpret_cast<StartStudyFunction>(library.resolve("StartStudy")))
            startStudy(a, b);
        // The library is unloaded as soon as StartStudy returns.
        library.unload();
    }
    return 1;
}
