#pragma once
// Drawings made of real line and shape controls on a page (wires, ropes,
// poles, dimension lines with their arrow heads, the ground), numbered in
// the order they are made: Line1, Line2 … and Shape1, Shape2 …

#include "platform/form.h"

namespace dipoles {

// Colours the dipole drawings share.
inline const QColor kDimension{0xC0, 0, 0};   // dimension lines and their figures
inline const QColor kRope{0x8B, 0x5A, 0x2B};  // ropes from the wire ends to the poles

// A one-line label on a drawing (a dimension's figure, a part's name).
rf::Label *caption(rf::Form &form, const QString &name, double l, double t, double w, const QString &text,
                   bool bold = false, const QColor &colour = Qt::black, QWidget *in = nullptr);

class Sketch {
public:
    explicit Sketch(rf::Form &f, QWidget *in = nullptr) : f_(f), in_(in) {}

    rf::Line *line(double x1, double y1, double x2, double y2, const QColor &c = Qt::black, int widthPx = 1,
                   int style = 1);
    // A dimension line between two points on one horizontal or vertical,
    // with arrow heads at both ends.
    void dimH(double x1, double x2, double y, const QColor &c);
    void dimV(double x, double y1, double y2, const QColor &c);
    // A dotted extension line that carries a dimension away from the object.
    void extension(double x1, double y1, double x2, double y2, const QColor &c);
    // An arrow head at (x, y) pointing along (dx, dy).
    void head(double x, double y, double dx, double dy, const QColor &c);
    // The ground line with its hatching below it.
    void ground(double x1, double x2, double y);
    // A wooden pole standing on the ground.
    void pole(double x, double top, double ground);
    // A strain insulator (white oval) centred at (x, y).
    rf::Shape *insulator(double x, double y);
    rf::Shape *box(double l, double t, double w, double h, const QColor &fill);

private:
    rf::Form &f_;
    QWidget *in_;
    int lines_ = 0, shapes_ = 0;
};

} // namespace dipoles
