#pragma once
// 1.2.2  The λ/2 and 5/8 λ monopole: two whips over four radials for one
// frequency, with the whip heights, the radial length, the whips' input
// impedance read from curves against their slenderness, and a base match to
// the line (a coil from the base to ground, a series capacitor). A click on
// a coil hands its inductance to the air-solenoid page Form720.

#include "app/page.h"

#include <optional>

class Form3201 final : public rf::UiPage<Form3201> {
public:
    Form3201() : UiPage(QStringLiteral("Form3201")) {}

    struct Ui {
        rf::Frame *Frame1, *Frame2, *Frame11;
        rf::TextBox *Text1, *Text2, *Text3;
        rf::Label *Label12, *Label14, *Label11, *Label13;   // the diameter bounds row
        rf::CommandButton *Command1, *Command2;
        rf::Label *Label10, *Label9;                         // drawing titles
        // λ/2: whip, radial, coil, capacitor.
        rf::Frame *Frame3, *Frame7, *Frame5, *Frame6;
        rf::Label *Label1, *Label5, *Label3, *Label4;
        // 5/8 λ: whip, radial, coil, capacitor.
        rf::Frame *Frame4, *Frame10, *Frame8, *Frame9;
        rf::Label *Label2, *Label8, *Label6, *Label7;
        rf::Image *Image1, *Image2;   // coils
        rf::Image *Image3, *Image5;   // capacitors
    };

    // The whips' input resistance and reactance in Ω at f MHz for a mast of
    // d mm, from the digitised curves; off a curve a message and 0.
    double Rin12(double f, double d);
    double Xin12(double f, double d);
    double Rin58(double f, double d);
    double Xin58(double f, double d);

    // The inductances the coil links hand on, none when the last run found
    // no match for that whip.
    std::optional<double> coil12() const { return L12; }
    std::optional<double> coil58() const { return L58; }

private:
    void build(rf::Form &form) override;
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();
    // One whip's results into its labels; false when it has no match.
    bool HalfWaveResults(double f, double d, double Z0, double R, double X);
    bool FiveEighthsResults(double f, double d, double Z0, double R, double X);
    void handCoil(const std::optional<double> &L);
    void drawAntenna(rf::Form &form, int firstLine, double bx, double by, double whip);

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    // Kept while the program runs, also while the page is closed.
    double f = 0, d = 0, Z0 = 0, H58 = 0;
    double R12 = 0, X12 = 0, R58 = 0, X58 = 0;
    std::optional<double> L12, L58;
    double C12 = 0, C58 = 0;
};
