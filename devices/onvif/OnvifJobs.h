#pragma once
// The device service's client run to its end on the calling thread (a batch runner's worker): a
// local event loop carries the asynchronous client, so the caller blocks and no GUI object is
// touched. And the sentences a failed call becomes.

#include "DeviceCredentials.h"
#include "OnvifDeviceClient.h"

#include <QList>
#include <QUrl>

namespace VornTool {

// Total time of one call, its retries included.
inline constexpr int kOnvifCallTimeoutMs = 5000;

onvif::DeviceDetails readOnvifDetails(const QUrl &service, const DeviceLogin &login, int callTimeoutMs);
onvif::CallsResult runOnvifCalls(const QUrl &service, const DeviceLogin &login, const QList<onvif::Call> &calls,
                                 int callTimeoutMs);
// Whether the device answers at this service address within the time: reads its clock (no
// password needed), again and again until it answers or the time is up.
bool onvifAnswersAt(const QUrl &service, int withinMs);

// What went wrong with a call, in a sentence the operator can act on (translated). The operation
// names the field a refusal is about.
QString onvifFailureMessage(onvif::Error error, const QString &operation, const QString &deviceWords,
                            const DeviceLogin &login, const QUrl &service);

} // namespace VornTool
