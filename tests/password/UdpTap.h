#pragma once
// A relay on 127.0.0.1 between the discovery library and the lab that keeps a copy of every
// datagram, both ways: what anyone on the path would see.

#include <QByteArray>
#include <QVector>

#include <atomic>
#include <mutex>
#include <thread>

class UdpTap
{
public:
    UdpTap() = default;
    ~UdpTap();
    UdpTap(const UdpTap &) = delete;
    UdpTap &operator=(const UdpTap &) = delete;

    // Listens on a free loopback port and forwards to 127.0.0.1:labPort.
    bool start(quint16 labPort);
    quint16 port() const { return m_port; }

    QVector<QByteArray> datagrams() const;
    void clear();
    // Whether any datagram holds the bytes.
    bool saw(const QByteArray &bytes) const;

private:
    void run();

    int m_client = -1;   // faces the library
    int m_upstream = -1; // faces the lab
    quint16 m_port = 0;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
    mutable std::mutex m_mutex;
    QVector<QByteArray> m_datagrams;
};
