#include "platform/svg_raster.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <cmath>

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
        QImage image = renderSvg(svg, size, ratio);
        image.setText(QLatin1String(kRasterStampKey), stamp);
        const QString out = rasterPath(outSvgPath, ratio);
        if (!image.save(out, "PNG"))
            return fail(QLatin1String("cannot write ") + out);
    }
    return true;
}

} // namespace rf
