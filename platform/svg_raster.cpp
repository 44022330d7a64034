#include "platform/svg_raster.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <cmath>
#include <cstdio>
#ifdef RF_HAVE_LIBPNG
#include <png.h>
#endif

namespace rf {

QSize deviceSize(QSize logical, qreal dpr)
{
    if (dpr <= 0)
        dpr = 1;
    return {std::max(1, int(std::ceil(logical.width() * dpr - 1e-6))),
            std::max(1, int(std::ceil(logical.height() * dpr - 1e-6)))};
}

QImage renderSvg(QSvgRenderer &svg, QSize logical, qreal dpr)
{
    if (dpr <= 0)
        dpr = 1;
    QImage image(deviceSize(logical, dpr), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    image.setDevicePixelRatio(dpr);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    svg.render(&p, QRectF(QPointF(0, 0), QSizeF(logical)));
    return image;
}

QString rasterPath(const QString &svgPath, int ratio)
{
    const QFileInfo svg(svgPath);
    const QString name = ratio == 1 ? svg.fileName() + QLatin1String(".png")
                                    : svg.fileName() + QStringLiteral("@%1x.png").arg(ratio);
    return svg.dir().filePath(QLatin1String(".raster/") + name);
}

QByteArray svgStamp(const QByteArray &svgText)
{
    return QCryptographicHash::hash(svgText, QCryptographicHash::Sha1).toHex();
}

namespace {

// Line drawings on empty paper compress best left unfiltered, and an
// unfiltered PNG decodes in some 60 % of the time of one written with the
// adaptive filters Qt's writer uses (no Paeth prediction to undo per byte).
// Written with libpng where the build has it, by Qt otherwise.
bool writePng(const QImage &image, const QString &out, const QString &stamp)
{
#ifdef RF_HAVE_LIBPNG
    // The same conversion Qt's writer makes: premultiplied to straight RGBA.
    const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
    std::FILE *file = std::fopen(QFile::encodeName(out).constData(), "wb");
    if (!file)
        return false;
    QByteArray key(kRasterStampKey), value = stamp.toLatin1();
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    bool ok = png && info;
    if (ok && setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, file);
        png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
        png_set_compression_level(png, 9);
        png_set_IHDR(png, info, png_uint_32(rgba.width()), png_uint_32(rgba.height()), 8, PNG_COLOR_TYPE_RGBA,
                     PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_text text{};
        text.compression = PNG_TEXT_COMPRESSION_NONE;
        text.key = key.data();
        text.text = value.data();
        text.text_length = size_t(value.size());
        png_set_text(png, info, &text, 1);
        png_write_info(png, info);
        for (int y = 0; y < rgba.height(); ++y)
            png_write_row(png, rgba.constScanLine(y));
        png_write_end(png, info);
    } else {
        ok = false;
    }
    png_destroy_write_struct(&png, &info);
    return std::fclose(file) == 0 && ok;
#else
    QImage copy = image;
    copy.setText(QLatin1String(kRasterStampKey), stamp);
    return copy.save(out, "PNG");
#endif
}

} // namespace

bool writeRasters(const QString &svgPath, const QString &outSvgPath, QString *error)
{
    auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    QFile in(svgPath);
    if (!in.open(QIODevice::ReadOnly))
        return fail(svgPath + QLatin1String(" cannot be read"));
    const QByteArray text = in.readAll();
    QSvgRenderer svg(svgPath);
    if (!svg.isValid())
        return fail(svgPath + QLatin1String(" is no readable SVG drawing"));
    const QSize size = svg.defaultSize();
    if (size.isEmpty())
        return fail(svgPath + QLatin1String(" has no size"));
    const QString stamp = svg.animated() ? QStringLiteral("animated") : QString::fromLatin1(svgStamp(text));
    QDir().mkpath(QFileInfo(rasterPath(outSvgPath, 1)).absolutePath());
    for (int ratio : kRasterRatios) {
        const QString out = rasterPath(outSvgPath, ratio);
        if (!writePng(renderSvg(svg, size, ratio), out, stamp))
            return fail(QLatin1String("cannot write ") + out);
    }
    return true;
}

} // namespace rf
