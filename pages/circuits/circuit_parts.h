#pragma once
// What the electrical-circuit calculators (Form710, Form601, Form44a) share:
// the 2π constant of the resonance and tuner pages, the frequency check with
// its message, an input box inside its captioned frame and a result label.

#include "platform/controls.h"
#include "platform/form.h"

#include <QString>

namespace circuits {

// 2π as these pages carry it (not the full double).
inline constexpr double kTwoPi = 6.28318530717958;

// " Δωστε συχνοτητα f > 0 " when f is not positive; true when f is.
bool frequencyOk(double f);

// An input box alone in a frame whose caption names the quantity.
struct FramedBox {
    rf::Frame *frame;
    rf::TextBox *box;
};
FramedBox framedBox(rf::Form &fm, const QString &frameName, const QString &caption, const QString &boxName,
                    double l, double t, double w, double h = 600);

// A result label with a white bordered face, bold.
rf::Label *resultLabel(rf::Form &fm, const QString &name, double l, double t, double w, double h = 315,
                       QWidget *in = nullptr);

} // namespace circuits
