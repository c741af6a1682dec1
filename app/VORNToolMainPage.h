#pragma once

#include <QMainWindow>

#include <memory>

class QGridLayout;
class QVBoxLayout;
class QWidget;

namespace aptui {
class CoverWidget;
class Menu;
class PinButton;
class WindowTitle;
}

namespace VornTool {

class AboutDialog;
class DeviceDisplayPage;
class DeviceModifyPage;
class UpgradeTool;

// The one top-level window: title bar, the device list on the left and the configuration page
// on the right, which the pin button folds away.
class VORNToolMainPage : public QMainWindow
{
    Q_OBJECT

public:
    explicit VORNToolMainPage(QWidget *parent = nullptr);
    ~VORNToolMainPage() override;

    DeviceDisplayPage *deviceDisplayPage() const { return m_deviceDisplayPage; }
    DeviceModifyPage *deviceModifyPage() const { return m_deviceModifyPage; }
    aptui::PinButton *pinButton() const { return m_pinButton; }
    QWidget *pinBorder() const { return m_pinBorder; }
    aptui::CoverWidget *cover() const { return m_cover; }
    bool isCovered() const { return m_coverShown; }
    AboutDialog *aboutDialog() const { return m_aboutDialog; }
    aptui::Menu *aboutMenu() const { return m_aboutMenu; }
    // The update dialog; null unless Setup.xml's "VersionType" reads as 0.
    UpgradeTool *upgradeTool() const { return m_upgradeTool.get(); }
    bool isManualCheck() const { return m_manualCheck; }

signals:
    void signalGetHelp();

public slots:
    void OnBtnSystemMenu();
    void onMovePinButtion();
    void onShowOrHideRightSpace();
    void setCover(bool on);
    void enableCover();
    void disableCover();
    void onCheckUpdate();
    void onUpdateCheckOver(bool found);
    // The menu's language entry: saved for the next start, and a restart offered.
    void onLanguageChosen(unsigned code);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void setupUi();
    void startDiscovery();
    void prepareUpdate();

    QWidget *centralWidget = nullptr;
    QGridLayout *gridLayout = nullptr;
    QVBoxLayout *verticalLayout = nullptr;

    aptui::WindowTitle *m_windowTitle = nullptr;
    DeviceDisplayPage *m_deviceDisplayPage = nullptr;
    DeviceModifyPage *m_deviceModifyPage = nullptr;
    QWidget *m_rightSpace = nullptr;
    aptui::PinButton *m_pinButton = nullptr;
    QWidget *m_pinBorder = nullptr;
    aptui::CoverWidget *m_cover = nullptr;
    bool m_coverShown = false;
    aptui::Menu *m_aboutMenu = nullptr;
    AboutDialog *m_aboutDialog = nullptr;
    std::unique_ptr<UpgradeTool> m_upgradeTool;
    bool m_firstShown = false;
    bool m_manualCheck = false;
};

} // namespace VornTool
