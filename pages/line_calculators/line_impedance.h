#pragma once
// The line-impedance pages (coaxial and two-wire lines, lines of square and
// rectangular section, quarter-wave and two-section matching, splitters):
// their formulas, tested without a window, and the pieces of screen they
// share (framed input boxes, framed results, the labels that open another
// page, the splitter frame of the two impedance pages).
//
// Units: diameters, spacings and section sizes in mm, f in MHz, Z in Ω.

#include "platform/form.h"

#include <QString>
#include <initializer_list>

namespace line_impedance {

// ---- formulas ----------------------------------------------------------------

// Coaxial line: Zo = 60·ln(d2/d1)·vf, the TEM line of two concentric
// cylinders (60/√εr · ln(D/d), with vf = 1/√εr).
double coaxImpedance(double d1, double d2, double vf);
// Cut-off of the first higher (TE11) mode of a coaxial line in GHz: its
// wavelength is about π·(D + d)/2 in the dielectric, which gives
// fc = 171.45 / ((d1 + d2)·√εr) with the diameters in mm.
double coaxCutoffGHz(double d1, double d2, double er);
// εr = 1/vf² and vf = 1/√εr: the two ways to state the line's insulation.
double permittivityFromVelocity(double vf);
double velocityFromPermittivity(double er);

// Two parallel round conductors of diameters da and db, centres S apart:
// Zo = 60·vf·arcosh X with X = (4S² − da² − db²)/(2·da·db); for equal
// diameters 120·vf·arcosh(S/d). Needs S > (da + db)/2.
double twoWireImpedance(double da, double db, double S, double vf);

// Round conductor of diameter d1 centred in a square tube of inside width
// d2. Approximate: 60/√εr · ln(1.178·d2/d1). Accurate (the series
// correction for the square's corners, valid for d2 > d1):
// (60·ln x + 6.48 − 2.34·A − 0.48·B − 0.12·C)/√εr, x = d2/d1.
double squareLineApprox(double d1, double d2, double er);
double squareLineAccurate(double d1, double d2, double er);
// Flat strip w × t centred in a rectangular tube a × b (inside):
// 60/√εr · ln((a + b)/(w + t)).
double rectangularLineImpedance(double a, double b, double w, double t, double er);

// Quarter-wave transformer: length vf·75/f m, impedance √(Zo·Rk).
double quarterWaveLength(double f, double vf);
double quarterWaveImpedance(double Zo, double Rk);
// Two-section transformer of lines Rtx and Rk (each section of the other's
// impedance): the free-space length in m of each section's electrical angle
// θ = arctan(1/√(Rtx/Rk + Rk/Rtx + 1)), that is λ/(2π)·θ with λ = 300/f.
// Symmetric in Rtx and Rk; θ = 30° when they are equal.
double twoSectionLength(double f, double Rtx, double Rk);

// Free-space wavelength in cm of f MHz, for the air-spaced splitter tubes.
double wavelengthCm(double f);

// ---- screen pieces -------------------------------------------------------------

// A one-row frame: its height and the top of its box or result, twips.
inline constexpr double kFrameHeight = 720, kFrameRow = 300;

// Background of the result labels.
inline const QColor kResultBack(0xFF, 0xFF, 0xC0);

// A frame with its caption holding a text box across its width.
rf::TextBox *framedBox(rf::Form &form, const QString &frameName, const QString &caption, const QString &boxName,
                       double left, double top, double width, QWidget *in = nullptr);
// A frame with its caption holding a bordered result label across its width.
rf::Label *framedResult(rf::Form &form, const QString &frameName, const QString &caption, const QString &labelName,
                        double left, double top, double width, QWidget *in = nullptr);
// A bordered, bold result label.
rf::Label *resultLabel(rf::Form &form, const QString &name, double left, double top, double width,
                       QWidget *in = nullptr);
// A caption set right before a box or result on the same row.
rf::Label *rowCaption(rf::Form &form, const QString &name, const QString &caption, double left, double top,
                      double width, QWidget *in = nullptr);
// A bold, centred heading.
rf::Label *heading(rf::Form &form, const QString &name, const QString &caption, double left, double top,
                   double width);
// A label or button that opens another page: pointing hand and its hint.
void makeOpener(QWidget *control, const QString &hint = QString());

// Sets the keyboard order of the controls that take the focus.
void tabOrder(std::initializer_list<QWidget *> controls);

// The hidden frame "Τοση πρεπει να ειναι η κυματικη αντισταση του Splitter"
// with the impedance label that the splitter page writes (named labelName).
struct SplitterFrame {
    rf::Frame *frame;
    rf::Label *label;
};
SplitterFrame splitterFrame(rf::Form &form, const QString &frameName, const QString &labelName, double left,
                            double top, double width);

} // namespace line_impedance
