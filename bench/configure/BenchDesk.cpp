/*
 * Sets up a bench run: starts a lab of virtual devices, points the tool at its port, shows a
 * device list and configuration page wired together, and waits until discovery has listed every
 * device. The destructor stops the handler only if open got as far as starting it.
 */
#include "BenchDesk.h"

#include "DeviceDisplayPage.h"
#include "DeviceInfoModel.h"
#include "DeviceModifyPage.h"
#include "ModifyLabFixture.h"
#include "SettingsFiles.h"
#include "ToolTargets.h"
#include "VornHandler.h"

#include <Interaction.h>

#include <QStandardPaths>
#include <QTest>

#include <cstdio>

using namespace VornTool;

BenchDesk::~BenchDesk()
{
    if (m_discovering)
        Singleton::CSingleton<VORN::VornHandler>::Instance()->stop();
}

bool BenchDesk::open(const QVector<vornlab::VirtualDevice> &devices)
{
    qRegisterMetaType<VornDeviceInfo>("VornDeviceInfo");
    qRegisterMetaType<QVector<DeviceInfo>>("QVector<DeviceInfo>");
    // The bench's column order goes to a settings folder of its own, never the user's.
    QStandardPaths::setTestModeEnabled(true);
    // Writes the natural column order so the list starts the same whatever an earlier run left.
    DeviceInfoModel::writeColumnFile(aptui::userSettingsPath(QStringLiteral("ColumnConfig.xml")),
                                     DeviceInfoModel::naturalColumnMap());

    QString error;
    if (!m_lab.start(devices, 0, &error)) {
        std::fprintf(stderr, "lab: %s\n", qPrintable(error));
        return false;
    }
    // Only after start succeeds, because the port is known only then.
    vornlab::pointToolAt(m_lab.port());

    m_window.resize(1400, 760);
    m_list = new DeviceDisplayPage(&m_window);
    m_list->setGeometry(0, 0, 980, 760);
    m_page = new DeviceModifyPage(&m_window);
    m_page->setGeometry(990, 0, 410, 760);
    modifylab::wire(m_list, m_page);
    m_window.show();

    VORN::VornHandler *handler = Singleton::CSingleton<VORN::VornHandler>::Instance();
    handler->start();
    m_discovering = true;
    // The inquiry is sent once the handler has started.
    handler->sendInquiry();
    const int count = devices.size();
    // Waits up to 30 s until the row count equals the number of devices exactly; fewer rows fail
    // open.
    if (!QTest::qWaitFor([&] { return m_list->model()->rowCount() == count; }, 30000)) {
        std::fprintf(stderr, "only %d of %d devices listed\n", m_list->model()->rowCount(), count);
        return false;
    }
    return true;
}
