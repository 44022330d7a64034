/*
 * Provides what the simple full-wave loop pages share. quadK reads K from a seven-point curve, and
 * perimeterFromK turns it into metres. The window, framed inputs and results, marks and the two
 * buttons are built on the given Form. diameterOk reports the first-check message for a conductor
 * diameter.
 */
#include "pages/loops/simple_loop_page.h"

#include "app/input_check.h"
#include "lib/curve_reader.h"

#include <array>

namespace simple_loops {

// The curve's points, x against K; it is flat beyond both ends.
constexpr std::array<curve::Point, 7> kQuadCurve{{
    {0.00027, 1005}, {0.00055, 1010}, {0.00095, 1015}, {0.0015, 1020},
    {0.00205, 1025}, {0.00305, 1028}, {0.0032, 1028.8},
}};

double quadK(double f, double d)
{
    // For example, f = 14.2 MHz and d = 15 mm give x = 0.000710. That falls between 0.00055 and
    // 0.00095, so K = 1010 + 0.4·5 = 1012.
    const double x = f * d / 299796.2;
    if (x <= kQuadCurve.front().x)
        return kQuadCurve.front().y;
    // Past the last point there is no segment, and the flat end value 1028.8 is used.
    return curve::segment(kQuadCurve, x).value_or(kQuadCurve.back().y);
}

// 0.3048 m per foot. K = 1012 at 14.2 MHz gives 0.3048·1012/14.2 = 21.72 m.
double perimeterFromK(double k, double f) { return 0.3048 * k / f; }

void loopWindow(rf::Page &page, rf::Form &f, const QString &caption, double w, double h, const QString &picture,
                const QString &separatorName, const QString &fileCaption)
{
    f.setCaption(caption);
    f.setClientSize(rf::px(w), rf::px(h));
    f.setBackColor(rf::bgr(0xFFFFFF));
    if (!picture.isEmpty())
        f.setPicture(picture);
    page.addFileMenu(fileCaption, QStringLiteral("mnuFileItem"), separatorName);
}

rf::TextBox *framedInput(rf::Form &f, const QString &frameName, const QString &caption, const QString &boxName,
                         double l, double t, double w)
{
    rf::Frame *frame = f.frame(frameName, rf::px(l), rf::px(t), rf::px(w), rf::px(46), caption);
    // The box is inset 8 pixels on each side of the 46-pixel frame, under its caption.
    return f.textBox(boxName, rf::px(8), rf::px(18), rf::px(w - 16), rf::px(21), QString(), frame);
}

rf::Label *framedResult(rf::Form &f, const QString &frameName, const QString &caption, const QString &labelName,
                        double l, double t, double w)
{
    rf::Frame *frame = f.frame(frameName, rf::px(l), rf::px(t), rf::px(w), rf::px(46), caption);
    rf::Label *r = f.label(labelName, rf::px(8), rf::px(19), rf::px(w - 16), rf::px(21), QString(), frame);
    r->setBorder(true);
    r->setFontBold(true);
    r->setAlignment(rf::Label::Center);
    r->setBackColor(rf::bgr(0xFFFFFF));
    return r;
}

rf::Label *mark(rf::Form &f, const QString &name, double l, double t, double w, const QString &text,
                const QColor &colour, bool bold, double h)
{
    rf::Label *m = f.label(name, rf::px(l), rf::px(t), rf::px(w), rf::px(h), text);
    m->setTransparent(true);
    m->setForeColor(colour);
    if (bold) {
        m->setFontBold(true);
        m->setAlignment(rf::Label::Center);
    }
    // Only marks taller than one 17-pixel line wrap their text.
    if (h > 17)
        m->setWordWrap(true);
    return m;
}

Buttons resultButtons(rf::Form &f, double l, double t, double w)
{
    Buttons b{};
    b.Command1 = f.button(QStringLiteral("Command1"), rf::px(l), rf::px(t), rf::px(w), rf::px(33),
                          QStringLiteral("ΥΠΟΛΟΓΙΣΜΟΣ"));
    // The second button sits 41 pixels lower: the 33-pixel button plus an 8-pixel gap.
    b.Command2 = f.button(QStringLiteral("Command2"), rf::px(l), rf::px(t + 41), rf::px(w), rf::px(33),
                          QStringLiteral("ΚΑΘΑΡΙΣΜΟΣ"));
    return b;
}

bool diameterOk(double d)
{
    return rf::inputOk(d > 0, QStringLiteral(" Δωστε διαμετρο aγωγων  d > 0 "));
}

} // namespace simple_loops
