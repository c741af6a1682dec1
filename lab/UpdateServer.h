#pragma once
// The lab's stand-in for the maker's update server: a manifest signed with the lab's test key,
// issued (signed) as it is served, its signature and the package, over HTTP on 127.0.0.1 (the
// signature, not the transport, is what the tool trusts). It can be told to serve a damaged
// release, a signed manifest with a field of its choosing, or to answer slowly.

#include <QByteArray>
#include <QJsonValue>
#include <QString>

#include <memory>

namespace vornlab {

class UpdateServer final
{
public:
    enum class Fault {
        None,
        WrongHash,       // the manifest's SHA-256 is not the package's
        ShortSize,       // the manifest says the package is shorter than it is
        TamperedManifest, // the manifest was changed after it was signed
        ForeignKey,      // signed, but not with the key the tool knows
        Silent,          // accepts requests and never answers
        Slow,            // answers everything one byte per second
        OldManifest,     // signs a manifest issued 30 days ago
    };

    UpdateServer();
    ~UpdateServer();
    UpdateServer(const UpdateServer &) = delete;
    UpdateServer &operator=(const UpdateServer &) = delete;

    void publish(const QString &version, const QByteArray &package, const QString &application = QStringLiteral("VORNTool"),
                 int versionType = 0);
    void setFault(Fault fault);
    // Signs manifests with this field set to value (a size of 1e300, an old issue time...), or
    // without it when value is undefined.
    void setManifestField(const QString &key, const QJsonValue &value);
    bool start(QString *error = nullptr);
    QString baseUrl() const;
    QString packageName() const;
    int packageDownloads() const;

private:
    class State;
    std::unique_ptr<State> d;
};

} // namespace vornlab
