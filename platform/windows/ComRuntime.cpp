/*
 * Looks up a class and returns a connection to one of its objects. A handler registered in this
 * process is wrapped in an in-process channel. Otherwise the class's registered local-server
 * command line names a server, reached over a socket endpoint derived from the user and the
 * registry root. When nothing answers there, createInstance hands over to startLocalServer, which
 * launches the command and polls the endpoint until the server greets, its process exits, or the
 * start timeout runs out. Registry lookups try the user's class keys before the machine's. The
 * initialisation count, both timeouts and the in-process class table are process-wide globals that
 * every method shares.
 */
#include "windows/ComRuntime.h"

#include "windows/ComCallHandler.h"
#include "windows/InProcessChannel.h"
#include "windows/LocalSocketChannel.h"
#include "windows/ProcessTable.h"
#include "windows/RegistryStore.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QHash>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>

#include <unistd.h>

namespace {

const QString kUserClasses = QStringLiteral("HKEY_CURRENT_USER\\Software\\Classes");
const QString kMachineClasses = QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Classes");
const QString kClassIdKey = QStringLiteral("CLSID");
const QString kLocalServerKey = QStringLiteral("LocalServer32");

int g_initialisations = 0;
int g_callTimeoutMs = 120000;
int g_startTimeoutMs = 15000;
QHash<QString, ComCallHandler *> g_classObjects;

// A value of the user's class keys, else of the machine's.
QString classValue(const QString &key, const QString &name)
{
    // The user's hive comes first, and an empty value counts as absent, so a blank user entry
    // falls through to the machine's value.
    for (const QString &hive : {kUserClasses, kMachineClasses}) {
        const QString value = RegistryStore(hive + QLatin1Char('\\') + key).stringValue(name);
        if (!value.isEmpty())
            return value;
    }
    return QString();
}

// A connection that tells no start would help: the server there belongs to another user, or it
// runs and leaves the connection unanswered.
bool endsTheStart(HResult status)
{
    // Only these two statuses stop the attempt; any other failed connection leaves starting a
    // server worth trying.
    return status == ComResult::accessDenied || status == ComResult::timedOut;
}

} // namespace

const char *const ComRuntime::registryRootVariable = "VANTREL_REGISTRY_ROOT";
const QString ComRuntime::embeddingArgument = QStringLiteral("-Embedding");
const QString ComRuntime::defaultValueName = QStringLiteral("(Default)");

HResult ComRuntime::initialize()
{
    // Post-increment: only the call that finds the count at zero gets ok, and every call raises
    // the count.
    return g_initialisations++ == 0 ? ComResult::ok : ComResult::alreadyInitialised;
}

void ComRuntime::uninitialize()
{
    if (g_initialisations > 0)
        --g_initialisations;
}

int ComRuntime::initialisationCount()
{
    return g_initialisations;
}

HResult ComRuntime::classIdFromProgId(const QString &progId, QString &classId)
{
    classId.clear();
    // A slash or backslash would make the ProgID reach into another key's path, so such names are
    // refused like unknown ones.
    if (progId.isEmpty() || progId.contains(QLatin1Char('\\')) || progId.contains(QLatin1Char('/')))
        return ComResult::invalidClassString;
    classId = classValue(progId, kClassIdKey + QLatin1Char('\\') + defaultValueName);
    return classId.isEmpty() ? ComResult::invalidClassString : ComResult::ok;
}

QString ComRuntime::localServerCommand(const QString &classId)
{
    return classValue(kClassIdKey, classId + QLatin1Char('\\') + kLocalServerKey + QLatin1Char('\\')
                                       + defaultValueName);
}

QString ComRuntime::localServerEndpoint(const QString &classId)
{
    // Class ids are upper-cased first, so "{ab}" and "{AB}" share an endpoint. Hashing in the
    // registry root gives each session its own endpoint, and the uid prefix keeps users apart.
    const QByteArray session = QCryptographicHash::hash(
        (RegistryStore::root() + QLatin1Char('|') + classId.toUpper()).toUtf8(), QCryptographicHash::Sha1);
    return QStringLiteral("vcom-") + QString::number(::getuid()) + QLatin1Char('-')
        + QString::fromLatin1(session.toHex().left(16));
}

