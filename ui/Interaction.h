#pragma once

#include <QString>

#include <functional>

class QDialog;
class QUrl;
class QWidget;

namespace aptui {

// The one place where the program waits on the operator: every modal run, every file or
// directory choice and every URL handed to the desktop goes through here, so tests can
// script the answers (GUI thread only).
class Interaction final
{
public:
    Interaction() = delete;

    // Runs the dialog modally. With a dialog handler set, the dialog is shown (not modally),
    // the handler gets it and may drive it; if the dialog closed meanwhile, its result is
    // returned, otherwise it is closed with the handler's value (done()) and that is returned.
    static int exec(QDialog *dialog);
    static QString existingDirectory(QWidget *parent, const QString &caption, const QString &dir);
    static QString openFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter);
    static QString saveFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter);
    static bool openUrl(const QUrl &url);

    // A handler that is not set means the real thing.
    static void setDialogHandler(std::function<int(QDialog *)> handler);
    static void setDirectoryHandler(std::function<QString(const QString &caption, const QString &dir)> handler);
    static void setFileHandler(
        std::function<QString(const QString &caption, const QString &dir, const QString &filter)> handler);
    static void setUrlHandler(std::function<bool(const QUrl &)> handler);
    static void resetHandlers();
};

} // namespace aptui
