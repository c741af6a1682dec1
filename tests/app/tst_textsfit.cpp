// The skin as the program loads it, in both languages: what a page or dialog shows is shown whole.
// Each label's text fits its width (or, wrapped, its height), a read-only field shows its whole value,
// a question box is wide enough for every question it offers, and nothing reaches past its window
// (or, inside a scroll area, past what the area can scroll to).
#include "DeviceEntry.h"
#include "DeviceModifyPage.h"
#include "EmailSecurityTipDialog.h"
#include "GuidAndQustionDialog.h"
#include "LanaguageManager.h"
#include "RecordText.h"
#include "../devicelist/DeviceFixtures.h"
#include "ToolsApplication.h"
#include "VornDeviceInfoManager.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTest>

#include <cstring>
#include <memory>

using apt::LanaguageManager;
using apt::ToolsApplication;

namespace {

// The one device every view shows; it is registered with the device manager in initTestCase, and
// summaryOf turns it into the page's entry.
VornDeviceInfo camera()
{
    VornDeviceInfo info = makeDevice(21, QStringLiteral("192.168.1.64"));
    // Serial numbers run to 29 characters and more.
    copyTextField(info.serialNumber, "VC2120FI20240312CCWR100000001");
    info.deviceClass = 0x2031;
    return info;
}

QString describe(const QWidget *widget)
{
    return QStringLiteral("%1 \"%2\"").arg(QLatin1String(widget->metaObject()->className()), widget->objectName());
}

// Recomputes the width a line edit gives its text from the style: the contents rect of a frame
// option built like the widget's, minus the text margins and 2 px. Contents 200 px wide with
// margins 4 and 4 leave 190 px.
int lineEditTextWidth(const QLineEdit *edit)
{
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->rect();
    option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    const QMargins margins = edit->textMargins();
    // QLineEdit keeps one more pixel free on each side.
    return contents.width() - margins.left() - margins.right() - 2;
}

// Width of the combo box's edit field as the style lays it out, with the frame assumed.
int comboTextWidth(const QComboBox *combo)
{
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.rect = combo->rect();
    option.editable = combo->isEditable();
    option.frame = true;
    return combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo).width();
}

// The widget's rectangle in the window's coordinates.
QRect placeIn(const QWidget *widget, QWidget *window)
{
    return {widget->mapTo(window, QPoint(0, 0)), widget->size()};
}

// Where a widget can be reached, in its window's coordinates: the window, or for a widget in the
// content of a scroll area, that content; the content itself may run past the viewport in the
// directions the area scrolls.
QRect reachableArea(const QWidget *widget, QWidget *window)
{
    // A widget is scroll-area content when its parent is the viewport and the viewport's parent is
    // that area; the walk goes up from the widget itself.
    for (const QWidget *up = widget; up && up != window; up = up->parentWidget()) {
        const auto *scroll = up->parentWidget() ? qobject_cast<const QScrollArea *>(up->parentWidget()->parentWidget())
                                                : nullptr;
        if (!scroll || scroll->widget() != up)
            continue;
        // When an ancestor is the content, the widget must fit within that content.
        if (up != widget)
            return placeIn(up, window);
        // The content itself is checked against the viewport, which is widened in each direction
        // the area can scroll.
        QRect area = placeIn(scroll->viewport(), window);
        // 1 << 20 is 1048576 px, far beyond any content size here.
        constexpr int kFar = 1 << 20;
        if (scroll->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
            area.adjust(-kFar, 0, kFar, 0);
        if (scroll->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
            area.adjust(0, -kFar, 0, kFar);
        return area;
    }
    // With no enclosing scroll area the limit is the window.
    return window->rect();
}

// Every shown text of the window that does not fit, one line each.
QStringList cutTexts(QWidget *window)
{
    QStringList faults;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        // Hidden or zero-width widgets show nothing and are skipped.
        if (!widget->isVisibleTo(window) || widget->width() <= 0)
            continue;
        if (!reachableArea(widget, window).contains(placeIn(widget, window)))
            faults << QStringLiteral("%1 reaches past its window").arg(describe(widget));
        // Measured with the widget's own font, so a font set on a single widget is taken into
        // account.
        const QFontMetrics metrics = widget->fontMetrics();
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            const QString text = label->text();
            // Rich text is skipped, because horizontalAdvance would count its markup as text.
            if (text.isEmpty() || Qt::mightBeRichText(text) || label->textFormat() == Qt::RichText)
                continue;
            // Width left for text: the contents width minus the margin on both sides and any
            // positive indent.
            const int width = label->contentsRect().width() - 2 * label->margin() - qMax(0, label->indent());
            if (label->wordWrap()) {
                // Asks for the height the wrapped text needs at the current width; needing 40 px
                // in a 32 px label is a fault.
                if (label->heightForWidth(label->width()) > label->height())
                    faults << QStringLiteral("%1 wraps \"%2\" below its bottom").arg(describe(label), text);
            } else if (metrics.horizontalAdvance(text) > width) {
                faults << QStringLiteral("%1 cuts \"%2\" (%3 of %4 px)")
                              .arg(describe(label), text)
                              .arg(metrics.horizontalAdvance(text))
                              .arg(width);
            }
        } else if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
            // What the operator types may scroll; a value shown to be read must not.
            if (edit->isReadOnly() && edit->echoMode() == QLineEdit::Normal
                && metrics.horizontalAdvance(edit->text()) > lineEditTextWidth(edit))
                faults << QStringLiteral("%1 cuts \"%2\" (%3 of %4 px)")
                              .arg(describe(edit), edit->text())
                              .arg(metrics.horizontalAdvance(edit->text()))
                              .arg(lineEditTextWidth(edit));
        } else if (auto *button = qobject_cast<QPushButton *>(widget)) {
            // A button narrower than its size hint cannot show its whole text.
            if (!button->text().isEmpty() && button->width() < button->sizeHint().width())
                faults << QStringLiteral("%1 squeezes \"%2\" (%3 of %4 px)")
                              .arg(describe(button), button->text())
                              .arg(button->width())
                              .arg(button->sizeHint().width());
        } else if (auto *combo = qobject_cast<QComboBox *>(widget)) {
            // Every item is checked, not only the current one, since any of them can be chosen.
            for (int i = 0; i < combo->count(); ++i) {
                if (metrics.horizontalAdvance(combo->itemText(i)) > comboTextWidth(combo))
                    faults << QStringLiteral("%1 cuts \"%2\" (%3 of %4 px)")
                                  .arg(describe(combo), combo->itemText(i))
                                  .arg(metrics.horizontalAdvance(combo->itemText(i)))
                                  .arg(comboTextWidth(combo));
            }
        }
    }
    return faults;
}

} // namespace

