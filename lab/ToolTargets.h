#pragma once

#include <QtGlobal>

namespace vornlab {

// Points the tool's discovery in this process at a lab on loopback: at the port its devices answer
// on, and at its ONVIF face's port when one is given. The tool reads the targets when its discovery
// starts.
void pointToolAt(quint16 labPort, quint16 onvifFacePort = 0);

} // namespace vornlab
