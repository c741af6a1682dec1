/*
 * Drives a dialog that releases a device from its cloud binding. Showing it fetches a verification
 * picture from the service. Confirm validates the three fields, logs in to the device on a worker
 * thread through AdministratorCheck and, only for an administrator, posts the unbinding form,
 * whose result code decides between accepting the dialog and fetching a new picture. Every service
 * request goes through post, which arms a single-shot timer per reply, and the kCancelled and
 * kTimedOut properties let the finished handlers tell a deliberate abort from a network fault.
 * m_busy counts outstanding work for the busy bar, and m_generation, raised on each program-made
 * show and hide, lets late results be dropped.
 */
#include "UnbundPollexDialog.h"

#include "AdministratorCheck.h"
#include "ConfiguredCloudBrand.h"
#include "UnbindRequest.h"

#include "ErrorMessages.h"
#include "MultiStateLineEdit.h"
#include "RecordText.h"
#include "BusyBar.h"
#include "WarningDialog.h"

#include <DevNetSDK.h>

#include <QDateTime>
#include <QDebug>
#include <QFutureWatcher>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

namespace VornTool {

namespace {

// Dynamic property names set on a reply before abort() and read back in its finished handler.
// kTimedOut marks the dialog's own time-out, and kCancelled marks a deliberate cancel that stays
// silent.
constexpr char kTimedOut[] = "vornTimedOut";
constexpr char kCancelled[] = "vornCancelled";

// Title for the configured brand. The third brand, and any value outside the enum, fall through to
// the final title.
QString accountTitle()
{
    switch (currentCloudBrand()) {
    case CloudBrand::Orvane:
        return UnbundPollexDialog::tr("Unbind Orvane Account");
    case CloudBrand::Quellnet:
        return UnbundPollexDialog::tr("Unbind Quellnet Account");
    case CloudBrand::TuvConnect:
        break;
    }
    return UnbundPollexDialog::tr("Unbind Tuv-Connect Account");
}

} // namespace

UnbundPollexDialog::UnbundPollexDialog(QWidget *parent)
    : aptui::BaseDialog(false, false, false, false, true, true, true, parent)
    , m_settings(CloudServiceSettings::fromConfiguration())
    , m_network(new QNetworkAccessManager(this))
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setObjectName(QStringLiteral("UnbundPollexDialog"));
    setupForm();
    setTitle(accountTitle());
    setConfirmAccepts(false);
    setFixedDialogSize(511, 300);

    m_request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    m_request.setSslConfiguration(m_settings.sslConfiguration());

    // The SDK gets the same time-out value as the service requests, and setServiceSettings updates
    // both together.
    DEVNET_Init();
    DEVNET_SetTimeout(uint32_t(m_settings.timeoutMs()));

    connect(this, &aptui::BaseDialog::signalConfirmButtonClicked, this, &UnbundPollexDialog::onConfirmBtnClicked);
    connect(m_btnChangeOne, &QPushButton::clicked, this, &UnbundPollexDialog::onChangeOneBtnClicked);
    // Mouse presses in these fields clear their error marks, and the password field's clipboard
    // shortcuts are swallowed, both in eventFilter.
    for (QWidget *field : {static_cast<QWidget *>(usernameEdit), static_cast<QWidget *>(passwordEdit),
                           static_cast<QWidget *>(verifyCodeEdit)})
        field->installEventFilter(this);
}

UnbundPollexDialog::~UnbundPollexDialog()
{
    // Outstanding service replies are aborted and tagged cancelled. A device login already on the
    // worker thread is not stopped here.
    cancelRequests();
}

