#pragma once

#include <QWidget>

class QLabel;

namespace VornTool {

// The notice above the activation controls: one device or a batch waiting for activation, or a
// selection that mixes activated and new devices (which can be neither activated nor modified).
class DeviceActivePage final : public QWidget
{
    Q_OBJECT

public:
    explicit DeviceActivePage(QWidget *parent = nullptr);

    void showSingleNotice();
    void showBatchNotice();
    void showMixedNotice();

private:
    void showActivationNotice(const QString &title);
    void setPicture(const QString &path);

    QLabel *m_labelNetPara;
    QLabel *m_labelPicture;
    QLabel *m_labelWord1;
    QLabel *m_labelWord2;
    QLabel *m_labelWord3;
    QWidget *m_tipWidget;
    QLabel *m_labelActiveNow;
    QLabel *m_labelGrayline2;
    QLabel *m_labelGrayline3;
    QLabel *m_labelToolTitle;
};

} // namespace VornTool
