#pragma once
// What the VHF/UHF design pages with a drawing in a frame share (the discone
// Form33309, the ground plane and Cobra Form33313, the Bazooka Form33314,
// the 2 m/70 cm vertical Form152b): values and fixed texts placed inside a
// frame or on the page, and the balun label that hands the frequency of the
// page's last run and a 15 cm former to Form6005. Window, input boxes,
// buttons and colours come from simple_vertical_page.h. Pixels.

#include "app/page.h"

#include <QColor>
#include <QString>

namespace drawn_designs {

// A value on a drawing inside `in` (the page when null): bold, dark red,
// transparent, empty until the page writes it.
rf::Label *value(rf::Form &f, const char *name, double x, double y, double w, QWidget *in = nullptr);

// A fixed text inside `in` (the page when null), transparent; `h` above one
// line breaks it into words.
rf::Label *note(rf::Form &f, const char *name, double x, double y, double w, const QString &text, double h = 17,
                QWidget *in = nullptr, const QColor &color = QColor(0, 0, 0));

// A multi-line note box that the user reads and cannot change.
rf::TextBox *noteBox(rf::Form &f, const char *name, double x, double y, double w, double h, const QString &text);

// The balun label: a click hands `frequency` (the page's last run, refused
// or not) and a 15 cm former to the current-balun page.
void handToBalun(double frequency);

} // namespace drawn_designs
