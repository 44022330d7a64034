#pragma once
// 1.4.5  Log-periodic dipole array on two square booms that are also its
// feed line: from the frequency range, the element diameter, the boom side,
// the line impedance and one of ten design gains, the apex angle, the
// number of dipoles (at most 25), every half-length and spacing, the boom
// spacing, SWR, the total length and the three groups' diameters
// (beam_arrays_calc.h). Activation selects the 7.5 dBd gain and computes.

#include "app/page.h"
#include "pages/beam_arrays/beam_arrays_calc.h"

#include <array>

class Form3404 final : public rf::UiPage<Form3404> {
public:
    Form3404() : UiPage(QStringLiteral("Form3404")) {}

    // One element row: number, half-length and spacing labels; rows 1–16
    // also the two lines of the dipole's halves.
    struct Row {
        rf::Label *number = nullptr, *length = nullptr, *spacing = nullptr;
        rf::Line *upper = nullptr, *lower = nullptr;
    };

    struct Ui {
        rf::Frame *Frame1;                 // the frequency range
        rf::TextBox *Text1, *Text2;        // fmin, fmax (MHz)
        rf::Frame *Frame2;                 // element diameter, groups
        rf::TextBox *Text3;                // d1 (mm)
        rf::Label *Label26, *Label100;     // d2, d3 (mm)
        rf::Label *Label21, *Label22, *Label23; // "Ομαδα 1=", "Ομαδα 2=", "Ομαδα 3="
        rf::Frame *Frame3;
        rf::TextBox *Text4;                // boom side (mm)
        rf::Frame *Frame4;
        rf::TextBox *Text5;                // Zo (Ω)
        rf::Frame *Frame6;                 // "Απολαβη κεραιας (dbd)"
        std::array<rf::OptionButton *, 11> Option{};   // Option[1] … Option[10]
        rf::Label *Label29, *Label46, *Label28, *Label96, *Label97, *Label98;
        rf::Label *Label45, *Label99, *Label106;
        rf::CommandButton *Command1, *Command2;
        rf::Frame *Frame5;                 // rows 17–25
        std::array<Row, 26> rows{};        // rows[1] … rows[25]
        rf::Image *Image1;                 // mounting details
    };

    // The last design (nothing changes it but a completed computation).
    const beam_arrays::LpdaDesign &design() const { return design_; }

private:
    void build(rf::Form &form) override;
    void Form_Load() override;
    void Form_Activate() override;
    void Command1_Click();
    void Command2_Click();
    void gainClick(int option);
    void buildRows(rf::Form &form);

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    double fmin = 0, fmax = 0, d1 = 0, s = 0, R0 = 0;
    double G = 0, sigma = 0, tau = 0, FB = 0;
    beam_arrays::LpdaDesign design_;
};
