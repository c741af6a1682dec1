/*
 * Tests the verification-code dialog, with the brand it shows decided by a Setup.xml that each
 * test writes into a temporary directory and loads into the configuration manager singleton before
 * it builds the dialog. The data-driven tests cover the tip and notice texts and their format, the
 * links built from the configured addresses, which addresses are not turned into links, and the
 * checks run when the confirm button is pressed. The last two tests cover what the code fields
 * accept while typing and how pressing a field clears its error mark. Each test builds its own
 * dialog, so only the loaded configuration carries over, and cleanup resets that.
 */
#include "ConfigureManager.h"
#include "DialogRecorder.h"
#include "MultiStateLineEdit.h"
#include "TuvConnectWidget.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTest>
#include <QUrl>

using VornTool::TuvConnectWidget;

// The verification-code dialog: its texts by brand, its links, and what it accepts.
class TestTuvConnectWidget : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void texts_data();
    void texts();
    void links();
    void unsafeAddressesAreNotLinked_data();
    void unsafeAddressesAreNotLinked();
    void confirm_data();
    void confirm();
    void typingIsLimited();
    void pressClearsTheMark();

private:
    void configure(const QString &versionType, const QString &type, const QString &translator,
                   const QString &terms = QString(), const QString &privacy = QString());
    template <typename T>
    static T *child(const QObject *parent, const char *name)
    {
        return parent->findChild<T *>(QLatin1String(name));
    }

    // One directory serves every test, and each configure call overwrites the same Setup.xml in
    // it.
    QTemporaryDir m_dir;
};

void TestTuvConnectWidget::cleanup()
{
    // Each test loads its own file, and after every test the manager is loaded with an empty path
    // rather than left on the last temporary file.
    apt::ConfigureManager::Instance()->load(QString());
}

void TestTuvConnectWidget::configure(const QString &versionType, const QString &type, const QString &translator,
                                     const QString &terms, const QString &privacy)
{
    // A null value leaves the element out, while an empty string gives an element with an empty
    // Value. Values are HTML-escaped, so an address that holds markup stays text inside the XML.
    // For example, entry("Type", "-1") gives <Type><Value>-1</Value></Type>.
    auto entry = [](const char *key, const QString &value) {
        return value.isNull() ? QString()
                              : QStringLiteral("<%1><Value>%2</Value></%1>").arg(QLatin1String(key), value.toHtmlEscaped());
    };
    const QString path = m_dir.filePath(QStringLiteral("Setup.xml"));
    QFile file(path);
    // Truncate keeps a shorter new file from keeping the tail of the file the last test wrote.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QStringLiteral("<Setup>%1%2%3%4%5</Setup>")
                   .arg(entry("VersionType", versionType), entry("Type", type), entry("Translator", translator),
                        entry("TermsOfServiceUrl", terms), entry("PrivacyPolicyUrl", privacy))
                   .toUtf8());
    file.close();
    QVERIFY(apt::ConfigureManager::Instance()->load(path));
}

void TestTuvConnectWidget::texts_data()
{
    QTest::addColumn<QString>("versionType");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("translator");
    QTest::addColumn<QString>("tip");
    QTest::addColumn<QString>("notice");
    QTest::addColumn<bool>("noticeShown");
    QTest::addColumn<bool>("richText");

    // The strings are compared exactly, so the comma with no space before it is part of the
    // expected tip.
    const QString rule = QStringLiteral(",you need to create a verification code or edit the default verification code.");
    // The rich and plain notices differ only in the space before "and", which the rich wording
    // lacks after its rendered quote.
    const QString rich = QStringLiteral(" service will require internet access.Please read the \"Terms of Service\"and "
                                        "\"Privacy Policy\" before enabling the service.");
    const QString plain = QStringLiteral(" service will require internet access.Please read the \"Terms of Service\" and "
                                         "\"Privacy Policy\" before enabling the service.");

    // A non-zero version type picks one brand whatever the type says, since the rows for "1"/"-1"
    // and "2"/"0" expect the same texts. Only version type 0 lets the type choose the brand.
    // Translator "1" switches the notice to plain text, and for one brand it also hides the
    // notice.
    QTest::newRow("Orvane") << "1" << "-1" << "0" << "To enable Orvane service" + rule << "The Orvane" + rich << true
                            << true;
    QTest::newRow("Orvane, any non-zero version") << "2" << "0" << "0" << "To enable Orvane service" + rule
                                                  << "The Orvane" + rich << true << true;
    QTest::newRow("Quellnet") << "0" << "1" << "0" << "To enable Quellnet service" + rule << "The Quellnet" + rich
                              << true << true;
    QTest::newRow("Tuv-connect") << "0" << "0" << "0" << "To enable Tuv-connect service" + rule
                                 << "The Tuv-connect" + rich << true << true;
    QTest::newRow("Orvane, plain notice") << "1" << "-1" << "1" << "To enable Orvane service" + rule
                                          << "The Orvane" + plain << true << false;
    QTest::newRow("Quellnet, plain notice hidden") << "0" << "1" << "1" << "To enable Quellnet service" + rule
                                                   << "The Quellnet" + plain << false << false;
}

