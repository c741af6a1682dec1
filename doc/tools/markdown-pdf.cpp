// Renders a Markdown file into a PDF at build time with Qt's own text layout and PDF writer, so
// the manuals need no TeX. Pictures named in the text are found beside the Markdown file.
//   vorn-markdown-pdf IN.md OUT.pdf --title TITLE [--font FAMILY]...
// The fonts are tried in order for every character, so a Latin font can come first and a CJK
// font after it.

#include <QColor>
#include <QCommandLineParser>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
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

// Pictures are as wide as the text at most: a screenshot of a whole window would run off the page.
// Returns the names of the pictures that cannot be read, which the PDF would silently leave out.
QStringList fitImages(QTextDocument &document, qreal textWidth)
{
    QStringList missing;
    QTextCursor cursor(&document);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            QTextImageFormat format = fragment.charFormat().toImageFormat();
            if (!format.isValid() || format.hasProperty(QTextFormat::ImageWidth))
                continue;
            const QImage image = document.resource(QTextDocument::ImageResource, QUrl(format.name())).value<QImage>();
            if (image.isNull())
                missing.append(format.name());
            if (image.isNull() || image.width() <= textWidth)
                continue;
            format.setWidth(textWidth);
            format.setHeight(textWidth * image.height() / image.width());
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(format);
        }
    }
    return missing;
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
    // Relative picture names resolve against the document's own address.
    document.setMetaInformation(QTextDocument::DocumentUrl,
                                QUrl::fromLocalFile(QFileInfo(input).absoluteFilePath()).toString());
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

    QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter);
    // print() keeps a margin of 2 cm inside the page's own; pictures are sized in pixels of 1/96 inch.
    const qreal textMillimetres = layout.paintRect(QPageLayout::Millimeter).width() - 40;
    const QStringList missing = fitImages(document, textMillimetres / 25.4 * 96);
    if (!missing.isEmpty())
        return fail(QStringLiteral("cannot read the pictures %1").arg(missing.join(QStringLiteral(", "))));

    // Written aside and moved into place, so a failed run never leaves half a PDF that a later
    // build would take as up to date.
    QSaveFile output(paths.at(1));
    if (!output.open(QIODevice::WriteOnly))
        return fail(QStringLiteral("cannot write %1: %2").arg(output.fileName(), output.errorString()));
    {
        QPdfWriter writer(&output);
        writer.setTitle(parser.value(title));
        writer.setCreator(QStringLiteral("VORN Tool"));
        writer.setPageLayout(layout);
        document.print(&writer);
    }
    if (!output.commit())
        return fail(QStringLiteral("cannot write %1: %2").arg(output.fileName(), output.errorString()));
    return 0;
}
