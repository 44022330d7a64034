#pragma once
// What the NVIS page and the small antennas of chapter 1.3 (Hula-Hoop and
// its photograph, extended X-Q, short folded monopole) share: the window
// with its file menu, the frequency check, the marks and framed results on
// their drawings, and reading a digitised curve. Geometry in pixels.

#include "app/page.h"
#include "lib/curve_reader.h"

#include <QString>
#include <span>
#include <utility>

namespace small_antennas {

// Caption, client size, white background and the file menu `fileCaption`
// (print, the separator `separatorName`, exit) with the page's captions.
void pageWindow(rf::Page &page, rf::Form &f, const QString &caption, double widthPx, double heightPx,
                const QString &fileCaption = QStringLiteral("Αρχειο"),
                const QString &separatorName = QStringLiteral("mnuTipotaItem"));

// The frequency typed in `box`, kept in f even when it is refused; f ≤ 0
// shows `message` and gives false.
bool frequencyOk(rf::TextBox *box, double &f, const QString &message);

// A mark or caption on a drawing: no background of its own, dark blue.
rf::Label *mark(rf::Form &f, const QString &name, double x, double y, double w, const QString &text,
                QWidget *in = nullptr, int index = -1);

// A result in a small frame that carries its caption: bold, dark red, its
// own name until the page writes it.
using FramedResult = std::pair<rf::Frame *, rf::Label *>;
FramedResult framedResult(rf::Form &f, const char *frameName, const char *caption, const char *labelName, double x,
                          double y, double w, QWidget *in = nullptr);

// A digitised curve kept as two columns, read by the common curve reader:
// at its last point its value, and 0 outside the curve.
inline double readCurve(std::span<const double> x, std::span<const double> y, double at)
{
    return curve::read(x, y, at);
}

} // namespace small_antennas
