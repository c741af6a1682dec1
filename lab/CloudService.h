#pragma once
// The lab's stand-in for the cloud service devices are bound to: serves verification pictures
// and the unbinding API over HTTPS on 127.0.0.1, answering from the state it keeps (which
// devices are bound, online, in which area, tries per requesting address).

#include <QByteArray>
#include <QHostAddress>
#include <QString>

#include <memory>
#include <optional>

namespace vornlab {

class CloudService final
{
public:
    struct Device
    {
        QByteArray serialNumber;
        QByteArray mac;   // as the tool shows it, compared without regard to case
        QByteArray model; // the record's device description
        bool bound = true;
        bool online = true;
        QByteArray area = "eu";
        // The address the device reaches the service from; a requester elsewhere gets 2071.
        QHostAddress publicAddress = QHostAddress::LocalHost;
    };

    // How the service answers the unbinding, for the tool's failure paths.
    enum class ReplyStyle {
        NumericCode, // {"resultCode": 0, ...}
        TextCode,    // {"resultCode": "0", ...}
        NotJson,     // an HTML error page with status 200
        NoCode,      // JSON without "resultCode"
        Broken,      // every unbinding gives -1
        Silent,      // accepts the request and never answers
    };

    CloudService();
    ~CloudService();
    CloudService(const CloudService &) = delete;
    CloudService &operator=(const CloudService &) = delete;

    // Serves with the lab's certificate ("server", signed by the lab CA) or a self-signed one
    // ("untrusted").
    bool start(const QString &certificate = QStringLiteral("server"), QString *error = nullptr);
    void stop();
    quint16 port() const;
    QString baseUrl() const;

    void addDevice(const Device &device);
    std::optional<Device> device(const QByteArray &serialNumber) const;
    void setReplyStyle(ReplyStyle style);
    // The area of requests from an address (default "eu").
    void setAreaOf(const QHostAddress &address, const QByteArray &area);
    // Unbinding requests one address may make; the next ones get 2070.
    void setTriesPerAddress(int tries);
    // A verification picture stays valid this long (default 300 s).
    void setCodeLifetimeMs(qint64 ms);

    // The text of the picture served for an index code, as a person reads it; empty if none.
    QByteArray codeOf(const QByteArray &indexCode) const;
    int picturesServed() const;
    // The last unbinding form as received (raw body) and as decoded.
    QByteArray lastUnbindBody() const;
    QByteArray lastUnbindField(const QByteArray &name) const;

    static constexpr int kCodeLength = 4;

private:
    class State;
    std::unique_ptr<State> d;
};

} // namespace vornlab
