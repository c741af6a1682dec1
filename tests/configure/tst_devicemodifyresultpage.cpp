#include "../devicelist/DeviceFixtures.h"

#include "DeviceModifyResultPage.h"
#include "VornDeviceInfoManager.h"

#include <KoraGUIToolkit/CTableView.h>

#include <QHeaderView>
#include <QStandardItemModel>
#include <QTest>

using VornTool::DeviceModifyResultPage;

namespace {

DeviceInfo resultOf(int n, DeviceOutcome outcome, const QString &text)
{
    const VornDeviceInfo info = makeDevice(n);
    DeviceInfo device;
    device.id = QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0'));
    device.deviceType = QStringLiteral("VC-2120F-I");
    device.ipv4Address = QString::fromLatin1(fieldText(info.ipv4Address));
    device.serialNumber = QString::fromLatin1(fieldText(info.serialNumber));
    device.mac = QString::fromLatin1(fieldText(info.mac));
    device.modifyResult = text;
    device.modifyOutcome = outcome;
    return device;
}

} // namespace

class TestDeviceModifyResultPage : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { VornDeviceInfoManager::Instance()->clear(); }
    void showsOutcomeOfEachDevice_data();
    void showsOutcomeOfEachDevice();
    void simpleResultsShowIdAndResultOnly();
};

void TestDeviceModifyResultPage::showsOutcomeOfEachDevice_data()
{
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QString>("shownText");
    QTest::addColumn<bool>("counted");

    QTest::newRow("succeeded") << int(DeviceOutcome::Succeeded) << "Succeed" << DeviceModifyResultPage::okIcon()
                               << "" << false;
    QTest::newRow("succeeded, any language") << int(DeviceOutcome::Succeeded) << QString::fromUtf8("\u6210\u529f")
                                             << DeviceModifyResultPage::okIcon() << "" << false;
    QTest::newRow("part succeeded") << int(DeviceOutcome::PartSucceeded) << "Part Succeed"
                                    << DeviceModifyResultPage::partIcon() << "" << false;
    QTest::newRow("failed") << int(DeviceOutcome::Failed) << "Error2011:time out"
                            << DeviceModifyResultPage::errorIcon() << "Error2011:time out" << true;
    QTest::newRow("cancelled") << int(DeviceOutcome::Cancelled) << "Cancelled" << DeviceModifyResultPage::errorIcon()
                               << "Cancelled" << true;
    QTest::newRow("text only, succeed") << int(DeviceOutcome::None) << "Succeed" << DeviceModifyResultPage::okIcon()
                                        << "" << false;
    QTest::newRow("text only, other") << int(DeviceOutcome::None) << "Error2005:others"
                                      << DeviceModifyResultPage::errorIcon() << "Error2005:others" << true;
}

void TestDeviceModifyResultPage::showsOutcomeOfEachDevice()
{
    QFETCH(int, outcome);
    QFETCH(QString, text);
    QFETCH(QString, icon);
    QFETCH(QString, shownText);
    QFETCH(bool, counted);

    VornDeviceInfo on = makeDevice(1);
    on.cloudStatus = 1;
    VornDeviceInfo off = makeDevice(2);
    off.cloudStatus = 2;
    VornDeviceInfoManager::Instance()->addDevice(on);
    VornDeviceInfoManager::Instance()->addDevice(off);
    // Device 3 left the registry before the page was filled.
    const QVector<DeviceInfo> devices = {resultOf(1, DeviceOutcome(outcome), text),
                                         resultOf(2, DeviceOutcome::Succeeded, QStringLiteral("Succeed")),
                                         resultOf(3, DeviceOutcome::Failed, QStringLiteral("Error2009:device deny"))};

    DeviceModifyResultPage page;
    page.setResults(devices);
    QCOMPARE(page.deviceCountText(), QStringLiteral("Devices Number: 3"));
    QCOMPARE(page.failCountText(), QStringLiteral("Failed Number: %1").arg(counted ? 2 : 1));

    QStandardItemModel *model = page.model();
    QCOMPARE(model->rowCount(), 3);
    QCOMPARE(model->item(0, DeviceModifyResultPage::ColumnId)->text(), QStringLiteral("001"));
    QCOMPARE(model->item(0, DeviceModifyResultPage::ColumnIpv4Address)->text(), devices.at(0).ipv4Address);
    QStandardItem *modification = model->item(0, DeviceModifyResultPage::ColumnModification);
    QCOMPARE(modification->text(), shownText);
    QCOMPARE(modification->data(DeviceModifyResultPage::IconPathRole).toString(), icon);

    QCOMPARE(model->item(0, DeviceModifyResultPage::ColumnCloud)->text(), QStringLiteral("ON"));
    QCOMPARE(model->item(1, DeviceModifyResultPage::ColumnCloud)->text(), QStringLiteral("OFF"));
    QCOMPARE(model->item(2, DeviceModifyResultPage::ColumnCloud)->text(), QStringLiteral("N/A"));
    QCOMPARE(model->item(2, DeviceModifyResultPage::ColumnModification)->text(), QStringLiteral("Error2009:device deny"));
    QCOMPARE(model->headerData(DeviceModifyResultPage::ColumnModification, Qt::Horizontal).toString(),
             QStringLiteral("Modification"));
    QCOMPARE(page.view()->columnWidth(DeviceModifyResultPage::ColumnId), 50);
    QCOMPARE(page.view()->columnWidth(DeviceModifyResultPage::ColumnSerialNumber), 175);
    QCOMPARE(page.view()->columnWidth(DeviceModifyResultPage::ColumnModification), 330);
}

void TestDeviceModifyResultPage::simpleResultsShowIdAndResultOnly()
{
    DeviceModifyResultPage page;
    page.setSimpleResults({resultOf(1, DeviceOutcome::Succeeded, QStringLiteral("Succeed")),
                           resultOf(2, DeviceOutcome::Failed, QStringLiteral("Error2024:others")),
                           resultOf(3, DeviceOutcome::PartSucceeded, QStringLiteral("Part Succeed"))});
    QCOMPARE(page.deviceCountText(), QStringLiteral("Devices Number: 3"));
    QCOMPARE(page.failCountText(), QStringLiteral("Failed Number: 2"));
    QCOMPARE(page.model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Result"));
    QCOMPARE(page.model()->item(1, 1)->text(), QStringLiteral("Error2024:others"));
    for (int column = 0; column < DeviceModifyResultPage::ColumnCount; ++column)
        QCOMPARE(page.view()->isColumnHidden(column), column > 1);
}

QTEST_MAIN(TestDeviceModifyResultPage)
#include "tst_devicemodifyresultpage.moc"
