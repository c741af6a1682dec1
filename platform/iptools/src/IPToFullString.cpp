/*
 * Turns dotted IPv4 text into a fixed-width key that sorts numerically as text.
 */
#include "IPToFullString.h"

#include <QList>
#include <QStringView>

namespace aptui {

QString IPToFullString(const QString &address)
{
    const QList<QStringView> parts = QStringView(address).split(u'.');
    QString key;
    key.reserve(15);
    for (int i = 0; i < 4; ++i) {
        uint value = 0;
        if (i < parts.size()) {
            bool ok = false;
            value = parts.at(i).trimmed().toUInt(&ok, 10);
            if (!ok || value > 255)
                value = 0;
        }
        if (i > 0)
            key += u'.';
        key += QString::number(value).rightJustified(3, u'0');
    }
    return key;
}

} // namespace aptui
