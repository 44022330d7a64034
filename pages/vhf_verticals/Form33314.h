#pragma once
// 1.2.30  A vertical λ/2 Bazooka inside a PVC tube: the bared inner
// conductor of the feed cable above, a copper tube slid over the cable and
// joined to its braid only at the top below, then a safety distance from the
// metal support and the support length. From the frequency and the two
// conductor diameters the page gives the four lengths, each shortened by the
// element's length-to-diameter factor, and the length of the PVC tube. The
// text "= Μηκος χαλκοσωληνα" hands the frequency to Form6005.

#include "app/page.h"

class Form33314 final : public rf::UiPage<Form33314> {
public:
    Form33314() : UiPage(QStringLiteral("Form33314")) {}

    struct Ui {
        rf::Frame *Frame1;
        rf::TextBox *Text1;
        rf::Label *Label2, *Label1, *Label22, *Label21;   // λ, λ/4
        rf::Frame *Frame2, *Frame5;
        rf::TextBox *Text2, *Text3;
        rf::Image *Image2;
        rf::CommandButton *Command1, *Command2;
        rf::TextBox *Text4, *Text5;                       // the note boxes
        rf::Label *Label9, *Label15, *Label16, *Label8, *Label7;
        rf::Image *Image3;
        rf::Frame *Frame4;
        rf::Label *Label17, *Label18, *Label19, *Label20;
        rf::Image *Image1;
        rf::Label *Label3, *Label10, *Label4, *Label11, *Label5, *Label12, *Label6, *Label13;
        rf::Frame *Frame3;
        rf::Label *Label14;
    };

    // The shortening factor of an element whose length-to-diameter ratio is
    // x (wavelength over diameter): 0.981158 − 0.203231 / x^0.45. Unbounded:
    // negative for a diameter above about 33 wavelengths.
    static double shorteningFactor(double x);

    // The frequency of the last results run, refused or not: what the
    // balun label hands on.
    double frequency() const { return f; }

private:
    void build(rf::Form &form) override;
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();
    void compute();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    // Kept while the program runs, also while the page is closed.
    double f = 0, d1 = 0, d2 = 0, lambda = 0, x1 = 0, x2 = 0, K1 = 0, K2 = 0;
    double h1 = 0, h2 = 0, h3 = 0, h4 = 0, total = 0;
};
