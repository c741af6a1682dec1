/*
 * Implements the ONVIF driver. The discovery client's found, changed and gone signals become list
 * entries. The driver's books hold the discovered devices and the details read from them, guarded
 * by one mutex because jobs run on worker threads. Jobs run ONVIF calls against the service
 * address kept in the books. Detail readings go through an OnvifDetailsReader and come back in
 * onDetails(). A network change reads the device first, sends only what differs in a fixed order,
 * then looks for the device at its new port or address and moves its address in the books.
 */
#include "OnvifDriver.h"

#include "OnvifDetailsReader.h"
#include "OnvifDiscovery.h"
#include "OnvifEntry.h"
#include "OnvifJobs.h"

#include <QHostAddress>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QUrl>

namespace VornTool {

namespace {

// A host name (letters, digits and hyphens in dot-separated labels) or a dotted IPv4 address.
bool isServerName(const QString &text)
{
    QHostAddress address;
    // setAddress accepts any literal address, so an IPv6 literal is rejected here instead of being
    // tested as a host name.
    if (address.setAddress(text))
        return address.protocol() == QAbstractSocket::IPv4Protocol;
    // The lookahead limits the whole text to 1–253 characters. Each label is 1–63 characters and
    // starts and ends with a letter or digit. So "pool.ntp.org" matches, while "-a.com" and "a..b"
    // do not.
    static const QRegularExpression name(QStringLiteral("^(?=.{1,253}$)([A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?)"
                                                        "(\\.[A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?)*$"));
    return name.match(text).hasMatch();
}

DeviceLogin withUser(DeviceLogin login)
{
    // Only an empty user name is filled in; the password is kept as given, even when empty.
    if (login.username.isEmpty())
        login.username = QStringLiteral("admin");
    return login;
}

DeviceJobResult failed(const QString &message)
{
    // ok stays false and errorCode stays 0, so the message alone tells the operator what went
    // wrong.
    DeviceJobResult result;
    result.message = message;
    return result;
}

DeviceJobResult notListed()
{
    return failed(OnvifDriver::tr("The device is no longer in the list. Refresh the list and try again."));
}

// Both helpers take the URL by value and return the altered copy, leaving the caller's URL as it
// was.
QUrl withHost(QUrl url, const QString &host)
{
    url.setHost(host);
    return url;
}

QUrl withPort(QUrl url, int port)
{
    url.setPort(port);
    return url;
}

} // namespace

OnvifDriver::OnvifDriver(QObject *parent)
    : DeviceDriver(parent)
    , m_callTimeoutMs(kOnvifCallTimeoutMs)
    , m_reader(new OnvifDetailsReader(this))
{
    // Readings finish on this object's thread, and onDetails() turns them into books entries and
    // detailsRead reports.
    connect(m_reader, &OnvifDetailsReader::finished, this, &OnvifDriver::onDetails);
    makeDiscovery();
}

OnvifDriver::~OnvifDriver() = default;

void OnvifDriver::makeDiscovery()
{
    // A new client forgets what the old one had reported, so every device is reported again.
    m_discovery = std::make_unique<onvif::Discovery>();
    // A tool pointed at a lab's VORN devices (VORN_DISCOVERY_TARGETS) but given no ONVIF targets
    // probes nothing rather than the network's multicast groups.
    m_silent = qEnvironmentVariableIsSet("VORN_DISCOVERY_TARGETS") && !qEnvironmentVariableIsSet("VORN_ONVIF_TARGETS");
    if (m_silent)
        m_discovery->setTargets({});
    // Found and changed devices go through entryOf(), so details read earlier for the same key
    // stay in the row.
    connect(m_discovery.get(), &onvif::Discovery::deviceFound, this,
            [this](const onvif::DiscoveredDevice &device) { emit entryAdded(entryOf(device)); });
    connect(m_discovery.get(), &onvif::Discovery::deviceChanged, this,
            [this](const onvif::DiscoveredDevice &device) { emit entryChanged(entryOf(device)); });
    // The device's last record in the books builds the removal entry. When the key is unknown, a
    // default record carrying only the endpoint reference is used instead.
    connect(m_discovery.get(), &onvif::Discovery::deviceGone, this, [this](const QString &endpointReference) {
        onvif::DiscoveredDevice device;
        {
            const QMutexLocker lock(&m_mutex);
            device = m_devices.value(onvifKey(endpointReference));
        }
        device.endpointReference = endpointReference;
        emit entryRemoved(onvifEntry(device));
    });
    // Only the end of the probe rounds clears searching; startDiscovery() sets it.
    connect(m_discovery.get(), &onvif::Discovery::roundsFinished, this, [this] { m_searching = false; });
}

QString OnvifDriver::protocol() const
{
    return onvifProtocol();
}

DeviceCapabilities OnvifDriver::capabilities() const
{
    return kOnvifCapabilities;
}

bool OnvifDriver::startDiscovery()
{
    QString error;
    m_started = m_discovery->start(&error);
    // A silent discovery probes no targets, so it never counts as searching, even when it started.
    m_searching = m_started && !m_silent;
    if (!m_started)
        qWarning("ONVIF discovery did not start: %s", qPrintable(error));
    return m_started;
}

void OnvifDriver::stopDiscovery()
{
    m_discovery->stop();
    m_started = false;
    m_searching = false;
}

void OnvifDriver::refresh()
{
    // makeDiscovery() replaces the client, so the running state is saved first. The new client is
    // started only if the old one was running.
    const bool started = m_started;
    // The old client is stopped before the unique_ptr in makeDiscovery() destroys it.
    m_discovery->stop();
    {
        const QMutexLocker lock(&m_mutex);
        m_devices.clear();
        m_details.clear();
    }
    makeDiscovery();
    if (started)
        startDiscovery();
}

bool OnvifDriver::admit(const DeviceEntry &entry)
{
    onvif::DiscoveredDevice device;
    // An entry that onvifDevice() cannot turn into a device is refused without touching the books.
    if (!onvifDevice(entry, device))
        return false;
    const QMutexLocker lock(&m_mutex);
    const bool known = m_devices.contains(entry.key);
    // A known key is overwritten with the new record, but admit() still returns false for it.
    m_devices.insert(entry.key, device);
    return !known;
}

void OnvifDriver::amend(const DeviceEntry &entry)
{
    onvif::DiscoveredDevice device;
    // Unlike admit(), no verdict is given, and an unknown key is simply added.
    if (!onvifDevice(entry, device))
        return;
    const QMutexLocker lock(&m_mutex);
    m_devices.insert(entry.key, device);
}

void OnvifDriver::forget(const DeviceEntry &entry)
{
    const QMutexLocker lock(&m_mutex);
    m_devices.remove(entry.key);
    m_details.remove(entry.key);
}

bool OnvifDriver::details(const QString &key, DeviceEntry &entry) const
{
    const QMutexLocker lock(&m_mutex);
    const auto found = m_devices.constFind(key);
    if (found == m_devices.cend())
        return false;
    const auto details = m_details.constFind(key);
    // The device and its details are read under one lock, so they come from the same moment.
    entry = onvifEntry(*found, details == m_details.cend() ? nullptr : &*details);
    return true;
}

QList<DeviceEntry> OnvifDriver::entries() const
{
    QStringList keys;
    {
        const QMutexLocker lock(&m_mutex);
        // Only the keys are copied under the lock. details() takes the non-recursive mutex itself,
        // and a key forgotten in between is skipped because details() then returns false.
        keys = m_devices.keys();
    }
    QList<DeviceEntry> all;
    for (const QString &key : keys) {
        DeviceEntry entry;
        if (details(key, entry))
            all.append(entry);
    }
    return all;
}

QUrl OnvifDriver::serviceOf(const QString &key) const
{
    const QMutexLocker lock(&m_mutex);
    const auto found = m_devices.constFind(key);
    // An empty URL tells callers the device is not listed.
    if (found == m_devices.cend())
        return QUrl();
    return QUrl(onvifServiceAddress(found->xaddrs).url);
}

void OnvifDriver::record(const QString &key, const QUrl &service, bool afterReboot)
{
    onvif::DiscoveredDevice device;
    {
        const QMutexLocker lock(&m_mutex);
        const auto found = m_devices.find(key);
        if (found == m_devices.end())
            return;
        // An address that waits for a restart is only parked. The books keep the old address until
        // reboot() calls record() again with afterReboot false.
        if (afterReboot) {
            m_afterReboot.insert(key, service);
            return;
        }
        // A change that takes effect now cancels any address parked for the next restart.
        m_afterReboot.remove(key);
        // The address the list shows is the first literal IPv4 one; it moves, the others stay.
        const QString old = onvifServiceAddress(found->xaddrs).url;
        for (QString &xaddr : found->xaddrs)
            if (xaddr == old)
                xaddr = service.toString();
        device = *found;
    }
    // The entry is emitted after the lock is released, because entryOf() locks the mutex itself.
    emit entryChanged(entryOf(device));
}

onvif::CallsResult OnvifDriver::maintain(const QString &key, const DeviceLogin &login, const QList<onvif::Call> &calls,
                                         DeviceJobResult &result)
{
    const QUrl service = serviceOf(key);
    // A key no longer in the books gives the notListed message, and an Unreachable error so that
    // callers checking the CallsResult also see a failure.
    if (service.isEmpty()) {
        result = notListed();
        onvif::CallsResult r;
        r.error = onvif::Error::Unreachable;
        return r;
    }
    const DeviceLogin who = withUser(login);
    const onvif::CallsResult r = runOnvifCalls(service, who, calls, m_callTimeoutMs);
    // ok mirrors the calls' error; the message comes from onvifFailureMessage() in every case,
    // success included.
    result.ok = r.error == onvif::Error::None;
    result.message = onvifFailureMessage(r.error, r.failedOperation, r.errorDetail, who, service);
    return r;
}

DeviceJobResult OnvifDriver::changeNetwork(const QString &key, const NetworkSettings &change, const QString &password)
{
    onvif::DeviceDetails present;
    // present starts as Unreachable, so when applyNetworkChange() returns before reading the
    // device (unknown key), nothing is stored below.
    present.error = onvif::Error::Unreachable;
    const DeviceJobResult result = applyNetworkChange(key, change, password, present);
    // What the device had, read with the operator's login, and the change it took make its
    // details now: the row shows them as after a reading.
    if (!result.ok || result.rebootNeeded || present.error != onvif::Error::None)
        return result;
    onvifApplyNetworkChange(present, change);
    onvif::DiscoveredDevice device;
    {
        const QMutexLocker lock(&m_mutex);
        const auto found = m_devices.constFind(key);
        // A device forgotten during the job gets no details; the job's result is still returned.
        if (found == m_devices.cend())
            return result;
        m_details.insert(key, present);
        device = *found;
    }
    emit entryChanged(entryOf(device));
    return result;
}

DeviceJobResult OnvifDriver::applyNetworkChange(const QString &key, const NetworkSettings &change,
                                                const QString &password, onvif::DeviceDetails &present)
{
    const QUrl service = serviceOf(key);
    if (service.isEmpty())
        return notListed();
    // The login is the remembered one, or "admin" with an empty password when none is remembered.
    // A given password replaces the password only, and withUser() fills in an empty user name.
    DeviceLogin login = DeviceCredentials::session().find(key).value_or(DeviceLogin{QStringLiteral("admin"), QString()});
    if (!password.isEmpty())
        login.password = password;
    login = withUser(login);

    // What the device has now, and its interface's token.
    present = readOnvifDetails(service, login, m_callTimeoutMs);
    // A failed reading returns before anything is sent, so the device is left unchanged.
    if (present.error != onvif::Error::None)
        return failed(onvifFailureMessage(present.error, QString(), present.errorDetail, login, service));
    // The interface a change is about: the first enabled one with an IPv4 address, else the first.
    const onvif::NetworkInterface *interface = onvifReachedInterface(present.interfaces, QString());

    onvif::InterfaceSetting wanted;
    bool interfaceChanges = false;
    if (interface) {
        wanted.token = interface->token;
        wanted.dhcp = change.dhcp;
        // With DHCP asked for, the address and prefix stay at their defaults in wanted, and only
        // the DHCP flag is compared below.
        if (!change.dhcp) {
            wanted.ipv4Address = change.ipv4Address.isEmpty() ? interface->ipv4Address : change.ipv4Address;
            // An empty field keeps the interface's value. A mask that onvifPrefixOfMask() cannot
            // turn into a prefix gives a negative result and is refused.
            wanted.prefixLength = change.ipv4Mask.isEmpty() ? interface->prefixLength : onvifPrefixOfMask(change.ipv4Mask);
            if (wanted.prefixLength < 0)
                return failed(tr("%1 is not a subnet mask.").arg(change.ipv4Mask));
        }
        // For example, a static interface with an empty address and mask in the change and dhcp
        // false makes wanted equal the interface, so no interface call is sent.
        interfaceChanges = wanted.dhcp != interface->dhcp
                           || (!wanted.dhcp && (wanted.ipv4Address != interface->ipv4Address
                                                || wanted.prefixLength != interface->prefixLength));
    } else if (!change.ipv4Address.isEmpty() || change.dhcp) {
        // Without an interface, only a request for an address or for DHCP fails; a gateway or HTTP
        // port change still goes ahead.
        return failed(tr("The device reports no network interface to change."));
    }
    // A gateway comes from the DHCP server along with the address.
    const bool gatewayChanges = !change.dhcp && !change.ipv4Gateway.isEmpty() && change.ipv4Gateway != present.ipv4Gateway;
    // A port of 0 keeps the device's own port, as does a port equal to the one it reports.
    const bool portChanges = change.httpPort != 0 && int(change.httpPort) != present.httpPort;

    // The gateway and the HTTP port first, at the present address; the interface last, at the
    // port the device then serves on: after it the device may answer at its new address only.
    DeviceJobResult result;
    QList<onvif::Call> first;
    if (gatewayChanges)
        first << onvif::setNetworkDefaultGateway(change.ipv4Gateway);
    if (portChanges)
        first << onvif::setNetworkProtocols(change.httpPort);
    QUrl now = service;
    if (!first.isEmpty()) {
        // Gateway and port are sent in one batch at the present address. If that batch fails, the
        // interface is never touched.
        const onvif::CallsResult r = runOnvifCalls(service, login, first, m_callTimeoutMs);
        if (r.error != onvif::Error::None) {
            result.message = onvifFailureMessage(r.error, r.failedOperation, r.errorDetail, login, service);
            return result;
        }
        if (portChanges) {
            // Once the device answers on the new port, the books move to it, so later jobs and the
            // interface call below reach it there.
            now = withPort(service, change.httpPort);
            if (!onvifAnswersAt(now, m_confirmTimeoutMs)) {
                // The port is set; the device is just not seen there.
                result.ok = true;
                // The change is counted as done (ok true) but unconfirmed, and the books still
                // move to the new port.
                result.confirmation = DeviceJobResult::Confirmation::NoAnswer;
                result.message = tr("The device took the new HTTP port %1 but does not answer on it.").arg(change.httpPort);
                record(key, now, false);
                return result;
            }
            record(key, now, false);
        }
    }
    if (!interfaceChanges) {
        result.ok = true;
        // Confirmed only when the port moved and the device was found there; a gateway-only change
        // has nothing to look for.
        if (portChanges)
            result.confirmation = DeviceJobResult::Confirmation::Confirmed;
        return result;
    }

    // The call is sent at now, which is the new port when the port changed.
    const onvif::CallsResult r = runOnvifCalls(now, login, {onvif::setNetworkInterfaces(wanted)}, m_callTimeoutMs);
    // The host moves only for a new static address. A switch to DHCP, or a mask-only change, keeps
    // the host in the URL, because the new address is not known.
    const bool moves = !wanted.dhcp && wanted.ipv4Address != interface->ipv4Address;
    const QUrl moved = moves ? withHost(now, wanted.ipv4Address) : now;
    // A device may take its new address before it answers: no answer is no verdict yet.
    const bool noAnswer = r.error == onvif::Error::Timeout || r.error == onvif::Error::Unreachable;
    // A timeout or an unreachable device during a move is not yet a failure. Every other error,
    // and no answer when the address stays, ends the job as failed.
    if (r.error != onvif::Error::None && !(noAnswer && moves)) {
        result.message = onvifFailureMessage(r.error, r.failedOperation, r.errorDetail, login, now);
        return result;
    }
    // The restart notice is trusted only from a call that succeeded. The moved address is parked
    // for reboot().
    if (r.error == onvif::Error::None && r.rebootNeeded) {
        result.ok = true;
        result.rebootNeeded = true;
        result.message = tr("The device takes the new address settings when it restarts.");
        record(key, moved, true);
        return result;
    }
    if (!moves) {
        result.ok = true;
        return result;
    }
    // The device is looked for at its new address for up to m_confirmTimeoutMs.
    if (onvifAnswersAt(moved, m_confirmTimeoutMs)) {
        result.ok = true;
        result.confirmation = DeviceJobResult::Confirmation::Confirmed;
        record(key, moved, false);
        return result;
    }
    result.confirmation = DeviceJobResult::Confirmation::NoAnswer;
    // Either way the confirmation is NoAnswer. Only a device that accepted the call gets ok and
    // has the books moved; otherwise the books keep the old address.
    if (r.error == onvif::Error::None) {
        // It said yes: the change happened, it is only not seen at the new address yet.
        result.ok = true;
        result.message = tr("The device took the address %1 but does not answer there. Check that this computer is in its new subnet.")
                             .arg(wanted.ipv4Address);
        record(key, moved, false);
    } else {
        result.message = tr("The device stopped answering after the change and does not answer at %1. It may still have taken the new address: search again.")
                             .arg(wanted.ipv4Address);
    }
    return result;
}

DeviceJobResult OnvifDriver::setTime(const QString &key, const TimeSetting &time, const DeviceLogin &login)
{
    QList<onvif::Call> calls;
    if (!time.ntpServer.isEmpty()) {
        // An invalid server text is refused before the device is contacted.
        if (!isServerName(time.ntpServer))
            return failed(tr("\"%1\" is not a server name or IPv4 address.").arg(time.ntpServer));
        // The second call carries no time and tells the device to take its time from the NTP
        // server just set.
        calls << onvif::setNtp(time.ntpServer) << onvif::setSystemDateAndTime({true, QDateTime()});
    } else if (time.utc.isValid()) {
        // toUTC() converts a local time, so the device always receives UTC.
        calls << onvif::setSystemDateAndTime({false, time.utc.toUTC()});
    } else {
        return failed(tr("No time and no NTP server to set."));
    }
    DeviceJobResult result;
    maintain(key, login, calls, result);
    return result;
}

DeviceJobResult OnvifDriver::changePassword(const QString &key, const QString &username, const QString &newPassword,
                                            const DeviceLogin &login)
{
    // The user keeps its level: read it first.
    DeviceJobResult result;
    // A failed user listing ends the job with the listing's own message.
    const onvif::CallsResult users = maintain(key, login, {onvif::getUsers()}, result);
    if (!result.ok)
        return result;
    QString level;
    // No answer, or one readUsers() cannot parse, gives an empty list and so the "no user"
    // message. If the name appears twice, the last level found wins.
    const std::optional<QList<onvif::UserSetting>> listed =
        users.answers.isEmpty() ? std::nullopt : onvif::readUsers(users.answers.first());
    for (const onvif::UserSetting &u : listed.value_or(QList<onvif::UserSetting>()))
        if (u.username == username)
            level = u.userLevel;
    if (level.isEmpty())
        return failed(tr("The device has no user \"%1\".").arg(username));
    maintain(key, login, {onvif::setUser({username, newPassword, level})}, result);
    // A login the operator asked the tool to remember stays usable.
    if (result.ok) {
        const std::optional<DeviceLogin> remembered = DeviceCredentials::session().find(key);
        if (remembered && remembered->username == username)
            DeviceCredentials::session().remember(key, {username, newPassword});
    }
    return result;
}

DeviceJobResult OnvifDriver::reboot(const QString &key, const DeviceLogin &login)
{
    DeviceJobResult result;
    maintain(key, login, {onvif::systemReboot()}, result);
    // A successful restart applies the address parked by applyNetworkChange(). record() with
    // afterReboot false also removes the parked entry.
    if (result.ok) {
        QUrl next;
        {
            const QMutexLocker lock(&m_mutex);
            next = m_afterReboot.value(key);
        }
        if (!next.isEmpty())
            record(key, next, false);
    }
    return result;
}

DeviceJobResult OnvifDriver::factoryDefault(const QString &key, const DeviceLogin &login)
{
    DeviceJobResult result;
    maintain(key, login, {onvif::setSystemFactoryDefault()}, result);
    return result;
}

DeviceEntry OnvifDriver::entryOf(const onvif::DiscoveredDevice &device) const
{
    const QString key = onvifKey(device.endpointReference);
    // The lock is taken here, so callers must not hold m_mutex when calling this.
    const QMutexLocker lock(&m_mutex);
    const auto details = m_details.constFind(key);
    return onvifEntry(device, details == m_details.cend() ? nullptr : &*details);
}

void OnvifDriver::setCallTimeout(int ms)
{
    // The reader's timeout is kept in step, so jobs and detail readings use the same call time.
    m_callTimeoutMs = ms;
    m_reader->setCallTimeout(ms);
}

void OnvifDriver::readDetails(const QString &key, const DeviceLogin &login)
{
    QString service;
    {
        const QMutexLocker lock(&m_mutex);
        const auto found = m_devices.constFind(key);
        if (found != m_devices.cend())
            service = onvifServiceAddress(found->xaddrs).url;
    }
    // Without a service address the failure is reported at once, and no reader job is queued.
    if (service.isEmpty()) {
        DeviceJobResult result;
        result.message = tr("The device is not listed any more, or tells no service address.");
        emit detailsRead(key, result);
        return;
    }
    m_reader->read(key, QUrl(service), login);
}

void OnvifDriver::onDetails(const QString &key, const onvif::DeviceDetails &details)
{
    DeviceJobResult result;
    DeviceEntry entry;
    bool listed = false;
    {
        const QMutexLocker lock(&m_mutex);
        const auto found = m_devices.constFind(key);
        listed = found != m_devices.cend();
        // Only successful readings are stored. A failed reading leaves any earlier details in the
        // books and in the row.
        if (listed && details.error == onvif::Error::None) {
            m_details.insert(key, details);
            entry = onvifEntry(*found, &details);
        }
    }
    if (!listed) {
        result.message = tr("The device left the list while it was read.");
    } else if (details.error != onvif::Error::None) {
        result.message = onvifDetailsError(details);
        // NotAuthorized is flagged apart, so the caller can tell that the login it used is wrong
        // now.
        result.loginRefused = details.error == onvif::Error::NotAuthorized;
    } else {
        result.ok = true;
        emit entryChanged(entry);
    }
    // detailsRead is emitted in all three cases, and on success only after the row has been
    // updated.
    emit detailsRead(key, result);
}

QList<onvif::DiscoveredDevice> OnvifDriver::devices() const
{
    const QMutexLocker lock(&m_mutex);
    return m_devices.values();
}

} // namespace VornTool
