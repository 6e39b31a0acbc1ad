#pragma once

#include "eskolsim/SimEskolCore.h"
#include "eskolsim/SimEskolServer.h"

// The simulated program served inside the calling process for as long as this object lives: its
// class is registered under the program's ProgID (in the current registry root) and its server
// object with the component runtime, so that a client connecting by ProgID reaches this core.
class SimEskolInProcess
{
public:
    explicit SimEskolInProcess(const SimEskolLog &log = SimEskolLog());
    ~SimEskolInProcess();
    SimEskolInProcess(const SimEskolInProcess &) = delete;
    SimEskolInProcess &operator=(const SimEskolInProcess &) = delete;

    bool isRegistered() const { return m_registered; }
    SimEskolCore &core() { return m_core; }
    SimEskolServer &server() { return m_server; }
    SimEskolFaults &faults() { return m_server.faults(); }

private:
    SimEskolCore m_core;
    SimEskolServer m_server;
    bool m_registered = false;
};
