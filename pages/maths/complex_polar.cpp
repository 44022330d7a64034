/*
 * Complex-number helpers shared by the chapter-11 pages. kp and ZY compute the polar form and the
 * reciprocal without touching controls, and valueText and angleText format the results.
 * complexRow, resultLabel and buttonPair lay out the controls of one calculator. complexRow places
 * its parts left to right with a running x, and rowWidth must add up the same advances so the
 * frame fits.
 */
#include "pages/maths/complex_polar.h"

#include "platform/numbers.h"

#include <cmath>

using rf::px;

namespace complex_polar {

Polar kp(double R, double X)
{
    Polar p;
    p.mag = std::sqrt(R * R + X * X);
    // The axes are settled first so atan never divides by R=0; 0+j0 falls into the R≥0, X=0 case
    // and gets 0°.
    if (R == 0 && X > 0)
        p.ang = 90;
    else if (R == 0 && X < 0)
        p.ang = -90;
    else if (R >= 0 && X == 0)
        p.ang = 0;
    else if (R < 0 && X == 0)
        p.ang = 180;
    else {
        // A is the reference angle in degrees, then moved into its quadrant: R=−1, X=1 gives A=45
        // and 135°, and R=−1, X=−1 gives −135°.
        const double A = 180 / kPi * std::atan(std::abs(X / R));
        if (R > 0)
            p.ang = X > 0 ? A : -A;
        else
            p.ang = X > 0 ? 180 - A : A - 180;
    }
    return p;
}

Admittance ZY(double R, double X)
{
    // G=R/D and B=−X/D with D=R²+X²: R=3, X=4 gives D=25, G=0.12, B=−0.16 and magnitude 0.2.
    const double D = R * R + X * X;
    Admittance y;
    y.G = R / D;
    y.B = -X / D;
    const Polar p = kp(y.G, y.B);
    y.mag = p.mag;
    y.ang = p.ang;
    return y;
}

QString valueText(double v) { return rf::fmt(v, QStringLiteral("######0.### ")); }
QString angleText(double v) { return rf::fmt(v, QStringLiteral("######0.### μοιρες")); }

void setTip(rf::Control *c, const char *tip)
{
    if (tip)
        c->widget()->setToolTip(QString::fromUtf8(tip));
}

rf::Label *resultLabel(rf::Form &form, QWidget *in, const char *name, int left, int top, int width, const char *tooltip)
{
    rf::Label *l = form.label(QString::fromUtf8(name), px(left), px(top), px(width), px(20), QString(), in);
    l->setBorder(true);
    l->setBackColor(Qt::yellow);
    setTip(l, tooltip);
    return l;
}

// With the default widths this is 6+80+2+3·46+18+12+24+86+6 = 372 pixels; each term is one advance
// of x in complexRow.
int rowWidth(RowWidths w) { return 6 + w.name + 2 + 3 * w.value + 18 + 12 + 24 + w.angle + 6; }

Row complexRow(rf::Form &form, QWidget *in, int index, int left, int top, const QString &caption,
               const QString &rowName, const std::array<Cell, 4> &cells, RowWidths w)
{
    Row row;
    // The frame and the fixed labels carry index, which makes them members of control arrays; the
    // cells instead use their own names from Cell.
    row.frame = form.frame(QStringLiteral("Frame1"), px(left), px(top), px(rowWidth(w)), px(kRowHeight), caption, in, index);
    QWidget *f = row.frame;
    int x = 6;
    auto fixed = [&](const char *name, const QString &text, int width) {
        rf::Label *l = form.label(QString::fromUtf8(name), px(x), px(20), px(width), px(18), text, f, index);
        l->setAlignment(rf::Label::Center);
        x += width;
    };
    auto cell = [&](int i, int width) {
        const Cell &c = cells[std::size_t(i)];
        // A cell fills either box[i] or label[i] and leaves the other null, so callers must read
        // the one their Cell chose.
        if (c.input) {
            row.box[std::size_t(i)] = form.textBox(QString::fromUtf8(c.name), px(x), px(18), px(width), px(22), QString(), f);
            setTip(row.box[std::size_t(i)], c.tooltip);
        } else {
            row.label[std::size_t(i)] = resultLabel(form, f, c.name, x, 19, width, c.tooltip);
        }
        x += width;
    };
    {
        rf::Label *l = form.label(QStringLiteral("Label1"), px(x), px(20), px(w.name), px(18), rowName, f, index);
        l->setAlignment(rf::Label::RightJustify);
        x += w.name + 2;
    }
    cell(0, w.value);
    fixed("Label2", QStringLiteral("+j"), 18);
    cell(1, w.value);
    fixed("Label3", QStringLiteral("="), 12);
    cell(2, w.value);
    fixed("Label5", QStringLiteral("/__"), 24);
    cell(3, w.angle);
    return row;
}

void buttonPair(rf::Form &form, QWidget *in, const char *frameName, int left, int top, rf::CommandButton *&results,
                const char *resultsName, rf::CommandButton *&clear, const char *clearName)
{
    rf::Frame *f = form.frame(QString::fromUtf8(frameName), px(left), px(top), px(100), px(84), QString(), in);
    results = form.button(QString::fromUtf8(resultsName), px(8), px(14), px(84), px(28), QStringLiteral("Υπολογισμος"), f);
    clear = form.button(QString::fromUtf8(clearName), px(8), px(48), px(84), px(28), QStringLiteral("Καθαρισμος"), f);
    results->setBackColor(Qt::yellow);
    clear->setBackColor(QColor(255, 192, 192));
}

void clear(std::initializer_list<rf::Label *> labels)
{
    for (rf::Label *l : labels)
        l->setCaption(QString());
}

void show(const Polar &p, rf::Label *mag, rf::Label *ang)
{
    const QString m = valueText(p.mag), a = angleText(p.ang);
    mag->setCaption(m);
    ang->setCaption(a);
}

} // namespace complex_polar
