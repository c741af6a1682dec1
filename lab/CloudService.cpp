/*
 * Simulates the cloud side of unbinding a device over HTTPS, serving PNG verification pictures and
 * answering unbinding forms from the devices, areas and try counters held in one State object. A
 * client first fetches a picture for a numeric index code. It then posts a form that names that
 * index as "identity" along with the text it read. The verdict consumes the picture and runs a
 * fixed chain of checks, each with its own result code. One mutex guards all of State, because
 * server requests and the test's setters and inspectors reach it concurrently. The reply style
 * decides how the verdict is wrapped, or whether one is computed at all.
 */
#include "CloudService.h"

#include "LabHttpServer.h"

#include <QBuffer>
#include <QColor>
#include <QDateTime>
#include <QFont>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QPainter>
#include <QRandomGenerator>
#include <QSslConfiguration>

#include <mutex>

namespace vornlab {

namespace {

// No letters that read like digits (I, O) or each other.
const char kCodeAlphabet[] = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";

// Draws kCodeLength characters uniformly from the alphabet. sizeof counts the terminating zero,
// hence the minus one, which leaves 32 choices per character.
QByteArray randomCode()
{
    QByteArray code;
    for (int i = 0; i < CloudService::kCodeLength; ++i)
        code += kCodeAlphabet[QRandomGenerator::global()->bounded(int(sizeof kCodeAlphabet - 1))];
    return code;
}

// Renders the code on a 120x40 light background: six random thin lines, then each character
// rotated on its own. With four characters the baselines start at x = 14, 40, 66 and 92, 26 pixels
// apart, at y = 30.
QByteArray renderPicture(const QByteArray &code)
{
    QImage image(120, 40, QImage::Format_RGB32);
    image.fill(QColor(0xf2, 0xf4, 0xf7));
    QRandomGenerator *random = QRandomGenerator::global();
    {
        // The painter lives in its own scope, so it is destroyed and has finished drawing before
        // the image is encoded.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        for (int i = 0; i < 6; ++i) {
            painter.setPen(QPen(QColor::fromHsv(random->bounded(360), 90, 200), 1));
            painter.drawLine(random->bounded(120), random->bounded(40), random->bounded(120), random->bounded(40));
        }
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(24);
        font.setBold(true);
        painter.setFont(font);
        for (int i = 0; i < code.size(); ++i) {
            painter.save();
            painter.translate(14 + i * 26, 30);
            // bounded's upper limit is exclusive, so rotations range from -18 to 18 degrees.
            painter.rotate(random->bounded(-18, 19));
            painter.setPen(QColor::fromHsv(random->bounded(360), 200, 120));
            painter.drawText(0, 0, QString(QLatin1Char(code[i])));
            painter.restore();
        }
    }
    // Encodes into memory, and the PNG bytes become the response body.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

// application/x-www-form-urlencoded; false on a malformed or repeated field.
bool parseForm(const QByteArray &body, QMap<QByteArray, QByteArray> &fields)
{
    // An empty body counts as a valid form with no fields.
    if (body.isEmpty())
        return true;
    for (const QByteArray &pair : body.split('&')) {
        const int equals = pair.indexOf('=');
        // A pair with no '=' makes the whole form malformed, and so does a pair whose '=' comes
        // first and leaves an empty name.
        if (equals <= 0)
            return false;
        QByteArray name = pair.left(equals);
        QByteArray value = pair.mid(equals + 1);
        // '+' turns into a space before percent-decoding, so a literal plus must arrive as "%2B"
        // to survive.
        name.replace('+', ' ');
        value.replace('+', ' ');
        name = QByteArray::fromPercentEncoding(name);
        // Duplicates are detected on the decoded name, so "a=1&%61=2" is refused as well.
        if (fields.contains(name))
            return false;
        fields.insert(name, QByteArray::fromPercentEncoding(value));
    }
    return true;
}

// Returns empty both when the field is absent and when the query is malformed, so callers cannot
// tell the two apart.
QByteArray queryValue(const QByteArray &query, const QByteArray &name)
{
    QMap<QByteArray, QByteArray> fields;
    return parseForm(query, fields) ? fields.value(name) : QByteArray();
}

} // namespace

class CloudService::State
{
public:
    // One served picture: its text, and when it was served for the lifetime check.
    struct Picture
    {
        QByteArray code;
        qint64 servedMs = 0;
    };

