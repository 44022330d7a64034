#pragma once
// 1.3.3  Full-wave square loop parallel to the ground: a high-angle radiator
// for short-range coverage, fed through an open-wire line (or coax of any
// length) and a matching network. From the frequency: the wire length
// (1005 / f feet), its two sides and the least height, λ / 4.
//
// The chapter 1.3 index and the NVIS page open it without values.

#include "app/page.h"

class Form3303 final : public rf::UiPage<Form3303> {
public:
    Form3303() : UiPage(QStringLiteral("Form3303")) {}

    struct Ui {
        rf::TextBox *Text1;           // f, MHz
        rf::Label *Label7;            // wire length L
        rf::Label *Label1, *Label2;   // sides α and β
        rf::Label *Label10;           // least height, λ / 4
        rf::CommandButton *Command1, *Command2;
    };

private:
    void build(rf::Form &f) override;
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    double f = 0;   // last read by Command1, also when refused
};
