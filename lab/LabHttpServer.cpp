/*
 * A small HTTP/1.1 server for the lab, plain or TLS, bound to localhost and run on a thread of its
 * own through LabThreadObject. start, stop and listenAlso hand their work to that thread with
 * call() and read the result straight after it returns. Each connection carries one request: the
 * head up to a blank line, then Content-Length bytes of body, parsed into an HttpRequest and
 * passed to the handler. The handler's HttpResponse is written with "Connection: close", and it
 * can be sent late, one byte at a time, or not at all. Free helpers find the lab's data files and
 * build a TLS configuration from its certificate and key.
 */
#include "LabHttpServer.h"

#include "LabThreadObject.h"

#include <VornLayout.h>

#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <atomic>
#include <memory>
#include <optional>

namespace vornlab {

namespace {

// Statuses not listed get "Error", so 418 goes out as "418 Error".
QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 413: return "Payload Too Large";
    case 500: return "Internal Server Error";
    default: return "Error";
    }
}

// Parses the head (request line and headers) of a request; nullopt when it is malformed.
std::optional<HttpRequest> parseHead(const QByteArray &head)
{
    const QList<QByteArray> lines = head.split('\n');
    if (lines.isEmpty())
        return std::nullopt;
    const QList<QByteArray> parts = lines.first().trimmed().split(' ');
    if (parts.size() != 3 || !parts[2].startsWith("HTTP/1.") || parts[0].isEmpty() || !parts[1].startsWith('/'))
        return std::nullopt;
    HttpRequest request;
    request.method = parts[0];
    const int question = parts[1].indexOf('?');
    request.path = question < 0 ? parts[1] : parts[1].left(question);
    request.query = question < 0 ? QByteArray() : parts[1].mid(question + 1);
    for (int i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        if (line.isEmpty())
            continue;
        const int colon = line.indexOf(':');
        if (colon <= 0)
            return std::nullopt;
        request.headers.insert(line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed());
    }
    return request;
}

} // namespace

class LabHttpServer::Worker : public LabThreadObject
{
public:
    explicit Worker(Handler handler)
        : LabThreadObject(QStringLiteral("lab-http"))
        , m_handler(std::move(handler))
    {
    }

    // stop() closes the servers and sockets on the worker thread before that thread ends.
    ~Worker() override
    {
        stop();
        stopThread();
    }

    bool start(quint16 port, QString *error)
    {
        bool ok = false;
        call([&] { ok = listen(port, error); });
        return ok;
    }

    void stop()
    {
        call([this] { close(); });
    }

    // Extra listeners are always plain TCP, even when TLS is set. They are owned by the worker and
    // closed with the main one. Returns the bound port, or 0 if binding failed.
    quint16 listenAlso(const QHostAddress &address, quint16 port, QString *error)
    {
        quint16 bound = 0;
        call([&] {
            auto *server = new QTcpServer(this);
            if (!server->listen(address, port)) {
                if (error)
                    *error = server->errorString();
                delete server;
                return;
            }
            bound = server->serverPort();
            connect(server, &QTcpServer::pendingConnectionAvailable, this, [this, server] {
                while (QTcpSocket *socket = server->nextPendingConnection())
                    serve(socket);
            });
            m_extraServers.append(server);
        });
        return bound;
    }

    // Set through setTls from the caller's thread and read by listen. It takes effect at the next
    // start.
    std::optional<QSslConfiguration> m_tls;
    // Atomic because port() reads it from other threads.
    std::atomic<quint16> m_port{0};

private:
    bool listen(quint16 port, QString *error)
    {
        close();
        if (m_tls) {
            auto *server = new QSslServer(this);
            server->setSslConfiguration(*m_tls);
            server->setHandshakeTimeout(5000);
            m_server = server;
        } else {
            m_server = new QTcpServer(this);
        }
        if (!m_server->listen(QHostAddress::LocalHost, port)) {
            if (error)
                *error = m_server->errorString();
            close();
            return false;
        }
        m_port = m_server->serverPort();
        connect(m_server, &QTcpServer::pendingConnectionAvailable, this, [this] {
            while (QTcpSocket *socket = m_server->nextPendingConnection())
                serve(socket);
        });
        return true;
    }

    void close()
    {
        delete m_server;
        m_server = nullptr;
        qDeleteAll(m_extraServers);
        m_extraServers.clear();
        m_port = 0;
        // serve reparents every accepted socket to the worker, so connections still open are found
        // here and aborted. Trickle timers are children of their sockets and go with them.
        const auto sockets = findChildren<QTcpSocket *>(Qt::FindDirectChildrenOnly);
        for (QTcpSocket *socket : sockets) {
            socket->abort();
            delete socket;
        }
    }

