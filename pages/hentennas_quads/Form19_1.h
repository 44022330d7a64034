#pragma once
// 1.3.12  Cubical quads of one to four square elements: from f and the
// conductor diameter d, the sides and wire of every element, the spacings,
// R at resonance, the gain, the SWR on 50 Ω and, for one to three elements,
// the quarter-wave 75 Ω matching line (fits in quad_fit.h). Outside the
// range of the fits the page warns and still shows the results.
//
// Nobody writes into this page. Its menus hand the values the results
// button read last: "BalUn" f and a 15 cm former to Form6005; "Προσρμογη Γ"
// f and d to the gamma-match page Form162b (Form162b::fromQuad).

#include "app/page.h"

class Form19_1 final : public rf::UiPage<Form19_1> {
public:
    Form19_1() : UiPage(QStringLiteral("Form19_1")) {}

    struct Ui {
        rf::Frame *Frame1;
        rf::Frame *Frame2, *Frame4;                              // input frames
        rf::TextBox *Text1, *Text2;                              // f (MHz), d (mm)
        rf::Frame *Frame3;                                       // "Πλήθος στοιχειων Quad:"
        rf::OptionButton *Option1, *Option2, *Option3, *Option4; // 1 to 4 elements
        rf::Label *Label3, *Label2;                              // "λ/d=", λ/d
        rf::CommandButton *Command1, *Command2;
        rf::Frame *Frame5;                                       // "Διαστασεις κεραιας:"
        rf::Label *Label1;                                       // the result text
        rf::Frame *Frame6, *Frame7, *Frame8, *Frame9;            // one picture per count
        rf::Image *Image1, *Image2, *Image3, *Image4;
    };

    double frequency() const { return f; }
    double diameter() const { return d; }

    // The designs of one to four elements for f (MHz) and d (mm): warning,
    // then the result text in Label1.
    void Quad1(double fMHz, double dMm) { quad(1, fMHz, dMm); }
    void Quad2(double fMHz, double dMm) { quad(2, fMHz, dMm); }
    void Quad3(double fMHz, double dMm) { quad(3, fMHz, dMm); }
    void Quad4(double fMHz, double dMm) { quad(4, fMHz, dMm); }

private:
    void build(rf::Form &form) override;
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();
    void optionClick(int elements);
    void quad(int elements, double fMHz, double dMm);
    void mnuCurrentBalUnItem_Click();
    void mnugammaItem_Click();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    double f = 0, d = 0;   // last read, kept even when refused
};
