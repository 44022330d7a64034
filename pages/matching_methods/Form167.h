#pragma once
// 5.9  Matching of a Yagi's driven element on a metal boom by a section of
// two-wire line lying along the boom: its conductors A1–Γ1 and A2–Γ2 are
// closed at both ends, the Γ end rests on the boom through a conductive
// support, the feed points B1, B2 on the conductors see 200 Ω, and a 4:1
// balun of a U-shaped coax loop matches that to a 50 Ω line. From the
// frequency, the line's conductor diameter and the balun coax's velocity
// factor: the line's length and width, the feed-point distance, the input
// resistance, the line's impedance and the U-loop length.
//
// The frequency lives in the library's shared Freq: the start-up sets it to
// 183, every press writes the typed frequency into it before any check. The
// boom check compares the line with the page's own boom length, 100000 cm.
//
// ---- Caller interface (the Yagi hand-off) ------------------------------------
// The chapter 5 index (entry 5.9) only shows the page. The Yagi designers
// Form170 and Form170b (menu mnuDambrelItem) write, in this order, then show:
//
//   control            what the caller writes
//   Text1.Text         its own frequency, MHz, as number text (stays editable)
//   Label32.Caption    its boom length in cm, as unformatted number text
//
//   auto &line = rf::pages().get<Form167>();
//   line.ui().Text1->setText(rf::numText(f));   // first touch loads it
//   line.ui().Label32->setCaption(rf::numText(boom));
//   line.show();
//
// or in one call: Form167::fromYagi(f, boom).
//
// What a caller may rely on:
//  - Closed page: the first write loads it; the start-up (Freq = 183,
//    3.175 mm, 0.66) runs first. Open page: d and vf keep the user's values.
//  - Nothing is locked or hidden. Showing the page activates it, and it
//    computes from the handed frequency.
//  - Label32 is only shown: the page never writes or reads it, and a boom
//    shorter than the line does not stop the computation.

#include "app/page.h"

class Form167 final : public rf::UiPage<Form167> {
public:
    Form167() : UiPage(QStringLiteral("Form167")) {}

    struct Ui {
        rf::Frame *Frame1;                                   // the table
        rf::TextBox *Text1, *Text2, *Text3;                  // f, d, vf
        rf::Label *Label7, *Label8, *Label28;                // their captions
        rf::Label *Label13, *Label14, *Label15, *Label22;    // length, width, feed distance, input R
        rf::Label *Label10, *Label11, *Label12, *Label21;    // their captions
        rf::Label *Label30;                                  // the line's impedance
        rf::Label *Label25, *Label26;                        // "U=" and the U-loop length
        rf::Label *Label32;                                  // the caller's boom length
        rf::Label *Label1, *Label2, *Label3, *Label4, *Label5, *Label6;   // A1, Γ1, Γ2, Α2, B1, Β2
        rf::Label *Label16, *Label17, *Label18, *Label19, *Label20;       // elements and boom
        rf::Label *Label23, *Label24, *Label27, *Label29, *Label31;       // balun and support
        rf::CommandButton *Command1, *Command2;
    };

    // The Yagi hand-off above, then show; the boom in cm.
    static void fromYagi(double f, double boom);

private:
    void build(rf::Form &f) override;
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    // The page's own values (the frequency lives in Freq).
    double d_ = 0, vf_ = 0, lambda_ = 0;
    double length_ = 0, width_ = 0, widthMm_ = 0, feed_ = 0, loop_ = 0;   // cm (width also in mm)
    double Z0_ = 0, Rin_ = 0;                                             // Ω
    double boom_ = 0;                                                     // cm
};
