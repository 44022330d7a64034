#pragma once
// What the voltmeter impedance pages share (Form740 with five readings,
// Form27 with three): the SWR of an impedance on a 50 Ω line, the two
// methods of the five-reading page as pure functions with their retry
// rules, and the layout pieces common to both pages (the antenna frame
// "ΚΕΡΑΙΑ" with R, X and SWR, the results and clear buttons, a reading
// box with its caption, the red voltmeter leads of which one shows).

#include "platform/controls.h"
#include "platform/form.h"

#include <array>
#include <optional>
#include <vector>

namespace voltmeter_impedance {

// SWR on a 50 Ω line: (Z1 + Z2) / (Z1 − Z2); none when Z1 = Z2 (R = 0).
std::optional<double> swr50(double R, double X);

// The five readings e1 … e5 (index 0 … 4).
using Readings = std::array<double, 5>;

// Scales the readings in place so that e2 = 50 (the measuring current 1 A):
// e2 first, then e1, e3, e4, e5, each by 50 / e2.
void normalise(Readings &e);

struct Impedance {
    enum class Outcome {
        Found,            // R > 0: the results below
        NegativeR,        // R ≤ 0: nothing to show
        TooManyFaults,    // the 100th fault of the retry rule
        OtherFault,       // a fault the retry rule does not raise a reading for
    };
    Outcome outcome = Outcome::OtherFault;
    double r1 = 0, r2 = 0, r3 = 0, x1 = 0, x2 = 0, x3 = 0;
    double R = 0, X = 0, SWR = 0;
    int raises = 0;       // readings raised by 0.1 on the way
};

// The main method on the normalised readings: three (r, x) pairs from the
// voltage triangles, averaged. A negative argument of the roots of r1 or x3
// raises e3 by 0.1, one of r2 raises e4, and the steps run again from x1;
// the attempt counter starts at 1 and the fault that takes it past 100 ends
// the search. `e` keeps the raised readings.
Impedance mainMethod(Readings &e);

// The angle method: the angles of the triangles (arccos through atan) and
// the readings projected on the current. Only angle A's root raises e3;
// every other fault ends the search.
Impedance angleMethod(Readings &e);

// The arc cosine as the angle method forms it; none when |c| > 1.
std::optional<double> angleOf(double c);

// ---- layout --------------------------------------------------------------------------------
// The antenna frame with its R, X and SWR rows (Label8, Label10, Label47),
// the captions given per page.
struct AntennaFrame {
    rf::Frame *frame;
    rf::Label *Label8, *Label10, *Label47;
};
AntennaFrame antennaFrame(rf::Form &form, double left, double top, double width, const QString &rCaption,
                          const QString &xCaption, double resultWidth);

// Command1 "ΥΠΟΛΟΓΙΣΜΟΣ" and Command2 "ΚΑΘΑΡΙΣΜΟΣ" with their tooltips, side by side.
struct Buttons {
    rf::CommandButton *Command1, *Command2;
};
Buttons buttons(rf::Form &form, double left, double top);

// A reading box with its caption to the left of it and its tooltip.
rf::TextBox *readingBox(rf::Form &form, const QString &captionName, const QString &caption, const QString &box,
                        double left, double top, const QString &tip);

// The red leads from the voltmeter to the measuring points; exactly one shows.
struct Leads {
    std::vector<rf::Line *> lines;
    void show(std::size_t which);
    // The index of the visible lead, or lines.size() when none is.
    std::size_t shown() const;
};

} // namespace voltmeter_impedance
