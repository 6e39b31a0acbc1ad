#pragma once

#include "eskolsim/SimEskolFaults.h"
#include "eskolsim/SimEskolLog.h"
#include "windows/ComCallHandler.h"

#include <functional>

class SimEskolCore;

// The simulated program's automation server: it takes each call off the wire, shows the fault
// planned for it or hands it to the core (borrowed), and logs every call with what went back.
class SimEskolServer : public ComCallHandler
{
public:
    explicit SimEskolServer(SimEskolCore *core, const SimEskolLog &log = SimEskolLog());

    Outcome handle(const ComRequest &request, ComReply &reply) override;

    SimEskolFaults &faults() { return m_faults; }
    // A file of planned faults read before each call (SimEskolFaults::loadFile). A call that
    // finds the plan refused is dropped, and the handler hears why.
    void setFaultFile(const QString &path) { m_faultFile = path; }
    void setPlanRefusedHandler(std::function<void(const QString &)> refused) { m_planRefused = std::move(refused); }
    const SimEskolLog &log() const { return m_log; }
    // What a planned death does: the program ends there; without one the connection drops.
    void setKillHandler(std::function<void()> kill) { m_kill = std::move(kill); }

private:
    // Runs the operation on the core; false when the arguments do not fit it.
    bool dispatch(const ComRequest &request, long &answer);

    SimEskolCore *m_core = nullptr;
    SimEskolLog m_log;
    SimEskolFaults m_faults;
    QString m_faultFile;
    std::function<void()> m_kill;
    std::function<void(const QString &)> m_planRefused;
};
