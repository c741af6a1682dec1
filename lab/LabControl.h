#pragma once
// One-line commands that change a running lab (for demos): "fail SERIAL 2009", "offline SERIAL",
// "set SERIAL ipv4Address 192.168.1.70", ...

#include <QString>

namespace vornlab {

class Lab;

// Carries out one command line and returns the answer text (never empty).
QString runControlCommand(Lab &lab, const QString &line);

} // namespace vornlab
