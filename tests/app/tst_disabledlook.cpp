// The skin as the program loads it (skin plugin, style plugin, style sheets): every kind of input
// looks different when it is disabled, in its ground and in its text, whatever state it is in.
#include "DeviceModifyPage.h"
#include "RecordText.h"
#include "../devicelist/DeviceFixtures.h"
#include "ToolsApplication.h"
#include "VornDeviceInfoManager.h"

#include <MultiStateLineEdit.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QHash>
#include <QLineEdit>
#include <QPainter>
#include <QSpinBox>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QTest>
#include <QVBoxLayout>

#include <cstring>
#include <memory>

using apt::ToolsApplication;

namespace {

struct Look
{
    QColor ground; // what the field is filled with
    QColor ink;    // its text: the colour farthest from the ground
};

int distance(const QColor &a, const QColor &b)
{
    return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue());
}

// The ground is the commonest colour inside the frame (a check box's is its box's); the ink is the
// pixel that differs most from it.
Look lookOf(QWidget *widget)
{
    // A check box draws on its parent's ground: lay it on the page's colour first.
    const QPixmap grabbed = widget->grab();
    QImage image(grabbed.size(), QImage::Format_RGB32);
    image.setDevicePixelRatio(grabbed.devicePixelRatio());
    image.fill(QColor(0xf4, 0xf6, 0xf9));
    {
        QPainter painter(&image);
        painter.drawPixmap(0, 0, grabbed);
    }
    QRect inside = image.rect().adjusted(3, 3, -3, -3);
    Look look;
    if (auto *box = qobject_cast<QCheckBox *>(widget)) {
        QStyleOptionButton option;
        option.initFrom(box);
        const QRect indicator = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
        look.ground = image.pixelColor(indicator.center());
        inside.setLeft(indicator.right() + 2);
    } else {
        QHash<QRgb, int> counts;
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x)
                ++counts[image.pixel(x, y)];
        QRgb common = 0;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            if (it.value() > counts.value(common))
                common = it.key();
        look.ground = QColor(common);
    }
    const QColor ground = look.ground.isValid() ? look.ground : QColor(Qt::white);
    int farthest = -1;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (distance(pixel, ground) > farthest) {
                farthest = distance(pixel, ground);
                look.ink = pixel;
            }
        }
    }
    return look;
}

void compareLooks(QWidget *enabledOne, QWidget *disabledOne)
{
    const Look enabled = lookOf(enabledOne);
    const Look disabled = lookOf(disabledOne);
    QVERIFY2(distance(enabled.ground, disabled.ground) >= 6,
             qPrintable(QStringLiteral("grounds %1 and %2").arg(enabled.ground.name(), disabled.ground.name())));
    QVERIFY2(distance(enabled.ink, disabled.ink) >= 60,
             qPrintable(QStringLiteral("texts %1 and %2").arg(enabled.ink.name(), disabled.ink.name())));
    // Disabled text is the fainter one: closer to its ground.
    QVERIFY(distance(disabled.ink, disabled.ground) < distance(enabled.ink, enabled.ground));
}

VornDeviceInfo device(int n, quint32 deviceClass)
{
    VornDeviceInfo info;
    std::memset(&info, 0, sizeof info);
    copyTextField(info.serialNumber, "VC2120FI2024CCWR" + QByteArray::number(n));
    copyTextField(info.mac, "02-00-00-00-00-" + QByteArray::number(10 + n));
    copyTextField(info.ipv4Address, "192.168.1." + QByteArray::number(60 + n));
    copyTextField(info.ipv4SubnetMask, "255.255.255.0");
    copyTextField(info.ipv4Gateway, "192.168.1.1");
    info.deviceClass = deviceClass;
    info.port = 8000;
    info.httpPort = 80;
    info.extNetInfo = 1;
    info.capabilityFlags = 0x07;
    return info;
}


} // namespace

class TestDisabledLook : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyInputLooksDisabled_data();
    void everyInputLooksDisabled();
    void batchOfRecordersGreysTheStartAddress();
};

void TestDisabledLook::initTestCase()
{
    QVERIFY(ToolsApplication::loadSkin(QStringLiteral("CommonSkin")));
    qobject_cast<ToolsApplication *>(qApp)->loadStyle();
    QVERIFY(QStyleFactory::keys().contains(QStringLiteral("CommonStyle"), Qt::CaseInsensitive));
}

