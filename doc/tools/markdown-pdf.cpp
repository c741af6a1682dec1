// Renders a Markdown file into a PDF at build time with Qt's own text layout and PDF writer, so
// the manuals need no TeX. Pictures named in the text are found beside the Markdown file.
//   vorn-markdown-pdf IN.md OUT.pdf --title TITLE [--font FAMILY]...
// The fonts are tried in order for every character, so a Latin font can come first and a CJK
// font after it.

#include <QCommandLineParser>
#include <QFile>
#include <QFileInfo>
#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextStream>
#include <QTextTable>
#include <QUrl>

#include <cstdio>

namespace {

int fail(const QString &message)
{
    QTextStream(stderr) << "vorn-markdown-pdf: " << message << '\n';
    return 1;
}

// Markdown's tables come without room in their cells; give them some and a light grid.
void spaceTables(QTextFrame *frame)
{
    const QList<QTextFrame *> children = frame->childFrames();
    for (QTextFrame *child : children) {
        if (auto *table = qobject_cast<QTextTable *>(child)) {
            QTextTableFormat format = table->format();
            format.setCellPadding(3);
            format.setCellSpacing(0);
            format.setBorder(0.5);
            format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
            format.setBorderBrush(Qt::gray);
            format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
            table->setFormat(format);
        }
        spaceTables(child);
    }
}

// Room above headings, and code that wraps at the page's edge instead of running off it.
void spaceBlocks(QTextDocument &document)
{
    QTextCursor cursor(&document);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QTextBlockFormat format = block.blockFormat();
        if (format.headingLevel() > 0) {
            format.setTopMargin(format.headingLevel() == 1 ? 18 : 12);
            format.setBottomMargin(4);
        } else if (format.nonBreakableLines()) {
            format.setNonBreakableLines(false);
            format.setBackground(QColor(0xf2, 0xf2, 0xf2));
        } else {
            continue;
        }
        cursor.setPosition(block.position());
        cursor.setBlockFormat(format);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    // A build machine has no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("input"), QStringLiteral("Markdown source"));
    parser.addPositionalArgument(QStringLiteral("output"), QStringLiteral("PDF file to write"));
    const QCommandLineOption title(QStringLiteral("title"), QStringLiteral("Document title."), QStringLiteral("text"));
    const QCommandLineOption font(QStringLiteral("font"), QStringLiteral("Font family, in order of preference."),
                                  QStringLiteral("family"));
    parser.addOptions({title, font});
    parser.addHelpOption();
    parser.process(app);
    const QStringList paths = parser.positionalArguments();
    if (paths.size() != 2)
        return fail(QStringLiteral("give one Markdown file and one PDF file"));

    QFile input(paths.at(0));
    if (!input.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot read %1: %2").arg(input.fileName(), input.errorString()));
    const QString markdown = QString::fromUtf8(input.readAll());

    QTextDocument document;
    document.setBaseUrl(QUrl::fromLocalFile(QFileInfo(input).absolutePath() + QLatin1Char('/')));
    QFont bodyFont;
    if (parser.isSet(font))
        bodyFont.setFamilies(parser.values(font));
    bodyFont.setPointSizeF(10.5);
    document.setDefaultFont(bodyFont);
    document.setMarkdown(markdown, QTextDocument::MarkdownDialectGitHub);
    spaceTables(document.rootFrame());
    spaceBlocks(document);
    if (document.isEmpty())
        return fail(QStringLiteral("%1 holds no text").arg(input.fileName()));

    // Written aside and moved into place, so a failed run never leaves half a PDF that a later
    // build would take as up to date.
    QSaveFile output(paths.at(1));
    if (!output.open(QIODevice::WriteOnly))
        return fail(QStringLiteral("cannot write %1: %2").arg(output.fileName(), output.errorString()));
    {
        QPdfWriter writer(&output);
        writer.setTitle(parser.value(title));
        writer.setCreator(QStringLiteral("VORN Tool"));
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(18, 18, 18, 18),
                                         QPageLayout::Millimeter));
        document.print(&writer);
    }
    if (!output.commit())
        return fail(QStringLiteral("cannot write %1: %2").arg(output.fileName(), output.errorString()));
    return 0;
}
