#pragma once

#include <QString>
#include <QtGlobal>

// The status of a call through the component-object stand-in, with the platform's own numbers
// (an HRESULT): zero or positive for success, negative for a failure of the call itself.
using HResult = qint32;

namespace ComResult {

constexpr HResult ok = 0;                                                  // S_OK
constexpr HResult alreadyInitialised = 1;                                  // S_FALSE
constexpr HResult failed = static_cast<HResult>(0x80004005u);              // E_FAIL
constexpr HResult noInterface = static_cast<HResult>(0x80004002u);         // E_NOINTERFACE
constexpr HResult accessDenied = static_cast<HResult>(0x80070005u);        // E_ACCESSDENIED
constexpr HResult invalidArgument = static_cast<HResult>(0x80070057u);     // E_INVALIDARG
constexpr HResult classNotRegistered = static_cast<HResult>(0x80040154u);  // REGDB_E_CLASSNOTREG
constexpr HResult invalidClassString = static_cast<HResult>(0x800401F3u);  // CO_E_CLASSSTRING
constexpr HResult notInitialised = static_cast<HResult>(0x800401F0u);      // CO_E_NOTINITIALIZED
constexpr HResult serverExecFailure = static_cast<HResult>(0x80080005u);   // CO_E_SERVER_EXEC_FAILURE
constexpr HResult disconnected = static_cast<HResult>(0x80010108u);        // RPC_E_DISCONNECTED
constexpr HResult timedOut = static_cast<HResult>(0x8001011Fu);            // RPC_E_TIMEOUT
constexpr HResult invalidData = static_cast<HResult>(0x8001000Fu);         // RPC_E_INVALID_DATA

constexpr bool succeeded(HResult result) { return result >= 0; }

// "0x" and the eight hexadecimal digits of the status, as the platform prints it.
inline QString text(HResult result)
{
    return QStringLiteral("0x") + QString::number(static_cast<quint32>(result), 16).rightJustified(8, QLatin1Char('0')).toUpper();
}

} // namespace ComResult
