// A small HTTP/1.1 server on 127.0.0.1 for tests of the web clients: it records every request
// and answers from a script given per route.
//
//   LoopbackHttpServer server;
//   QVERIFY(server.listen());
//   server.answer("POST", "/api_vantrel", HttpAnswer::json(R"({"Result":"ok"})"));
//   server.answer("POST", "/vantrel/login", HttpAnswer::silence());
//   ... point the client at server.baseAddress() ...
//   QVERIFY(server.waitForRequests(1));
//   QCOMPARE(server.requests().at(0).body, expectedBody);
#pragma once

#include <QByteArray>
#include <QHash>
#include <QMap>
#include <QSslCertificate>
#include <QSslKey>
#include <QTcpServer>
#include <QUrl>
#include <QVector>

class QTcpSocket;

// One request as the server read it.
struct RecordedHttpRequest
{
    QByteArray method;
    QByteArray path;                       // the request target, query included
    QMap<QByteArray, QByteArray> headers;  // names in lower case
    QByteArray body;

    QByteArray header(const QByteArray &name) const { return headers.value(name.toLower()); }
};

// What the server does with a request.
class HttpAnswer
{
public:
    // A complete answer of that status with a body of that content type.
    static HttpAnswer reply(int status, const QByteArray &body, const QByteArray &contentType = "text/plain");
    static HttpAnswer json(const QByteArray &body, int status = 200);
    // Announces the whole body but sends only its first bytes, then closes the connection.
    static HttpAnswer cutShort(const QByteArray &body, int sentBytes);
    // Reads the request and never answers; the connection stays open until the server ends.
    static HttpAnswer silence();
    // This answer only for a request carrying that header with exactly that value; any other
    // request gets 401.
    HttpAnswer onlyWithHeader(const QByteArray &name, const QByteArray &value) const;

    enum class Kind { Complete, CutShort, Silence };
    Kind kind = Kind::Complete;
    int status = 200;
    QByteArray contentType;
    QByteArray body;
    int sentBytes = 0;
    QByteArray requiredHeader; // lower case; empty when any request gets the answer
    QByteArray requiredValue;
};

class LoopbackHttpServer : public QTcpServer
{
    Q_OBJECT

public:
    explicit LoopbackHttpServer(QObject *parent = nullptr);
    ~LoopbackHttpServer() override;

    // Listens on 127.0.0.1 on a port the system chooses.
    bool listen();
    // The same over TLS with a certificate of its own that no authority signed (made with the
    // openssl command in folder); false when it cannot be made.
    bool listenTlsSelfSigned(const QString &folder);
    // "http://127.0.0.1:<port>", or https when listening over TLS.
    QUrl baseAddress() const;

    // Queues an answer for a method and path. A route's answers are used in the order queued;
    // once all are used, the last one answers every later request too, until another is queued.
    // A path without a query also answers the requests of that path with any query. A request of
    // no route gets 404.
    void answer(const QByteArray &method, const QByteArray &path, const HttpAnswer &answer);

    const QVector<RecordedHttpRequest> &requests() const { return m_requests; }
    // Runs the event loop until that many requests were read, at most timeoutMs.
    bool waitForRequests(int count, int timeoutMs = 5000) const;
    // Connections accepted so far, answered or not.
    int connectionCount() const { return m_connectionCount; }

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    void readFrom(QTcpSocket *socket);
    // Takes one complete request off the front of the buffer; false while it is incomplete.
    bool takeRequest(QByteArray &buffer, RecordedHttpRequest &request) const;
    HttpAnswer answerFor(const RecordedHttpRequest &request);
    static void send(QTcpSocket *socket, const HttpAnswer &answer);

    QHash<QTcpSocket *, QByteArray> m_buffers;
    struct Route
    {
        QVector<HttpAnswer> answers;
        int next = 0;
    };
    QMap<QByteArray, Route> m_routes;
    QVector<RecordedHttpRequest> m_requests;
    QSslCertificate m_certificate;
    QSslKey m_key;
    bool m_tls = false;
    int m_connectionCount = 0;
};
