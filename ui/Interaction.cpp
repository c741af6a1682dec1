/*
 * Sends modal runs, file and directory choices and URL opening either to a stored handler or to
 * the Qt call they stand in for. The four handlers live in one function-local static struct. The
 * setters fill it and resetHandlers empties it all at once. Each entry point copies its handler
 * before calling it.
 */
#include "Interaction.h"

#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QPointer>
#include <QUrl>

namespace aptui {

namespace {

struct Handlers
{
    std::function<int(QDialog *)> dialog;
    std::function<QString(const QString &, const QString &)> directory;
    std::function<QString(const QString &, const QString &, const QString &)> file;
    std::function<bool(const QUrl &)> url;
};

// Made on first use and shared by every entry point and setter.
Handlers &handlers()
{
    static Handlers h;
    return h;
}

} // namespace

int Interaction::exec(QDialog *dialog)
{
    if (!dialog)
        return QDialog::Rejected;
    // A copy, so a handler may replace the handlers or run nested dialogs safely.
    const auto handler = handlers().dialog;
    if (!handler)
        return dialog->exec();

    QPointer<QDialog> guard(dialog);
    // The result is preset to Rejected, so a handler that just hides the dialog leaves it
    // rejected.
    dialog->setResult(QDialog::Rejected);
    // The dialog is shown non-modally so that the handler, not a nested exec() loop, drives it.
    dialog->show();
    const int answer = handler(dialog);
    // The handler may have deleted the dialog; then its answer is all there is.
    if (!guard)
        return answer;
    // A dialog the handler already closed (for example by accept()) keeps the result it closed
    // with.
    if (!dialog->isVisible())
        return dialog->result();
    // done() closes the dialog and stores the answer as its result, as a real modal run would.
    dialog->done(answer);
    return answer;
}

QString Interaction::existingDirectory(QWidget *parent, const QString &caption, const QString &dir)
{
    const auto handler = handlers().directory;
    if (handler)
        return handler(caption, dir);
    return QFileDialog::getExistingDirectory(parent, caption, dir);
}

QString Interaction::openFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter)
{
    const auto handler = handlers().file;
    if (handler)
        return handler(caption, dir, filter);
    return QFileDialog::getOpenFileName(parent, caption, dir, filter);
}

QString Interaction::saveFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter)
{
    // Open and save share one file handler.
    const auto handler = handlers().file;
    if (handler)
        return handler(caption, dir, filter);
    return QFileDialog::getSaveFileName(parent, caption, dir, filter);
}

bool Interaction::openUrl(const QUrl &url)
{
    const auto handler = handlers().url;
    if (handler)
        return handler(url);
    return QDesktopServices::openUrl(url);
}

void Interaction::setDialogHandler(std::function<int(QDialog *)> handler)
{
    handlers().dialog = std::move(handler);
}

void Interaction::setDirectoryHandler(std::function<QString(const QString &, const QString &)> handler)
{
    handlers().directory = std::move(handler);
}

void Interaction::setFileHandler(std::function<QString(const QString &, const QString &, const QString &)> handler)
{
    handlers().file = std::move(handler);
}

void Interaction::setUrlHandler(std::function<bool(const QUrl &)> handler)
{
    handlers().url = std::move(handler);
}

void Interaction::resetHandlers()
{
    // All four handlers are emptied together, so every call goes back to the real dialogs and
    // desktop.
    handlers() = Handlers();
}

} // namespace aptui
