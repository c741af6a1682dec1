/*
 * Converts operator text to bytes in the locale's 8-bit encoding, for sending to devices.
 */
#include "GuiCodec.h"

QByteArray toGuiCodec(const QString &text)
{
    return text.toLocal8Bit();
}
