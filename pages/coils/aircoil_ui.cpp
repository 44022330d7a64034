/*
 * Shared input check and line drawing for the air-coil pages: inputOk shows an information box
 * only when its flag is false and hands the flag back, and LineDrawing turns each stroke into a
 * numbered Line control on the form.
 */
#include "pages/coils/aircoil_ui.h"

#include "platform/messages.h"

#include <cmath>

namespace aircoil {

bool inputOk(bool ok, const QString &text, const QString &title)
{
    if (!ok)
        rf::msgBox(text, rf::Information | rf::OKOnly, title);
    return ok;
}

rf::Line *LineDrawing::line(double x1, double y1, double x2, double y2, const QColor &color, int widthPx)
{
    // Each call takes the next number, so a dimension's shaft is named before its arrow strokes.
    rf::Line *l = form_.line(QStringLiteral("Line%1").arg(next_++), x1, y1, x2, y2, color, in_);
    l->setBorderWidth(widthPx);
    return l;
}

void LineDrawing::dimension(double x1, double y1, double x2, double y2, bool headAtStart, bool headAtEnd)
{
    line(x1, y1, x2, y2);
    if (headAtStart)
        arrowHead(x1, y1, x2, y2);
    if (headAtEnd)
        arrowHead(x2, y2, x1, y1);
}

void LineDrawing::arrowHead(double tipX, double tipY, double fromX, double fromY)
{
    // Two strokes 8 pixels long, 25° either side of the shaft.
    constexpr double kLength = 120, kSpread = 0.436;
    // Angle from the tip back along the shaft, so both strokes open away from the tip.
    const double back = std::atan2(fromY - tipY, fromX - tipX);
    for (double side : {-kSpread, kSpread})
        line(tipX, tipY, tipX + kLength * std::cos(back + side), tipY + kLength * std::sin(back + side));
}

} // namespace aircoil
