#pragma once

#include <QSslConfiguration>
#include <QString>
#include <QUrl>

namespace VornTool {

// Where the cloud service is and whom to trust there: deployment settings of Setup.xml
// ("CloudServer": https://host[:port]; "CloudCaCertificate": a PEM file of further trusted
// authorities, relative to the program's directory; "CloudTimeout": seconds). Certificates are
// always verified, with TLS 1.2 or later.
class CloudServiceSettings
{
public:
    static CloudServiceSettings fromConfiguration();

    // Null when the setting is missing or not an https URL with a host.
    QUrl server() const { return m_server; }
    QString caCertificateFile() const { return m_caFile; }
    int timeoutMs() const { return m_timeoutMs; }
    // The system's authorities plus those of the extra file; the file's problems go to the log.
    QSslConfiguration sslConfiguration() const;
    QUrl url(const QString &path, const QString &query = QString()) const;

    void setServer(const QUrl &server);
    void setCaCertificateFile(const QString &file) { m_caFile = file; }
    void setTimeoutMs(int ms) { m_timeoutMs = ms; }

    static constexpr int kDefaultTimeoutMs = 15000;

private:
    QUrl m_server;
    QString m_caFile;
    int m_timeoutMs = kDefaultTimeoutMs;
};

} // namespace VornTool
