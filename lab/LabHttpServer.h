#pragma once
// A small HTTP/1.1 server on 127.0.0.1 for the lab's service stand-ins, over TLS when given a
// certificate. One request per connection. Runs on a thread of its own; the handler is called
// there.

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>

#include <functional>
#include <memory>

class QSslConfiguration;

namespace vornlab {

struct HttpRequest
{
    QByteArray method;
    QByteArray path;
    QByteArray query;                  // after '?', as sent
    QMap<QByteArray, QByteArray> headers; // names in lower case
    QByteArray body;
    QHostAddress peer;
    QHostAddress local; // the address the request came in on
    quint16 localPort = 0; // and its port
};

struct HttpResponse
{
    int status = 200;
    QByteArray contentType = "application/json";
    QByteArray body;
    bool silent = false; // never answer: the connection stays open until the client gives up
    int byteIntervalMs = 0; // above 0: the answer goes out one byte at a time, at this interval
    int delayMs = 0;     // answer this much later
    QList<QPair<QByteArray, QByteArray>> headers = {}; // further header lines
};

class LabHttpServer final
{
public:
    using Handler = std::function<HttpResponse(const HttpRequest &)>;

    explicit LabHttpServer(Handler handler);
    ~LabHttpServer();
    LabHttpServer(const LabHttpServer &) = delete;
    LabHttpServer &operator=(const LabHttpServer &) = delete;

    // Before start(): serve over TLS with this configuration (certificate, key, protocols).
    void setTls(const QSslConfiguration &configuration);
    bool start(quint16 port = 0, QString *error = nullptr);
    // Also serves on this loopback address and port (0 = any free one), with the same handler, until
    // stop(). Returns the port, 0 (and why) if it cannot listen there.
    quint16 listenAlso(const QHostAddress &address, quint16 port, QString *error = nullptr);
    void stop();
    quint16 port() const;
    // The scheme, host and port to reach it, e.g. "https://127.0.0.1:4433".
    QString baseUrl() const;

    // Limits on what a request may be before it is refused with 400.
    static constexpr int kMaxHeaderBytes = 16 * 1024;
    static constexpr int kMaxBodyBytes = 64 * 1024;

private:
    class Worker;
    std::unique_ptr<Worker> d;
};

// Reads a lab certificate/key pair of lab/tls/ ("server" or "untrusted") into a TLS server
// configuration allowing TLS 1.2 and later only.
QSslConfiguration labTlsConfiguration(const QString &name, QString *error = nullptr);
// The lab's test certificate authority, lab/tls/ca.crt.
QString labCaCertificatePath();
// A file of the lab's test material (relative to lab/, such as "tls/ca.crt"): in the installation's
// data folder when the program is installed, else in the source tree it was built from.
QString labDataFile(const QString &relative);

} // namespace vornlab
