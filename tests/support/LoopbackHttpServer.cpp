/*
 * Serves scripted HTTP answers on the loopback address, plain or over TLS with a freshly made
 * self-signed certificate. Each connection's bytes gather in a per-socket buffer until a full
 * request has arrived; the request is then recorded, matched to a route by method and path, and
 * answered once before the connection closes. A route hands out its answers in order and repeats
 * the last one. An answer can be silence, a body cut short, or conditional on a header. Routes are
 * set with answer() before the client calls, and waitForRequests() waits for the requests.
 */
#include "support/LoopbackHttpServer.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QProcess>
#include <QSslSocket>
#include <QTest>

namespace {

// Only the listed codes have their own phrase; any other code gets the word Status.
QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    default: return "Status";
    }
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

HttpAnswer HttpAnswer::reply(int status, const QByteArray &body, const QByteArray &contentType)
{
    HttpAnswer answer;
    answer.status = status;
    answer.body = body;
    answer.contentType = contentType;
    return answer;
}

HttpAnswer HttpAnswer::json(const QByteArray &body, int status)
{
    return reply(status, body, "application/json");
}

HttpAnswer HttpAnswer::cutShort(const QByteArray &body, int sentBytes)
{
    HttpAnswer answer = json(body);
    answer.kind = Kind::CutShort;
    answer.sentBytes = sentBytes;
    return answer;
}

// send() is never called for a silent answer, so the socket stays open until the client drops it.
HttpAnswer HttpAnswer::silence()
{
    HttpAnswer answer;
    answer.kind = Kind::Silence;
    return answer;
}

HttpAnswer HttpAnswer::onlyWithHeader(const QByteArray &name, const QByteArray &value) const
{
    HttpAnswer answer = *this;
    // The header name is lowercased to match the keys takeRequest stores; the value must match
    // exactly.
    answer.requiredHeader = name.toLower();
    answer.requiredValue = value;
    return answer;
}

LoopbackHttpServer::LoopbackHttpServer(QObject *parent) : QTcpServer(parent) {}

LoopbackHttpServer::~LoopbackHttpServer()
{
    close();
}

bool LoopbackHttpServer::listen()
{
    // Port 0 lets the system pick a free port, which baseAddress reads back through serverPort().
    return QTcpServer::listen(QHostAddress::LocalHost, 0);
}

bool LoopbackHttpServer::listenTlsSelfSigned(const QString &folder)
{
    const QString keyPath = QDir(folder).filePath(QStringLiteral("loopback-key.pem"));
    const QString certificatePath = QDir(folder).filePath(QStringLiteral("loopback-certificate.pem"));
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("ec"),
                   QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
                   QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"),
                   QStringLiteral("-addext"), QStringLiteral("subjectAltName=IP:127.0.0.1"),
                   QStringLiteral("-keyout"), keyPath, QStringLiteral("-out"), certificatePath});
    if (!openssl.waitForFinished(30000) || openssl.exitStatus() != QProcess::NormalExit || openssl.exitCode() != 0)
        return false;
    m_certificate = QSslCertificate(readFile(certificatePath), QSsl::Pem);
    m_key = QSslKey(readFile(keyPath), QSsl::Ec, QSsl::Pem);
    if (m_certificate.isNull() || m_key.isNull() || !QSslSocket::supportsSsl())
        return false;
    m_tls = true;
    return listen();
}

QUrl LoopbackHttpServer::baseAddress() const
{
    QUrl address;
    address.setScheme(m_tls ? QStringLiteral("https") : QStringLiteral("http"));
    address.setHost(QStringLiteral("127.0.0.1"));
    address.setPort(serverPort());
    return address;
}

void LoopbackHttpServer::answer(const QByteArray &method, const QByteArray &path, const HttpAnswer &answer)
{
    // Answers for the same method and path queue in call order under the key method, space, path,
    // for example "GET /a".
    m_routes[method + ' ' + path].answers.append(answer);
}

bool LoopbackHttpServer::waitForRequests(int count, int timeoutMs) const
{
    // QTest::qWait runs the event loop every 5 ms, so connections are served while it waits;
    // requests answered by silence count too.
    const QDeadlineTimer deadline(timeoutMs);
    while (m_requests.size() < count && !deadline.hasExpired())
        QTest::qWait(5);
    return m_requests.size() >= count;
}

