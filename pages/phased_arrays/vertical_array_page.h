#pragma once
// What the arrays of quarter-wave vertical monopoles share (Form177 three
// monopoles with a gamma feed, Form178 three verticals in phase, Form179 two
// verticals in anti-phase): the window, the input frames for the frequency
// and the monopole diameter, the wavelength frame, the two buttons, the
// framed and drawn result labels, and the computation's common part:
//
//   1. f := Text1, d := Text2 (kept by the page even when refused);
//   2. " Δωστε f>0 ", then " Δωστε d >0 ": a message stops with every label
//      as it was;
//   3. λ = 300 / f into Label4;
//   4. the page's spacing labels;
//   5. h = HalfWaveElementLength(f, d) / 2, the resonant quarter-wave
//      monopole for that diameter, into the page's height labels;
//   6. the page's remaining results (line lengths, gamma match).
//
// Clear empties the page's result labels and puts the focus in Text1; the
// inputs stay. Each page keeps its own captions, drawing and labels, and
// gives its results as a ResultPlan.

#include "app/page.h"
#include "platform/form.h"

#include <utility>
#include <vector>

namespace phased_arrays {

// Every computed length goes through this mask.
inline const QString kMetres = QStringLiteral("####0.00 m");

// The controls every array page has; the pages' Ui derive from it.
struct ArrayControls {
    rf::Frame *Frame1, *Frame3, *Frame4;      // f, d and λ frames
    rf::TextBox *Text1, *Text2;               // f (MHz), d (mm)
    rf::Label *Label4;                        // λ (m)
    rf::CommandButton *Command1, *Command2;   // compute, clear
};

// The window of these pages: `caption`, the white client area of the book's
// full page with the drawing `picture` (resources/pictures) as its
// background, and the file menu (print, separator mnuTipotaItem, exit).
void pageWindow(rf::Page &page, rf::Form &form, const QString &caption, const QString &picture);

// A result alone in a titled frame (`frame`) at (l, t) pixels, `w` wide.
rf::Label *framedResult(rf::Form &form, rf::Frame *&frame, const QString &frameName, const QString &caption,
                        const QString &labelName, double l, double t, double w);
// A length written on the drawing: bold, dark blue, centred, at (l, t)
// pixels.
rf::Label *drawnResult(rf::Form &form, const QString &name, double l, double t, double w = 76);
// A fixed text of the drawing at (l, t) pixels, `w` wide and `lines` text
// lines high (word-wrapped beyond one line).
rf::Label *drawnText(rf::Form &form, const QString &name, double l, double t, double w, const QString &text,
                     int lines = 1);

// The feed of the in-phase and anti-phase arrays below the junction of their
// lines (drawn in the page's picture at x = 640, y = 540): the empty frame
// "Tuner", the RG213 on to the transceiver with its caption.
struct TunerAndRig {
    rf::Frame *Frame2;
    rf::Label *Label10;   // "Rg213"
    rf::Image *Image3;    // transceiver
};
TunerAndRig tunerAndRig(rf::Form &form);

// A result written from the wavelength, the monopole height or the monopole
// diameter: value · times / over, through `mask`.
enum class From { Wavelength, Height, Diameter };
struct Written {
    rf::Label *label;
    From from;
    double times = 1, over = 1;
    QString mask = kMetres;
};

// What a page writes and clears, set by its build(): the spacing before the
// height, the height labels, the results after them, and the labels that
// clear empties in its order.
struct ResultPlan {
    std::vector<Written> spacing;
    std::vector<rf::Label *> heights;
    std::vector<Written> others;
    std::vector<rf::Label *> cleared;
};

class VerticalArrayPage : public rf::Page {
protected:
    // The page opens with the frequency `f0` (MHz) and diameter `d0` (mm).
    VerticalArrayPage(QString name, double f0, double d0);

    // The window (pageWindow), then in the left column the two input frames, the λ frame
    // and the buttons, in this tab order; the buttons are connected to the
    // computation and clear below. `u` lives as long as the page. Returns the
    // top of the free part of the column (pixels).
    double buildInputs(rf::Form &form, ArrayControls &u, const QString &caption, const QString &picture);
    void setResults(ResultPlan plan) { plan_ = std::move(plan); }

    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();

private:
    void write(const std::vector<Written> &results);

    const double f0_, d0_;
    ArrayControls *controls_ = nullptr;
    ResultPlan plan_;
    double f_ = 0, d_ = 0;         // inputs of the last computation
    double lambda_ = 0, h_ = 0;    // wavelength and monopole height, m
};

} // namespace phased_arrays
