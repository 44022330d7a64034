#pragma once
// What the plane and corner reflector page (Form172), the trough page
// (Form173) and its 4:1 balun (Form173a) share: yellow result labels alone or
// in a titled frame, framed input boxes, the fixed texts of their drawings,
// the dimension with its two extension lines, and the tuning note the two
// reflector pages point at their feed distance.

#include "app/line_drawing.h"
#include "platform/form.h"

namespace reflector_parts {

inline const QColor kYellow(0xFF, 0xFF, 0x00);
inline const QColor kDrawingInk(0x40, 0x40, 0x40);
inline const QColor kDipoleInk(0xC0, 0x00, 0x00);

inline const char *const kTuningNote =
    "Μεταβαλοντας την αποσταση αυτη ρυθμιζουμε τα στασιμα και το κερδος της κεραιας";

// The window: `caption`, a white client area `w` × `h` pixels.
void pageWindow(rf::Form &form, const QString &caption, double w, double h);

// A result: yellow, bordered, bold, at (l, t) pixels in `in`.
rf::Label *result(rf::Form &form, const QString &name, double l, double t, double w, QWidget *in = nullptr);

// A result alone in a frame captioned `caption` at (l, t) pixels, `w` wide.
rf::Label *framedResult(rf::Form &form, rf::Frame *&frame, const QString &frameName, const QString &caption,
                        const QString &labelName, double l, double t, double w, QWidget *in = nullptr);

// An input box alone in a frame captioned `caption`; the box is `boxW` wide.
rf::TextBox *framedInput(rf::Form &form, rf::Frame *&frame, const QString &frameName, const QString &caption,
                         const QString &boxName, double l, double t, double w, double boxW, QWidget *in = nullptr);

// A fixed text of a drawing, transparent, `lines` text lines high (wrapped
// beyond one).
rf::Label *drawnText(rf::Form &form, const QString &name, double l, double t, double w, const QString &text,
                     int lines = 1, QWidget *in = nullptr);

// A dimension from (x1, y1) to (x2, y2) pixels with extension lines from the
// measured points (ex1, ey1) and (ex2, ey2) to its ends.
void dimension(rf::LineDrawing &draw, double ex1, double ey1, double x1, double y1, double ex2, double ey2,
               double x2, double y2);

// A small filled circle of diameter `size` centred at (cx, cy) pixels: a rod
// seen end-on, a dipole in section; `index` for a control array.
rf::Shape *dot(rf::Form &form, const QString &name, double cx, double cy, double size, const QColor &fill,
               QWidget *in = nullptr, int index = -1);

} // namespace reflector_parts
