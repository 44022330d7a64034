#pragma once
// What the J-pole pages share (the J after the first method Form159Druvel,
// after the second method Form159Tasmir, the Slim Jim Form159d, the repeater
// trumpet Form150PubAntA with its frequency bar, and the folded J, the J of
// two 5/8 λ and the J-fed collinear that build on it):
// - formulas: the J shortening factor (each page keeps the λ it writes), the
//   impedance of a two-wire line and its inverse, the spacing of the two J
//   conductors (0.0213333 λ, at least three diameters), the matching-stub
//   angles of the impedance method (none when the impedances give no feed
//   point), the Slim Jim's six dimensions from its design wavelength;
// - results texts: the frequency line, the J pages' lines with an empty line
//   between two of them, the Slim Jim's lines joined one under the other;
// - layout pieces: the frequency row (prompt, the bar `hsbF` of
//   app/frequency_bar.h, caption and `Text1`), a box in its captioned frame,
//   the two buttons, the multi-line results label, the two J drawings.
// Geometry in pixels. Window, values and marks come from
// pages/vhf_verticals/simple_vertical_page.h.

#include "app/page.h"

#include <QColor>
#include <QString>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace j_antennas {

// ---- formulas ----------------------------------------------------------------------------------
// K of a J radiator of diameter d (mm) at f (MHz): 1/(1/(−301.686/x − 9.63759)
// + 1.12505), x = 1000 λ/d; writes λ = 300/f (m) into `lambda`.
double JShorteningFactor(double f, double d, double &lambda);

// Characteristic impedance (Ω) of two conductors of diameter d at centre
// spacing S (same unit) with velocity factor vf: 60 vf ln(e + √(e² − 1)),
// e = 2 (S/d)² − 1.
double TwoWireLineImpedance(double d, double S, double vf);

// The centre spacing (unit of d) at which two conductors of diameter d make
// a line of impedance Z: d · cosh(Z/(120 vf)), computed as the page writes it.
double TwoWireLineSpacing(double d, double Z, double vf);

// Spacing (cm) of the two J conductors for a wavelength in cm and a
// conductor diameter in mm: 0.0213333 λ, or three diameters when larger.
double jConductorSpacing(double lambdaCm, double dMm);

// The stub of the impedance method: angles (degrees) below and above the
// feed point, feed height C, stub above the feed G, stub B = C + G and total
// height H = B + the 5606/f inch radiator, all in cm.
struct StubAngles {
    double theta1 = 0, theta2 = 0, C = 0, G = 0, B = 0, H = 0;
};
// Radiator end impedance ZA, coax ZF, stub line Zj (Ω), f in MHz. Empty when
// (Γ²(n+1)² − (n−1)²)/(1 − Γ²) ≤ 0 (Γ = (ZA/Zj − 1)/(ZA/Zj + 1), n = Zj/ZF):
// no feed point on the stub.
std::optional<StubAngles> MatchingStubAngles(double f, double ZA, double ZF, double Zj, double vf);

// The Slim Jim's dimensions (cm) for the design wavelength L (cm) of the
// Slim Jim family: overall height H = 0.73 L, leg spacing E = 0.0215 L, the
// leg above the gap As = 0.4785 L, the gap k = 0.0122765 L, the leg below it
// B = 0.239 L and the feed taps' height C = 0.02175 L · 6.53/4.5.
struct SlimJimDimensions {
    double H = 0, E = 0, As = 0, k = 0, B = 0, C = 0;
};
SlimJimDimensions slimJimDimensions(double L);

// ---- results texts -----------------------------------------------------------------------------
// "  Συχνοτητα    f = " + f as plain number text + " MHz."
QString frequencyLine(double f);
// A fixed text followed by a value through its mask.
QString line(const char *text, double value, const char *mask);
// The J pages' results: the frequency line, a line break, then the lines
// with an empty line between two of them.
QString jResults(double f, const std::vector<QString> &lines);
// The dimensions every J results text shows, in cm.
struct JDimensions {
    double lambdaCm = 0, A = 0, B = 0, C = 0, G = 0, H = 0, L = 0;
};
// The J results: λ, A, B, C (after `cText`), G, H, the page's `extra`
// lines, then the hairpin L.
QString jResults(double f, const JDimensions &j, const char *cText, const std::vector<QString> &extra);
// Lines one under the other (CR LF between them, none after the last).
QString joined(const std::vector<QString> &lines);

// ---- layout ------------------------------------------------------------------------------------
// The frequency row: the prompt `Label4` above the bar `hsbF`, below them the
// caption (named `captionName`, "f(MHZ) =") and `Text1` with its tooltip.
struct FrequencyRow {
    rf::Label *Label4 = nullptr;
    rf::ScrollBar *hsbF = nullptr;
    rf::Label *caption = nullptr;
    rf::TextBox *Text1 = nullptr;
};
FrequencyRow frequencyRow(rf::Form &f, QWidget *in, const char *captionName, double x, double y, double w);

// The results button "ΥΠΟΛΟΓΙΣΜΟΣ" `Command1` and the clear button
// "ΚΑΘΑΡΙΣΜΟΣ" `Command2`, each w wide, `gap` apart.
std::pair<rf::CommandButton *, rf::CommandButton *> buttons(rf::Form &f, QWidget *in, double x, double y, double w,
                                                            double gap);

// A text box alone in a frame that carries its caption, with a tooltip.
std::pair<rf::Frame *, rf::TextBox *> framedBox(rf::Form &f, QWidget *in, const char *frameName, const char *caption,
                                                const char *boxName, double x, double y, double w,
                                                const QString &tip = QString());

// The ways of building of the J pages: `Frame10` "Τρόπος κατασκευής" with
// `Option1` and `Option2`, neither chosen.
struct BuildOptions {
    rf::Frame *Frame10 = nullptr;
    rf::OptionButton *Option1 = nullptr, *Option2 = nullptr;
};
BuildOptions buildOptions(rf::Form &f, QWidget *in, double x, double y, double w);

// The results heading (named `headingName`, "Αποτελέσματα υπολογισμών") and
// the multi-line results label `labelName` below it, on `back`.
std::pair<rf::Label *, rf::Label *> resultsLabel(rf::Form &f, QWidget *in, const char *headingName,
                                                 const char *labelName, double x, double y, double w, double h,
                                                 const QColor &back = QColor(255, 255, 192));

// The two J drawings of Form159Druvel and Form159Tasmir, side by side: the J
// (`Frame6`, `Image1`, `Line1` and `Label3` at the insulating spacer) and the
// two half-waves in phase (`Frame13`, `Image6`), with the adjustment note
// `Label6` under them.
struct JDrawings {
    rf::Frame *Frame6 = nullptr, *Frame13 = nullptr;
    rf::Image *Image1 = nullptr, *Image6 = nullptr;
    rf::Line *Line1 = nullptr;
    rf::Label *Label3 = nullptr, *Label6 = nullptr;
};
JDrawings jDrawings(rf::Form &f, double x, double y);

// A frame shown and hidden by a button or picture, with the page's flag:
// 1 (hidden) becomes 0 and shows it, 0 becomes 1 and hides it.
void toggleFrame(int16_t &flag, rf::Frame *frame);

// Colours of the result labels.
inline const QColor kYellow = QColor(255, 255, 192);
inline const QColor kLightGreen = QColor(192, 255, 192);

} // namespace j_antennas
