#pragma once
// 1.9.4  A lattice tower as a vertical for 160/80/40 m: from f, the tower's
// side D and its height h, the parts of a T-network feed (through a wire at
// a spacing S joined to the top) and of a gamma-match feed with the wire
// that completes the quarter-wave resonance. An omega-match reference with
// its table sits beside them; "Αλλη διαταξη" opens Form103b. The T
// network's coil goes to the solenoid page Form11.

#include "app/page.h"
#include "pages/monopoles/base_match_page.h"

class Form103 final : public rf::UiPage<Form103> {
public:
    Form103() : UiPage(QStringLiteral("Form103")) {}

    // Frame1, Text1 (f, MHz), Command1, Command2 and the transceiver Image4.
    struct Ui : base_match::InputControls {
        rf::Frame *Frame2, *Frame3, *Frame4;
        rf::TextBox *Text2, *Text3;           // D (m), h (m)
        rf::CommandButton *Command3;
        rf::Image *Image1, *Image2, *Image3;  // feeds, omega match, photograph
        rf::Label *Label1, *Label2, *Label3;   // T network C1, C2, L1
        rf::Label *Label13, *Label14;          // "S=", the T feed wire's spacing
        rf::Label *Label4, *Label5, *Label6, *Label10;   // gamma S, d, A, C1
        rf::Label *Label7, *Label8, *Label9, *Label11;   // their captions
        rf::Label *Label12;                    // the completing wire
    };

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Label3_Click();

private:
    void build(rf::Form &f) override;
    void Form_Load() override;

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    double f = 0, D = 0, h = 0, lambda = 0;
    double C1 = 0, C2 = 0, L1 = 0, S = 0;          // T network: pF, pF, µH, m
    double Cg = 0, Sg = 0, dg = 0, Ag = 0, wire = 0; // gamma: pF, m, m, m; completing wire, m
};