    mutable std::mutex mutex;
    QMap<QByteArray, Device> devices;
    // Keyed by the client's index code, so serving the same index again replaces the earlier
    // picture and its timestamp.
    QMap<QByteArray, Picture> pictures;
    // Keyed by QHostAddress::toString(), like tries, so setAreaOf and the verdict must produce the
    // same textual form for an address.
    QMap<QString, QByteArray> areas;
    QMap<QString, int> tries;
    ReplyStyle style = ReplyStyle::NumericCode;
    int triesPerAddress = 20;
    qint64 codeLifetimeMs = 300 * 1000;
    int picturesServed = 0;
    // The last unbinding form seen, recorded even when it was refused.
    QByteArray lastBody;
    QMap<QByteArray, QByteArray> lastFields;
    std::unique_ptr<LabHttpServer> server;

    // Routes on the exact path only. The query travels separately in request.query and does not
    // affect matching.
    HttpResponse handle(const HttpRequest &request)
    {
        if (request.path == "/checkcodeServlet")
            return picture(request);
        if (request.path == "/api/device/unbind/byother")
            return unbind(request);
        return HttpResponse{404, "text/plain", "not found", false};
    }

    HttpResponse picture(const HttpRequest &request)
    {
        // A missing or malformed query yields an empty value, which fails toULongLong and leads to
        // the 400.
        const QByteArray index = queryValue(request.query, "indexcode");
        bool numeric = false;
        index.toULongLong(&numeric);
        if (!numeric)
            return HttpResponse{400, "text/plain", "indexcode missing", false};
        // Generated, and later rendered, outside the lock, because only the map update and the
        // counter need it.
        const QByteArray code = randomCode();
        {
            std::lock_guard<std::mutex> lock(mutex);
            pictures.insert(index, Picture{code, QDateTime::currentMSecsSinceEpoch()});
            ++picturesServed;
        }
        return HttpResponse{200, "image/png", renderPicture(code), false};
    }

    // Returns 0 and unbinds only when every check passes, in the order below, and the first
    // failing check decides the code. The per-address counter goes up only after the picture text
    // matched, so wrong or expired pictures never use up tries. With triesPerAddress 20, the 21st
    // correctly solved request from one address returns 2070 even if everything else matches.
    int verdict(const HttpRequest &request)
    {
        QMap<QByteArray, QByteArray> form;
        const bool formOk = request.method == "POST"
            && request.headers.value("content-type").startsWith("application/x-www-form-urlencoded")
            && parseForm(request.body, form);
        // Records the form before any check so a refused request can still be inspected. If
        // parsing stopped partway, lastFields holds the fields decoded before that point, and if
        // the method or content type was wrong it is empty.
        std::lock_guard<std::mutex> lock(mutex);
        lastBody = request.body;
        lastFields = form;
        if (!formOk)
            return -6;
        for (const char *name : {"deviceSerialNo", "identity", "capcha", "devType", "deviceVersion", "mac", "localIp"}) {
            if (form.value(name).trimmed().isEmpty())
                return -6;
        }
        // Broken is checked after the form checks, so a malformed form still gets -6 rather than
        // -1.
        if (style == ReplyStyle::Broken)
            return -1;
        // A picture answers one try, right or wrong.
        const auto picture = pictures.find(form.value("identity"));
        if (picture == pictures.end())
            return 1012;
        // Copied before erasing, because erasing invalidates the iterator.
        const Picture shown = picture.value();
        pictures.erase(picture);
        // The picture is already gone at this point, so an expired one cannot be retried either.
        if (QDateTime::currentMSecsSinceEpoch() - shown.servedMs > codeLifetimeMs)
            return 1012;
        // The typed text is uppercased, so "ab3x" matches a stored "AB3X".
        if (form.value("capcha").toUpper() != shown.code)
            return 1011;
        const QString requester = request.peer.toString();
        if (++tries[requester] > triesPerAddress)
            return 2070;
        const auto it = devices.find(form.value("deviceSerialNo"));
        // The MAC is compared ignoring case and the model exactly. An unknown serial gives the
        // same 2072.
        if (it == devices.end() || form.value("mac").toLower() != it->mac.toLower()
            || form.value("devType") != it->model)
            return 2072;
        if (!request.peer.isEqual(it->publicAddress, QHostAddress::TolerantConversion))
            return 2071;
        // A requester with no area set counts as "eu", the same as Device's default area.
        if (areas.value(requester, "eu") != it->area)
            return 2073;
        if (!it->online)
            return 2003;
        if (!it->bound)
            return 2074;
        // Only a full pass clears bound, so a second identical request then gets 2074.
        it->bound = false;
        return 0;
    }

