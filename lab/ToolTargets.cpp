/*
 * Points the tool at loopback targets through environment variables that its discovery reads.
 */
#include "ToolTargets.h"

#include <QByteArray>

namespace vornlab {

void pointToolAt(quint16 labPort, quint16 onvifFacePort)
{
    qputenv("VORN_DISCOVERY_TARGETS", QByteArray("127.0.0.1:") + QByteArray::number(labPort));
    // A zero face port leaves any earlier ONVIF target in the environment untouched.
    if (onvifFacePort != 0)
        qputenv("VORN_ONVIF_TARGETS", QByteArray("127.0.0.1:") + QByteArray::number(onvifFacePort));
}

} // namespace vornlab
