#pragma once

#include <QStandardItem>

#include <array>

namespace aptui {

// Table cell holding an IPv4 address text that sorts by the address's numbers, so
// 192.168.1.20 comes after 192.168.1.3.
class CIpStandardItem : public QStandardItem
{
public:
    explicit CIpStandardItem(const QString &text);

    bool operator<(const QStandardItem &other) const override;

    // The first four dot-separated numbers; a part that is missing or not a number is 0.
    static std::array<qint64, 4> addressKey(const QString &text);
};

} // namespace aptui
