/*
 * Runs the login side of the device-network protocol for every loopback device of a Lab.
 * DevnetServer forwards to a Worker on a thread of its own, and start and stop run there through
 * call(). Each accepted TCP connection gets a Connection that buffers bytes into frames and steps
 * Hello, Share, Confirm, LoggedIn. A malformed or out-of-order frame aborts the socket. Added
 * accounts and config refusals sit in maps under m_accountsMutex because other threads change
 * them. The administrator's password and wrong-login count live in the lab's device record.
 */
#include "DevnetServer.h"

#include "Lab.h"
#include "LabThreadObject.h"

#include <DevNetSDK.h>
#include <DevNetWire.h>

#include <QHostAddress>
#include <QMap>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>

namespace vornlab {

namespace {

using devnetwire::Bytes;
using devnetwire::Type;

// One added user's login data. The password is the secret the key exchange runs on, and the level
// decides what it may read once logged in.
struct Account
{
    QByteArray password;
    int level = 0;
    // Wrong logins in a row and the lock they led to (the administrator's are in the device record).
    int failedAttempts = 0;
    // Wall-clock milliseconds. 0 means unlocked, since every current time is later.
    qint64 lockedUntilMs = 0;
};

qint64 wallMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// The same name is used by findAccount to recognise the administrator and by config to list it, so
// login and listing agree.
QByteArray adminName(const VirtualDevice &device)
{
    return device.userName.isEmpty() ? QByteArrayLiteral("admin") : device.userName;
}

} // namespace

class DevnetServer::Worker : public LabThreadObject
{
public:
    explicit Worker(Lab &lab)
        : LabThreadObject(QStringLiteral("devnet-lab"))
        , m_lab(lab)
    {
    }

    // Servers and sockets are closed on the worker thread first, then the thread itself is
    // stopped.
    ~Worker() override
    {
        stop();
        stopThread();
    }

    bool start(QString *error)
    {
        bool ok = false;
        // ok is captured by reference and read after call() returns, so call must finish the
        // lambda before returning.
        call([&] { ok = listenAll(error); });
        return ok;
    }

    void stop()
    {
        call([this] { closeAll(); });
    }

    void addUser(const QByteArray &serial, const QByteArray &name, const QByteArray &password, int level)
    {
        std::lock_guard<std::mutex> lock(m_accountsMutex);
        // Re-adding a name replaces its password and level and also clears its wrong-login count
        // and lock.
        m_accounts[serial][name] = Account{password, level, 0, 0};
    }

    void setConfigRefusal(const QByteArray &serial, quint32 error)
    {
        std::lock_guard<std::mutex> lock(m_accountsMutex);
        // config() treats the stored value as a flag, so an error of 0 behaves like no refusal.
        m_configRefusals[serial] = error;
    }

    std::atomic<int> m_openSessions{0};
    std::atomic<int> m_loginsAccepted{0};

private:
    // Per-connection state. Both socket lambdas share it through a shared_ptr, so it outlives
    // whichever runs last.
    struct Connection
    {
        QByteArray serial;
        QByteArray buffer;
        enum Stage { Hello, Share, Confirm, LoggedIn, Closed } stage = Hello;
        devnetwire::LoginContext context;
        bool known = false; // a user name that exists, with a password to run the exchange on
        bool administrator = false;
        // Set from the account in Hello. config() refuses while it is negative.
        int level = -1;
        // This side's key share. For an unknown name only the share is set, to a decoy.
        devnetwire::KeyShare own;
        // Filled in the Share stage. The device half is sent back, and the client half is compared
        // in the Confirm stage.
        devnetwire::Confirmations expected;
    };

