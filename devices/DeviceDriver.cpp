/*
 * Supplies default bodies for a driver's optional jobs: each answers a result marked cancelled,
 * meaning the job never started.
 */
#include "DeviceDriver.h"

namespace VornTool {

namespace {

DeviceJobResult notOffered()
{
    DeviceJobResult result;
    result.cancelled = true;
    return result;
}

} // namespace

DeviceJobResult DeviceDriver::setTime(const QString &, const TimeSetting &, const DeviceLogin &)
{
    return notOffered();
}

DeviceJobResult DeviceDriver::changePassword(const QString &, const QString &, const QString &, const DeviceLogin &)
{
    return notOffered();
}

DeviceJobResult DeviceDriver::reboot(const QString &, const DeviceLogin &)
{
    return notOffered();
}

DeviceJobResult DeviceDriver::factoryDefault(const QString &, const DeviceLogin &)
{
    return notOffered();
}

void DeviceDriver::readDetails(const QString &key, const DeviceLogin &)
{
    // detailsRead is emitted before readDetails returns, so a receiver hears the end of the job
    // during the call itself.
    emit detailsRead(key, notOffered());
}

} // namespace VornTool
