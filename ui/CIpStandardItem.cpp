#include "CIpStandardItem.h"

namespace aptui {

CIpStandardItem::CIpStandardItem(const QString &text)
    : QStandardItem(text)
{
}

std::array<qint64, 4> CIpStandardItem::addressKey(const QString &text)
{
    std::array<qint64, 4> key{0, 0, 0, 0};
    const QStringList parts = text.split(QLatin1Char('.'));
    for (int i = 0; i < 4 && i < parts.size(); ++i) {
        bool ok = false;
        const qint64 value = parts.at(i).trimmed().toLongLong(&ok);
        key[i] = ok ? value : 0;
    }
    return key;
}

// Compared as numbers rather than as "%03d" strings: the same order for every address, and a
// sane one for parts above 999 or below 0, which fixed-width text would misplace.
bool CIpStandardItem::operator<(const QStandardItem &other) const
{
    return addressKey(text()) < addressKey(other.text());
}

} // namespace aptui
