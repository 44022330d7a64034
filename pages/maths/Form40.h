/*
 * Declares the page of the five complex calculators. Ui holds its fourteen text boxes, its labels
 * and twelve command buttons. build and Form_Load override the page base, and nine private click
 * handlers act on those controls. The modulus and angle fields sit on the page, so every handler
 * sees the same pair.
 */
#pragma once
// 11.5  Complex arithmetic: rectangular to polar, polar to rectangular,
// product, quotient and reciprocal, five calculators.

#include "app/page.h"
#include "pages/maths/complex_polar.h"

class Form40 final : public rf::UiPage<Form40> {
public:
    Form40() : UiPage(QStringLiteral("Form40")) {}

    struct Ui {
        rf::TextBox *Text1, *Text2, *Text3, *Text4, *Text5, *Text6, *Text7, *Text8, *Text9, *Text10, *Text11, *Text12,
            *Text13, *Text14;
        rf::Label *Label6, *Label8, *Label11, *Label13, *Label14, *Label15, *Label16, *Label17, *Label18, *Label26,
            *Label27, *Label28, *Label7, *Label12, *Label19, *Label20, *Label21, *Label22, *Label23, *Label24,
            *Label30, *Label31, *Label32, *Label33, *Label34, *Label35;
        rf::CommandButton *Command1, *Command2, *Command3, *Command5, *Command7, *Command8, *Command10, *Command11,
            *Command12, *Command13, *Command16, *Command17;
    };

    // The page's polar form (kept in the page's variables).
    complex_polar::Polar kp(double x, double y);

private:
    void build(rf::Form &f) override;
    void Form_Load() override;
    void Command10_Click();
    void Command3_Click();
    void Command12_Click();
    void Command7_Click();
    void Command17_Click();
    void Command1_Click();
    void Command8_Click();
    void Command11_Click();
    void Command13_Click();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    // Both start at zero and last as long as the page object, not just one click.
    double modulus = 0, angle = 0;
};
