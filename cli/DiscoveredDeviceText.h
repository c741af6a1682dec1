#pragma once

#include "OnvifTypes.h"
#include "VornDeviceInfo.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

namespace VornTool {

// The discovered devices as `vorn discover` prints them: a table to read, CSV with the export's
// column names, or one JSON object per device and line; VORN devices first, then ONVIF ones, each
// with the protocol that found it. An ONVIF device fills the columns discovery tells (address,
// model, HTTP port); its JSON object adds its name, location, service address and endpoint reference. Device texts come from the network: their
// control characters are written as visible escapes in every format (see TerminalText.h).
class DiscoveredDeviceText final
{
    Q_DECLARE_TR_FUNCTIONS(VornTool::DiscoveredDeviceText)

public:
    enum Format { Unknown, Table, Csv, Json };

    static Format formatNamed(const QString &name);
    static QString write(const QList<VornDeviceInfo> &devices, const QList<onvif::DiscoveredDevice> &onvifDevices,
                         Format format);
};

} // namespace VornTool