    HttpResponse unbind(const HttpRequest &request)
    {
        // The style is read once under the lock, so a concurrent setReplyStyle cannot change it
        // partway through one reply.
        ReplyStyle replyStyle;
        {
            std::lock_guard<std::mutex> lock(mutex);
            replyStyle = style;
        }
        // A service that answers nonsense or nothing has not acted either.
        const bool failing = replyStyle == ReplyStyle::NotJson || replyStyle == ReplyStyle::NoCode
            || replyStyle == ReplyStyle::Silent;
        // For the failing styles no verdict runs, which leaves devices, pictures and tries
        // untouched. Only the raw body is recorded, and lastFields keeps the previous form.
        if (failing) {
            std::lock_guard<std::mutex> lock(mutex);
            lastBody = request.body;
        }
        const int code = failing ? -1 : verdict(request);
        QJsonObject reply;
        // NoCode still sends this message, so in that style only resultCode is missing.
        reply.insert(QStringLiteral("resultMsg"), code == 0 ? QStringLiteral("ok") : QStringLiteral("refused"));
        switch (replyStyle) {
        case ReplyStyle::Silent:
            // Silent is the only reply with an empty body and its final flag set.
            return HttpResponse{200, "application/json", {}, true};
        case ReplyStyle::NotJson:
            return HttpResponse{200, "text/html", "<html><body>Service temporarily unavailable</body></html>", false};
        case ReplyStyle::NoCode:
            break;
        case ReplyStyle::TextCode:
            reply.insert(QStringLiteral("resultCode"), QString::number(code));
            break;
        case ReplyStyle::NumericCode:
        // Broken uses the numeric shape, and its -1 comes from verdict.
        case ReplyStyle::Broken:
            reply.insert(QStringLiteral("resultCode"), code);
            break;
        }
        return HttpResponse{200, "application/json", QJsonDocument(reply).toJson(QJsonDocument::Compact), false};
    }
};

CloudService::CloudService()
    : d(std::make_unique<State>())
{
}

CloudService::~CloudService()
{
    // The server's handler holds a raw pointer to State, so the server is released while the rest
    // of State still exists.
    d->server.reset();
}

// Creates no server when the TLS configuration reports an error. Calling start again replaces the
// previous server.
bool CloudService::start(const QString &certificate, QString *error)
{
    QString tlsError;
    const QSslConfiguration tls = labTlsConfiguration(certificate, &tlsError);
    if (!tlsError.isEmpty()) {
        if (error)
            *error = tlsError;
        return false;
    }
    d->server = std::make_unique<LabHttpServer>([state = d.get()](const HttpRequest &request) {
        return state->handle(request);
    });
    d->server->setTls(tls);
    return d->server->start(0, error);
}

void CloudService::stop()
{
    if (d->server)
        d->server->stop();
}

quint16 CloudService::port() const
{
    // Without a started server, port() reports 0 and baseUrl() an empty string.
    return d->server ? d->server->port() : 0;
}

QString CloudService::baseUrl() const
{
    return d->server ? d->server->baseUrl() : QString();
}

void CloudService::addDevice(const Device &device)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    // insert replaces any device with the same serial number.
    d->devices.insert(device.serialNumber, device);
}

std::optional<CloudService::Device> CloudService::device(const QByteArray &serialNumber) const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    const auto it = d->devices.constFind(serialNumber);
    if (it == d->devices.cend())
        return std::nullopt;
    // Returns a copy, so later changes by the service, such as an unbinding, show only on the next
    // call.
    return it.value();
}

void CloudService::setReplyStyle(ReplyStyle style)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    d->style = style;
}

void CloudService::setAreaOf(const QHostAddress &address, const QByteArray &area)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    // Stored as text so the verdict's lookup by peer string finds it.
    d->areas.insert(address.toString(), area);
}

void CloudService::setTriesPerAddress(int tries)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    d->triesPerAddress = tries;
}

void CloudService::setCodeLifetimeMs(qint64 ms)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    d->codeLifetimeMs = ms;
}

QByteArray CloudService::codeOf(const QByteArray &indexCode) const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    // A missing index yields a default Picture, so the result is empty, and it is also empty once
    // a verdict has consumed the picture.
    return d->pictures.value(indexCode).code;
}

int CloudService::picturesServed() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->picturesServed;
}

QByteArray CloudService::lastUnbindBody() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->lastBody;
}

QByteArray CloudService::lastUnbindField(const QByteArray &name) const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    // Empty both for an absent field and for a field sent empty.
    return d->lastFields.value(name);
}

} // namespace vornlab
