#pragma once
// 1.1.15  Two ready-made trap dipoles: one for 80/40/20/15/10 m whose traps
// resonate at 7.0 MHz and one for 40/20/15/10 m whose traps resonate at
// 14.0 MHz. Choosing a design writes its lengths into the drawing in the
// design's colour and shows its trap data; a click on the trap data hands
// the trap's coil to Form11 and its capacitor to Form12 (which ends in
// front); the "BalUn 1:1" box and the balun menu open the current-balun
// page Form6005 on its 3.5 - 30 MHz preset.
//
// Opened from the chapter 1.1 index only; it has no inputs, remembers
// nothing and opens with no design chosen (the trap data of design 1 shown).

#include "app/page.h"

class Form121 final : public rf::UiPage<Form121> {
public:
    Form121() : UiPage(QStringLiteral("Form121")) {}

    struct Ui {
        rf::Frame *Frame2;                       // "Ζωνες λειτουργιας λ ="
        rf::OptionButton *Option1, *Option2;     // design 1, design 2
        rf::Frame *Frame3;                       // "Στοιχεια Παγιδων"
        rf::TextBox *Text1, *Text2;              // trap data of design 1 and 2, stacked
        // Lengths: whole, between the traps, outer left and right, inner left and right.
        rf::Label *Label5, *Label2, *Label3, *Label4, *Label6, *Label7;
        rf::Label *Label1;                       // the feed line
        rf::Label *Label8;                       // the wire's cross-section
        rf::Frame *Frame1;                       // "BalUn 1:1" at the feed point
        rf::Image *Image2, *Image3;              // the traps in the wire
        rf::Image *Image1;                       // the transceiver
        rf::Image *Image4;                       // a built trap
    };

private:
    void build(rf::Form &form) override;
    void Form_Load() override;
    void showDesign(int design);   // Option1_Click, Option2_Click
    void trapHandOff(int design);  // Text1_Click, Text2_Click
    void mnuCurrentBalUnItem_Click();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
};
