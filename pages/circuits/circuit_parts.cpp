/*
 * Builds the pieces the circuit pages share: the positive-frequency check and two helpers that
 * create an input frame and a result label on a form.
 */
#include "pages/circuits/circuit_parts.h"

#include "app/input_check.h"

namespace circuits {

bool frequencyOk(double f) { return rf::inputOk(f > 0, QStringLiteral(" Δωστε συχνοτητα f > 0 ")); }

FramedBox framedBox(rf::Form &fm, const QString &frameName, const QString &caption, const QString &boxName,
                    double l, double t, double w, double h)
{
    rf::Frame *frame = fm.frame(frameName, l, t, w, h, caption);
    // Inset 120 at each side and 420 above the frame's bottom; with the default height 600 the box
    // top is at 180.
    rf::TextBox *box = fm.textBox(boxName, 120, h - 420, w - 240, 315, QString(), frame);
    return {frame, box};
}

rf::Label *resultLabel(rf::Form &fm, const QString &name, double l, double t, double w, double h, QWidget *in)
{
    rf::Label *v = fm.label(name, l, t, w, h, QString(), in);
    v->setBorder(true);
    v->setBackColor(Qt::white);
    v->setFontBold(true);
    return v;
}

} // namespace circuits
