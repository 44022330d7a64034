#pragma once
// What the loop-array pages share (Form203, two loops in parallel; Form204,
// four loops in mixed connection, both in front of a flat reflector): their
// loop-length curve (its own, starting at x = 0.00013, unlike the curve of
// the simple loops), the reflector spacing, the fixed performance figures,
// the intermediate values behind their two small buttons, the first method's
// steps, the checks, and the common part of the window: inputs, results,
// notes and buttons. Geometry is in pixels of the client area.

#include "app/page.h"
#include "platform/form.h"

#include <QString>

namespace loop_arrays {

// ---- the loop-length curve ---------------------------------------------------
// The conductor diameter in wavelengths, d·f / 299796.2 (f in MHz, d in mm).
double relativeDiameter(double f, double d);
// K in feet·MHz read from the curve at x: 1003 up to x = 0.00013, straight
// lines between the eight points, 1028.8 from x = 0.0032 on.
double quadK(double x);

// Spacing of the loops from the reflector, in wavelengths.
constexpr double kSpacing = 0.1299756;

// The performance figures a page shows for every input.
struct Figures {
    double gain, frontToBack, beamwidth, swr;
};

// The controls both pages have.
struct LoopArrayUi {
    rf::TextBox *Text1;                  // f, MHz
    rf::TextBox *Text2;                  // conductor diameter d, mm
    rf::TextBox *Text3, *Text4;          // the two notes
    rf::Label *Label6, *Label8;          // side c, loop length L = 4c
    rf::Label *Label3;                   // spacing from the reflector
    rf::Label *Label19, *Label20;        // rectangular reflector a × b
    rf::Label *Label10, *Label14;        // gain dbi, dbd
    rf::Label *Label21, *Label22, *Label23;   // beamwidth, F/B, SWR
    rf::Label *Label11, *Label12, *Label13;   // intermediates: u (or w), K (or k), diagonal g
    rf::CommandButton *Command1, *Command2, *Command3, *Command4;
    rf::Frame *Frame2;                   // the loop frame, for a page's own rows
};

// Where a page puts what differs in the common part.
struct LoopArrayLayout {
    QString loopFrame;        // "Καθε πλαισιο απο τα δυο , θα εχει:"
    QString diameterCaption;  // "Διαμετρος αγωγου d(mm)="
    bool circularReflector;   // a row "Κυκλικη διαμετρου d=" above the rectangle
};

// Builds the common controls; the page adds its own and wires the events.
// Returns the circular reflector's result label where the layout has one.
rf::Label *buildCommon(rf::Form &f, LoopArrayUi &u, const LoopArrayLayout &layout);

// Shows or hides the three intermediate labels.
void showIntermediates(LoopArrayUi &u, bool shown);

// f > 0, then d > 0 with the page's (or method's) diameter message.
bool inputsOk(double f, double d, const QString &diameterMessage);

// The first method's steps from K on: loop length, side, spacing, diagonal,
// the fixed figures. Writes u = 100000·x and K to the intermediates. Returns
// the diagonal g.
double methodOne(LoopArrayUi &u, double f, double x, double K, const Figures &fig);

// The lengths (side c, loop length L, spacing s for the wavelength λ m and
// diagonal g) through the given side mask.
void writeLoop(LoopArrayUi &u, double L, double lambda, double g, const QString &lengthMask);
// The fixed figures.
void writeFigures(LoopArrayUi &u, const Figures &fig);
// Empties the given labels.
void clear(std::initializer_list<rf::Label *> labels);

// The page type of both: the curve as the page's public Quad, the
// activation, the intermediates' buttons and the values last read.
class LoopArrayPage : public rf::Page {
public:
    // K in feet·MHz for f MHz and d mm; keeps x = d·f/299796.2.
    double Quad(double f, double d);

protected:
    explicit LoopArrayPage(const QString &name) : rf::Page(name) {}
    // Presses Command1, then Command4 (the intermediates hidden), then puts
    // the focus in Text1.
    void Form_Activate() override;
    // Command3 shows the intermediates, Command4 hides them.
    void wireIntermediates();
    virtual LoopArrayUi &common() = 0;

    double f = 0, d = 0, x = 0;
    Figures figures_{};
};

} // namespace loop_arrays
