/*
 * Implements the line-impedance pages' closed-form formulas and builds their shared screen pieces
 * on an rf::Form. The formulas are independent pure functions of the entered sizes, frequency and
 * vf or εr. The screen helpers place controls in twips and return the created control so the
 * caller can name and wire it. Framed boxes and framed results use the same inset geometry, so
 * inputs and results line up when placed at the same left and width.
 */
#include "pages/line_calculators/line_impedance.h"

#include <cmath>
#include <numbers>

namespace line_impedance {

double coaxImpedance(double d1, double d2, double vf) { return 60 * std::log(d2 / d1) * vf; }

double coaxCutoffGHz(double d1, double d2, double er) { return 171.45 / ((d1 + d2) * std::sqrt(er)); }

double permittivityFromVelocity(double vf) { return 1 / (vf * vf); }

double velocityFromPermittivity(double er) { return 1 / std::sqrt(er); }

double twoWireImpedance(double da, double db, double S, double vf)
{
    // Worked example: da = db = 1, S = 2 gives X = (4 − 0.5)/0.5 = 7, so Zo = 60·ln(7 + √48) ≈ 158
    // Ω at vf = 1, matching 120·arcosh(2).
    const double X = (S * S - da * da / 4 - db * db / 4) / (da * db / 2);
    // ln(X + √(X² − 1)) is arcosh X; X below 1 makes the square root's argument negative and the
    // result NaN.
    return 60 * vf * std::log(X + std::sqrt(X * X - 1));
}

double squareLineApprox(double d1, double d2, double er) { return 60 / std::sqrt(er) * std::log(1.178 * d2 / d1); }

double squareLineAccurate(double d1, double d2, double er)
{
    const double x = d2 / d1;
    // Each correction term is (1 + k·x^−n)/(1 − k·x^−n).
    const auto term = [x](double k, int n) {
        // The corrections fade fast with x: at x = 2 the first is 0.405/16 ≈ 0.025, so A ≈ 1.05.
        const double a = k * std::pow(x, -n);
        return (1 + a) / (1 - a);
    };
    const double A = term(0.405, 4), B = term(0.163, 8), C = term(0.067, 12);
    return (60 * std::log(x) + 6.48 - 2.34 * A - 0.48 * B - 0.12 * C) / std::sqrt(er);
}

double rectangularLineImpedance(double a, double b, double w, double t, double er)
{
    return 60 / std::sqrt(er) * std::log((a + b) / (w + t));
}

// 75/f m is a quarter of the 300/f m free-space wavelength: f = 100 MHz, vf = 0.66 gives 0.495 m.
double quarterWaveLength(double f, double vf) { return vf * 75 / f; }

double quarterWaveImpedance(double Zo, double Rk) { return std::sqrt(Zo * Rk); }

double twoSectionLength(double f, double Rtx, double Rk)
{
    const double lambda = 300 / f;
    // Worked example: Rtx = Rk gives atan(1/√3) = π/6; at f = 100 MHz λ = 3 m, so each section is
    // 3/(2π)·π/6 = 0.25 m.
    const double theta = std::atan(1 / std::sqrt(Rtx / Rk + Rk / Rtx + 1));
    return lambda / (2 * std::numbers::pi) * theta;
}

// 29980 is the speed of light in cm·MHz, so f = 100 gives 299.8 cm.
double wavelengthCm(double f) { return 29980 / f; }

// ---- screen pieces -------------------------------------------------------------

rf::TextBox *framedBox(rf::Form &form, const QString &frameName, const QString &caption, const QString &boxName,
                       double left, double top, double width, QWidget *in)
{
    rf::Frame *frame = form.frame(frameName, left, top, width, kFrameHeight, caption, in);
    // The box sits at the frame's row, inset 120 twips from each side, and is 315 twips high.
    return form.textBox(boxName, 120, kFrameRow, width - 240, 315, QString(), frame);
}

rf::Label *resultLabel(rf::Form &form, const QString &name, double left, double top, double width, QWidget *in)
{
    rf::Label *l = form.label(name, left, top, width, 315, QString(), in);
    l->setBorder(true);
    l->setFontBold(true);
    l->setBackColor(kResultBack);
    l->setAlignment(rf::Label::Center);
    return l;
}

rf::Label *framedResult(rf::Form &form, const QString &frameName, const QString &caption, const QString &labelName,
                        double left, double top, double width, QWidget *in)
{
    rf::Frame *frame = form.frame(frameName, left, top, width, kFrameHeight, caption, in);
    // The result uses framedBox's box geometry, so a result frame and an input frame of equal
    // width line up.
    return resultLabel(form, labelName, 120, kFrameRow, width - 240, frame);
}

rf::Label *rowCaption(rf::Form &form, const QString &name, const QString &caption, double left, double top,
                      double width, QWidget *in)
{
    // Moved down 30 twips and 285 high, the caption's bottom meets that of a 315-twip box placed
    // at the same top.
    rf::Label *l = form.label(name, left, top + 30, width, 285, caption, in);
    l->setAlignment(rf::Label::RightJustify);
    return l;
}

rf::Label *heading(rf::Form &form, const QString &name, const QString &caption, double left, double top,
                   double width)
{
    rf::Label *l = form.label(name, left, top, width, 300, caption);
    l->setFontBold(true);
    l->setAlignment(rf::Label::Center);
    l->setForeColor(QColor(0x00, 0x00, 0x80));
    return l;
}

void makeOpener(QWidget *control, const QString &hint)
{
    control->setCursor(Qt::PointingHandCursor);
    // An empty hint leaves any existing tooltip in place.
    if (!hint.isEmpty())
        control->setToolTip(hint);
}

void tabOrder(std::initializer_list<QWidget *> controls)
{
    QWidget *previous = nullptr;
    for (QWidget *w : controls) {
        // Links each control to the one after it; with fewer than two controls nothing is set.
        if (previous)
            QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

SplitterFrame splitterFrame(rf::Form &form, const QString &frameName, const QString &labelName, double left,
                            double top, double width)
{
    rf::Frame *frame = form.frame(frameName, left, top, width, kFrameHeight,
                                  QStringLiteral("Τοση πρεπει να ειναι η κυματικη αντισταση του Splitter"));
    rf::Label *label = resultLabel(form, labelName, 120, kFrameRow, width - 240, frame);
    label->setForeColor(QColor(0xC0, 0x00, 0x00));
    // Created hidden; the returned frame pointer is what can show it.
    frame->setVisible(false);
    return {frame, label};
}

} // namespace line_impedance
