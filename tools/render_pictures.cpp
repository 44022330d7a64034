// Build tool: renders SVG line drawings into the raster picture files that
// pages load by file name at run time (the catalogue pictures).
//
//   render_pictures <in.svg> <out.BMP> [<in.svg> <out.jpg> ...]
//   render_pictures --screen <in.svg> <out.svg> [<in.svg> <out.svg> ...]
//
// The second form renders the page drawings for the picture cache: each at
// its own size at 1× and 2× into `<out.svg>.px` and `<out.svg>@2x.px`
// (platform/svg_raster.h).
//
// The format follows the output's extension in any letter case (.bmp, .jpg,
// .jpeg, .png); the size is the drawing's own. Missing output folders are
// created. Exits non-zero on the first file that cannot be rendered, so a
// broken drawing fails the build instead of shipping an empty picture.
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include "platform/svg_raster.h"

#include <cstdio>

namespace {

QByteArray formatFor(const QString &path)
{
    const QString ext = QFileInfo(path).suffix().toLower();
    if (ext == QLatin1String("bmp"))
        return "BMP";
    if (ext == QLatin1String("jpg") || ext == QLatin1String("jpeg"))
        return "JPG";
    if (ext == QLatin1String("png"))
        return "PNG";
    return {};
}

bool render(const QString &in, const QString &out)
{
    QSvgRenderer svg(in);
    if (!svg.isValid()) {
        std::fprintf(stderr, "render_pictures: %s is no readable SVG drawing\n", qPrintable(in));
        return false;
    }
    const QByteArray format = formatFor(out);
    if (format.isEmpty()) {
        std::fprintf(stderr, "render_pictures: no picture format for %s\n", qPrintable(out));
        return false;
    }
    const QSize size = svg.defaultSize();
    if (size.isEmpty()) {
        std::fprintf(stderr, "render_pictures: %s has no size\n", qPrintable(in));
        return false;
    }
    // BMP and JPEG carry no transparency: the drawing lies on white paper.
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        svg.render(&p);
    }
    QDir().mkpath(QFileInfo(out).absolutePath());
    if (!image.save(out, format.constData(), format == "JPG" ? 92 : -1)) {
        std::fprintf(stderr, "render_pictures: cannot write %s\n", qPrintable(out));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    // Text in the drawings needs the font database, not a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const bool screen = !args.isEmpty() && args.front() == QLatin1String("--screen");
    if (screen)
        args.removeFirst();
    if (args.isEmpty() || args.size() % 2 != 0) {
        std::fprintf(stderr, "usage: render_pictures <in.svg> <out.bmp|out.jpg> ...\n");
        return 2;
    }
    for (qsizetype i = 0; i < args.size(); i += 2) {
        if (screen) {
            QString error;
            if (!rf::writeRasters(args[i], args[i + 1], &error)) {
                std::fprintf(stderr, "render_pictures: %s\n", qPrintable(error));
                return 1;
            }
        } else if (!render(args[i], args[i + 1])) {
            return 1;
        }
    }
    return 0;
}