bool ComRuntime::registerLocalServer(const QString &progId, const QString &classId, const QString &commandLine)
{
    RegistryStore progIdKey(kUserClasses + QLatin1Char('\\') + progId);
    progIdKey.setValue(kClassIdKey + QLatin1Char('\\') + defaultValueName, classId);
    RegistryStore classes(kUserClasses + QLatin1Char('\\') + kClassIdKey);
    classes.setValue(classId + QLatin1Char('\\') + kLocalServerKey + QLatin1Char('\\') + defaultValueName,
                     commandLine);
    return progIdKey.sync() && classes.sync();
}

void ComRuntime::registerClassObject(const QString &classId, ComCallHandler *handler)
{
    // Stored under the upper-cased id, so lookups ignore case; registering the same id again
    // replaces the earlier handler.
    g_classObjects.insert(classId.toUpper(), handler);
}

void ComRuntime::revokeClassObject(const QString &classId)
{
    g_classObjects.remove(classId.toUpper());
}

HResult ComRuntime::createInstance(const QString &classId, std::unique_ptr<ComChannel> &channel)
{
    channel.reset();
    if (g_initialisations == 0)
        return ComResult::notInitialised;
    // An in-process handler wins even when the class also has a local-server registration.
    if (ComCallHandler *handler = g_classObjects.value(classId.toUpper())) {
        channel = std::make_unique<InProcessChannel>(handler);
        return ComResult::ok;
    }
    if (localServerCommand(classId).isEmpty())
        return ComResult::classNotRegistered;
    const QString endpoint = localServerEndpoint(classId);
    HResult status = ComResult::ok;
    // Up to one second to be taken in, then up to the call timeout for the greeting.
    channel = LocalSocketChannel::connectTo(endpoint, 1000, g_callTimeoutMs, status);
    if (channel)
        return ComResult::ok;
    // A server that took the connection in and did not greet it within the call timeout runs and
    // does not answer: one started beside it would find the endpoint held and leave.
    if (endsTheStart(status))
        return status;
    return startLocalServer(classId, endpoint, channel);
}

HResult ComRuntime::startLocalServer(const QString &classId, const QString &endpoint,
                                     std::unique_ptr<ComChannel> &channel)
{
    QStringList arguments = QProcess::splitCommand(localServerCommand(classId));
    // An empty or unregistered command line splits to nothing and fails here, as does a relative
    // program path.
    if (arguments.isEmpty() || !QDir::isAbsolutePath(arguments.first()))
        return ComResult::serverExecFailure;
    QProcess process;
    process.setProgram(arguments.takeFirst());
    // "-Embedding" goes after any arguments the registered command line already carries.
    process.setArguments(arguments << embeddingArgument);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(registryRootVariable), RegistryStore::root());
    process.setProcessEnvironment(environment);
    qint64 pid = 0;
    // The child is detached, so it keeps running after this call; only its pid is kept, to watch
    // it.
    if (!process.startDetached(&pid))
        return ComResult::serverExecFailure;
    const QDeadlineTimer deadline(g_startTimeoutMs);
    HResult status = ComResult::serverExecFailure;
    // Each round allows 200 ms to be taken in and then sleeps 20 ms. A 15000 ms start timeout
    // therefore allows roughly 68 rounds, fewer when greetings are slow.
    while (!deadline.hasExpired()) {
        std::unique_ptr<LocalSocketChannel> connected =
            LocalSocketChannel::connectTo(endpoint, 200, g_callTimeoutMs, status);
        if (connected) {
            channel = std::move(connected);
            return ComResult::ok;
        }
        // A server process that has exited will never answer, so waiting out the rest of the
        // deadline is pointless.
        if (endsTheStart(status) || !ProcessTable::isRunning(pid))
            break;
        QThread::msleep(20);
    }
    if (endsTheStart(status))
        return status;
    // One last look: the server may have handed over to another that was starting as well.
    std::unique_ptr<LocalSocketChannel> connected = LocalSocketChannel::connectTo(endpoint, 200, g_callTimeoutMs, status);
    if (connected) {
        channel = std::move(connected);
        return ComResult::ok;
    }
    // Any other failure is reported as the start having failed, whatever status the last
    // connection attempt gave.
    return endsTheStart(status) ? status : ComResult::serverExecFailure;
}

void ComRuntime::setCallTimeout(int milliseconds)
{
    // The value is used as given; it applies to connections made from now on.
    g_callTimeoutMs = milliseconds;
}

int ComRuntime::callTimeout()
{
    return g_callTimeoutMs;
}

void ComRuntime::setStartTimeout(int milliseconds)
{
    g_startTimeoutMs = milliseconds;
}

int ComRuntime::startTimeout()
{
    return g_startTimeoutMs;
}
