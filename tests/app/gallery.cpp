// Shows the tool's widgets with the skin and style loaded, for looking at them:
//   vorn-gallery [controls|dialogs|about|all] [--zh]
#include "LanaguageManager.h"
#include "ToolsApplication.h"

#include <KoraGUIToolkit/CTableView.h>
#include <KoraGUIToolkit/TargetPath.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

namespace {

QWidget *controlsWindow()
{
    auto *window = new QWidget;
    window->setObjectName(QStringLiteral("DeviceDisplayPage"));
    window->setWindowTitle(QStringLiteral("Controls"));
    auto *layout = new QVBoxLayout(window);

    auto *top = new QHBoxLayout;
    auto *countLabel = new QLabel(QStringLiteral("Total number of online devices:"));
    countLabel->setObjectName(QStringLiteral("m_labelDeiceCount"));
    auto *count = new QLabel(QStringLiteral("6"));
    count->setObjectName(QStringLiteral("m_labelDeviceCountValue"));
    top->addWidget(countLabel);
    top->addWidget(count);
    top->addStretch();
    for (const auto &[name, text] : {std::pair{"m_btnUnbundPollex", "Unbund"}, {"m_btnExportDeviceInfo", "Export"},
                                     {"m_btnRefreshDeviceInfo", "Refresh"}}) {
        auto *button = new QPushButton(QString::fromLatin1(text));
        button->setObjectName(QString::fromLatin1(name));
        top->addWidget(button);
    }
    layout->addLayout(top);
    auto *line = new QFrame;
    line->setObjectName(QStringLiteral("m_countLine"));
    line->setFrameShape(QFrame::HLine);
    layout->addWidget(line);

    auto *model = new QStandardItemModel(0, 6, window);
    model->setHorizontalHeaderLabels({QString(), QStringLiteral("ID"), QStringLiteral("Device Type"),
                                      QStringLiteral("Activate"), QStringLiteral("IPv4 Address"),
                                      QStringLiteral("Serial Number")});
    const char *types[] = {"DS-2CD2043G2", "DS-7608NI-K2", "DS-2DE4425IW", "DS-2CD1023G0", "DS-7104NI-Q1",
                           "DS-2CD2T47G2"};
    for (int row = 0; row < 6; ++row) {
        QList<QStandardItem *> items;
        auto *check = new QStandardItem;
        check->setCheckable(true);
        check->setCheckState(row == 1 || row == 2 ? Qt::Checked : Qt::Unchecked);
        items << check << new QStandardItem(QString::number(row + 1))
              << new QStandardItem(QString::fromLatin1(types[row]))
              << new QStandardItem(row % 3 == 0 ? QStringLiteral("Not activated") : QStringLiteral("Activated"))
              << new QStandardItem(QStringLiteral("192.168.1.%1").arg(64 + row))
              << new QStandardItem(QStringLiteral("%1202301%2AAWRG%3").arg(QLatin1String(types[row])).arg(row).arg(4242 + row));
        model->appendRow(items);
    }
    auto *table = new KoraGUIToolkit::CTableView;
    table->setObjectName(QStringLiteral("m_tableViewVorn"));
    table->setModel(model);
    table->ShowGridLine(false);
    table->setAlternatingRowColors(true);
    table->setSortingEnabled(true);
    table->sortByColumn(1, Qt::AscendingOrder);
    table->setColumnWidth(0, 30);
    table->setColumnWidth(1, 50);
    table->setColumnWidth(2, 140);
    table->setColumnWidth(3, 110);
    table->setColumnWidth(4, 130);
    table->setMinimumHeight(240);
    table->selectionModel()->select(model->index(2, 0),
                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
    layout->addWidget(table);

    auto *form = new QGridLayout;
    form->setHorizontalSpacing(12);
    form->setVerticalSpacing(10);
    form->addWidget(new QLabel(QStringLiteral("IPv4 Address:")), 0, 0);
    auto *ip = new QLineEdit(QStringLiteral("192.168.1.64"));
    form->addWidget(ip, 0, 1);
    form->addWidget(new QLabel(QStringLiteral("Port:")), 1, 0);
    auto *port = new QLineEdit(QStringLiteral("8000"));
    port->setEnabled(false);
    form->addWidget(port, 1, 1);
    form->addWidget(new QLabel(QStringLiteral("Wi-Fi:")), 2, 0);
    auto *combo = new QComboBox;
    combo->addItems({QStringLiteral("Enable"), QStringLiteral("Disable")});
    form->addWidget(combo, 2, 1);
    auto *checks = new QHBoxLayout;
    auto *dhcp = new QCheckBox(QStringLiteral("DHCP"));
    dhcp->setChecked(true);
    checks->addWidget(dhcp);
    checks->addWidget(new QCheckBox(QStringLiteral("IPv6")));
    auto *partial = new QCheckBox(QStringLiteral("Partly"));
    partial->setTristate(true);
    partial->setCheckState(Qt::PartiallyChecked);
    checks->addWidget(partial);
    auto *radio1 = new QRadioButton(QStringLiteral("Key file"));
    radio1->setChecked(true);
    checks->addWidget(radio1);
    checks->addWidget(new QRadioButton(QStringLiteral("GUID file")));
    checks->addStretch();
    form->addLayout(checks, 3, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    auto *modify = new QPushButton(QStringLiteral("Modify"));
    modify->setObjectName(QStringLiteral("btnConfirm"));
    buttons->addWidget(modify);
    auto *cancel = new QPushButton(QStringLiteral("Cancel"));
    cancel->setObjectName(QStringLiteral("btnCancel"));
    buttons->addWidget(cancel);
    auto *disabled = new QPushButton(QStringLiteral("Disabled"));
    disabled->setEnabled(false);
    buttons->addWidget(disabled);
    form->addLayout(buttons, 4, 1);
    layout->addLayout(form);
    window->resize(720, 560);
    return window;
}

} // namespace

int main(int argc, char *argv[])
{
    apt::ToolsApplication app(QStringLiteral("VORNToolGallery"), argc, argv);
    QCoreApplication::addLibraryPath(QCoreApplication::applicationDirPath() + QStringLiteral("/plugins"));
    const QStringList args = app.arguments();
    const QString scene = args.size() > 1 && !args.at(1).startsWith(QLatin1String("--")) ? args.at(1)
                                                                                          : QStringLiteral("all");
    app.setFont(QFont(QStringLiteral("Microsoft YaHei"), 9));
    if (!app.init())
        return 1;
    std::unique_ptr<apt::LanaguageManager> chinese;
    if (args.contains(QStringLiteral("--zh")))
        chinese = std::make_unique<apt::LanaguageManager>(apt::LanaguageManager::Chinese,
                                                          KoraGUIToolkit::GetTargetPath() + QStringLiteral("translations/"));

    std::vector<std::unique_ptr<QWidget>> windows;
    if (scene == QLatin1String("controls") || scene == QLatin1String("all")) {
        windows.emplace_back(controlsWindow());
        windows.back()->move(20, 20);
        windows.back()->show();
    }
    return app.exec();
}
