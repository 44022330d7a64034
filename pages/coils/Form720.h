#pragma once
// Form720, "5.2  ΥΠΟΛΟΓΙΣΜΟΣ ΣΩΛΗΝΟΕΙΔΟΥΣ ΠΗΝΙΟΥ ΑΕΡΟΣ": the older solenoid
// page. It computes a single-layer air coil either way, turns → inductance or
// inductance → turns, with the winding length given or following from the
// pitch; a click on its coil picture hands the coil to the Q page Form13.
//
// ---- Caller interface (filled by the vertical page Form3201) -----------------
// The caller writes, in this order, then loads and shows the page:
//   Text5.Text      := the inductance in µH, number text with a point
//   Option2.Value   := True    (inductance known: Text1 locked, Text5 editable)
//   Option4.Value   := True    (pitch p = 2; Option3 selects p = 1 the same
//                               way; a pitch change presses Command1 at once)
//   Check1.Value    := 0       (length follows from the pitch: Text3 locked)
//
//   auto &coil = rf::pages().get<Form720>();
//   coil.ui().Text5->setText(rf::numText(L));   // first touch loads
//   coil.ui().Option2->setValue(true);
//   coil.ui().Option4->setValue(true);
//   coil.ui().Check1->setValue(0);
//   coil.load();
//   coil.show();
//
// The caller reads nothing back. It may rely on this:
//  - Closed page: the first write loads it; Form_Load runs first (and
//    computes its own example), then the caller's writes replace Text5 and
//    the choices.
//  - Open page: nothing is reset; Text1 to Text4 keep their values.
//  - Showing activates the page, and the activation presses Command1 (then
//    puts the focus in Text2): the page shows the turns, winding length and
//    wire length for the written inductance with the former and wire
//    diameters in Text2 and Text4 ("5" cm and "1" mm on a fresh page).

#include "app/page.h"

class Form720 final : public rf::UiPage<Form720> {
public:
    Form720() : UiPage(QStringLiteral("Form720")) {}

    struct Ui {
        rf::Image *Image1;
        rf::TextBox *Text1, *Text2, *Text3, *Text4, *Text5;   // N, d, l, dσ, L
        rf::Label *Label10;                                 // wire length
        rf::Label *Label6, *Label7;                         // pitch row captions
        rf::Frame *Frame1, *Frame2;
        rf::OptionButton *Option1, *Option2;                // turns known / inductance known
        rf::CheckBox *Check1;                               // length known
        rf::OptionButton *Option3, *Option4;                // p = 1 / p = 2
        rf::CommandButton *Command1, *Command2;
    };

private:
    void build(rf::Form &frm) override;
    void Form_Load() override;
    void Form_Activate() override;
    void Option1_Click();
    void Option2_Click();
    void Check1_Click();
    void Option3_Click();
    void Option4_Click();
    void Command1_Click();
    void Command2_Click();
    void Image1_Click();
    void turnsKnown();
    void inductanceKnown();
    void updatePitchRow();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    // The page's own values, kept for the life of the program; the Q hand-off
    // sends these, not the boxes. The pitch is the shared Pitch.
    double N = 0;    // turns
    double d = 0;    // cm, former diameter (the mean diameter after a
                     // calculation from the inductance with the pitch length)
    double l = 0;    // cm, winding length
    double ds = 0;   // mm, wire diameter
    double L = 0;    // µH
    double lw = 0;   // m, wire length
    double Dm = 0;   // cm, mean diameter d + dσ/10
    double le = 0;   // cm, the length in the inductance formula
};
