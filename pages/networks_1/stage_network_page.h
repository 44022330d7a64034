#pragma once
// What the network designers after a transistor stage (T1, T2, L1, Π1, Π2)
// share: the stage given as Rp ∥ Cp with its series equivalent Rs + jXs
// shown beside it, the antenna Rk, f and Q, three coil panels, the Cp
// picture switch and the results press up to the page's own design. A page
// states its drawing (StagePageSpec) and its design (design()).
//
// Inputs and keys are the same on all five pages: keys F, Rp, Rk, DP1 … DP3,
// DSP1 … DSP3, Q, Cp, p1 … p3 (a data file is read with "Cp" last); boxes
// written and read Text1, Text2, Text3, Text4, Text5, Text7, Text10, Text6,
// Text8, Text11, Text9.
//
// A negative stage capacitance has no meaning: the box warns as it is typed
// and the results press refuses it (once per action: at start-up and open
// the box has just shown the same message). Pages whose
// designs divide by Q refuse Q ≤ 0 too.

#include "pages/networks_1/network_page.h"

#include <utility>
#include <vector>

namespace networks {

// One element of the network drawing, by its caption ("X1").
struct StageElement {
    const char *caption;
    bool shunt;                     // across the wires, else in the top wire
    double x;                       // px: centre of a shunt element, left end of a series one
    const char *capacitor, *coil;   // the two pictures at its place
    const char *reactance, *value;  // its labels
};

struct StagePageSpec {
    const char *name, *caption;
    const char *section, *fileSection, *extension, *fileLabel;
    const char *title;                        // into Label15 at every press
    const char *csMask;
    const char *xsCaption, *xsValue;          // "Xs=" and its value
    bool xsFollowsCp;                         // the Xs labels shown only with Cp > 0
    bool qcRow;                               // "> Qc=" Label50 after the Q box
    bool kLabel;                              // Rs/Rk in Label59
    bool refusesNonPositiveQ;
    std::vector<StageElement> elements;
    const char *pitchNote;
    const char *saveCaption, *helpMenu;
    Tips tips;
};

// Hints the stage pages share: f, Rk, Cp, Q and the Cp picture; Rp and the
// stage pictures as on T2 … Π2.
Tips stageTips();
Tips stagePictureTips();
Tips joined(std::initializer_list<Tips> parts);

class StageNetworkPage : public NetworkPage {
public:
    // Page values, in key order.
    enum Input { F, Rp, Rk, DP1, DP2, DP3, DSP1, DSP2, DSP3, Q, Cp };

    explicit StageNetworkPage(const StagePageSpec &page);

    void Text4_Change();
    void Command1_Click();

    rf::Label *label(const char *name) { return ctl<rf::Label>(QString::fromUtf8(name)); }

protected:
    // The page's own tests and design, after the series equivalent is shown.
    virtual void design() = 0;

    // Element i (by caption "X1" … "X4") of the drawing.
    ElementPlace &place(const char *caption);
    const StageElement &element(const char *caption) const;
    void showReactance(const char *caption, double X);
    // A capacitor of reactance X: |C| into the value label with `mask`.
    void showCapacitor(const char *caption, double X, const char *mask);
    // A coil of reactance X wound on `panel`: |L| with `mask`.
    void showCoil(const char *caption, double X, int panel, const char *mask);

private:
    void build(rf::Form &f) override;

    const StagePageSpec &page_;
    std::vector<ElementPlace> places_;
};

} // namespace networks