void UnbundPollexDialog::setupForm()
{
    auto *content = new QWidget(this);
    content->setObjectName(QStringLiteral("UnbundPollexContent"));

    auto *labelUser = new QLabel(tr("User name:"), content);
    labelUser->setObjectName(QStringLiteral("usernameLabel"));
    usernameEdit = new aptui::MultiStateLineEdit(content);
    usernameEdit->setObjectName(QStringLiteral("usernameEdit"));
    usernameEdit->setMinimumSize(200, 30);
    usernameEdit->setMaxLength(32);
    hintUsernameLabel = new QLabel(content);
    hintUsernameLabel->setObjectName(QStringLiteral("hintUsernameLabel"));
    hintUsernameLabel->setFixedSize(18, 18);

    auto *labelPassword = new QLabel(tr("Password:"), content);
    labelPassword->setObjectName(QStringLiteral("passwordLabel"));
    passwordEdit = new aptui::MultiStateLineEdit(content);
    passwordEdit->setObjectName(QStringLiteral("passwordEdit"));
    passwordEdit->setMinimumSize(200, 30);
    passwordEdit->setEchoMode(QLineEdit::Password);
    passwordEdit->setMaxLength(16);
    passwordEdit->setAttribute(Qt::WA_InputMethodEnabled, false);
    hintPasswordLabel = new QLabel(content);
    hintPasswordLabel->setObjectName(QStringLiteral("hintPasswordLabel"));
    hintPasswordLabel->setFixedSize(18, 18);

    auto *labelCode = new QLabel(tr("Verification Code:"), content);
    labelCode->setObjectName(QStringLiteral("verifyCodeLabel"));
    verifyCodeEdit = new aptui::MultiStateLineEdit(content);
    verifyCodeEdit->setObjectName(QStringLiteral("verifyCodeEdit"));
    verifyCodeEdit->setMinimumSize(200, 30);
    verifyCodeEdit->setMaxLength(16);
    verifyCodePicLabel = new QLabel(content);
    verifyCodePicLabel->setObjectName(QStringLiteral("verifyCodePicLabel"));
    verifyCodePicLabel->setFixedSize(120, 40);
    verifyCodePicLabel->setAlignment(Qt::AlignCenter);
    m_btnChangeOne = new QPushButton(tr("Change One"), content);
    m_btnChangeOne->setObjectName(QStringLiteral("m_btnChangeOne"));
    m_btnChangeOne->setMinimumSize(72, 30);

    auto *pictureRow = new QHBoxLayout;
    pictureRow->setSpacing(10);
    pictureRow->addWidget(verifyCodePicLabel);
    pictureRow->addWidget(m_btnChangeOne);
    pictureRow->addStretch();

    auto *grid = new QGridLayout(content);
    grid->setContentsMargins(60, 18, 60, 10);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(10);
    grid->addWidget(labelUser, 0, 0, Qt::AlignRight);
    grid->addWidget(usernameEdit, 0, 1);
    grid->addWidget(hintUsernameLabel, 0, 2);
    grid->addWidget(labelPassword, 1, 0, Qt::AlignRight);
    grid->addWidget(passwordEdit, 1, 1);
    grid->addWidget(hintPasswordLabel, 1, 2);
    grid->addWidget(labelCode, 2, 0, Qt::AlignRight);
    grid->addWidget(verifyCodeEdit, 2, 1);
    grid->addLayout(pictureRow, 3, 1);
    grid->setColumnStretch(1, 1);
    grid->setColumnMinimumWidth(2, 18);
    grid->setRowStretch(4, 1);

    m_progressBusy = new aptui::BusyBar(this);
    // The busy bar sits among the dialog's buttons and is visible only while m_busy is above zero
    // (see setBusy).
    customButtonLayout()->addWidget(m_progressBusy);

    setContentWidget(content);
}

void UnbundPollexDialog::setDevice(const DeviceInfo &device, const VornDeviceInfo &record)
{
    // Only stored here. The next Confirm takes the login address, port and the unbinding form's
    // fields from them.
    m_device = device;
    m_record = record;
}

void UnbundPollexDialog::setServiceSettings(const CloudServiceSettings &settings)
{
    // The request template and the SDK time-out were derived from the old settings in the
    // constructor, so both are refreshed. A reply already in flight keeps its old SSL
    // configuration and timer.
    m_settings = settings;
    m_request.setSslConfiguration(m_settings.sslConfiguration());
    DEVNET_SetTimeout(uint32_t(m_settings.timeoutMs()));
}

bool UnbundPollexDialog::isBusy() const
{
    return m_busy > 0;
}

void UnbundPollexDialog::setBusy(int delta)
{
    // Clamped at zero so an extra -1 cannot drive the count negative: +1, +1, -1, -1, -1 ends at
    // 0, not -1.
    m_busy = qMax(0, m_busy + delta);
    m_progressBusy->setVisible(isBusy());
    // Confirm is disabled only by a running login or an unbinding reply. A picture fetch alone
    // leaves it enabled.
    confirmButton()->setEnabled(!m_loginRunning && !m_unbindReply);
}

void UnbundPollexDialog::showMessage(int kind, const QString &text, QWidget *field, QLabel *hint)
{
    WarningDialog::showWarning(WarningDialog::centredOver(this), kind, text, this, field, hint);
}

