#pragma once
// The two magnetic transmitting loops of copper tube, square (Form3305) and
// circular (Form3305b): one window layout (transmitter, tube, loop type,
// the other parameters, the capacitor, the buttons), the reading and checks
// of the four inputs, the size limit of a third of the wavelength, and the
// electrical steps they share: radiation and loss resistance, efficiency,
// reactance and Q, bandwidth, peak voltage, tuning capacitance and current.
// Each page keeps its own geometry, inductance, limit, captions and the
// order of its geometry labels.
//
// After the input checks every step runs on its own: a step whose
// arithmetic faults says " Αλλαξτε τις τιμες " (once per press), leaves its
// value and label as they were, and the next step goes on.
//
// Layout in pixels of the client area; the loop drawing is the window's
// background picture, so the marks placed on it sit where it draws them.

#include "app/page.h"
#include "platform/fault_steps.h"

#include <functional>
#include <initializer_list>

namespace magnetic_loop {

// The controls both pages have, by their names on both pages.
struct Controls {
    rf::TextBox *Text1, *Text2, *Text3, *Text4;       // f (MHz), P (W), size (m), tube d (mm)
    rf::OptionButton *Option1, *Option2;             // square, circular
    rf::CommandButton *Command1, *Command2;          // results, clear
    rf::Label *Label24;                              // tube length
    rf::Label *Label13, *Label15, *Label16, *Label17, *Label9, *Label18;   // Rr, Rl, η, L, Q, Δf
    rf::Label *Label2, *Label3;                      // C, Umax
    rf::Label *current;                              // I: Label26 (square), Label33 (circular)
    rf::Image *Image1, *Image2;                      // coupling loop of coax, motor switching circuit
};

// What differs in the shared layout.
struct LayoutText {
    const char *caption;        // window caption
    const char *drawing;        // background picture
    const char *sizeCaption;    // beside Text3
    const char *tubeCaption;    // beside Text4
    const char *lengthCaption;  // beside Label24
    const char *currentName;    // Label26 or Label33
    double height;              // of the client area, pixels (960 wide)
};

// The page's quantities as last read or computed (m, MHz, W, mm, Ω, μΗ …).
struct Values {
    double f = 0, P = 0, size = 0, d = 0;
    double length = 0;            // tube length: perimeter or circumference, m
    double Rr = 0, Rl = 0, eta = 0, L = 0, X = 0, Q = 0, df = 0, U = 0, C = 0, I = 0;
};

// A result: a bordered white label, bold, centred, in the results' colour.
rf::Label *resultLabel(rf::Form &f, const QString &name, double l, double t, double w, QWidget *in = nullptr);

class MagneticLoopPage : public rf::Page {
protected:
    using Page::Page;

    // The results and clear buttons, connected by the layout.
    virtual void Command1_Click() = 0;
    virtual void Command2_Click() = 0;

    // The window, the frames with their boxes and results, the options,
    // the buttons, the file menu and the two pictures both pages show.
    void buildLayout(rf::Form &f, const LayoutText &text);

    // Start-up: the defaults into the boxes (the page's own copy of them).
    void writeDefaults();

    // Reads the four boxes into the values and checks them in order; false
    // after the message of the first that fails.
    bool readInputs(const QString &sizeMessage);

    // λ = 300 / f into the shared Lamda, as a step of the calculation.
    void storeWavelength(rf::FaultSteps &steps);
    // The size limit: the loop's length (m) must not pass λ/3; a length
    // too large for a number passes it too. The message shows `text` titled
    // by the largest size formatted with `mask`. Within the limit the length
    // is kept as the tube length.
    bool withinLimit(const std::function<double()> &length, const QString &text,
                     const std::function<double()> &largest, const QString &mask);

    // One geometry result: its value stored and its label written.
    void geometryStep(rf::FaultSteps &steps, rf::Label *label, double &target, const std::function<double()> &value);

    // The shared electrical steps, from the loop area (m²) and the page's
    // inductance (μΗ), in the order Rr, Rl, η, L, Q, Δf, Umax, C, I.
    void electricalSteps(rf::FaultSteps &steps, double area, const std::function<double()> &inductance);

    static rf::FaultSteps calculationSteps();

    // Empties the given results, in the given order.
    static void clear(std::initializer_list<rf::Label *> labels);

    // The page's Ui, which derives from Controls.
    virtual Controls &controls() = 0;

    Values v_;
};

} // namespace magnetic_loop
