/*
 * Serialises the unbinding fields into a form body and extracts the service's result code from its
 * JSON reply.
 */
#include "UnbindRequest.h"

#include <json/json.h>

#include <memory>
#include <utility>

namespace VornTool {

QByteArray UnbindRequest::body() const
{
    const std::pair<const char *, const QString *> fields[] = {
        {"deviceSerialNo", &deviceSerialNo}, {"identity", &identity}, {"capcha", &capcha},
        {"devType", &devType},               {"deviceVersion", &deviceVersion}, {"mac", &mac},
        {"localIp", &localIp},
    };
    QByteArray out;
    for (const auto &[name, value] : fields) {
        if (!out.isEmpty())
            out += '&';
        out += name;
        out += '=';
        // Everything but letters, digits and "-._~" is escaped, so "a&b c" becomes "a%26b%20c".
        out += value->toUtf8().toPercentEncoding();
    }
    return out;
}

QString UnbindRequest::parseResultCode(const QByteArray &reply)
{
    Json::CharReaderBuilder builder;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value root;
    std::string errors;
    if (!reader->parse(reply.constData(), reply.constData() + reply.size(), &root, &errors) || !root.isObject())
        return QString();
    // A missing member reads as null and falls through to the empty result. {"resultCode":0} and
    // {"resultCode":"0"} both give "0", while true or 1.5 give empty.
    const Json::Value &code = root["resultCode"];
    if (code.isString())
        return QString::fromStdString(code.asString());
    if (code.isInt64())
        return QString::number(code.asInt64());
    if (code.isUInt64())
        return QString::number(code.asUInt64());
    return QString();
}

} // namespace VornTool
