#pragma once

#include <QByteArray>
#include <QHash>
#include <QLocalServer>
#include <QObject>

class ComCallHandler;
class QLocalSocket;

// The server's end of the component-object stand-in: it listens on an endpoint that only the
// current user can open, refuses a client that runs as anyone else, greets each client it takes
// in, and hands each call to the handler (borrowed), sending back what the handler says.
class ComLocalServer : public QObject
{
    Q_OBJECT

public:
    explicit ComLocalServer(ComCallHandler *handler, QObject *parent = nullptr);
    ~ComLocalServer() override;

    // False when another server answers at the endpoint already, or it cannot be opened; a
    // socket left behind by a server that has ended, or is ending, is taken over.
    bool listen(const QString &endpoint);
    int clientCount() const { return m_buffers.size(); }
    // True when no client is connected and none is waiting to be taken in (clients that reached
    // the endpoint in the meantime are taken in first).
    bool isIdle();

signals:
    // The last connected client has gone.
    void clientsGone();

private:
    void acceptClients();
    void readFrom(QLocalSocket *socket);
    void forget(QLocalSocket *socket);

    QLocalServer m_server;
    ComCallHandler *m_handler = nullptr;
    QHash<QLocalSocket *, QByteArray> m_buffers;
};
