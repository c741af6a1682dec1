/*
 * Builds the cloud service's address, extra trusted authorities and time-out from configuration
 * items, and derives request URLs and a TLS configuration from them. fromConfiguration reads the
 * three items through setting, which gives an empty string for a missing item, and lets setServer
 * filter the address. url and sslConfiguration are computed from whatever the object holds when
 * they are called, so a holder that changes the settings must ask for the SSL configuration again.
 */
#include "CloudServiceSettings.h"

#include "BoundedFile.h"
#include "ConfigureManager.h"
#include "XmlNode.h"

#include <QDebug>
#include <QFile>
#include <QSslCertificate>
#include <QSslSocket>

namespace VornTool {

namespace {

// Trimmed value of a configuration item, or an empty string when no such item exists.
QString setting(const char *key)
{
    const apt::Configure *item = apt::ConfigureManager::Instance()->item(QString::fromLatin1(key));
    return item ? item->value().trimmed() : QString();
}

} // namespace

CloudServiceSettings CloudServiceSettings::fromConfiguration()
{
    CloudServiceSettings settings;
    settings.setServer(QUrl(setting("CloudServer")));
    const QString ca = setting("CloudCaCertificate");
    if (!ca.isEmpty())
        settings.m_caFile = aptui::appFilePath(ca);
    bool ok = false;
    // A non-numeric, zero, negative or above-600 value keeps the default: "30" gives 30000 ms,
    // while "601" or "abc" leave 15000.
    const int seconds = setting("CloudTimeout").toInt(&ok);
    if (ok && seconds > 0 && seconds <= 600)
        settings.m_timeoutMs = seconds * 1000;
    return settings;
}

void CloudServiceSettings::setServer(const QUrl &server)
{
    const bool usable = server.isValid() && server.scheme() == QLatin1String("https") && !server.host().isEmpty()
        && (server.path().isEmpty() || server.path() == QLatin1String("/")) && !server.hasQuery();
    m_server = usable ? server.adjusted(QUrl::RemovePath) : QUrl();
}

QUrl CloudServiceSettings::url(const QString &path, const QString &query) const
{
    QUrl url = m_server;
    // Sets the path on the server origin. On a null server the result holds only the path and is
    // no usable address.
    url.setPath(path);
    if (!query.isEmpty())
        url.setQuery(query);
    return url;
}

QSslConfiguration CloudServiceSettings::sslConfiguration() const
{
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setProtocol(QSsl::TlsV1_2OrLater);
    configuration.setPeerVerifyMode(QSslSocket::VerifyPeer);
    if (!m_caFile.isEmpty()) {
        // A certificate bundle, even a whole system's, stays well below this.
        constexpr qint64 maxCaFileSize = 4 * 1024 * 1024;
        QByteArray pem;
        // A file that cannot be read within the size limit, or that holds no PEM certificate, adds
        // nothing, and only the default authorities are trusted.
        const QList<QSslCertificate> extra = aptui::BoundedFile::read(m_caFile, maxCaFileSize, &pem) == aptui::BoundedFile::Read
                                                 ? QSslCertificate::fromData(pem, QSsl::Pem)
                                                 : QList<QSslCertificate>();
        if (extra.isEmpty())
            qWarning() << "[UnbundPollexDialog]no certificate in" << m_caFile;
        configuration.addCaCertificates(extra);
    }
    return configuration;
}

} // namespace VornTool
