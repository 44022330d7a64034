#pragma once
// Drawings rendered once, at build time, for the sizes they are shown at.
//
// Qt's SVG renderer draws text glyph by glyph as outlines, and the page
// drawings carry much text: rendering one costs milliseconds, reading the
// pixels back from a file a fraction of that. So the build renders every
// still drawing of `resources/pictures/` at its own size at 1× and 2× into
// files in a folder `.raster` beside the drawing
// (`.raster/Form1300_Image1.svg.px`, `.raster/Form1300_Image1.svg@2x.px`:
// out of the way of the lookups that list the pictures folder for another
// letter case), and the picture cache reads those for the sizes they hold.
// Both sides draw with `renderSvg`, so the file holds the very pixels the
// program would draw itself, premultiplied as they are drawn. Each file
// carries a stamp of the drawing it was made from: a drawing edited since is
// drawn from the SVG again. The files are the build's own, read on the
// machine that wrote them: a header (`kRasterMagic`, the stamp, the size)
// and the pixels as runs of equal pixels, packed by zlib.
//
// Shared by the program and the build tool `render_pictures` (Qt Gui and
// Svg only).

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

class QSvgRenderer;

namespace rf {

// The drawing at `logical` pixels on a screen of `dpr` device pixels per
// pixel: logical × dpr rounded up, transparent where the drawing leaves
// paper, antialiased, the image's ratio set.
QImage renderSvg(QSvgRenderer &svg, QSize logical, qreal dpr);

// The pixel size of `logical` at `dpr`, as `renderSvg` makes it.
QSize deviceSize(QSize logical, qreal dpr);

// The ratios rendered at build time, and the file of each beside `svgPath`.
inline constexpr int kRasterRatios[] = {1, 2};
QString rasterPath(const QString &svgPath, int ratio);

// The stamp of a drawing's text, and the first line of every file.
QByteArray svgStamp(const QByteArray &svgText);
inline constexpr char kRasterMagic[] = "rfbook-drawing-pixels 1";

// The stamp and pixel size a file carries; false when it is no such file.
bool readRasterHeader(const QString &file, QByteArray *stamp, QSize *size);
// The file's pixels (premultiplied ARGB, the ratio not set), or a null image
// when it is missing, damaged, or not of `stamp` and `device` pixels.
QImage readRaster(const QString &file, const QByteArray &stamp, QSize device);

// Writes the drawing `svgPath` at its own size at every ratio of
// `kRasterRatios` as `rasterPath(outSvgPath, ratio)`. An animated drawing
// gets files whose stamp matches nothing: it is always played from the SVG.
// False, with `error` set, when the drawing cannot be read or a file written.
bool writeRasters(const QString &svgPath, const QString &outSvgPath, QString *error = nullptr);

} // namespace rf
