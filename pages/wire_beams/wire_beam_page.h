#pragma once
// What the wire and loop beam pages (the cubical quad Form3401, the X-beam
// Form3402, the Hentenna arrays Form175b, the reduced-width wire beam Form28b,
// the W8JK picture page Form174) share: the window with its file menu, an
// input box in a frame of its own, the two buttons, bordered result labels,
// the frequency check and the balun item handing the page's last frequency
// to the current-balun page with a 15 cm former.

#include "app/page.h"
#include "pages/hentennas_quads/hentenna_quad_page.h"
#include "platform/form.h"

#include <QString>
#include <functional>

namespace wire_beams {

inline const QString kFrequencyMessage = QStringLiteral(" Δωστε συχνοτητα f > 0 ");

// The page's window: caption, client size, background, and the menu
// "Αρχειο" (print, the separator `separatorName`, exit).
void pageWindow(rf::Page &page, rf::Form &f, const QString &caption, double width, double height,
                const QColor &back, const QString &separatorName = QStringLiteral("mnuTipota1Item"),
                const QString &fileCaption = QStringLiteral("Αρχειο"));

// The menu-bar item "Υπολογισμος BalUn" (mnuCurrentBalUnItem).
void balunMenu(rf::Form &f, std::function<void()> click);
// The current-balun page gets the frequency `f` (MHz) and a 15 cm former.
void handToBalun(double f);

// The framed input box and the two buttons are the Hentenna and quad pages'
// own: a bold text box in a frame of its own, Command1 and Command2 side by
// side.
using hentenna_quad::Buttons;
using hentenna_quad::buttons;
using hentenna_quad::inputBox;

// A bordered, bold, centred result label.
rf::Label *resultLabel(rf::Form &f, const QString &name, double l, double t, double w, double h,
                       QWidget *in = nullptr);
// A transparent bold caption (drawing marks, texts beside results).
rf::Label *caption(rf::Form &f, const QString &name, double l, double t, double w, double h, const QString &text,
                   QWidget *in = nullptr, const QColor &color = Qt::black);

// f > 0, with the frequency message; the caller stores f before the check.
bool frequencyOk(double f);

} // namespace wire_beams