void TestTuvConnectWidget::texts()
{
    QFETCH(QString, versionType);
    QFETCH(QString, type);
    QFETCH(QString, translator);
    QFETCH(QString, tip);
    QFETCH(QString, notice);
    QFETCH(bool, noticeShown);
    QFETCH(bool, richText);

    configure(versionType, type, translator);
    TuvConnectWidget dialog;
    dialog.show();
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Tips"));
    QCOMPARE(dialog.size(), QSize(560, 320));
    QCOMPARE(child<QLabel>(&dialog, "m_labelTiPCode")->text(), tip);
    auto *warn = child<QLabel>(&dialog, "m_lableTipWarn");
    QCOMPARE(warn->isVisible(), noticeShown);
    QCOMPARE(warn->textFormat(), richText ? Qt::RichText : Qt::PlainText);
    QTextDocument document;
    // Rich text is rendered through QTextDocument so that the comparison ignores markup. Plain
    // text is compared as it stands.
    document.setHtml(warn->text());
    QCOMPARE(richText ? document.toPlainText() : warn->text(), notice);
}

void TestTuvConnectWidget::links()
{
    // The terms address holds an ampersand and the privacy address has spaces around it. The
    // expected hrefs show the ampersand escaped as &amp; and the spaces trimmed.
    configure("0", "0", "0", QStringLiteral("https://tuv.example/terms?a=1&b=2"),
              QStringLiteral(" http://tuv.example/privacy "));
    TuvConnectWidget dialog;
    auto *warn = child<QLabel>(&dialog, "m_lableTipWarn");
    QVERIFY(warn->text().contains(QStringLiteral("href=\"https://tuv.example/terms?a=1&amp;b=2\"")));
    QVERIFY(warn->text().contains(QStringLiteral("href=\"http://tuv.example/privacy\"")));
    QVERIFY(warn->text().contains(QStringLiteral("style=\"color: blue;\"")));

    QList<QUrl> opened;
    // The handler records each URL instead of opening it. It is reset before the comparison, so a
    // failing comparison cannot leave behind a handler that captures the local list.
    aptui::Interaction::setUrlHandler([&opened](const QUrl &url) {
        opened.append(url);
        return true;
    });
    // Emitting the signal directly stands in for the operator clicking a link in the label.
    emit warn->linkActivated(QStringLiteral("https://tuv.example/terms?a=1&b=2"));
    emit warn->linkActivated(QStringLiteral("http://tuv.example/privacy"));
    aptui::Interaction::resetHandlers();
    QCOMPARE(opened, (QList<QUrl>{QUrl(QStringLiteral("https://tuv.example/terms?a=1&b=2")),
                                  QUrl(QStringLiteral("http://tuv.example/privacy"))}));
}

void TestTuvConnectWidget::unsafeAddressesAreNotLinked_data()
{
    QTest::addColumn<QString>("address");

    // The rows are an unset value, an empty value, a script scheme, a local file, an address with
    // no host, and an address that tries to close the attribute and inject a tag.
    QTest::newRow("not set") << QString();
    QTest::newRow("empty") << QString("");
    QTest::newRow("script") << QStringLiteral("javascript:alert(1)");
    QTest::newRow("local file") << QStringLiteral("file:///etc/passwd");
    QTest::newRow("no host") << QStringLiteral("https:///terms");
    QTest::newRow("markup") << QStringLiteral("https://x.example/\"><b>bold</b>");
}

void TestTuvConnectWidget::unsafeAddressesAreNotLinked()
{
    QFETCH(QString, address);

    configure("1", "-1", "0", address, address);
    TuvConnectWidget dialog;
    auto *warn = child<QLabel>(&dialog, "m_lableTipWarn");
    // No anchor and no injected bold tag may appear, but the notice itself must still be there
    // with its quotes escaped.
    QVERIFY2(!warn->text().contains(QStringLiteral("<a ")), qPrintable(warn->text()));
    QVERIFY(!warn->text().contains(QStringLiteral("<b>")));
    QVERIFY(warn->text().contains(QStringLiteral(" &quot;Terms of Service&quot;")));

    int opened = 0;
    aptui::Interaction::setUrlHandler([&opened](const QUrl &) {
        ++opened;
        return true;
    });
    // Even when the raw address arrives as an activated link, the handler must not be called.
    emit warn->linkActivated(address);
    aptui::Interaction::resetHandlers();
    QCOMPARE(opened, 0);
}

