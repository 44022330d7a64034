#pragma once
// Line drawings made of the page's own Line and Shape controls (the balun
// and network drawings of chapters 6 and 8): numbered in the order they are
// drawn, Line1, Line2 … and Shape1, Shape2 …, on the page's surface or in a
// container.

#include "platform/form.h"

class Sketch {
public:
    explicit Sketch(rf::Form &f, QWidget *in = nullptr) : f_(f), in_(in) {}

    rf::Line *line(double x1, double y1, double x2, double y2, int widthPx = 1, const QColor &c = Qt::black);
    // A rectangle, filled with `fill` when it is valid, else transparent.
    rf::Shape *box(double left, double top, double width, double height, const QColor &fill = QColor());
    // A small circle centred on (x, y): a junction (filled) or a terminal.
    rf::Shape *dot(double x, double y, double size, bool filled);
    // Arrow heads at (x, y) pointing along (dx, dy), each a unit direction.
    void head(double x, double y, double dx, double dy, const QColor &c = Qt::black);
    // Dimension lines with a head at each end.
    void dimensionH(double x1, double x2, double y, const QColor &c = Qt::black);
    void dimensionV(double x, double y1, double y2, const QColor &c = Qt::black);

    int linesDrawn() const { return lines_; }

private:
    rf::Form &f_;
    QWidget *in_;
    int lines_ = 0, shapes_ = 0;
};
