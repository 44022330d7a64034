#pragma once
// What the air-coil pages share on screen: their input check and their line
// drawings.

#include "platform/form.h"

#include <QColor>
#include <QString>

namespace aircoil {

// The input check of these pages: when `ok` is false, the message with the
// information icon and an OK button under `title`. Returns `ok`, so that
// checks chain in their order and stop at the first failure.
bool inputOk(bool ok, const QString &text, const QString &title = QStringLiteral("ΠΡΟΣΟΧΗ "));

// Line drawings built from real Line controls, so that the page's surface
// stays the page's own (its right-button popup included) and every line can
// be found by name: Line1, Line2, ... in drawing order.
class LineDrawing {
public:
    LineDrawing(rf::Form &form, int firstNumber = 1, QWidget *in = nullptr)
        : form_(form), next_(firstNumber), in_(in)
    {
    }

    rf::Line *line(double x1, double y1, double x2, double y2, const QColor &color = Qt::black, int widthPx = 1);
    // A thin dimension line with arrowheads at the ends asked for.
    void dimension(double x1, double y1, double x2, double y2, bool headAtStart = true, bool headAtEnd = true);
    // An arrowhead at (tipX, tipY) on a line coming from (fromX, fromY).
    void arrowHead(double tipX, double tipY, double fromX, double fromY);

    int nextNumber() const { return next_; }

private:
    rf::Form &form_;
    int next_;
    QWidget *in_;
};

} // namespace aircoil