    bool listenAll(QString *error)
    {
        // Devices whose address is not loopback are skipped without error. Any listen failure
        // closes everything opened so far and fails the whole start.
        for (const VirtualDevice &device : m_lab.devices()) {
            QHostAddress address(QString::fromLatin1(device.ipv4Address));
            if (address.isNull() || !address.isLoopback())
                continue;
            auto *server = new QTcpServer(this);
            // A taken port falls back to port 0, a free port the system picks. If both fail, the
            // error names the device's address.
            if (!server->listen(address, device.port) && !server->listen(address, 0)) {
                if (error)
                    *error = QStringLiteral("%1: %2").arg(QString::fromLatin1(device.ipv4Address), server->errorString());
                delete server;
                closeAll();
                return false;
            }
            // The port is part of the discovery record, so changeDevice may announce the change to
            // discovery clients.
            if (server->serverPort() != device.port) {
                const quint16 port = server->serverPort();
                m_lab.changeDevice(device.serialNumber, [port](VirtualDevice &d) { d.port = port; });
            }
            // Only the serial is captured, because the device list is a copy. Every frame looks
            // the device up again.
            const QByteArray serial = device.serialNumber;
            connect(server, &QTcpServer::newConnection, this, [this, server, serial] {
                // One signal may stand for several connections, so all pending ones are taken.
                while (QTcpSocket *socket = server->nextPendingConnection())
                    accept(socket, serial);
            });
            m_servers.append(server);
        }
        return true;
    }

    void closeAll()
    {
        // Sockets not yet accepted belong to their server and are deleted with it.
        for (QTcpServer *server : std::as_const(m_servers))
            delete server;
        m_servers.clear();
        // Accepted sockets were reparented to the worker in accept, so this finds exactly those.
        const auto sockets = findChildren<QTcpSocket *>(Qt::FindDirectChildrenOnly);
        for (QTcpSocket *socket : sockets) {
            socket->abort();
            delete socket;
        }
    }

