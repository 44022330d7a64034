#pragma once
// 1.3.1  The Hentenna: a wire frame λ/6 wide and λ/2 high with a matching
// bar across it at S = λ/10 above the lower short side; the 50 Ω cable is
// connected to the middle of the bar. From the frequency alone the page
// gives λ, λ/2, λ/6, S and the feed-point distance λ/12. Its theory item
// opens the principle page Form3301b; its balun menu hands the frequency
// last read to the current-balun page Form6005 (15 cm former).
//
// ---- Caller interface (hand-in) -------------------------------------------
// A page that opens the Hentenna for a frequency (the directional Hentenna
// page Form175b) does, in this order:
//
//   #include "pages/hentennas_quads/Form3301.h"
//   auto &hentenna = rf::pages().get<Form3301>();
//   hentenna.ui().Text1->setText(rf::numText(f));   // MHz; first touch loads it
//   hentenna.show();                                // activation computes
//
// 1. The first touch of a closed page loads it: the start-up writes "50.1"
//    and f = 50.1, then the caller's text replaces the box.
// 2. show() activates the page, which presses Command1: f is read from the
//    box, so the results for the caller's frequency are on screen at once.
// Nothing else is written and nothing comes back. A caller that only shows
// the page gets 50.1 MHz on a closed page, the user's last input on an open
// one.

#include "app/page.h"

class Form3301 final : public rf::UiPage<Form3301> {
public:
    Form3301() : UiPage(QStringLiteral("Form3301")) {}

    struct Ui {
        rf::Frame *Frame1;                  // "Συχνοτητα λειτουργιας f (ΜΗΖ)"
        rf::TextBox *Text1;                 // f, MHz
        rf::Label *Label10, *Label11;       // "λ=", λ
        rf::CommandButton *Command1, *Command2;
        rf::Label *Label14, *Label4;        // "λ/2=", λ/2
        rf::Label *Label16, *Label3;        // "λ/6=", λ/6
        rf::Label *Label15, *Label5;        // "S=", S
        rf::Label *Label6;                  // λ/12 on its dimension line
        // Corner and bar marks, the feed point, the polarisation sketch.
        rf::Label *Label19, *Label18, *Label21, *Label20, *Label12, *Label13, *Label1, *Label9;
        rf::Image *Image1;
        // Notes.
        rf::Label *Label17, *Label2, *Label8, *Label7;
    };

    // The frequency the results button read last (MHz).
    double frequency() const { return f; }

private:
    void build(rf::Form &form) override;
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();
    void mnuCurrentBalUnItem_Click();
    void mnuTheoryItem_Click();   // the principle page instead of the shared theory page

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    double f = 0;   // MHz, kept even when refused
};
