#pragma once
// Lab devices behind a recording relay, the discovery handler started against them, and the
// operator's side of every message box and file chooser, for the password-recovery flow tests.

#include "Lab.h"
#include "UdpTap.h"
#include "VornDeviceInfo.h"

#include <QDialog>
#include <QMap>
#include <QStringList>

#include <functional>

struct ShownMessage
{
    int kind = -1;
    QString text;
};

class RecoveryLab
{
public:
    // Starts the lab and the relay, points the handler at the relay and waits until every
    // device was heard (and is in the registry).
    bool start(const QVector<vornlab::VirtualDevice> &devices, QString *error);

    vornlab::Lab lab;
    UdpTap tap;
    QMap<QString, VornDeviceInfo> records;

    // Message boxes shown since the last take, oldest first.
    QList<ShownMessage> takeMessages();
    // What the next directory / file chooser answers (empty: cancelled).
    QString nextDirectory;
    QString nextFile;
    // Other dialogs (the privacy tip) go here; the default answer rejects.
    std::function<int(QDialog *)> otherDialog;

    void installHandlers();

    // Each secret the capture must not show in clear.
    static QStringList secretsInClear(const UdpTap &tap, const QList<QByteArray> &secrets);

private:
    QList<ShownMessage> m_messages;
};

// Lab devices, activated with the password, with every way of recovery on offer.
QVector<vornlab::VirtualDevice> recoveryDevices(int count, const QByteArray &password);