void UnbundPollexDialog::clearMarks()
{
    hintUsernameLabel->clear();
    hintPasswordLabel->clear();
    for (aptui::MultiStateLineEdit *field : {usernameEdit, passwordEdit, verifyCodeEdit})
        field->setLineEditState(aptui::MultiStateLineEdit::NORMAL);
}

void UnbundPollexDialog::showEvent(QShowEvent *event)
{
    aptui::BaseDialog::showEvent(event);
    // A spontaneous show comes from the window system, for example on restoring from minimised,
    // and keeps the form as typed. Only a show made by the program clears it and fetches a fresh
    // picture.
    if (event->spontaneous())
        return;
    // Raised first, so any login result or queued message from the previous showing is stale.
    ++m_generation;
    usernameEdit->clear();
    passwordEdit->clear();
    verifyCodeEdit->clear();
    clearMarks();
    onChangeOneBtnClicked();
}

void UnbundPollexDialog::closeEvent(QCloseEvent *event)
{
    verifyCodePicLabel->clear();
    aptui::BaseDialog::closeEvent(event);
}

void UnbundPollexDialog::hideEvent(QHideEvent *event)
{
    // Only a program-made hide, for example through accept or close, abandons the work. A
    // spontaneous hide such as minimising leaves requests running.
    if (!event->spontaneous()) {
        ++m_generation;
        cancelRequests();
        verifyCodePicLabel->clear();
    }
    aptui::BaseDialog::hideEvent(event);
}

void UnbundPollexDialog::cancelRequests()
{
    // Only running replies are touched. A finished one has already run its handler and is only
    // waiting for deleteLater.
    for (QNetworkReply *reply : {m_pictureReply.data(), m_unbindReply.data()}) {
        if (reply && reply->isRunning()) {
            reply->setProperty(kCancelled, true);
            reply->abort();
        }
    }
}

QNetworkReply *UnbundPollexDialog::post(const QUrl &url, const QByteArray &body)
{
    // Copied from the template so one request's URL and length never carry into the next.
    QNetworkRequest request = m_request;
    request.setUrl(url);
    request.setHeader(QNetworkRequest::ContentLengthHeader, body.size());
    QNetworkReply *reply = m_network->post(request, body);
    // The timer is a child of the reply, so it is deleted with it and cannot fire for a reply that
    // is gone. On time-out the reply is tagged and aborted, which ends in its normal finished
    // handler.
    auto *timer = new QTimer(reply);
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, reply, [reply] {
        reply->setProperty(kTimedOut, true);
        reply->abort();
    });
    timer->start(m_settings.timeoutMs());
    return reply;
}

void UnbundPollexDialog::onChangeOneBtnClicked()
{
    // The index code is the current second since 1970 as decimal digits. Two fetches within the
    // same second reuse the same code, and the unbinding form later sends it as identity.
    indexCodeValue = QString::number(QDateTime::currentSecsSinceEpoch());
    // The previous picture request is abandoned silently. Its handler still runs and releases its
    // busy count, which is why every post below is paired with setBusy(+1).
    if (m_pictureReply && m_pictureReply->isRunning()) {
        m_pictureReply->setProperty(kCancelled, true);
        m_pictureReply->abort();
    }
    if (!m_settings.server().isValid()) {
        // Reported after the dialog has shown itself, not in the middle of showing it.
        QMetaObject::invokeMethod(this, [this, generation = m_generation] {
            if (generation == m_generation && isVisible())
                showMessage(WarningDialog::Error, tr("The cloud service address is not set."));
            emit signalVerifyCodeFetched(false);
        }, Qt::QueuedConnection);
        return;
    }
    // An empty POST with the index code in the query. The reply body is loaded as the picture.
    m_pictureReply = post(m_settings.url(QStringLiteral("/checkcodeServlet"), QStringLiteral("indexcode=") + indexCodeValue),
                          QByteArray());
    setBusy(+1);
    connect(m_pictureReply, &QNetworkReply::finished, this, &UnbundPollexDialog::onGetVerifyCodePostFinished);
}

