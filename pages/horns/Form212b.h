#pragma once
// The older pyramidal feed horn of the offset reflector: a horn of given
// dimensions on a probe-fed rectangular waveguide analysed (wavelengths,
// recommended sides, the five cut-offs with the multimode warning, probe,
// flare angles, slant edge, beamwidths and gains of horn and guide), and the
// F/D of the reflector it suits, read back from its aperture by the curves
// FDAx/FDBx. Two tiny buttons toggle the mode chart (`Command3`) and the
// buttons with the guide's own results (`Command4`).
//
// Caller interface (the offset reflector's `Command7`): write `Text1` (f in
// GHz, number text), `Text2` (a), `Text6` (b), `Text3` (A), `Text7` (B) and
// `Text8` (L), those through "####0.0", the captions `Label54` (F/D,
// "##0.00") and `Label55` (guide length, "##0.0 cm"), then show. `Text5` (d)
// and `Text4` (η) are not written: 3 and 1 on a fresh page, the user's on an
// open one. The activation computes and writes its own `Label54`/`Label55`.
// `openFor` does exactly that.

#include "app/page.h"
#include "pages/horns/pyramid_horn.h"

#include <vector>

class Form212b final : public rf::UiPage<Form212b> {
public:
    Form212b() : UiPage(QStringLiteral("Form212b")) {}

    struct Ui {
        rf::TextBox *Text1, *Text2, *Text6, *Text5, *Text3, *Text7, *Text8, *Text4;
        rf::CommandButton *Command1, *Command2, *Command3, *Command4;
        rf::Frame *Frame11, *Frame13;                           // guide gain, guide beamwidths
        rf::Frame *Frame21, *Frame4, *Frame22, *Frame23;        // chart: fcTE01, fcTE20, fcTE11, fcTE02
        rf::Label *Label19, *Label9, *Label17;                  // λ, λ/2, λg
        rf::Label *Label58, *Label62, *Label59, *Label63;       // recommended a, b
        rf::Label *Label16, *Label7, *Label18, *Label34, *Label35;   // cut-offs
        rf::Label *Label32, *Label33, *Label36, *Label38;       // chart regions
        rf::Label *Label1, *Label2, *Label3;                    // probe place, guide length, probe height
        rf::Label *Label24, *Label23, *Label39;                  // ψE, ψH, k
        rf::Label *Label30, *Label29, *Label51, *Label52;       // horn φE, φH at −3 dB and −10 dB
        rf::Label *Label45, *Label46, *Label47, *Label37;       // guide φE, φH, horn gain, guide gain
        rf::Label *Label48;                                     // multimode warning
        rf::Label *Label54, *Label65, *Label55, *Label67, *Label68;  // F/D check and feed sketch
        std::vector<rf::Line *> chartLines;                     // the sixteen marker lines
    };

    // The hand-off: f (GHz), a, b, A, B, L (cm), F/D and guide length.
    void openFor(double fGHz, double a, double b, double A, double B, double L, double fOverD, double guideLength);

    // The F/D curves (pyramid_curves).
    static double FDAx(double x);
    static double FDBx(double x);

private:
    void build(rf::Form &form) override;
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void showChart(bool on);

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    // Kept while the program runs.
    double fr = 0, a = 0, b = 0, d = 0, A = 0, B = 0, L = 0, eta = 0, lamda = 0;
    int chartState = 1, extrasState = 1;
    horns::PyramidPatternLink pattern_;
};
