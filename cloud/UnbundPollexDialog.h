#pragma once

#include "BaseDialog.h"
#include "CloudServiceSettings.h"
#include "DeviceInfo.h"
#include "VornDeviceInfo.h"

#include <QByteArray>
#include <QNetworkRequest>
#include <QPointer>

class QLabel;
class QNetworkAccessManager;
class QNetworkReply;
class QPushButton;

namespace aptui {
class BusyBar;
class MultiStateLineEdit;
}

namespace VornTool {

struct AdministratorCheck;

// Releases one device from the cloud account it is bound to. The user proves ownership twice:
// by logging in to the device as an administrator and by reading the service's verification
// picture. Nothing here blocks the window: the device login runs on a worker thread and the
// service's replies arrive asynchronously, each bounded by a time-out.
class UnbundPollexDialog : public aptui::BaseDialog
{
    Q_OBJECT

public:
    explicit UnbundPollexDialog(QWidget *parent = nullptr);
    ~UnbundPollexDialog() override;

    void setDevice(const DeviceInfo &device, const VornDeviceInfo &record);
    void setServiceSettings(const CloudServiceSettings &settings);
    CloudServiceSettings serviceSettings() const { return m_settings; }
    // The index code of the picture shown (seconds since 1970, as text).
    QString indexCode() const { return indexCodeValue; }
    // True while a device login, a picture or an unbinding is outstanding.
    bool isBusy() const;

    // The message and kind (WarningDialog) for a result code of the service.
    static QString resultMessage(const QString &resultCode, int *kind);

public slots:
    void onConfirmBtnClicked();
    void onChangeOneBtnClicked();
    void onGetVerifyCodePostFinished();
    void onPostDeviceInfoFinished();

signals:
    // A picture was loaded into "verifyCodePicLabel" (or failed, with the message shown).
    void signalVerifyCodeFetched(bool ok);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setupForm();
    bool checkInput();
    void loginDevice();
    void onAdministratorChecked(const AdministratorCheck &check, quint64 generation);
    void postUnbindRequest();
    void showResultMessage(const QString &resultCode);
    void showNetworkError(QNetworkReply *reply);
    void showMessage(int kind, const QString &text, QWidget *field = nullptr, QLabel *hint = nullptr);
    QNetworkReply *post(const QUrl &url, const QByteArray &body);
    void cancelRequests();
    void setBusy(int delta);
    void clearMarks();

    DeviceInfo m_device;
    VornDeviceInfo m_record{};
    QString indexCodeValue;
    CloudServiceSettings m_settings;
    QNetworkAccessManager *m_network = nullptr;
    QNetworkRequest m_request;
    QPointer<QNetworkReply> m_pictureReply;
    QPointer<QNetworkReply> m_unbindReply;
    int m_busy = 0;
    bool m_loginRunning = false;
    // Results that arrive after the dialog was closed or shown anew are not the user's any more.
    quint64 m_generation = 0;

    aptui::MultiStateLineEdit *usernameEdit = nullptr;
    QLabel *hintUsernameLabel = nullptr;
    aptui::MultiStateLineEdit *passwordEdit = nullptr;
    QLabel *hintPasswordLabel = nullptr;
    aptui::MultiStateLineEdit *verifyCodeEdit = nullptr;
    QLabel *verifyCodePicLabel = nullptr;
    QPushButton *m_btnChangeOne = nullptr;
    aptui::BusyBar *m_progressBusy = nullptr;
};

} // namespace VornTool
