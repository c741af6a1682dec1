#pragma once

#include <QByteArray>
#include <QString>

namespace VornTool {

// The device identity the cloud service's unbinding form carries, and the reading of its answer.
struct UnbindRequest
{
    QString deviceSerialNo;
    QString identity; // index code of the verification picture shown
    QString capcha;   // what the user read in it
    QString devType;
    QString deviceVersion;
    QString mac;
    QString localIp;

    // application/x-www-form-urlencoded, fields in the service's order, values percent-encoded
    // from their UTF-8 bytes, so a value holding '&', '=' or '+' stays one value.
    QByteArray body() const;

    // "resultCode" of a JSON object reply as text (a number as its decimal digits); empty for a
    // reply that is not a JSON object or has no such text or whole number.
    static QString parseResultCode(const QByteArray &reply);
};

} // namespace VornTool