void TestDisabledLook::everyInputLooksDisabled_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");

    for (const char *kind : {"line edit", "field, normal", "field, error", "field, tip", "read-only field",
                             "combo box", "spin box", "check box"})
        QTest::newRow(kind) << kind << "192.168.1.64";
    QTest::newRow("field, Chinese text") << "field, normal" << QStringLiteral("设备地址 10.40.0.1");
    QTest::newRow("check box, Chinese text") << "check box" << QStringLiteral("启用 DHCP");
}

void TestDisabledLook::everyInputLooksDisabled()
{
    QFETCH(QString, kind);
    QFETCH(QString, text);

    QWidget window;
    window.setObjectName(QStringLiteral("DeviceNetParaPage"));
    auto *layout = new QVBoxLayout(&window);
    QWidget *pair[2] = {};
    for (QWidget *&widget : pair) {
        if (kind == QLatin1String("combo box")) {
            auto *combo = new QComboBox(&window);
            combo->addItem(text);
            widget = combo;
        } else if (kind == QLatin1String("spin box")) {
            auto *spin = new QSpinBox(&window);
            spin->setRange(0, 65535);
            spin->setValue(8000);
            widget = spin;
        } else if (kind == QLatin1String("check box")) {
            widget = new QCheckBox(text, &window);
        } else if (kind == QLatin1String("line edit")) {
            widget = new QLineEdit(text, &window);
        } else {
            auto *field = new aptui::MultiStateLineEdit(&window);
            field->setText(text);
            field->setReadOnly(kind == QLatin1String("read-only field"));
            field->setLineEditState(kind == QLatin1String("field, error") ? aptui::MultiStateLineEdit::ERROR
                                    : kind == QLatin1String("field, tip") ? aptui::MultiStateLineEdit::TIP
                                                                          : aptui::MultiStateLineEdit::NORMAL);
            widget = field;
        }
        widget->setFixedSize(220, 30);
        layout->addWidget(widget);
    }
    pair[1]->setEnabled(false);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    compareLooks(pair[0], pair[1]);
}

// The fault that was seen: in a batch of recorders the start address and the mask are disabled, and
// they must not look like the gateway the operator then types into.
void TestDisabledLook::batchOfRecordersGreysTheStartAddress()
{
    VornDeviceInfoManager *registry = VornDeviceInfoManager::Instance();
    const VornDeviceInfo recorders[] = {device(1, 0x9D00), device(2, 0x9D01)};
    const VornDeviceInfo cameras[] = {device(3, 0x2031), device(4, 0x2031)};
    for (const VornDeviceInfo &info : recorders)
        registry->addDevice(info);
    for (const VornDeviceInfo &info : cameras)
        registry->addDevice(info);

    VornTool::DeviceModifyPage recorderPage;
    VornTool::DeviceModifyPage cameraPage;
    recorderPage.onCurrentSelectionChange(BatchModify, {summaryOf(recorders[0]), summaryOf(recorders[1])});
    cameraPage.onCurrentSelectionChange(BatchModify, {summaryOf(cameras[0]), summaryOf(cameras[1])});
    for (VornTool::DeviceModifyPage *page : {&recorderPage, &cameraPage}) {
        page->resize(410, 760);
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page));
        for (const char *name : {"m_lineEditStartIp", "m_lineEditSubnetMask", "m_lineEditGateway"})
            page->findChild<QLineEdit *>(QString::fromLatin1(name))->setText(QStringLiteral("10.40.0.1"));
    }
    auto *disabledStart = recorderPage.findChild<QLineEdit *>(QStringLiteral("m_lineEditStartIp"));
    auto *enabledStart = cameraPage.findChild<QLineEdit *>(QStringLiteral("m_lineEditStartIp"));
    QVERIFY(!disabledStart->isEnabled());
    QVERIFY(enabledStart->isEnabled());
    compareLooks(enabledStart, disabledStart);
    // Beside it, the gateway the operator can type into looks like it.
    auto *gateway = recorderPage.findChild<QLineEdit *>(QStringLiteral("m_lineEditGateway"));
    QVERIFY(gateway->isEnabled());
    compareLooks(gateway, recorderPage.findChild<QLineEdit *>(QStringLiteral("m_lineEditSubnetMask")));
    registry->clear();
}

int main(int argc, char **argv)
{
    // The style plugin beside the program, as the program's own start adds it (before any style is
    // looked for).
    QCoreApplication::addLibraryPath(QFileInfo(QString::fromLocal8Bit(argv[0])).absolutePath()
                                     + QStringLiteral("/plugins"));
    ToolsApplication app(QStringLiteral("tst-disabledlook-%1").arg(QCoreApplication::applicationPid()), argc, argv);
    TestDisabledLook test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_disabledlook.moc"
