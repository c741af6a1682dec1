#pragma once

#include <QByteArray>
#include <QString>

// Passwords and free text go to devices in the GUI's 8-bit encoding. Until the toolkit's
// converter is available this is the locale's 8-bit encoding; callers go through here so the
// switch happens in one place.
QByteArray toGuiCodec(const QString &text);
