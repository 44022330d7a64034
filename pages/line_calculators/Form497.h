#pragma once
// Splitters (combiners) for 2, 4 or 8 antennas of 50 Ω fed from one 50 Ω
// cable, built as an air-spaced line of square or circular tube: a picture
// of the four constructions fills the page, the section lengths follow the
// frequency as it is typed, and a construction's button or its impedance
// opens the page that sizes the tube (Form494 for a square tube, Form493 for
// a circular one) with the impedance the line must have. Its only menu is
// "Εκτυπωση" on the menu bar; the window's close box closes (unloads) it.
//
// ---- Caller interface --------------------------------------------------------
// Only chapter-2 index entry 2.16 opens it, by load and show; nothing is
// written into it. Its own hand-offs are Form494::openForSplitter and
// Form493::openForSplitter.

#include "app/page.h"

#include <array>

class Form497 final : public rf::UiPage<Form497> {
public:
    Form497() : UiPage(QStringLiteral("Form497")) {}

    struct Ui {
        rf::TextBox *Text1;                              // f (MHz)
        rf::OptionButton *Option1, *Option2;             // square, circular tube
        std::array<rf::CommandButton *, 4> Command1;     // 2:1 λ/4, 4:1 λ/4, 4:1 λ/2, 8:1 λ/2
        rf::Label *Label11, *Label12, *Label13, *Label14;   // their line impedances
        rf::Label *Label1, *Label2, *Label3, *Label4, *Label5, *Label6;   // λ/4 (cm)
        rf::Label *Label7, *Label8;                      // λ/2 (cm)
        rf::Label *Label9, *Label10;                     // the two notes
        rf::CommandButton *Command5;                     // invisible: computes the lengths
    };

private:
    void build(rf::Form &f) override;
    void Form_Load() override;
    void Form_Activate() override;
    void Command1_Click(int index);
    void Command5_Click();
    void Text1_Change();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    double f_ = 0, lambda_ = 0, quarter_ = 0, half_ = 0;   // MHz, cm, cm, cm
};
