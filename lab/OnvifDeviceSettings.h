#pragma once
// What the configuration calls of a lab device's ONVIF face do to the device: a new address,
// prefix, DHCP, gateway or HTTP port, the clock and its NTP server, the password, a reboot and a
// soft factory default. The face carries out what follows an answer (OnvifAftermath).

#include "LabHttpServer.h"
#include "OnvifDeviceService.h"
#include "VirtualDevice.h"

#include <OnvifXml.h>

namespace vornlab {

class Lab;

bool isOnvifConfigurationCall(const QString &operation);

// Applies a configuration call the device's login has already allowed, and answers it.
HttpResponse applyOnvifConfiguration(Lab &lab, const QByteArray &serialNumber, const onvif::XmlNode &request,
                                     OnvifAftermath &aftermath);

// A reboot's end: a network change that waited for it takes effect. True when the address moved.
bool finishOnvifReboot(VirtualDevice &device);

} // namespace vornlab
