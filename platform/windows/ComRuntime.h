#pragma once

#include "windows/ComResult.h"

#include <QString>

#include <memory>

class ComCallHandler;
class ComChannel;

// The platform's component-object runtime, stood in for.
//
// Classes are registered as Windows keeps them, in the user's class keys (the machine's serve
// when the user has none):
//   HKEY_CURRENT_USER\Software\Classes\<ProgID>\CLSID           "(Default)" = class id
//   HKEY_CURRENT_USER\Software\Classes\CLSID\<class id>\LocalServer32   "(Default)" = command line
// An object of a local-server class is reached over a local socket that only the current user can
// open, named after the class and the registry root (the user's session). When no server answers
// there, the runtime starts the registered command line (its program must be an absolute path) with
// "-Embedding" and the registry root in the environment, and waits for the server to answer.
// A server that takes the connection in but does not greet it within the call timeout runs and
// does not answer: the creation fails with timedOut after that one wait, and nothing is started.
// A class registered in this process (registerClassObject) is reached directly instead.
class ComRuntime
{
public:
    // The environment variable through which a started server learns the registry root.
    static const char *const registryRootVariable;
    // The argument the runtime adds to a local server's command line.
    static const QString embeddingArgument;
    // The name of a key's unnamed value.
    static const QString defaultValueName;

    // Initialisation of the runtime, counted: ok for the first, alreadyInitialised for each later
    // one. Every successful initialise is to be paired with one uninitialise; an uninitialise
    // without one is ignored.
    static HResult initialize();
    static void uninitialize();
    static int initialisationCount();

    // The class id registered for a ProgID; invalidClassString when there is none.
    static HResult classIdFromProgId(const QString &progId, QString &classId);
    // Creates a connection to a new object of the class (needs an initialised runtime).
    static HResult createInstance(const QString &classId, std::unique_ptr<ComChannel> &channel);

    // Objects of the class are served by this handler in this process until revoked.
    static void registerClassObject(const QString &classId, ComCallHandler *handler);
    static void revokeClassObject(const QString &classId);

    static QString localServerCommand(const QString &classId);
    static QString localServerEndpoint(const QString &classId);
    // Writes the user's class keys of a local-server class; false when they could not be written.
    static bool registerLocalServer(const QString &progId, const QString &classId, const QString &commandLine);

    // How long a call waits for its answer, and a start for its server (milliseconds).
    static void setCallTimeout(int milliseconds);
    static int callTimeout();
    static void setStartTimeout(int milliseconds);
    static int startTimeout();

private:
    static HResult startLocalServer(const QString &classId, const QString &endpoint,
                                    std::unique_ptr<ComChannel> &channel);
};
