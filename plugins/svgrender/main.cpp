// Build-time helper: renders one SVG to a PNG at the size the SVG declares, times an optional
// scale (2 for the @2x pictures of high-density screens).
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
    bool scaleOk = true;
    const int scale = args.size() == 4 ? args.at(3).toInt(&scaleOk) : 1;
    if ((args.size() != 3 && args.size() != 4) || !scaleOk || scale < 1 || scale > 4) {
        std::fprintf(stderr, "usage: vorn-svgrender IN.svg OUT.png [SCALE]\n");
        return 2;
    }
    QSvgRenderer renderer(args.at(1));
    if (!renderer.isValid() || renderer.defaultSize().isEmpty()) {
        std::fprintf(stderr, "vorn-svgrender: cannot read %s\n", qPrintable(args.at(1)));
        return 1;
    }
    QImage image(renderer.defaultSize() * scale, QImage::Format_ARGB32_Premultiplied);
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
