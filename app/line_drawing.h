#pragma once
// Drawings of a page built from real Line controls, so that the page's
// surface stays the page's own (its right-button popup included) and every
// line can be found by name: Line1, Line2, ... in drawing order. Coordinates
// are twips of the container (the surface, a frame or a picture box).

#include "platform/form.h"

#include <QColor>
#include <QPointF>
#include <vector>

namespace rf {

class LineDrawing {
public:
    explicit LineDrawing(Form &form, int firstNumber = 1, QWidget *in = nullptr)
        : form_(form), next_(firstNumber), in_(in)
    {
    }

    Line *line(double x1, double y1, double x2, double y2, const QColor &color = Qt::black, int widthPx = 1);
    Line *operator()(double x1, double y1, double x2, double y2, const QColor &color = Qt::black, int widthPx = 1)
    {
        return line(x1, y1, x2, y2, color, widthPx);
    }
    // Joined segments through the points.
    void polyline(const std::vector<QPointF> &points, const QColor &color = Qt::black, int widthPx = 1);
    // A thin dimension line with arrowheads at the ends asked for.
    void dimension(double x1, double y1, double x2, double y2, bool headAtStart = true, bool headAtEnd = true);
    // A straight arrow with its head at (x2, y2).
    void arrow(double x1, double y1, double x2, double y2, const QColor &color = Qt::black, int widthPx = 1);
    // An arrowhead at (tipX, tipY) on a shaft coming from (fromX, fromY).
    void arrowHead(double tipX, double tipY, double fromX, double fromY, const QColor &color = Qt::black,
                   int widthPx = 1);

    // The angle of each arrowhead stroke against the shaft, in radians
    // (25° unless a family of drawings wants its heads wider).
    void setHeadSpread(double radians) { headSpread_ = radians; }

    int nextNumber() const { return next_; }

private:
    Form &form_;
    int next_;
    QWidget *in_;
    double headSpread_ = 0.436;
};

} // namespace rf
