#pragma once
// Command line of the vorn-lab program.

#include <QString>
#include <QStringList>

namespace vornlab {

struct LabOptions
{
    quint16 port = 0;
    int count = 0;
    quint64 seed = 1;
    QString fixture;
    QString state;
    bool multicast = false;
    int answerRate = 0;
    quint16 controlPort = 0; // 0: no control socket
    quint16 onvifPort = 0;   // 0: no ONVIF face
    int onvifCount = 0;
    bool help = false;
    bool version = false;
};

// arguments without the program name. False with a one-line reason on a bad command line.
bool parseLabOptions(const QStringList &arguments, LabOptions &options, QString *error);
QString labUsage();

} // namespace vornlab
