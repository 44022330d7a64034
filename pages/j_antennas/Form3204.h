#pragma once
// 1.2.33  The folded J (Slim Jim): one conductor bent into a long narrow
// loop, a gap in the right leg between the half-wave radiator above it and
// the quarter-wave matching section below it, fed by a 50 Ω cable tapped
// onto both legs near the bottom. The six dimensions scale the reference
// design with the design wavelength of the Slim Jim family (corrected for
// the conductor diameter) and stand beside the dimension lines they measure.
// The small button on the lower right corner opens the Slim Jim page
// Form159d; "Υπολογισμος BalUn" hands the last run's frequency and a 10 cm
// former to Form6005.

#include "app/page.h"
#include "pages/j_antennas/j_antenna.h"

namespace rf {
class LineDrawing;
}

class Form3204 final : public rf::UiPage<Form3204> {
public:
    Form3204() : UiPage(QStringLiteral("Form3204")) {}

    struct Ui {
        rf::Frame *Frame1, *Frame2;
        rf::TextBox *Text1, *Text2;
        rf::CommandButton *Command1, *Command2, *Command3;
        // Results and their captions: H, E, As, k, B, C.
        rf::Label *Label1, *Label2, *Label3, *Label4, *Label5, *Label8;
        rf::Label *Label11, *Label12, *Label16, *Label15, *Label14, *Label13;
        // Notes: insulator, cable, the two SWR taps.
        rf::Label *Label6, *Label7, *Label9, *Label10;
        rf::Shape *Shape1, *Shape2;   // on the feed cable
        rf::MenuItem *mnuCurrentBalUnItem;
    };

private:
    void build(rf::Form &form) override;
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();
    void mnuCurrentBalUnItem_Click();
    void drawAntenna(rf::Form &form, rf::LineDrawing &pen);

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    // Kept while the program runs; the balun command hands on f as the last
    // run read it, refused or not.
    double f = 0, d = 0, L = 0;
    j_antennas::SlimJimDimensions dims;   // H, E, As, k, B, C
};
