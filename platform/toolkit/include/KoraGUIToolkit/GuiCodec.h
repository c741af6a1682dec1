#pragma once

#include <QByteArray>
#include <QLocale>
#include <QString>

class QTextCodec;

namespace KoraGUIToolkit {

// The 8-bit codec used for text handed to device libraries. Null selects the locale's codec.
void InitGuiTextCodec(QTextCodec *codec);
// The codec set by InitGuiTextCodec, or the locale's codec when none was set.
QTextCodec *GuiTextCodec();

void InitGuiLocale(const QLocale &locale);
// The locale set by InitGuiLocale, or the system's.
QLocale GuiLocale();

// Text to 8-bit in codec, or in GuiTextCodec() when codec is null.
QByteArray ConvertFromUnicode(const QString &text, QTextCodec *codec = nullptr);

} // namespace KoraGUIToolkit
