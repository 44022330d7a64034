#pragma once
// Drawings rendered once, at build time, for the sizes they are shown at.
//
// Qt's SVG renderer draws text glyph by glyph as outlines, and the page
// drawings carry much text: rendering one costs milliseconds, decoding a
// PNG of it a fraction of that. So the build renders every still drawing of
// `resources/pictures/` at its own size at 1× and 2× into PNG files in a
// folder `.raster` beside the drawing (`.raster/Form1300_Image1.svg.png`,
// `.raster/Form1300_Image1.svg@2x.png`: out of the way of the lookups that
// list the pictures folder for another letter case), and
// the picture cache reads those for the sizes they hold. Both sides draw
// with `renderSvg`, so the file holds the very pixels the program would
// draw itself. Each PNG carries a stamp of the drawing it was made from: a
// drawing edited since is drawn from the SVG again.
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

// The stamp of a drawing's text, and the PNG text key that carries it.
QByteArray svgStamp(const QByteArray &svgText);
inline constexpr char kRasterStampKey[] = "rfbook-drawing";

// Writes the drawing `svgPath` at its own size at every ratio of
// `kRasterRatios` as `rasterPath(outSvgPath, ratio)`. An animated drawing
// gets files whose stamp matches nothing: it is always played from the SVG.
// False, with `error` set, when the drawing cannot be read or a file written.
bool writeRasters(const QString &svgPath, const QString &outSvgPath, QString *error = nullptr);

} // namespace rf
