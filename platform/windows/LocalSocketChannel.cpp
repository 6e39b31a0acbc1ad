/*
 * Connects to a local server, checks that the peer runs as the current user, and waits for its
 * greeting. It then sends numbered requests and takes their replies from m_buffer. Bytes left in
 * the buffer after one reply stay there for the next takeReply. Every failure after the connection
 * goes through breakWith, which marks the channel broken and aborts the socket, so any later call
 * returns disconnected at once.
 */
#include "windows/LocalSocketChannel.h"

#include "windows/PeerUser.h"

#include <QDeadlineTimer>

LocalSocketChannel::LocalSocketChannel(int callTimeoutMs) : m_callTimeoutMs(callTimeoutMs) {}

std::unique_ptr<LocalSocketChannel> LocalSocketChannel::connectTo(const QString &endpoint, int connectTimeoutMs,
                                                                  int callTimeoutMs, HResult &status)
{
    std::unique_ptr<LocalSocketChannel> channel(new LocalSocketChannel(callTimeoutMs));
    channel->m_socket.connectToServer(endpoint);
    // A connect that fails or runs out of time counts as no server listening.
    if (!channel->m_socket.waitForConnected(connectTimeoutMs)) {
        status = ComResult::serverExecFailure;
        return nullptr;
    }
    // Checked before anything is read, so a server of another user never gets as far as its
    // greeting.
    if (!isPeerCurrentUser(channel->m_socket.socketDescriptor())) {
        channel->m_socket.abort();
        status = ComResult::accessDenied;
        return nullptr;
    }
    status = channel->awaitGreeting();
    if (!ComResult::succeeded(status)) {
        channel->m_socket.abort();
        return nullptr;
    }
    return channel;
}

HResult LocalSocketChannel::awaitGreeting()
{
    // The greeting is given the call timeout, not the connect timeout.
    const QDeadlineTimer deadline(m_callTimeoutMs);
    for (;;) {
        m_buffer.append(m_socket.readAll());
        ComReply greeting;
        switch (ComWire::takeReply(m_buffer, greeting)) {
        case ComWire::Take::Complete:
            // A complete reply with any other serial is not a greeting.
            return greeting.serial == ComWire::greetingSerial ? ComResult::ok : ComResult::invalidData;
        case ComWire::Take::Malformed:
            return ComResult::invalidData;
        case ComWire::Take::Incomplete:
            break;
        }
        if (m_socket.state() != QLocalSocket::ConnectedState)
            return ComResult::serverExecFailure;
        if (deadline.hasExpired())
            return ComResult::timedOut;
        // The result of the wait is not needed here: the loop reads whatever arrived, then checks
        // the state and the deadline again.
        m_socket.waitForReadyRead(static_cast<int>(deadline.remainingTime()));
    }
}

HResult LocalSocketChannel::breakWith(HResult status)
{
    m_broken = true;
    m_socket.abort();
    return status;
}

HResult LocalSocketChannel::call(const ComRequest &request, qint64 &answer, CallWait wait)
{
    if (m_broken || m_socket.state() != QLocalSocket::ConnectedState)
        return breakWith(ComResult::disconnected);
    ComRequest numbered = request;
    // Each call gets a fresh serial so its reply can be matched to it; the first call on a channel
    // sends 1.
    numbered.serial = ++m_serial;
    // A server that dies closes its end: the wait below then ends at once, deadline or not.
    const QDeadlineTimer deadline = wait == CallWait::WhileServerLives ? QDeadlineTimer(QDeadlineTimer::Forever)
                                                                       : QDeadlineTimer(m_callTimeoutMs);
    m_socket.write(ComWire::encodeRequest(numbered));
    // The request must be fully written before the wait for its reply. A write that fails before
    // the deadline means the connection went away.
    while (m_socket.bytesToWrite() > 0) {
        if (!m_socket.waitForBytesWritten(static_cast<int>(deadline.remainingTime())))
            return breakWith(deadline.hasExpired() ? ComResult::timedOut : ComResult::disconnected);
    }
    for (;;) {
        ComReply reply;
        switch (ComWire::takeReply(m_buffer, reply)) {
        case ComWire::Take::Complete:
            // A complete reply carrying another serial means the stream is out of step, so the
            // channel breaks rather than hand that reply on.
            if (reply.serial != numbered.serial)
                return breakWith(ComResult::invalidData);
            if (ComResult::succeeded(reply.status))
                answer = reply.answer;
            return reply.status;
        case ComWire::Take::Malformed:
            return breakWith(ComResult::invalidData);
        case ComWire::Take::Incomplete:
            break;
        }
        if (deadline.hasExpired())
            return breakWith(ComResult::timedOut);
        // A wait that ends with no data while the socket is still connected loops back and checks
        // the deadline.
        if (!m_socket.waitForReadyRead(static_cast<int>(deadline.remainingTime()))) {
            if (m_socket.state() != QLocalSocket::ConnectedState)
                return breakWith(ComResult::disconnected);
            continue;
        }
        m_buffer.append(m_socket.readAll());
    }
}
