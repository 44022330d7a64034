#pragma once
// 1.2.42  The J of two 5/8 λ sections: two 5/8 λ radiators joined by a
// hairpin phasing stub A-B-Γ-Δ (2λ/8 in all) over a J matching section, fed
// through a gamma match with its series capacitor and a 50 Ω cable with a
// current balun. Each result stands beside the part it measures; the gamma
// detail's value fields are filled by nothing. No menu bar. The balun
// caption and the corner letter Γ hand the last run's frequency and a 15 cm
// former to Form6005.

#include "app/page.h"

namespace rf {
class LineDrawing;
}

class Form159cc final : public rf::UiPage<Form159cc> {
public:
    Form159cc() : UiPage(QStringLiteral("Form159cc")) {}

    struct Ui {
        rf::Frame *Frame1, *Frame2, *Frame3;
        rf::TextBox *Text1, *Text2;
        rf::CommandButton *Command1, *Command2;
        rf::Label *Label13, *Label21;   // λ in the frequency frame
        rf::Label *Label24, *Label19, *Label27;
        // Captions of the drawing.
        rf::Label *Label23, *Label28, *Label14, *Label16, *Label17, *Label20, *Label22, *Label9, *Label7, *Label12;
        // Results on the drawing: P, T, S, P, S, Q, Q, C, R, 0.04 λ.
        rf::Label *Label3, *Label2, *Label4, *Label26, *Label15, *Label1, *Label5, *Label6, *Label8, *Label18;
        // The gamma-match detail.
        rf::Image *Image1;
        rf::Label *Label35, *Label33, *Label36, *Label34, *Label32, *Label30, *Label31, *Label38;
        rf::Label *Label29, *Label37;   // blank white fields
        rf::Shape *Shape1, *Shape2;     // the connector and the balun
    };

private:
    void build(rf::Form &form) override;
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();
    void balunClick();
    void drawAntenna(rf::LineDrawing &pen);

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    // Kept while the program runs; the balun links hand on f as the last
    // run read it, refused or not.
    double f = 0, d = 0, lambda = 0, LF = 0, k = 0, S = 0, P = 0, Q = 0, R = 0, T = 0, C = 0;
};
