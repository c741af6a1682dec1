#pragma once

#include "DeviceInfo.h"
#include "ModifyPage.h"

#include <QVector>
#include <QWidget>

class QLabel;

namespace VornTool {

// What is ticked, in words: how many devices, how many of them activated, and the first few.
// Shown where no form acts on the selection (devices that are not activated, or a mix).
class SelectionSummaryView : public QWidget
{
    Q_OBJECT

public:
    explicit SelectionSummaryView(QWidget *parent = nullptr);

    QString headingText() const;
    QString summaryText() const;
    void showSelection(ModifyPage page, const QVector<DeviceInfo> &devices);

private:
    QLabel *m_labelHeading = nullptr;
    QLabel *m_labelSummary = nullptr;
    QLabel *m_labelDevices = nullptr;
};

} // namespace VornTool
