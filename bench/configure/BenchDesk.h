#pragma once

#include "Lab.h"

#include <QVector>
#include <QWidget>

namespace VornTool {
class DeviceDisplayPage;
class DeviceModifyPage;
}

// A lab on loopback serving the given devices and, offscreen, the list page beside the
// configuration page wired as the main window wires them, with the discovery running.
class BenchDesk
{
public:
    BenchDesk() = default;
    ~BenchDesk();

    // Starts the lab and the discovery and waits until every device is listed; prints what went
    // wrong and returns false otherwise.
    bool open(const QVector<vornlab::VirtualDevice> &devices);

    vornlab::Lab &lab() { return m_lab; }
    VornTool::DeviceDisplayPage *list() const { return m_list; }
    VornTool::DeviceModifyPage *page() const { return m_page; }

private:
    vornlab::Lab m_lab;
    QWidget m_window;
    VornTool::DeviceDisplayPage *m_list = nullptr;
    VornTool::DeviceModifyPage *m_page = nullptr;
    bool m_discovering = false;
};
