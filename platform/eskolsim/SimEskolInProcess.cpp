/*
 * Registers the ProgID class with no command line, then publishes m_server under classId so
 * in-process clients reach m_core; the destructor revokes only the class object.
 */
#include "eskolsim/SimEskolInProcess.h"

#include "eskolsim/SimEskolInstallation.h"
#include "windows/ComRuntime.h"

SimEskolInProcess::SimEskolInProcess(const SimEskolLog &log)
    : m_core(QStringLiteral("InProcess")), m_server(&m_core, log)
{
    // m_core is declared before m_server, so it already exists when m_server is handed its
    // address.
    m_registered = SimEskolInstallation::registerInProcessClass();
    ComRuntime::registerClassObject(SimEskolInstallation::classId, &m_server);
}

SimEskolInProcess::~SimEskolInProcess()
{
    ComRuntime::revokeClassObject(SimEskolInstallation::classId);
}