void LoopbackHttpServer::incomingConnection(qintptr descriptor)
{
    QTcpSocket *socket = nullptr;
    if (m_tls) {
        auto *secure = new QSslSocket(this);
        secure->setLocalCertificate(m_certificate);
        secure->setPrivateKey(m_key);
        socket = secure;
    } else {
        socket = new QTcpSocket(this);
    }
    // A descriptor that will not attach is dropped without counting a connection.
    if (!socket->setSocketDescriptor(descriptor)) {
        socket->deleteLater();
        return;
    }
    ++m_connectionCount;
    m_buffers.insert(socket, QByteArray());
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readFrom(socket); });
    // On disconnect the buffer is removed and the socket deleted later, which also frees a socket
    // whose buffer was already erased after its request.
    connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
        m_buffers.remove(socket);
        socket->deleteLater();
    });
    if (m_tls)
        static_cast<QSslSocket *>(socket)->startServerEncryption();
}

void LoopbackHttpServer::readFrom(QTcpSocket *socket)
{
    // Data from a socket whose request was already taken finds no buffer and is ignored.
    auto buffer = m_buffers.find(socket);
    if (buffer == m_buffers.end())
        return;
    buffer->append(socket->readAll());
    RecordedHttpRequest request;
    // A partial request stays in the buffer until the next readyRead.
    if (!takeRequest(*buffer, request))
        return;
    // One request per connection: every answer closes it, and silence reads nothing more.
    m_buffers.erase(buffer);
    m_requests.append(request);
    const HttpAnswer answer = answerFor(request);
    if (answer.kind != HttpAnswer::Kind::Silence)
        send(socket, answer);
}

bool LoopbackHttpServer::takeRequest(QByteArray &buffer, RecordedHttpRequest &request) const
{
    // With no blank line yet, the headers are incomplete.
    const int headerEnd = buffer.indexOf("\r\n\r\n");
    if (headerEnd < 0)
        return false;
    const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
    // The request line splits on spaces into the method and the path with any query; the protocol
    // version is dropped.
    const QList<QByteArray> start = lines.value(0).trimmed().split(' ');
    RecordedHttpRequest read;
    read.method = start.value(0);
    read.path = start.value(1);
    for (int i = 1; i < lines.size(); ++i) {
        // Header names are lowercased and both sides trimmed; a line without a colon, or with the
        // colon first, is skipped.
        const int colon = lines.at(i).indexOf(':');
        if (colon > 0)
            read.headers.insert(lines.at(i).left(colon).trimmed().toLower(), lines.at(i).mid(colon + 1).trimmed());
    }
    // A missing or unreadable Content-Length counts as 0, so a request without a body is complete
    // at the blank line. Example: a header end at 100 and a length of 20 need 124 bytes, and with
    // 110 the request waits.
    const int length = read.header("content-length").toInt();
    const int bodyStart = headerEnd + 4;
    if (buffer.size() < bodyStart + length)
        return false;
    read.body = buffer.mid(bodyStart, length);
    buffer.remove(0, bodyStart + length);
    request = read;
    return true;
}

HttpAnswer LoopbackHttpServer::answerFor(const RecordedHttpRequest &request)
{
    // The exact path with its query is tried first, then the path cut before "?": "/a?x=1" falls
    // back to "/a".
    auto route = m_routes.find(request.method + ' ' + request.path);
    if (route == m_routes.end())
        route = m_routes.find(request.method + ' ' + request.path.left(request.path.indexOf('?')));
    // An unknown route, or a route with no answers, gets 404 "no route".
    if (route == m_routes.end() || route->answers.isEmpty())
        return HttpAnswer::reply(404, "no route");
    // next counts the answers handed out, capped at the list size, so the final answer repeats.
    // Example with two answers: the calls get the first, the second, then the second again.
    const int index = qMin(route->next, route->answers.size() - 1);
    route->next = qMin(route->next + 1, route->answers.size());
    const HttpAnswer &answer = route->answers.at(index);
    // A failed header check answers 401 but still uses up the route's turn.
    if (!answer.requiredHeader.isEmpty() && request.header(answer.requiredHeader) != answer.requiredValue)
        return HttpAnswer::reply(401, "unauthorized");
    return answer;
}

void LoopbackHttpServer::send(QTcpSocket *socket, const HttpAnswer &answer)
{
    // The head always closes the connection and gives the full body's length.
    QByteArray head = "HTTP/1.1 " + QByteArray::number(answer.status) + ' ' + reasonPhrase(answer.status) + "\r\n";
    head += "Content-Type: " + answer.contentType + "\r\n";
    head += "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\n";
    head += "Connection: close\r\n\r\n";
    // A cut-short answer sends only the first sentBytes bytes against the full length in its head,
    // so the client meets the end of the connection before the end of the body.
    const QByteArray body = answer.kind == HttpAnswer::Kind::CutShort ? answer.body.left(answer.sentBytes) : answer.body;
    socket->write(head + body);
    // The socket closes once pending bytes are written, and its disconnected signal then frees it.
    socket->disconnectFromHost();
}
