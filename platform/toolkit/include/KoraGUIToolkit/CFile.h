#pragma once

#include <QString>
#include <QStringList>

namespace KoraGUIToolkit {

// Whole-file text reads (UTF-8, a leading byte-order mark dropped). A file that cannot be
// read contributes nothing.
class CFile final
{
public:
    CFile() = delete;

    static QString ReadAll(const QString &path);
    // The listed files, each taken relative to dir unless absolute, concatenated in order.
    static QString ReadAll(const QStringList &files, const QString &dir);
};

} // namespace KoraGUIToolkit
