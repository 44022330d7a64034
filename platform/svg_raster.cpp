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
#include <cstring>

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
    const QString name = ratio == 1 ? svg.fileName() + QLatin1String(".px")
                                    : svg.fileName() + QStringLiteral("@%1x.px").arg(ratio);
    return svg.dir().filePath(QLatin1String(".raster/") + name);
}

QByteArray svgStamp(const QByteArray &svgText)
{
    return QCryptographicHash::hash(svgText, QCryptographicHash::Sha1).toHex();
}

namespace {

// A drawing's pixels as runs: a word whose top bit is clear repeats the
// pixel after it that many times; one whose top bit is set is followed by
// that many pixels (the rest of the word) as they are. A line drawing is
// mostly paper of one colour, so a page-sized one shrinks to a few runs
// per row, which zlib then packs: reading one back inflates some tens of
// kilobytes and fills the runs, where a PNG of it inflated every byte of
// every pixel (a 1016 × 730 drawing: 4 million instructions against 33).
constexpr qsizetype kMinRun = 4;

QByteArray runsOf(const QImage &image)
{
    QByteArray out;
    auto word = [&out](quint32 v) { out.append(reinterpret_cast<const char *>(&v), sizeof v); };
    const auto *p = reinterpret_cast<const quint32 *>(image.constBits());
    const qsizetype n = qsizetype(image.width()) * image.height();
    auto runAt = [&](qsizetype i) {
        qsizetype j = i + 1;
        while (j < n && j - i < 0x7fffffff && p[j] == p[i])
            ++j;
        return j - i;
    };
    for (qsizetype i = 0; i < n;) {
        const qsizetype run = runAt(i);
        if (run >= kMinRun) {
            word(quint32(run));
            word(p[i]);
            i += run;
            continue;
        }
        qsizetype k = i + run;   // pixels as they are, up to the next run
        while (k < n && k - i < 0x7fffffff) {
            const qsizetype r = runAt(k);
            if (r >= kMinRun)
                break;
            k += r;
        }
        k = std::min(k, i + 0x7fffffff);
        word(quint32(k - i) | 0x80000000u);
        out.append(reinterpret_cast<const char *>(p + i), (k - i) * qsizetype(sizeof(quint32)));
        i = k;
    }
    return out;
}

// The header: the magic line, the drawing's stamp, the size in pixels.
struct Header {
    QByteArray stamp;
    QSize size;
    qint64 bytes = 0;   // its length in the file
};

Header readHeader(QFile &file)
{
    Header h;
    const QByteArray magic = file.readLine(64);
    if (magic != QByteArray(kRasterMagic) + '\n')
        return {};
    h.stamp = file.readLine(128).trimmed();
    const QList<QByteArray> size = file.readLine(64).trimmed().split(' ');
    if (size.size() != 2)
        return {};
    bool okW = false, okH = false;
    h.size = QSize(size[0].toInt(&okW), size[1].toInt(&okH));
    if (!okW || !okH || h.size.isEmpty())
        return {};
    h.bytes = file.pos();
    return h;
}

bool writeRasterFile(const QImage &image, const QString &out, const QString &stamp)
{
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QFile file(out);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QByteArray header = QByteArray(kRasterMagic) + '\n' + stamp.toLatin1() + '\n' +
                              QByteArray::number(pixels.width()) + ' ' + QByteArray::number(pixels.height()) + '\n';
    const QByteArray body = qCompress(runsOf(pixels), 9);
    return file.write(header) == header.size() && file.write(body) == body.size() && file.flush();
}

} // namespace

bool readRasterHeader(const QString &file, QByteArray *stamp, QSize *size)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const Header h = readHeader(f);
    if (h.size.isEmpty())
        return false;
    *stamp = h.stamp;
    *size = h.size;
    return true;
}

QImage readRaster(const QString &file, const QByteArray &stamp, QSize device)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const Header h = readHeader(f);
    if (h.stamp != stamp || h.size != device)
        return {};
    const QByteArray runs = qUncompress(f.readAll());
    QImage image(device, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return {};
    // Row ends need no care: the image's rows are whole words, one after
    // the other, so the runs fill them as one line.
    quint32 *out = reinterpret_cast<quint32 *>(image.bits());
    quint32 *const end = out + qsizetype(device.width()) * device.height();
    const char *in = runs.constData(), *const inEnd = in + runs.size();
    auto word = [&](quint32 *v) {
        if (inEnd - in < qsizetype(sizeof *v))
            return false;
        std::memcpy(v, in, sizeof *v);
        in += sizeof *v;
        return true;
    };
    quint32 count = 0;
    while (out < end && word(&count)) {
        const qsizetype n = count & 0x7fffffffu;
        if (n > end - out)
            return {};
        if (count & 0x80000000u) {
            if (inEnd - in < n * qsizetype(sizeof(quint32)))
                return {};
            std::memcpy(out, in, size_t(n) * sizeof(quint32));
            in += n * qsizetype(sizeof(quint32));
        } else {
            quint32 pixel = 0;
            if (!word(&pixel))
                return {};
            std::fill_n(out, n, pixel);
        }
        out += n;
    }
    if (out != end || in != inEnd)
        return {};   // cut short or too long: not a file this build wrote
    return image;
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
        const QString out = rasterPath(outSvgPath, ratio);
        if (!writeRasterFile(renderSvg(svg, size, ratio), out, stamp))
            return fail(QLatin1String("cannot write ") + out);
    }
    return true;
}

} // namespace rf
