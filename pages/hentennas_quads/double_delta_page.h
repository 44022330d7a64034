#pragma once
// The double delta (Form17) and the butterfly (Form18): two triangular
// loops side by side fed in parallel across a gap A of three conductor
// diameters. One page type; each page is a description (caption, picture,
// note, balun caption). The dimensions are pure functions; gain, SWR and
// input impedance come from the table of conductor diameters.

#include "app/page.h"

#include <array>

namespace double_delta {

// One row of the diameter table: it applies for lower < d ≤ upper, the
// upper bound being `upTo` (mm).
struct DiameterRow {
    double upTo;
    double gain;       // dBi
    double swr;
    const char *zin;   // input impedance as the text shown
};
extern const std::array<DiameterRow, 19> kDiameterRows;

// The row for a conductor diameter d (0 < d < 20 mm): the one whose range
// holds d; above 19 mm the last row (18 to 19 mm).
const DiameterRow &rowFor(double d);

struct Dimensions {
    double lambda, L, A, B, C, D, E, loop;   // m; loop = D+C+D
};
// The antenna for f (MHz) and d (mm); valid for f ≤ 111000 / d, where the
// gap A is not longer than the loop.
Dimensions dimensions(double f, double d);

// What distinguishes the two pages.
struct Description {
    const char *name;
    const char *caption;
    const char *picture;
    const char *note;
    const char *balunCaption;
};

class DoubleDeltaPage : public rf::UiPage<DoubleDeltaPage> {
public:
    explicit DoubleDeltaPage(const Description &description);

    struct Ui {
        rf::Frame *Frame1;                  // the main panel
        rf::Frame *Frame3, *Frame4;         // the frequency and diameter frames
        rf::TextBox *Text1, *Text2;         // f (MHz), d (mm)
        rf::Frame *Frame2;                  // "Διαστασεις κεραιας:"
        rf::Label *Label1;                  // the ten result lines
        rf::CommandButton *Command1, *Command2;
        rf::Image *Image1;                  // the antenna; a click: balun
        rf::Frame *Frame5;                  // the note's frame
        rf::TextBox *Text3;                 // the note
    };

    double frequency() const { return f_; }
    double diameter() const { return d_; }

private:
    void build(rf::Form &form) override;
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();
    void mnuCurrentBalUnItem_Click();

    const Description &description_;
    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    double f_ = 0, d_ = 0;   // last read, kept even when refused
    Dimensions last_{};
    // From the table, kept from the last computation.
    double gain_ = 0, swr_ = 0;
    QString zin_;
};

} // namespace double_delta