    void accept(QTcpSocket *socket, const QByteArray &serial)
    {
        // Reparented so closeAll finds the socket and deleting its server does not delete it.
        socket->setParent(this);
        auto connection = std::make_shared<Connection>();
        connection->serial = serial;
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, connection] { receive(socket, *connection); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket, connection] {
            finish(*connection);
            socket->deleteLater();
        });
    }

    // Safe to run twice: drop calls it, then the abort's disconnected signal calls it again.
    // Because the stage is already Closed the second time, the session count drops only once.
    void finish(Connection &connection)
    {
        if (connection.stage == Connection::LoggedIn)
            --m_openSessions;
        connection.stage = Connection::Closed;
    }

    void receive(QTcpSocket *socket, Connection &connection)
    {
        // Looked up on every read, so a device taken offline, silenced or removed stops answering
        // on connections already open.
        const std::optional<VirtualDevice> device = m_lab.device(connection.serial);
        if (!device || !device->online || device->failure.silent) {
            socket->readAll(); // a silent device hears and says nothing
            return;
        }
        connection.buffer += socket->readAll();
        // One read may carry several frames or part of one. frameSize 0 means wait for more bytes,
        // and a negative size means the stream is malformed.
        for (;;) {
            const auto *data = reinterpret_cast<const uint8_t *>(connection.buffer.constData());
            const long size = devnetwire::frameSize(data, size_t(connection.buffer.size()));
            if (size == 0)
                return;
            devnetwire::Frame frame;
            if (size < 0 || !devnetwire::decodeFrame(data, size_t(size), frame)) {
                drop(socket, connection);
                return;
            }
            // The frame is consumed before it is handled, so the buffer always starts at the next
            // frame.
            connection.buffer.remove(0, int(size));
            if (!handle(socket, connection, frame, *device)) {
                drop(socket, connection);
                return;
            }
        }
    }

    void drop(QTcpSocket *socket, Connection &connection)
    {
        finish(connection);
        connection.buffer.clear();
        socket->abort();
    }

    // With a delay, the bytes go out from a single-shot timer. The QPointer skips the write when
    // the socket was deleted meanwhile.
    void send(QTcpSocket *socket, Type type, const Bytes &payload, int delayMs)
    {
        const Bytes frame = devnetwire::encodeFrame(type, payload);
        const QByteArray bytes(reinterpret_cast<const char *>(frame.data()), int(frame.size()));
        if (delayMs <= 0) {
            socket->write(bytes);
            return;
        }
        QPointer<QTcpSocket> guard(socket);
        QTimer::singleShot(delayMs, this, [guard, bytes] {
            if (guard)
                guard->write(bytes);
        });
    }

    // The stage becomes Closed, so any further frame from the client drops the connection.
    void refuse(QTcpSocket *socket, Connection &c, uint32_t error, int delayMs)
    {
        Bytes result;
        devnetwire::putU32(result, error);
        send(socket, Type::LoginResult, result, delayMs);
        c.stage = Connection::Closed;
        socket->disconnectFromHost();
    }

    // Returns false on a protocol violation, and receive then drops the connection. Refusals
    // return true because they close the connection themselves.
    bool handle(QTcpSocket *socket, Connection &c, const devnetwire::Frame &frame, const VirtualDevice &device)
    {
        const int delay = device.failure.delayMs;
        switch (c.stage) {
        case Connection::Hello: {
            // The first payload byte is read as the version after parseHello succeeds.
            if (frame.type != Type::Hello || !devnetwire::parseHello(frame.payload, c.context)
                || frame.payload[0] != devnetwire::kVersion)
                return false;
            // A fresh nonce for every login. The device's own serial, cut to the context's field,
            // replaces whatever the client sent.
            c.context.serverNonce = devnetwire::randomNonce();
            const QByteArray serial = device.serialNumber.left(int(c.context.serial.size()));
            std::memcpy(c.context.serial.data(), serial.constData(), size_t(serial.size()));
            Account account;
            c.known = findAccount(device, QByteArray::fromStdString(c.context.user), account, c.administrator);
            // A locked account is refused before any exchange. Unknown names have no lock and go
            // on to the decoy path.
            if (c.known && lockedUntil(device, c) > wallMs()) {
                refuse(socket, c, DEVNET_USER_LOCKED, delay);
                return true;
            }
            if (c.known) {
                c.level = account.level;
                if (!devnetwire::makeKeyShare(account.password.toStdString(), c.context, c.own))
                    return false;
            } else {
                // Goes through every step like a wrong password, without a password behind it.
                c.own.share = devnetwire::decoyShare();
            }
            c.stage = Connection::Share;
            send(socket, Type::Challenge, devnetwire::challengePayload(c.context, c.own.share), delay);
            return true;
        }
        case Connection::Share: {
            devnetwire::Point clientShare;
            if (!devnetwire::payload32(frame, Type::Share, clientShare) || !devnetwire::isValidShare(clientShare))
                return false;
            // Starts random, so an unknown name is answered with random bytes where a confirmation
            // would be.
            devnetwire::Mac confirm = devnetwire::randomNonce();
            if (c.known) {
                if (!devnetwire::confirmations(c.own, clientShare, clientShare, c.own.share, c.context, c.expected))
                    return false;
                // Counted as wrong now: a client that checks a guess against this confirmation and
                // hangs up has used up an attempt all the same.
                if (const uint32_t error = chargeAttempt(device, c)) {
                    refuse(socket, c, error, delay);
                    return true;
                }
                confirm = c.expected.device;
            }
            c.stage = Connection::Confirm;
            send(socket, Type::DeviceConfirm, Bytes(confirm.begin(), confirm.end()), delay);
            return true;
        }
        case Connection::Confirm: {
            devnetwire::Mac confirm;
            if (!devnetwire::payload32(frame, Type::ClientConfirm, confirm))
                return false;
            // An unknown name always ends here, with the same error as a wrong password.
            if (!c.known || !devnetwire::equalMacs(confirm, c.expected.client)) {
                refuse(socket, c, DEVNET_PASSWORD_ERROR, delay);
                return true;
            }
            clearAttempts(device, c);
            c.stage = Connection::LoggedIn;
            ++m_openSessions;
            ++m_loginsAccepted;
            Bytes result;
            devnetwire::putU32(result, DEVNET_NOERROR);
            send(socket, Type::LoginResult, result, delay);
            return true;
        }
        case Connection::LoggedIn:
            // finish runs before the disconnect, so the session count falls at once. The later
            // disconnected signal finds the stage Closed.
            if (frame.type == Type::Logout) {
                finish(c);
                socket->disconnectFromHost();
                return true;
            }
            // The payload holds three 32-bit values: command, channel and reply capacity.
            if (frame.type != Type::GetConfig || frame.payload.size() != 12)
                return false;
            send(socket, Type::Config, config(c, device, frame.payload), delay);
            return true;
        case Connection::Closed:
            return false;
        }
        return false;
    }

    // The account a user name logs in to; the administrator's comes from the device record.
    bool findAccount(const VirtualDevice &device, const QByteArray &user, Account &account, bool &administrator)
    {
        // The administrator exists only on an activated device. Before activation its name is
        // looked up among the added accounts like any other.
        administrator = device.activated() && user == adminName(device);
        if (administrator) {
            account = Account{device.adminPassword, DEVNET_USER_LEVEL_ADMIN, 0, 0};
            return true;
        }
        std::lock_guard<std::mutex> lock(m_accountsMutex);
        // The account is copied under the lock, so later changes by addUser do not reach this
        // login.
        const auto accounts = m_accounts.value(device.serialNumber);
        const auto it = accounts.constFind(user);
        if (it == accounts.cend())
            return false;
        account = *it;
        return true;
    }

    // Runs change on the wrong-login count and lock of the connection's account. Each account has
    // its own, so no other user name can lock the administrator out; names that do not exist
    // have none.
    template<typename Change>
    void changeAttempts(const VirtualDevice &device, const Connection &c, Change change)
    {
        if (c.administrator) {
            // The administrator's count goes through Lab::changeDevice. That takes the lab's lock
            // and marks the state for saving, so the count and lock survive in the state file.
            m_lab.changeDevice(device.serialNumber,
                               [&](VirtualDevice &d) { change(d.failedAttempts, d.lockedUntilMs); });
            return;
        }
        std::lock_guard<std::mutex> lock(m_accountsMutex);
        auto accounts = m_accounts.find(device.serialNumber);
        if (accounts == m_accounts.end())
            return;
        // Looked up again by name. An account gone meanwhile is left alone.
        const auto account = accounts->find(QByteArray::fromStdString(c.context.user));
        if (account != accounts->end())
            change(account->failedAttempts, account->lockedUntilMs);
    }

    qint64 lockedUntil(const VirtualDevice &device, const Connection &c)
    {
        if (c.administrator)
            return device.lockedUntilMs;
        std::lock_guard<std::mutex> lock(m_accountsMutex);
        // A name without an account yields a default Account, whose lock of 0 never holds.
        return m_accounts.value(device.serialNumber).value(QByteArray::fromStdString(c.context.user)).lockedUntilMs;
    }

    // Counts this login as wrong until its client confirmation arrives; the error when the account
    // is locked.
    uint32_t chargeAttempt(const VirtualDevice &device, const Connection &c)
    {
        const qint64 now = wallMs();
        uint32_t error = DEVNET_NOERROR;
        changeAttempts(device, c, [&](int &failedAttempts, qint64 &lockedUntilMs) {
            // An account already locked, for example by another connection since this one's Hello,
            // is refused without being charged.
            if (lockedUntilMs > now) {
                error = DEVNET_USER_LOCKED;
                return;
            }
            if (++failedAttempts >= kMaxPasswordAttempts) {
                failedAttempts = 0;
                // Ten lock minutes, for example, put the lock 600,000 ms after now.
                lockedUntilMs = now + qint64(kLockMinutes) * 60 * 1000;
            }
        });
        return error;
    }

    // The right password: the attempt charged for this login, and a lock it led to, are undone.
    void clearAttempts(const VirtualDevice &device, const Connection &c)
    {
        changeAttempts(device, c, [](int &failedAttempts, qint64 &lockedUntilMs) {
            failedAttempts = 0;
            lockedUntilMs = 0;
        });
    }

    // The answer is a 32-bit error, a 32-bit length, then the record. A refusal sends its error
    // and a length of 0.
    Bytes config(const Connection &c, const VirtualDevice &device, const Bytes &request)
    {
        const uint32_t command = devnetwire::getU32(request.data());
        const uint32_t channel = devnetwire::getU32(request.data() + 4);
        const uint32_t capacity = devnetwire::getU32(request.data() + 8);
        Bytes answer;
        auto refuse = [&answer](uint32_t error) {
            devnetwire::putU32(answer, error);
            devnetwire::putU32(answer, 0);
            return answer;
        };
        {
            std::lock_guard<std::mutex> lock(m_accountsMutex);
            // A configured refusal comes before every other check, including the command and the
            // caller's level.
            if (const quint32 refusal = m_configRefusals.value(device.serialNumber))
                return refuse(refusal);
        }
        if (command != DEVNET_GET_USERCFG)
            return refuse(DEVNET_NOT_SUPPORT);
        if (channel != 0)
            return refuse(DEVNET_CHANNEL_ERROR);
        // Any user may read the account list: names and levels, never passwords.
        if (c.level < 0)
            return refuse(DEVNET_NOENOUGHPRI);
        if (capacity < DEVNET_USERCFG_SIZE)
            return refuse(DEVNET_INSUFFICIENT_BUFFER);

        // The administrator is always listed first at level 2. An added account with the same name
        // is skipped so it is not listed twice.
        QVector<QPair<QByteArray, int>> users{{adminName(device), DEVNET_USER_LEVEL_ADMIN}};
        {
            std::lock_guard<std::mutex> lock(m_accountsMutex);
            const auto accounts = m_accounts.value(device.serialNumber);
            for (auto it = accounts.cbegin(); it != accounts.cend(); ++it)
                if (it.key() != adminName(device))
                    users.append({it.key(), it.value().level});
        }
        Bytes record(DEVNET_USERCFG_SIZE, 0);
        // The record starts with its own size, low byte first.
        for (int i = 0; i < 4; ++i)
            record[size_t(i)] = uint8_t(DEVNET_USERCFG_SIZE >> (8 * i));
        // At most DEVNET_MAX_USERS entries. Names are cut to the name field, and entries past the
        // limit are left out.
        for (int i = 0; i < users.size() && i < DEVNET_MAX_USERS; ++i) {
            const size_t entry = DEVNET_USER_ENTRY_OFFSET + size_t(i) * DEVNET_USER_ENTRY_SIZE;
            const QByteArray name = users[i].first.left(DEVNET_USER_NAME_SIZE);
            std::memcpy(record.data() + entry + DEVNET_USER_NAME_OFFSET, name.constData(), size_t(name.size()));
            record[entry + DEVNET_USER_LEVEL_OFFSET] = uint8_t(users[i].second);
        }
        devnetwire::putU32(answer, DEVNET_NOERROR);
        devnetwire::putU32(answer, DEVNET_USERCFG_SIZE);
        answer.insert(answer.end(), record.begin(), record.end());
        return answer;
    }

    Lab &m_lab;
    QList<QTcpServer *> m_servers;
    std::mutex m_accountsMutex;
    // Keyed by device serial, then user name.
    QMap<QByteArray, QMap<QByteArray, Account>> m_accounts;
    QMap<QByteArray, quint32> m_configRefusals;
};

DevnetServer::DevnetServer(Lab &lab)
    : d(std::make_unique<Worker>(lab))
{
    // Runs before any connection can arrive, since the worker only listens after start.
    devnetwire::initialize();
}

DevnetServer::~DevnetServer() = default;

bool DevnetServer::start(QString *error)
{
    return d->start(error);
}

void DevnetServer::stop()
{
    d->stop();
}

void DevnetServer::addUser(const QByteArray &serialNumber, const QByteArray &name, const QByteArray &password,
                           int level)
{
    d->addUser(serialNumber, name, password, level);
}

void DevnetServer::setConfigRefusal(const QByteArray &serialNumber, quint32 error)
{
    d->setConfigRefusal(serialNumber, error);
}

int DevnetServer::openSessions() const
{
    // Read from the atomic directly, without a call to the worker thread.
    return d->m_openSessions.load();
}

int DevnetServer::loginsAccepted() const
{
    return d->m_loginsAccepted.load();
}

} // namespace vornlab