void TestTuvConnectWidget::confirm_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("confirmation");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("marked");

    // The marked column names the one field expected in the ERROR state, and an empty value means
    // neither field. The case row shows that the two codes are compared case-sensitively. The
    // lengths show five characters rejected and six and twelve accepted.
    QTest::newRow("code empty") << QString() << QStringLiteral("abc123") << "Please input the verification code."
                                << "m_lineEditVerCode";
    QTest::newRow("confirmation empty") << QStringLiteral("abc123") << QString()
                                        << "Please input the confirm verification code." << "m_lineEditConfirmVerCode";
    QTest::newRow("differ in case") << QStringLiteral("abc123") << QStringLiteral("ABC123")
                                    << "The password you typed do not match." << QString();
    QTest::newRow("five letters") << QStringLiteral("abcde") << QStringLiteral("abcde") << "Invalid verification code."
                                  << QString();
    QTest::newRow("six") << QStringLiteral("abc123") << QStringLiteral("abc123") << QString() << QString();
    QTest::newRow("twelve") << QStringLiteral("abcdefABCDEF") << QStringLiteral("abcdefABCDEF") << QString()
                            << QString();
}

void TestTuvConnectWidget::confirm()
{
    QFETCH(QString, code);
    QFETCH(QString, confirmation);
    QFETCH(QString, message);
    QFETCH(QString, marked);

    configure("1", "-1", "0");
    DialogRecorder recorder;
    TuvConnectWidget dialog;
    dialog.show();
    auto *codeField = child<aptui::MultiStateLineEdit>(&dialog, "m_lineEditVerCode");
    auto *confirmField = child<aptui::MultiStateLineEdit>(&dialog, "m_lineEditConfirmVerCode");
    QTest::keyClicks(codeField, code);
    QTest::keyClicks(confirmField, confirmation);
    QTest::mouseClick(dialog.confirmButton(), Qt::LeftButton);

    // An empty message means the input must pass: no message, the dialog accepted, and verifyCode
    // returning what was typed.
    if (message.isEmpty()) {
        QVERIFY(recorder.messages.isEmpty());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.verifyCode(), code);
        return;
    }
    // A failed check shows exactly one error-kind message, keeps the dialog open and leaves
    // verifyCode empty.
    QCOMPARE(recorder.messageTexts(), QStringList{message});
    QCOMPARE(recorder.messages.first().kind, int(VornTool::WarningDialog::Error));
    QVERIFY(dialog.isVisible());
    QVERIFY(dialog.verifyCode().isEmpty());
    for (aptui::MultiStateLineEdit *field : {codeField, confirmField}) {
        const bool shouldBeMarked = field->objectName() == marked;
        QCOMPARE(field->lineEditState() == aptui::MultiStateLineEdit::ERROR, shouldBeMarked);
    }
}

void TestTuvConnectWidget::typingIsLimited()
{
    configure("1", "-1", "0");
    TuvConnectWidget dialog;
    dialog.show();
    for (const char *name : {"m_lineEditVerCode", "m_lineEditConfirmVerCode"}) {
        auto *field = child<aptui::MultiStateLineEdit>(&dialog, name);
        QCOMPARE(field->echoMode(), QLineEdit::Password);
        // Separators and punctuation are dropped and input stops at twelve characters. "ab-c
        // 1_2!3defghijklm" loses '-', ' ', '_' and '!', and of the remaining "abc123defghijklm"
        // only "abc123defghi" is kept.
        QTest::keyClicks(field, QStringLiteral("ab-c 1_2!3defghijklm"));
        QCOMPARE(field->text(), QStringLiteral("abc123defghi"));
    }
}

void TestTuvConnectWidget::pressClearsTheMark()
{
    configure("1", "-1", "0");
    DialogRecorder recorder;
    TuvConnectWidget dialog;
    dialog.show();
    // Confirming with both fields empty puts the code field into ERROR.
    QTest::mouseClick(dialog.confirmButton(), Qt::LeftButton);
    auto *field = child<aptui::MultiStateLineEdit>(&dialog, "m_lineEditVerCode");
    auto *hint = child<QLabel>(&dialog, "m_labelHintVerCode");
    // The hint is given text by hand so that the test can see the press clear it.
    hint->setText(QStringLiteral("!"));
    QCOMPARE(field->lineEditState(), aptui::MultiStateLineEdit::ERROR);
    // A mouse press alone, with no typing, returns the field to NORMAL and empties both the hint's
    // text and its pixmap.
    QTest::mousePress(field, Qt::LeftButton);
    QCOMPARE(field->lineEditState(), aptui::MultiStateLineEdit::NORMAL);
    QVERIFY(hint->text().isEmpty());
    QVERIFY(hint->pixmap().isNull());
}

QTEST_MAIN(TestTuvConnectWidget)
#include "tst_tuvconnectwidget.moc"
