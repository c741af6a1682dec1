#pragma once
// One-line commands that change a running lab (for demos): "fail SERIAL 2009", "offline SERIAL",
// "set SERIAL ipv4Address 192.168.1.70", ...

#include <QByteArray>
#include <QString>

namespace vornlab {

class Lab;

// Carries out one command line and returns the answer text (never empty).
QString runControlCommand(Lab &lab, const QString &line);

// The maker's e-mail service: the owner sends it a device's e-mail reset QR payload; it mails the
// verification code to the reserved address the device holds (read it with Lab::mailbox).
QString mailService(Lab &lab, const QByteArray &payload);

} // namespace vornlab
