#pragma once
// 1.6.20  The Alford cylindrical slot antenna: a metal tube with one
// lengthwise slot, omnidirectional and horizontally polarised, fed inside
// the tube through a 1:4 balun of cable (type A) or a slotted tube (type B).
// From f, the cable's velocity factor and the balun's two diameters, a
// report of the slot and tube dimensions and the balun data.

#include "pages/slot_arrays/scroll_report_page.h"

class Form214 final : public rf::UiPage<Form214, slot_arrays::ScrollReportPage> {
public:
    Form214() : UiPage(QStringLiteral("Form214")) {}

    struct Ui : slot_arrays::ReportControls {
        rf::Frame *Frame2;                       // "Στοιχεία σχισμο-BalUn"
        rf::TextBox *Text2, *Text3, *Text4;      // vf, d2, d1 (mm)
        rf::Label *Label5, *Label6, *Label7;     // their captions
        rf::Label *Label8, *Label9, *Label10;    // experimenters' heading, ΤΥΠΟΣ Α, ΤΥΠΟΣ Β
        rf::Label *Label11, *Label12;            // the "*" marks
        rf::Label *Label13, *Label14;            // the notes
        rf::Image *Image1, *Image2, *Image3;
    };

    void Calculate() override;

private:
    void build(rf::Form &form) override;
    void Form_Load() override;
    void Command2_Click();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    double vf = 0, d2 = 0, d1 = 0;
    double Lamda = 0, A = 0, B = 0, C = 0, D = 0, W = 0, H = 0, U = 0, M = 0, P = 0, Zo = 0;
};