void UnbundPollexDialog::onGetVerifyCodePostFinished()
{
    // The reply that finished, which may be older than m_pictureReply if Change One was pressed
    // again meanwhile.
    auto *reply = qobject_cast<QNetworkReply *>(sender());
    if (!reply)
        return;
    reply->deleteLater();
    // Released before any early return, so every post's +1 is matched exactly once.
    setBusy(-1);
    // A cancelled reply shows nothing and emits no signal.
    if (reply->property(kCancelled).toBool())
        return;
    if (reply->error() != QNetworkReply::NoError) {
        showNetworkError(reply);
        emit signalVerifyCodeFetched(false);
        return;
    }
    QPixmap picture;
    // A body that is no readable image leaves an empty pixmap, which clears the label, and reports
    // false.
    const bool ok = picture.loadFromData(reply->readAll());
    verifyCodePicLabel->setPixmap(picture);
    emit signalVerifyCodeFetched(ok);
}

bool UnbundPollexDialog::checkInput()
{
    // Fields are checked top to bottom and only the first empty one is reported. The verification
    // code gets no field mark or hint, and the texts are not trimmed for this test.
    if (usernameEdit->text().isEmpty()) {
        showMessage(WarningDialog::Error, tr("User name cannot be empty."), usernameEdit, hintUsernameLabel);
        return false;
    }
    if (passwordEdit->text().isEmpty()) {
        showMessage(WarningDialog::Error, tr("Password cannot be empty."), passwordEdit, hintPasswordLabel);
        return false;
    }
    if (verifyCodeEdit->text().isEmpty()) {
        showMessage(WarningDialog::Error, tr("Verify code cannot be empty."));
        return false;
    }
    return true;
}

void UnbundPollexDialog::onConfirmBtnClicked()
{
    // Besides the disabled button, this guard ignores clicks while a login or an unbinding is
    // outstanding.
    if (m_loginRunning || m_unbindReply)
        return;
    if (!checkInput())
        return;
    loginDevice();
}

void UnbundPollexDialog::loginDevice()
{
    // Everything the worker needs is copied into the lambda by value, so the thread touches no
    // widget or member. toLatin1 turns characters outside Latin-1 into '?'.
    const QByteArray address = m_device.ipv4Address.toLatin1();
    // Only the low 16 bits of the stored port are used: 0x10050 becomes 0x0050, which is 80.
    const quint16 port = quint16(m_record.port & 0xffff);
    const QByteArray user = usernameEdit->text().trimmed().toLatin1();
    const QByteArray password = passwordEdit->text().trimmed().toLatin1();
    const QByteArray serialNumber = m_device.serialNumber.toLatin1();
    auto *watcher = new QFutureWatcher<AdministratorCheck>(this);
    // The generation captured at start goes with the result, so onAdministratorChecked drops an
    // answer that arrives after a hide or a new show. The flag and busy count are released
    // regardless.
    connect(watcher, &QFutureWatcher<AdministratorCheck>::finished, this, [this, watcher, generation = m_generation] {
        watcher->deleteLater();
        m_loginRunning = false;
        setBusy(-1);
        onAdministratorChecked(watcher->result(), generation);
    });
    // Set before setBusy, so that call disables Confirm for the whole login.
    m_loginRunning = true;
    setBusy(+1);
    watcher->setFuture(QtConcurrent::run([address, port, user, password, serialNumber] {
        return AdministratorCheck::run(address, port, user, password, serialNumber);
    }));
}

void UnbundPollexDialog::onAdministratorChecked(const AdministratorCheck &check, quint64 generation)
{
    if (generation != m_generation)
        return;
    switch (check.outcome) {
    case AdministratorCheck::LoginFailed:
    case AdministratorCheck::ConfigReadFailed:
        // Not left unanswered: the user would otherwise see nothing happen. A device that will
        // not show its accounts to this user has answered the question too.
        showMessage(WarningDialog::Error, VORN::ErrorMessages::deviceSdk(int(check.error)));
        return;
    case AdministratorCheck::OtherDevice:
        showMessage(WarningDialog::Error,
                    tr("Another device (%1) answers at %2, not %3: the list is out of date. Press Refresh, "
                       "select the device again and retry.")
                        .arg(QString::fromLatin1(check.answeredSerial), m_device.ipv4Address, m_device.serialNumber));
        return;
    case AdministratorCheck::NotAdministrator:
        showMessage(WarningDialog::Error,
                    tr("This user is not an administrator of the device. Log in with an administrator account."));
        return;
    case AdministratorCheck::Administrator:
        // Only an administrator result leads to the service request. Every other outcome ends with
        // a message, and the picture is left as it is.
        postUnbindRequest();
        return;
    }
}

