#pragma once
// Printed VHF/UHF inductors, side by side: (1) a flat copper strip on a
// double-sided board, (2) a straight wire parallel to a conducting plane and
// grounded to it at its far end. One results button computes both. No page
// writes into this one.

#include "app/page.h"

class Form722 final : public rf::UiPage<Form722> {
public:
    Form722() : UiPage(QStringLiteral("Form722")) {}

    struct Ui {
        rf::Image *Image1;
        rf::TextBox *Text1, *Text2, *Text3, *Text4, *Text5, *Text6;
        rf::Label *Label1, *Label2;
        rf::Frame *Frame1, *Frame2;
        rf::CommandButton *Command1, *Command2;
    };

private:
    void build(rf::Form &f) override;
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    // Configuration 2 (wire over a plane) and configuration 1 (strip), mm.
    double h2 = 0, b2 = 0, d2 = 0;
    double h1 = 0, w1 = 0, b1 = 0;
    double L1 = 0, L2 = 0;   // µH, the last results
};
