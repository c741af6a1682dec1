// Build-time helper: renders one SVG to a PNG at the size the SVG declares, times an optional
// scale (2 for the @2x pictures of high-density screens), or at a width in pixels ("48px", the
// sizes of a desktop icon theme) with the height in proportion.
#include <QDir>
#include <QFileInfo>
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString sizeArgument = args.size() == 4 ? args.at(3) : QStringLiteral("1");
    const bool inPixels = sizeArgument.endsWith(QLatin1String("px"));
    bool sizeOk = true;
    const int size = (inPixels ? sizeArgument.chopped(2) : sizeArgument).toInt(&sizeOk);
    if ((args.size() != 3 && args.size() != 4) || !sizeOk || size < 1 || size > (inPixels ? 4096 : 4)) {
        std::fprintf(stderr, "usage: vorn-svgrender IN.svg OUT.png [SCALE | WIDTHpx]\n");
        return 2;
    }
    QSvgRenderer renderer(args.at(1));
    if (!renderer.isValid() || renderer.defaultSize().isEmpty()) {
        std::fprintf(stderr, "vorn-svgrender: cannot read %s\n", qPrintable(args.at(1)));
        return 1;
    }
    const QSize declared = renderer.defaultSize();
    const QSize target = inPixels ? QSize(size, qMax(1, size * declared.height() / declared.width())) : declared * size;
    QImage image(target, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
    }
    QDir().mkpath(QFileInfo(args.at(2)).absolutePath());
    if (!image.save(args.at(2), "PNG")) {
        std::fprintf(stderr, "vorn-svgrender: cannot write %s\n", qPrintable(args.at(2)));
        return 1;
    }
    return 0;
}
