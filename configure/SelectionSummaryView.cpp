/*
 * Shows, in three stacked labels, a heading for the kind of page a selection leads to, a count of
 * the ticked devices split by activation, and a list of the first twelve of them. showSelection
 * rebuilds all three labels each time. The activation split comes from the device registry, looked
 * up by serial number and MAC, not from the DeviceInfo values passed in. The constructor ends by
 * showing an empty selection, so the view does not start with blank labels.
 */
#include "SelectionSummaryView.h"

#include "VornDeviceInfo.h"
#include "VornDeviceInfoManager.h"

#include <QLabel>
#include <QVBoxLayout>

#include <cstring>

namespace VornTool {

SelectionSummaryView::SelectionSummaryView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("SelectionSummaryView"));

    m_labelHeading = new QLabel(this);
    m_labelHeading->setObjectName(QStringLiteral("m_labelHeading"));
    m_labelHeading->setWordWrap(true);
    QFont headingFont = m_labelHeading->font();
    headingFont.setBold(true);
    // The heading is a fifth larger than the label's default point size: 10 pt becomes 12 pt.
    headingFont.setPointSizeF(headingFont.pointSizeF() * 1.2);
    m_labelHeading->setFont(headingFont);

    m_labelSummary = new QLabel(this);
    m_labelSummary->setObjectName(QStringLiteral("m_labelSummary"));
    m_labelSummary->setWordWrap(true);

    m_labelDevices = new QLabel(this);
    m_labelDevices->setObjectName(QStringLiteral("m_labelDevices"));
    m_labelDevices->setWordWrap(true);
    // Plain text, so device types and serial numbers reported by devices are never read as markup.
    m_labelDevices->setTextFormat(Qt::PlainText);
    m_labelDevices->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    layout->addWidget(m_labelHeading);
    layout->addWidget(m_labelSummary);
    // Only the device list takes spare height (stretch 1); the heading and summary keep their
    // natural size.
    layout->addWidget(m_labelDevices, 1);

    showSelection(SingleModify, {});
}

QString SelectionSummaryView::headingText() const
{
    return m_labelHeading->text();
}

QString SelectionSummaryView::summaryText() const
{
    return m_labelSummary->text();
}

void SelectionSummaryView::showSelection(ModifyPage page, const QVector<DeviceInfo> &devices)
{
    // An empty selection ignores the page kind and clears the list.
    if (devices.isEmpty()) {
        m_labelHeading->setText(tr("No device selected"));
        m_labelSummary->setText(tr("Tick devices in the list to work on them."));
        m_labelDevices->clear();
        return;
    }

    int activated = 0;
    int notActivated = 0;
    VornDeviceInfoManager *registry = VornDeviceInfoManager::Instance();
    for (const DeviceInfo &device : std::as_const(devices)) {
        VornDeviceInfo record;
        // Zeroed before the lookup, so a device the registry does not hold keeps activationState 0
        // and counts as activated.
        std::memset(&record, 0, sizeof record);
        registry->getDeviceInfo(device.serialNumber, device.mac, record);
        if (record.activationState == 1)
            ++notActivated;
        else
            ++activated;
    }

    switch (page) {
    case SingleModify:
        m_labelHeading->setText(tr("Modify network parameters"));
        break;
    case BatchModify:
        m_labelHeading->setText(tr("Modify network parameters of several devices"));
        break;
    case SingleActivate:
        m_labelHeading->setText(tr("Activate the device"));
        break;
    case BatchActivate:
        m_labelHeading->setText(tr("Activate several devices"));
        break;
    case MixedSelection:
        m_labelHeading->setText(tr("Activated and inactive devices selected"));
        break;
    }

    if (devices.size() == 1) {
        m_labelSummary->setText(activated ? tr("1 device selected, activated.")
                                          : tr("1 device selected, not activated."));
    } else {
        m_labelSummary->setText(tr("%1 devices selected: %2 activated, %3 not.")
                                        .arg(devices.size())
                                        .arg(activated)
                                        .arg(notActivated));
    }

    QStringList lines;
    // At most twelve device lines: 15 devices give 12 lines and then "and 3 more".
    const int shown = qMin(devices.size(), 12);
    for (int i = 0; i < shown; ++i) {
        const DeviceInfo &device = devices.at(i);
        lines.append(QStringLiteral("%1  %2  %3").arg(device.ipv4Address, device.deviceType, device.serialNumber));
    }
    if (devices.size() > shown)
        lines.append(tr("and %1 more").arg(devices.size() - shown));
    m_labelDevices->setText(lines.join(QLatin1Char('\n')));
}

} // namespace VornTool