class TestTextsFit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void shownWhole_data();
    void shownWhole();
};

void TestTextsFit::initTestCase()
{
    // The skin and then the style are loaded, and the style must have been found through the
    // plugins path added in main; the application font is set next so that all measuring uses it.
    QVERIFY(ToolsApplication::loadSkin(QStringLiteral("CommonSkin")));
    qobject_cast<ToolsApplication *>(qApp)->loadStyle();
    QVERIFY(QStyleFactory::keys().contains(QStringLiteral("CommonStyle"), Qt::CaseInsensitive));
    QFont font(QStringLiteral("Microsoft YaHei"), 9);
    font.setStyleHint(QFont::SansSerif, QFont::PreferAntialias);
    QApplication::setFont(font);
    // Registers the device so the pages built in shownWhole can find it.
    VornDeviceInfoManager::Instance()->addDevice(camera());
}

void TestTextsFit::shownWhole_data()
{
    QTest::addColumn<QString>("view");
    QTest::addColumn<unsigned>("language");

    // Each view is tried once in each language.
    for (const char *view : {"modify page", "activation", "Wi-Fi", "ONVIF devices on a low screen", "e-mail privacy tip",
                             "security questions"}) {
        QTest::addRow("%s, English", view) << view << unsigned(LanaguageManager::English);
        QTest::addRow("%s, Chinese", view) << view << unsigned(LanaguageManager::Chinese);
    }
}

void TestTextsFit::shownWhole()
{
    QFETCH(QString, view);
    QFETCH(unsigned, language);
    // The language manager lives for the whole row, so every view is built and measured in that
    // language.
    const LanaguageManager languages(language, QCoreApplication::applicationDirPath() + QStringLiteral("/translations/"));

    std::unique_ptr<QWidget> window;
    const DeviceInfo device = summaryOf(camera());
    if (view == QLatin1String("modify page") || view == QLatin1String("activation") || view == QLatin1String("Wi-Fi")) {
        auto *page = new VornTool::DeviceModifyPage;
        window.reset(page);
        // The "modify page" row opens single-device editing; "activation" and "Wi-Fi" open
        // activation.
        page->onCurrentSelectionChange(view == QLatin1String("modify page") ? SingleModify : SingleActivate, {device});
        if (view == QLatin1String("Wi-Fi"))
            page->transferToSetSsidWidget();
        // A fixed window size, so the result does not depend on the screen.
        page->resize(410, 760);
    } else if (view == QLatin1String("ONVIF devices on a low screen")) {
        // Their details panel and maintenance buttons make the page taller than the window: it
        // scrolls, and what scrolls is still shown whole.
        auto *page = new VornTool::DeviceModifyPage;
        window.reset(page);
        QVector<DeviceInfo> devices;
        // Two devices with keys built by makeKey and the protocol text, edited together as a
        // batch.
        for (int n = 1; n <= 2; ++n) {
            DeviceInfo onvif;
            onvif.ipv4Address = QStringLiteral("192.168.1.%1").arg(100 + n);
            onvif.protocol = QStringLiteral("ONVIF");
            onvif.key = VornTool::DeviceEntry::makeKey(onvif.protocol, QStringLiteral("urn:uuid:fits-%1").arg(n));
            devices.append(onvif);
        }
        page->onCurrentSelectionChange(BatchModify, devices);
        // A height of 520 px makes the content taller than the window, so it scrolls.
        page->resize(410, 520);
    } else if (view == QLatin1String("e-mail privacy tip")) {
        window = std::make_unique<VornTool::EmailSecurityTipDialog>();
        // It opens over the reset dialog, and stays within it.
        QVERIFY(window->width() <= 540);
    } else {
        auto *setup = new VornTool::GuidAndQustionDialog(nullptr, true, true, true);
        window.reset(setup);
        auto *mode = setup->findChild<QComboBox *>(QStringLiteral("m_cmbSecurityMode"));
        // Selects the questions mode by the item's data, not by its position in the list.
        mode->setCurrentIndex(mode->findData(int(VornTool::GuidAndQustionDialog::Questions)));
    }
    window->show();
    // Measuring waits until the window is exposed, so layouts have given every widget its final
    // geometry.
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const QStringList faults = cutTexts(window.get());
    // All faults are reported together, one per line.
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

int main(int argc, char **argv)
{
    // The plugins path is built from argv[0] because applicationDirPath() needs an application
    // object, and it has to be set before the style is loaded.
    QCoreApplication::addLibraryPath(QFileInfo(QString::fromLocal8Bit(argv[0])).absolutePath()
                                     + QStringLiteral("/plugins"));
    ToolsApplication app(QStringLiteral("tst-textsfit-%1").arg(QCoreApplication::applicationPid()), argc, argv);
    TestTextsFit test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_textsfit.moc"
