/*
 * Process-wide text codec and locale for the GUI. Until set, they fall back to the locale codec
 * and QLocale::system(). The codec pointer is published with a release store and read with an
 * acquire load. The locale is not atomic and sits behind a mutex.
 */
#include "KoraGUIToolkit/GuiCodec.h"

#include <QAtomicPointer>
#include <QMutex>
#include <QMutexLocker>
#include <QTextCodec>

namespace KoraGUIToolkit {

namespace {
QAtomicPointer<QTextCodec> g_codec;
QMutex g_localeMutex;
bool g_localeSet = false;
QLocale g_locale;
} // namespace

void InitGuiTextCodec(QTextCodec *codec)
{
    g_codec.storeRelease(codec);
}

QTextCodec *GuiTextCodec()
{
    QTextCodec *codec = g_codec.loadAcquire();
    return codec ? codec : QTextCodec::codecForLocale();
}

void InitGuiLocale(const QLocale &locale)
{
    QMutexLocker lock(&g_localeMutex);
    g_locale = locale;
    g_localeSet = true;
}

QLocale GuiLocale()
{
    QMutexLocker lock(&g_localeMutex);
    // Returned by value, so each caller gets a copy taken under the lock.
    return g_localeSet ? g_locale : QLocale::system();
}

QByteArray ConvertFromUnicode(const QString &text, QTextCodec *codec)
{
    // A null codec argument means the GUI codec set by InitGuiTextCodec, or the locale one.
    if (!codec)
        codec = GuiTextCodec();
    if (!codec)
        return text.toLocal8Bit();
    return codec->fromUnicode(text);
}

} // namespace KoraGUIToolkit
