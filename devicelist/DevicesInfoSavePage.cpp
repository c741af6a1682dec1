/*
 * Shows the export dialog and writes the given model's rows, those listed in m_rows, to a new CSV
 * file. Pressing confirm runs onSaveDevicesInfoToCSV: it checks the name and folder fields,
 * creates the file exclusively, asks exportHeader which model columns to write, trims padded
 * numbers with exportedText and hands everything to writeCsv. A failed write removes the
 * half-written file. The chosen folder is remembered for this session in a function-local static
 * and across sessions in Setup.xml. Clicking either field, or the folder button, clears that
 * field's error mark.
 */
#include "DevicesInfoSavePage.h"

#include "CsvWriter.h"
#include "DeviceInfoModel.h"

#include "ConfigureManager.h"
#include "FilePathButton.h"
#include "Interaction.h"
#include "MultiStateLineEdit.h"
#include "SettingsFiles.h"
#include "WarningDialog.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QAbstractItemModel>
#include <QSet>
#include <QStandardPaths>
#include <QWidget>

namespace VornTool {

namespace {

QString &lastDirectory()
{
    // One folder shared by every export dialog of this session; it starts empty, so the first
    // lookup falls back to the kept setting.
    static QString directory;
    return directory;
}

// Where the folder of the last export is kept across sessions (the user's Setup.xml).
constexpr char kExportFolderKey[] = "ExportFolder";

// Short names for the message kinds passed to showMessage.
constexpr int Success = WarningDialog::Success;
constexpr int Error = WarningDialog::Error;

// A number as the file holds it: without the spaces the list pads it with for its columns.
QString exportedText(const QString &shown)
{
    const QString trimmed = shown.trimmed();
    // Text with no padding, or only spaces, is returned as it is; for example "12" keeps its own
    // string.
    if (trimmed.isEmpty() || trimmed.size() == shown.size())
        return shown;
    // Only all-digit text loses its padding: " 12 " becomes "12", while " 1.2" or " a b" keep
    // their spaces.
    for (const QChar c : trimmed) {
        if (!c.isDigit())
            return shown;
    }
    return trimmed;
}

} // namespace

QString DevicesInfoSavePage::lastExportDirectory()
{
    // This session's last folder, else the one kept from an earlier session, else the user's
    // documents (never the program's folder).
    if (!lastDirectory().isEmpty())
        return lastDirectory();
    // A kept folder is used only if it still exists as a directory; otherwise the documents folder
    // is used.
    const QString kept = aptui::settingValue(QStringLiteral("Setup.xml"), QLatin1String(kExportFolderKey)).trimmed();
    if (!kept.isEmpty() && QFileInfo(kept).isDir())
        return kept;
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

void DevicesInfoSavePage::setLastExportDirectory(const QString &directory)
{
    // An empty folder clears only the session value, so the next lookup falls back to the folder
    // kept in Setup.xml.
    lastDirectory() = directory;
    if (!directory.isEmpty())
        aptui::setUserSettingValue(QStringLiteral("Setup.xml"), QStringLiteral("Setup"), QLatin1String(kExportFolderKey),
                                   directory);
}

QString DevicesInfoSavePage::defaultFileName(const QDateTime &now)
{
    // The stamp is precise to the second, so two exports within one second get the same name; the
    // exclusive open in onSaveDevicesInfoToCSV catches that case.
    return QStringLiteral("devices-") + now.toString(QStringLiteral("yyyyMMdd-HHmmss"));
}

DevicesInfoSavePage::DevicesInfoSavePage(QAbstractItemModel *model, QWidget *parent)
    : aptui::BaseDialog(false, false, false, false, true, true, true, parent)
    , m_model(model)
{
    setupForm();
    setTitle(tr("Export"));
    setConfirmAccepts(false);
    resize(510, 362);

    // The save handler calls accept() itself, and only after a successful write, so failed
    // validation leaves the dialog open.
    connect(this, &aptui::BaseDialog::signalConfirmButtonClicked, this,
            &DevicesInfoSavePage::onSaveDevicesInfoToCSV);
    // Qt runs slots in the order they were connected, so the error mark is cleared before the
    // folder chooser opens.
    connect(m_btnFilepath, &QAbstractButton::clicked, this, &DevicesInfoSavePage::onClearLineEditFilePathError);
    connect(m_btnFilepath, &QAbstractButton::clicked, this, &DevicesInfoSavePage::onBtnFilepathClicked);
    // The filter clears a field's error mark when the user clicks into it; see eventFilter.
    m_lineEditFilename->installEventFilter(this);
    m_lineEditFilepath->installEventFilter(this);
    m_lineEditFilename->setFocus();
}

DevicesInfoSavePage::~DevicesInfoSavePage() = default;

void DevicesInfoSavePage::setupForm()
{
    auto *content = new QWidget(this);
    content->setObjectName(QStringLiteral("DevicesInfoSaveContent"));

    m_labelFileName = new QLabel(tr("File name:"), content);
    m_labelFileName->setObjectName(QStringLiteral("m_labelFileName"));
    m_lineEditFilename = new aptui::MultiStateLineEdit(content);
    m_lineEditFilename->setObjectName(QStringLiteral("m_lineEditFilename"));
    m_lineEditFilename->setMinimumHeight(30);
    // The name is limited to 32 characters; ".csv" is added when the file is saved.
    m_lineEditFilename->setMaxLength(32);
    m_labelHintFileName = new QLabel(content);
    m_labelHintFileName->setObjectName(QStringLiteral("m_labelHintFileName"));
    m_labelHintFileName->setFixedSize(24, 24);

    m_labelFilepath = new QLabel(tr("File path:"), content);
    m_labelFilepath->setObjectName(QStringLiteral("m_labelFilepath"));
    m_lineEditFilepath = new aptui::MultiStateLineEdit(content);
    m_lineEditFilepath->setObjectName(QStringLiteral("m_lineEditFilepath"));
    m_lineEditFilepath->setMinimumHeight(30);
    // Filled from lastExportDirectory, so the folder field is never empty unless the documents
    // location itself is empty.
    m_lineEditFilepath->setText(lastExportDirectory());
    m_lineEditFilename->setText(defaultFileName(QDateTime::currentDateTime()));
    m_btnFilepath = new aptui::FilePathButton(content);
    m_btnFilepath->setObjectName(QStringLiteral("m_btnFilepath"));
    m_btnFilepath->setMinimumSize(30, 30);
    m_labelHintFilePath = new QLabel(content);
    m_labelHintFilePath->setObjectName(QStringLiteral("m_labelHintFilePath"));
    m_labelHintFilePath->setFixedSize(24, 24);

    auto *grid = new QGridLayout(content);
    grid->setContentsMargins(88, 70, 88, 70);
    grid->setVerticalSpacing(20);
    grid->setHorizontalSpacing(6);
    grid->addWidget(m_labelFileName, 0, 0);
    grid->addWidget(m_lineEditFilename, 0, 1, 1, 2);
    grid->addWidget(m_labelHintFileName, 0, 3);
    grid->addWidget(m_labelFilepath, 1, 0);
    grid->addWidget(m_lineEditFilepath, 1, 1);
    grid->addWidget(m_btnFilepath, 1, 2);
    grid->addWidget(m_labelHintFilePath, 1, 3);
    grid->setColumnStretch(1, 1);

    setContentWidget(content);
}

void DevicesInfoSavePage::showMessage(int kind, const QString &text, QWidget *field, QLabel *hint)
{
    WarningDialog::showWarning(WarningDialog::centredOver(this), kind, text, this, field, hint);
}

void DevicesInfoSavePage::showFailure(const QString &reason)
{
    const QString message = tr("Saving failed.");
    // Without a system reason, the short box is enough.
    if (reason.isEmpty()) {
        showMessage(Error, message);
        return;
    }
    // The system's reason on a second line, in the taller box so that it fits.
    WarningDialog::showWarningTall(WarningDialog::centredOver(this), Error, message + QLatin1Char('\n') + reason,
                                   this);
}

QStringList DevicesInfoSavePage::exportHeader(const QAbstractItemModel *model, QVector<int> *columns,
                                              const QVector<int> &rows)
{
    // For a model that is not a DeviceInfoModel, column 0 is treated as the check column and
    // skipped. The identity and protocol columns stay -1, which matches no column.
    int checkColumn = 0;
    int identityColumn = -1;
    int protocolColumn = -1;
    QSet<int> toldColumns; // of what a device tells of itself
    bool anyTold = false;
    // The manufacturer through service-address columns are dropped unless at least one exported
    // row has text in one of them. Rows outside the model are ignored in that test.
    if (const auto *deviceModel = qobject_cast<const DeviceInfoModel *>(model)) {
        for (int field = DeviceInfoModel::FieldManufacturer; field <= DeviceInfoModel::FieldServiceAddress; ++field) {
            const int column = deviceModel->columnIndex(field);
            toldColumns.insert(column);
            for (int row : rows)
                anyTold = anyTold || (row >= 0 && row < model->rowCount() && !deviceModel->fieldText(row, field).isEmpty());
        }
        checkColumn = deviceModel->columnIndex(DeviceInfoModel::FieldCheck);
        // The exported file keeps the columns it always had: spreadsheets and scripts read it by
        // position.
        identityColumn = deviceModel->columnIndex(DeviceInfoModel::FieldIdentity);
        protocolColumn = deviceModel->columnIndex(DeviceInfoModel::FieldProtocol);
    }

    const apt::ConfigureManager *configuration = apt::ConfigureManager::Instance();
    // Cloud columns are dropped only when both settings equal 1. They are found by their
    // translated header text, so a header translated differently would not be matched.
    const bool hideCloud = configuration->versionType() == 1 && configuration->translator() == 1;
    const QString serialNumber = DeviceInfoModel::tr("Serial Number");
    const QString id = DeviceInfoModel::tr("ID");
    const QString cloudSupport = DeviceInfoModel::tr("Support Orvane");
    const QString cloudStatus = DeviceInfoModel::tr("Orvane Status");

    QStringList header;
    columns->clear();
    for (int column = 0; column < model->columnCount(); ++column) {
        if (column == checkColumn || column == identityColumn || column == protocolColumn
            || (!anyTold && toldColumns.contains(column)))
            continue;
        QString text = model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
        if (hideCloud && (text == cloudSupport || text == cloudStatus))
            continue;
        // Renames also match by translated header text; every other header is written exactly as
        // the model shows it.
        if (text == serialNumber)
            text = tr("Device Serial Number");
        else if (text == id)
            text = tr("Index");
        header.append(text);
        columns->append(column);
    }
    return header;
}

void DevicesInfoSavePage::onSaveDevicesInfoToCSV()
{
    // The folder is remembered before validation, so it is kept even if the save then fails.
    if (!m_lineEditFilepath->text().isEmpty())
        setLastExportDirectory(m_lineEditFilepath->text());

    const QString name = m_lineEditFilename->text();
    const QString path = m_lineEditFilepath->text();
    if (name.isEmpty()) {
        showMessage(Error, tr("Please input file name."), m_lineEditFilename, m_labelHintFileName);
        return;
    }
    if (path.isEmpty()) {
        showMessage(Error, tr("Please input file path."), m_lineEditFilepath, m_labelHintFilePath);
        return;
    }
    // The name is joined to the chosen folder; a separator in it would write somewhere else.
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))) {
        showMessage(Error, tr("The file name cannot contain \"/\" or \"\\\"."), m_lineEditFilename,
                    m_labelHintFileName);
        return;
    }

    // The extension is always added, so a name typed with ".csv" ends up as "name.csv.csv".
    const QString target = path + QLatin1Char('/') + name + QStringLiteral(".csv");
    // Created exclusively: a file that appears between any check and the open is never replaced.
    QFile file(target);
    // NewOnly makes the open fail if the file already exists; the existence check tells a name
    // clash apart from a system error.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        if (QFileInfo::exists(target))
            showMessage(Error, tr("The file name has been used, please change it"));
        else
            showFailure(file.errorString());
        return;
    }

    QVector<int> columns;
    const QStringList header = exportHeader(m_model, &columns, m_rows);
    QList<QStringList> rows;
    rows.reserve(m_rows.size());
    // Rows no longer in the model are skipped, so the file can hold fewer rows than m_rows. Cells
    // are read in the display role, in header order.
    for (int row : std::as_const(m_rows)) {
        if (row < 0 || row >= m_model->rowCount())
            continue;
        QStringList cells;
        cells.reserve(columns.size());
        for (int column : std::as_const(columns)) {
            cells.append(exportedText(m_model->index(row, column).data().toString()));
        }
        rows.append(cells);
    }

    QString problem;
    // The flush result is part of success, and the file's error is checked again after close,
    // because writing out buffered data can also fail.
    const bool written = writeCsv(&file, header, rows, &problem) && file.flush();
    file.close();
    if (!written || file.error() != QFileDevice::NoError) {
        const QString reason = problem.isEmpty() ? file.errorString() : problem;
        // The reason from writeCsv is preferred; the file's own error string is used only when
        // writeCsv gave none.
        qDebug().noquote() << QStringLiteral("[DevicesInfoSavePage]writing %1 failed: %2").arg(target, reason);
        // The file is ours (it did not exist before), so a half-written one is not left behind.
        file.remove();
        showFailure(reason);
        return;
    }
    showMessage(Success, tr("Saving succeed."));
    // The success message is shown before the dialog closes.
    accept();
}