void UnbundPollexDialog::postUnbindRequest()
{
    // Checked again because setServiceSettings may have replaced the settings since the picture
    // was fetched.
    if (!m_settings.server().isValid()) {
        showMessage(WarningDialog::Error, tr("The cloud service address is not set."));
        return;
    }
    UnbindRequest request;
    request.deviceSerialNo = m_device.serialNumber;
    // Pairs the typed code with the index code of the picture last requested.
    request.identity = indexCodeValue;
    request.capcha = verifyCodeEdit->text().trimmed();
    request.devType = QString::fromLatin1(fieldText(m_record.deviceDescription));
    request.deviceVersion = QString::fromLatin1(fieldText(m_record.softwareVersion));
    request.mac = m_device.mac;
    request.localIp = m_device.ipv4Address;
    // m_unbindReply stays set until its handler runs, which keeps Confirm disabled and makes
    // onConfirmBtnClicked ignore clicks.
    m_unbindReply = post(m_settings.url(QStringLiteral("/api/device/unbind/byother")), request.body());
    setBusy(+1);
    connect(m_unbindReply, &QNetworkReply::finished, this, &UnbundPollexDialog::onPostDeviceInfoFinished);
}

void UnbundPollexDialog::onPostDeviceInfoFinished()
{
    auto *reply = qobject_cast<QNetworkReply *>(sender());
    if (!reply)
        return;
    reply->deleteLater();
    // Cleared before setBusy so that call re-enables the confirm button.
    m_unbindReply.clear();
    setBusy(-1);
    if (reply->property(kCancelled).toBool())
        return;
    if (reply->error() != QNetworkReply::NoError) {
        showNetworkError(reply);
        return;
    }
    // An unparseable reply gives an empty code, which resultMessage treats as a failure.
    showResultMessage(UnbindRequest::parseResultCode(reply->readAll()));
}

QString UnbundPollexDialog::resultMessage(const QString &resultCode, int *kind)
{
    // Only the exact text "0" counts as success. "00" or an empty code go to the service's error
    // texts.
    if (resultCode == QLatin1String("0")) {
        *kind = WarningDialog::Success;
        return tr("Success.");
    }
    *kind = WarningDialog::Error;
    return VORN::ErrorMessages::cloudService(resultCode);
}

void UnbundPollexDialog::showResultMessage(const QString &resultCode)
{
    int kind = WarningDialog::Error;
    const QString text = resultMessage(resultCode, &kind);
    showMessage(kind, text);
    // Success closes the dialog through accept(). Any other code fetches a new picture and index
    // code for the retry.
    if (resultCode == QLatin1String("0")) {
        accept();
        return;
    }
    onChangeOneBtnClicked();
}

void UnbundPollexDialog::showNetworkError(QNetworkReply *reply)
{
    // The dialog's own timer and Qt's TimeoutError get the same text. Any other error shows the
    // numeric QNetworkReply code, such as 3 for HostNotFoundError.
    if (reply->property(kTimedOut).toBool() || reply->error() == QNetworkReply::TimeoutError) {
        showMessage(WarningDialog::Error, tr("The connection to the remote server timed out."));
        return;
    }
    qDebug() << "[UnbundPollexDialog]network error" << reply->error() << reply->errorString();
    showMessage(WarningDialog::Error, tr("Error code: %1\nConnect network error.").arg(int(reply->error())));
}

bool UnbundPollexDialog::eventFilter(QObject *watched, QEvent *event)
{
    // A press in a field clears its error state and hint. These events are passed on, not
    // consumed.
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == usernameEdit) {
            hintUsernameLabel->clear();
            usernameEdit->setLineEditState(aptui::MultiStateLineEdit::NORMAL);
        } else if (watched == passwordEdit) {
            hintPasswordLabel->clear();
            passwordEdit->setLineEditState(aptui::MultiStateLineEdit::NORMAL);
        } else if (watched == verifyCodeEdit) {
            verifyCodeEdit->setLineEditState(aptui::MultiStateLineEdit::NORMAL);
        }
    } else if (watched == passwordEdit && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        // Returning true consumes paste, copy and cut in the password field, so the field never
        // sees them.
        if (key->matches(QKeySequence::Paste) || key->matches(QKeySequence::Copy) || key->matches(QKeySequence::Cut))
            return true;
    }
    return aptui::BaseDialog::eventFilter(watched, event);
}

} // namespace VornTool
