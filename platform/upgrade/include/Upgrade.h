#pragma once
// The update library: asks an update server whether a newer version of the application exists
// and fetches its package. The server's manifest must carry an Ed25519 signature by the key built
// into the library; the package must have the manifest's size and SHA-256, or it is deleted.
//
// Server layout under the address given: manifest.json (the signed bytes), manifest.json.sig
// (64-byte detached signature), packages/<package>. The manifest carries the time the server
// signed it ("issued", seconds since 1970 UTC); one signed more than kMaxManifestAgeDays ago is
// refused, so a server cannot keep offering an old release for ever, nor hide a newer one.
//
// A build names its update key (CMake -DVORN_UPDATE_PUBLIC_KEY=<hex>); a build that names none
// has the update check switched off (isEnabled() false, every call fails with Disabled).
//
// Calls block, each for at most its deadline (the whole call, not only silence): make them off
// the GUI thread. One object serves one call at a time; cancel() ends it early from any thread.
// What a fake or slow server can and cannot do is in platform/upgrade/README.md.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>
#include <string>

namespace upgrade {

struct tagAppProperty
{
    int32_t reserved = 0;
    int32_t versionType = 0;
    std::string appName;
    std::string version;
};

class Upgrade
{
public:
    enum Error {
        NoError = 0,
        NoServer,      // no usable server address
        Network,       // the server could not be reached or refused the request
        Timeout,       // the server did not answer in time
        BadSignature,  // the manifest is not signed by the built-in key
        BadManifest,   // signed, but not a manifest for this application
        NothingToFetch, // dowmloadPackage() without a newer version found first
        SizeMismatch,  // the package is not as long as the manifest says (deleted)
        HashMismatch,  // the package's SHA-256 is not the manifest's (deleted)
        WriteFailed,   // the package cannot be written into the download folder
        Disabled,      // this build names no update key: no check is made
        Stale,         // signed, but issued longer ago than kMaxManifestAgeDays (or in the future)
        Cancelled,     // cancel() ended the call
    };

    // How old a signed manifest may be; the lab's server signs each one as it serves it.
    static constexpr int kMaxManifestAgeDays = 14;
    // How far ahead of this computer's clock an issue time may be (clocks differ a little).
    static constexpr int kMaxClockAheadSeconds = 24 * 3600;

    Upgrade();
    ~Upgrade();
    Upgrade(const Upgrade &) = delete;
    Upgrade &operator=(const Upgrade &) = delete;

    // An http or https URL; anything else makes every call fail with NoServer.
    void setServerAddr(const std::string &address);
    // True when the server offers a newer version for property's application and version type;
    // latestVersion is then that version. False otherwise, with error() telling whether the check
    // itself failed.
    bool checkUpdate(std::string &latestVersion, const tagAppProperty &property);
    // Fetches the package of the last successful check into the download folder and checks it.
    bool dowmloadPackage();

    Error error() const;
    // The verified package after dowmloadPackage().
    QString packagePath() const;
    // Default: the user's download folder.
    void setDownloadDirectory(const QString &directory);
    QString downloadDirectory() const;
    // How long the server may stay silent before a call gives up (default 30 s).
    void setTimeoutMs(int ms);
    // How long a whole call may take, however the server trickles its bytes: the check (manifest
    // and signature, default 60 s) and the package download (default 20 min).
    void setCheckDeadlineMs(int ms);
    void setDownloadDeadlineMs(int ms);
    // Ends the running call (it fails with Cancelled) within a moment, and every later one;
    // callable from any thread. For an owner that goes away and must not wait.
    void cancel();

    // False when this build names no update key.
    static bool isEnabled();

    // Dotted numbers, compared part by part; a missing part counts as 0. Negative, 0 or positive.
    static int compareVersions(const QString &a, const QString &b);
    // The key manifests are checked against, 32 bytes.
    static QByteArray publicKey();

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace upgrade
