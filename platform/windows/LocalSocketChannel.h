#pragma once

#include "windows/ComChannel.h"

#include <QByteArray>
#include <QLocalSocket>

#include <memory>

// A channel to a local server over a local socket. It connects only to a server that runs as
// the current user and takes the connection in: one that greets it. A server that is ending may
// still have the endpoint's connections queued, and drops them unanswered. Each call waits for its
// reply at most the call timeout, or for as long as the server lives when it asks so; a call that
// times out, loses the connection or gets bytes that are no reply to it breaks the channel (a late
// reply could otherwise be taken for the next call's).
class LocalSocketChannel : public ComChannel
{
public:
    // Null, with the reason in status, when no server of the current user answers there:
    // serverExecFailure when none listens or the connection is dropped before the greeting,
    // timedOut when the greeting takes longer than the call timeout.
    static std::unique_ptr<LocalSocketChannel> connectTo(const QString &endpoint, int connectTimeoutMs,
                                                         int callTimeoutMs, HResult &status);

    HResult call(const ComRequest &request, qint64 &answer, CallWait wait) override;
    bool isBroken() const override { return m_broken; }

private:
    explicit LocalSocketChannel(int callTimeoutMs);
    HResult breakWith(HResult status);
    HResult awaitGreeting();

    QLocalSocket m_socket;
    QByteArray m_buffer;
    quint32 m_serial = 0;
    int m_callTimeoutMs = 0;
    bool m_broken = false;
};
