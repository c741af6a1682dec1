/*
 * Builds the dialog shown before a secret goes to a device that no trusted maker certified. It has
 * three labels: an explanation naming the device, the key fingerprint in a large bold fixed-pitch
 * font, and a closing note. setDevice() fills all three from one VornDeviceInfo. fingerprint()
 * returns exactly the text the operator was shown.
 */
#include "UnverifiedDeviceQuestion.h"

#include "KeyFingerprint.h"
#include "RecordText.h"
#include "VornDeviceInfo.h"

#include <QFont>
#include <QFontDatabase>
#include <QLabel>
#include <QVBoxLayout>

namespace VornTool {

UnverifiedDeviceQuestion::UnverifiedDeviceQuestion(QWidget *parent)
    : aptui::BaseDialog(false, false, false, false, true, true, true, parent)
{
    setObjectName(QStringLiteral("UnverifiedDeviceQuestion"));
    setTitle(tr("Unverified device"));
    setConfirmButtonText(tr("Trust and send"));

    auto *content = new QWidget(this);
    m_labelUnverifiedText = new QLabel(content);
    m_labelUnverifiedText->setObjectName(QStringLiteral("m_labelUnverifiedText"));
    m_labelUnverifiedText->setWordWrap(true);
    m_labelFingerprint = new QLabel(content);
    m_labelFingerprint->setObjectName(QStringLiteral("m_labelFingerprint"));
    m_labelFingerprint->setAlignment(Qt::AlignCenter);
    // The fingerprint can be selected with the mouse, so it can be copied.
    m_labelFingerprint->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The font is the system's fixed-pitch font at one and a half times its size and bold, so
    // characters line up for a side-by-side comparison with the label.
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setPointSizeF(fixed.pointSizeF() * 1.5);
    fixed.setBold(true);
    m_labelFingerprint->setFont(fixed);
    m_labelUnverifiedQuestion = new QLabel(content);
    m_labelUnverifiedQuestion->setObjectName(QStringLiteral("m_labelUnverifiedQuestion"));
    m_labelUnverifiedQuestion->setWordWrap(true);

    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(24, 16, 24, 12);
    layout->setSpacing(12);
    layout->addWidget(m_labelUnverifiedText);
    layout->addWidget(m_labelFingerprint);
    layout->addWidget(m_labelUnverifiedQuestion);
    // The trailing stretch keeps the labels at the top when the fixed height leaves spare room.
    layout->addStretch(1);
    setContentWidget(content);
    setFixedDialogSize(520, 300);
}

void UnverifiedDeviceQuestion::setDevice(const VornDeviceInfo &device)
{
    // The serial number and address are read as Latin-1 text, and the address is trimmed before it
    // is placed in the explanation.
    const QString serial = QString::fromLatin1(fieldText(device.serialNumber));
    const QString address = QString::fromLatin1(fieldText(device.ipv4Address)).trimmed();
    m_labelUnverifiedText->setText(
        tr("No maker this tool trusts vouches for the identity of %1 (%2): it may be another maker's device, "
           "old firmware, or a device posing as it. Compare this key fingerprint with the one on the device's "
           "label:")
            .arg(serial, address));
    // This label holds the same text that fingerprint() later returns.
    m_labelFingerprint->setText(keyFingerprintText(device));
    // The closing note does not depend on the device but is set on every call.
    m_labelUnverifiedQuestion->setText(
        tr("Send the password to this device only if both match. The tool then trusts this device until it "
           "closes and remembers its key: if another key answers for this device later, the list marks it."));
}

QString UnverifiedDeviceQuestion::fingerprint() const
{
    return m_labelFingerprint->text();
}

} // namespace VornTool