void DevicesInfoSavePage::onBtnFilepathClicked()
{
    // The chooser opens at the remembered folder; cancelling returns an empty string and changes
    // nothing.
    QString directory = aptui::Interaction::existingDirectory(this, QString(), lastExportDirectory());
    if (directory.isEmpty())
        return;
    // Stored in the chooser's form, before the separators are converted for display.
    setLastExportDirectory(directory);
    directory = QDir::toNativeSeparators(directory);
    // A trailing separator is added for display; the save then joins the name with '/', which
    // gives two separators in a row.
    if (!directory.endsWith(QDir::separator()))
        directory += QDir::separator();
    m_lineEditFilepath->setText(directory);
}

void DevicesInfoSavePage::onClearLineEditFilePathError()
{
    m_labelHintFilePath->clear();
    // Connected to the folder button, so a folder error is cleared as soon as a new folder is
    // being chosen.
    m_lineEditFilepath->setLineEditState(aptui::MultiStateLineEdit::NORMAL);
}

void DevicesInfoSavePage::onClearWarningInfo()
{
    // Resets both fields and their hint icons to the normal state at once.
    m_labelHintFileName->clear();
    m_labelHintFilePath->clear();
    m_lineEditFilename->setLineEditState(aptui::MultiStateLineEdit::NORMAL);
    m_lineEditFilepath->setLineEditState(aptui::MultiStateLineEdit::NORMAL);
}

bool DevicesInfoSavePage::eventFilter(QObject *watched, QEvent *event)
{
    // Only mouse presses clear a mark. The event is always passed on to the base class and never
    // consumed here.
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == m_lineEditFilename) {
            m_labelHintFileName->clear();
            m_lineEditFilename->setLineEditState(aptui::MultiStateLineEdit::NORMAL);
        } else if (watched == m_lineEditFilepath) {
            m_labelHintFilePath->clear();
            m_lineEditFilepath->setLineEditState(aptui::MultiStateLineEdit::NORMAL);
        }
    }
    return aptui::BaseDialog::eventFilter(watched, event);
}

} // namespace VornTool
