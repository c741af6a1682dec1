#pragma once

#include "VornDeviceInfo.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

namespace VornTool {

// The discovered devices as `vorn discover` prints them: a table to read, CSV with the export's
// column names, or one JSON object per device and line. Device texts come from the network: their
// control characters are written as visible escapes in every format (see TerminalText.h).
class DiscoveredDeviceText final
{
    Q_DECLARE_TR_FUNCTIONS(VornTool::DiscoveredDeviceText)

public:
    enum Format { Unknown, Table, Csv, Json };

    static Format formatNamed(const QString &name);
    static QString write(const QList<VornDeviceInfo> &devices, Format format);
};

} // namespace VornTool