    void serve(QTcpSocket *socket)
    {
        socket->setParent(this);
        // Shared with the readyRead lambda, so data arriving in pieces piles up per connection.
        auto buffer = std::make_shared<QByteArray>();
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer] {
            buffer->append(socket->readAll());
            const int headEnd = buffer->indexOf("\r\n\r\n");
            if (headEnd < 0) {
                if (buffer->size() > kMaxHeaderBytes)
                    answer(socket, HttpResponse{400, "text/plain", "header too large", false});
                return;
            }
            std::optional<HttpRequest> request = parseHead(buffer->left(headEnd));
            if (!request) {
                answer(socket, HttpResponse{400, "text/plain", "malformed request", false});
                return;
            }
            bool numeric = true;
            const QByteArray lengthText = request->headers.value("content-length", "0");
            const long long length = lengthText.toLongLong(&numeric);
            // A missing Content-Length counts as 0. A non-numeric length gets 400; a negative or
            // oversized one gets 413.
            if (!numeric || length < 0 || length > kMaxBodyBytes) {
                answer(socket, HttpResponse{numeric ? 413 : 400, "text/plain", "bad content length", false});
                return;
            }
            // Waits for the whole body. With the head ending at offset 100 and length 10, that is
            // 114 bytes; any bytes past the body are ignored.
            if (buffer->size() < headEnd + 4 + length)
                return;
            request->body = buffer->mid(headEnd + 4, int(length));
            request->peer = socket->peerAddress();
            request->local = socket->localAddress();
            request->localPort = socket->localPort();
            buffer->clear();
            // One request per connection: later data on this socket is never parsed.
            disconnect(socket, &QTcpSocket::readyRead, this, nullptr);
            answer(socket, m_handler(*request));
        });
    }

    void answer(QTcpSocket *socket, const HttpResponse &response)
    {
        disconnect(socket, &QTcpSocket::readyRead, this, nullptr);
        // A silent response writes nothing and leaves the connection open until the peer or
        // close() ends it.
        if (response.silent)
            return;
        QByteArray bytes = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + reasonPhrase(response.status)
            + "\r\nContent-Type: " + response.contentType + "\r\nContent-Length: "
            + QByteArray::number(response.body.size()) + "\r\n";
        for (const auto &header : response.headers)
            bytes += header.first + ": " + header.second + "\r\n";
        bytes += "Connection: close\r\n\r\n" + response.body;
        if (response.byteIntervalMs > 0) {
            // A slow server: every byte on time, none of them fast. The timer goes with the socket.
            auto *trickle = new QTimer(socket);
            // The position is shared across timer ticks, and bytes is captured by value.
            // byteIntervalMs wins over delayMs when both are set.
            auto sent = std::make_shared<qsizetype>(0);
            connect(trickle, &QTimer::timeout, socket, [socket, trickle, bytes, sent] {
                if (*sent >= bytes.size()) {
                    trickle->stop();
                    socket->disconnectFromHost();
                    return;
                }
                socket->write(bytes.mid((*sent)++, 1));
            });
            trickle->start(response.byteIntervalMs);
            return;
        }
        if (response.delayMs > 0) {
            // The socket may be deleted on disconnect before the delay ends; the QPointer then
            // reads null and the write is skipped.
            QPointer<QTcpSocket> guarded(socket);
            QTimer::singleShot(response.delayMs, this, [guarded, bytes] {
                if (guarded) {
                    guarded->write(bytes);
                    guarded->disconnectFromHost();
                }
            });
            return;
        }
        socket->write(bytes);
        socket->disconnectFromHost();
    }

    Handler m_handler;
    QTcpServer *m_server = nullptr;
    QList<QTcpServer *> m_extraServers;
};

LabHttpServer::LabHttpServer(Handler handler)
    : d(std::make_unique<Worker>(std::move(handler)))
{
}

LabHttpServer::~LabHttpServer() = default;

void LabHttpServer::setTls(const QSslConfiguration &configuration)
{
    d->m_tls = configuration;
}

bool LabHttpServer::start(quint16 port, QString *error)
{
    return d->start(port, error);
}

quint16 LabHttpServer::listenAlso(const QHostAddress &address, quint16 port, QString *error)
{
    return d->listenAlso(address, port, error);
}

void LabHttpServer::stop()
{
    d->stop();
}

// 0 while nothing is listening, because close() resets it.
quint16 LabHttpServer::port() const
{
    return d->m_port.load();
}

QString LabHttpServer::baseUrl() const
{
    return QStringLiteral("%1://127.0.0.1:%2").arg(d->m_tls ? QStringLiteral("https") : QStringLiteral("http")).arg(port());
}

QString labDataFile(const QString &relative)
{
    // When installed, data sits in the installed data folder under "lab"; otherwise the source
    // folder compiled in is used.
    const QString installed =
        VornLayout::installedFolder(QCoreApplication::applicationDirPath(), VornLayout::kDataFromProgram);
    const QString lab = installed.isEmpty() ? QStringLiteral(VORN_LAB_SOURCE_DIR) : installed + QStringLiteral("/lab");
    return lab + QLatin1Char('/') + relative;
}

QString labCaCertificatePath()
{
    return labDataFile(QStringLiteral("tls/ca.crt"));
}

QSslConfiguration labTlsConfiguration(const QString &name, QString *error)
{
    // On either failure the default configuration comes back with only error set, so callers must
    // test error to tell failure from success.
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    QFile certFile(labDataFile(QStringLiteral("tls/%1.crt").arg(name)));
    QFile keyFile(labDataFile(QStringLiteral("tls/%1.key").arg(name)));
    if (!certFile.open(QIODevice::ReadOnly) || !keyFile.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("cannot read the lab certificate %1").arg(name);
        return configuration;
    }
    const QList<QSslCertificate> chain = QSslCertificate::fromData(certFile.readAll(), QSsl::Pem);
    // The key is read as an EC key in PEM form.
    const QSslKey key(keyFile.readAll(), QSsl::Ec, QSsl::Pem);
    if (chain.isEmpty() || key.isNull()) {
        if (error)
            *error = QStringLiteral("the lab certificate %1 does not parse").arg(name);
        return configuration;
    }
    configuration.setLocalCertificateChain(chain);
    configuration.setPrivateKey(key);
    // The server asks nothing of clients: their certificates are not checked.
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    configuration.setProtocol(QSsl::TlsV1_2OrLater);
    return configuration;
}

} // namespace vornlab
