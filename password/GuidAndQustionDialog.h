#pragma once

#include "BaseDialog.h"
#include "DeviceInfo.h"

#include <QVector>

class QFrame;
class QLabel;
class QLineEdit;
class QStackedWidget;

namespace KoraGUIToolkit {
class CComboBox;
}
namespace aptui {
class FilePathButton;
class MultiStateLineEdit;
} // namespace aptui

namespace VornTool {

// Right after activation: prepares the later recovery of the new password, in the ways the
// devices offer: exports their GUID files, sets three security questions, sets a reserved
// e-mail address.
class GuidAndQustionDialog : public aptui::BaseDialog
{
    Q_OBJECT

public:
    enum Mode { GuidExport = 0, Questions = 1, ReservedEmail = 2 };

    GuidAndQustionDialog(QWidget *parent, bool guidOffered, bool questionOffered, bool emailOffered);

    void setDeviceList(const QVector<DeviceInfo> &devices) { m_devices = devices; }
    QVector<DeviceInfo> deviceList() const { return m_devices; }
    void setPassword(const QString &password) { m_password = password; }

public slots:
    // Escape, the close button and Cancel all end here. Before anything was set up, the operator
    // is asked first: nothing brings the setup back by itself.
    void reject() override;
    void OnSecurityModeChanged(int index);
    void onSelectionFilePath();
    void onOkClicked();
    void onClearFilePathError();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setupUi();
    void exportGuids();
    void setQuestions();
    void setReservedEmail();
    void warn(int kind, const QString &text, QWidget *field = nullptr, QLabel *hint = nullptr);
    bool fits(const QByteArray &text, int width, QWidget *field, QLabel *hint);
    bool confirmSkip();

    bool m_guidOffered;
    bool m_questionOffered;
    bool m_emailOffered;
    QString m_password;
    QVector<DeviceInfo> m_devices;
    // Some way of recovery was set up on some device during this run.
    bool m_anythingSetUp = false;
    bool m_askingToSkip = false;

    KoraGUIToolkit::CComboBox *m_cmbSecurityMode = nullptr;
    QStackedWidget *stackedWidget = nullptr;
    QFrame *m_frameGUID = nullptr;
    aptui::MultiStateLineEdit *m_lineEditFilePath = nullptr;
    aptui::FilePathButton *m_btnFilePath = nullptr;
    QLabel *m_labelHintGuidFile = nullptr;
    QFrame *m_frameSecurityQuestion = nullptr;
    KoraGUIToolkit::CComboBox *m_cmbQuestion[3] = {};
    aptui::MultiStateLineEdit *m_lineEditAnswer[3] = {};
    QLabel *m_labelHintAnswer[3] = {};
    QLineEdit *emailEdit = nullptr;
    QLabel *emailLabel = nullptr;
};

} // namespace VornTool
