#include "windows/ComLocalServer.h"

#include "windows/ComCallHandler.h"
#include "windows/ComWire.h"
#include "windows/LocalSocketChannel.h"
#include "windows/PeerUser.h"

#include <QLocalSocket>

namespace {

// How long a server that starts waits for another at its endpoint to take it in and to greet it.
constexpr int kProbeConnectMs = 200;
constexpr int kProbeGreetingMs = 5000;

} // namespace

ComLocalServer::ComLocalServer(ComCallHandler *handler, QObject *parent)
    : QObject(parent), m_handler(handler)
{
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_server, &QLocalServer::newConnection, this, &ComLocalServer::acceptClients);
}

ComLocalServer::~ComLocalServer()
{
    const QList<QLocalSocket *> sockets = m_buffers.keys();
    m_buffers.clear();
    for (QLocalSocket *socket : sockets) {
        socket->disconnect(this);
        socket->abort();
        delete socket;
    }
}

bool ComLocalServer::listen(const QString &endpoint)
{
    // Only an endpoint where nobody answers is taken over: a server that is ending may still
    // queue connections there, and drops them without the greeting.
    HResult status = ComResult::ok;
    if (LocalSocketChannel::connectTo(endpoint, kProbeConnectMs, kProbeGreetingMs, status)
        || status != ComResult::serverExecFailure)
        return false;
    QLocalServer::removeServer(endpoint);
    return m_server.listen(endpoint);
}

bool ComLocalServer::isIdle()
{
    m_server.waitForNewConnection(0);
    acceptClients();
    return m_buffers.isEmpty();
}

void ComLocalServer::acceptClients()
{
    while (QLocalSocket *socket = m_server.nextPendingConnection()) {
        socket->setParent(nullptr);
        if (!isPeerCurrentUser(socket->socketDescriptor())) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        m_buffers.insert(socket, QByteArray());
        // Connected before the greeting: a client that has gone already (one that gave up
        // waiting while this server was held) tells of its end as the greeting is written.
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readFrom(socket); });
        connect(socket, &QLocalSocket::disconnected, this, [this, socket] { forget(socket); });
        socket->write(ComWire::greeting());
        socket->flush();
        readFrom(socket);
    }
}

void ComLocalServer::readFrom(QLocalSocket *socket)
{
    if (!m_buffers.contains(socket))
        return;
    m_buffers[socket].append(socket->readAll());
    for (;;) {
        // Looked up again for each request: a reply written to a client that has gone (one that
        // gave up waiting while this server was held) tells of its end at once, which forgets it
        // and its buffer.
        const auto buffer = m_buffers.find(socket);
        if (buffer == m_buffers.end())
            return;
        ComRequest request;
        const ComWire::Take take = ComWire::takeRequest(*buffer, request);
        if (take == ComWire::Take::Incomplete)
            return;
        if (take == ComWire::Take::Malformed) {
            socket->abort();
            forget(socket);
            return;
        }
        ComReply reply;
        reply.serial = request.serial;
        switch (m_handler->handle(request, reply)) {
        case ComCallHandler::Outcome::Reply:
            socket->write(ComWire::encodeReply(reply));
            socket->flush();
            break;
        case ComCallHandler::Outcome::NoReply:
            break;
        case ComCallHandler::Outcome::Drop:
            socket->abort();
            forget(socket);
            return;
        case ComCallHandler::Outcome::Malformed:
            socket->write(ComWire::garbage());
            socket->flush();
            break;
        }
    }
}

void ComLocalServer::forget(QLocalSocket *socket)
{
    if (m_buffers.remove(socket) == 0)
        return;
    socket->deleteLater();
    if (m_buffers.isEmpty())
        emit clientsGone();
}
