#pragma once
// 1.1.19  Up to five half-wave dipoles in parallel on one 50 Ω feed, each
// cut for its own band: one band's frequency at a time gives that dipole's
// length end to end and from an end to the centre. The rest of the page is
// construction advice: the tuning order, the spacing of the wires, the 3:1
// warning and an optional 1:1 balun.
//
// Nobody writes into this page: the chapter 1.1 index only shows it. The
// balun menu and the "BalUn 1/1" box open the toroid-balun page Form6001.

#include "app/page.h"

class Form115 final : public rf::UiPage<Form115> {
public:
    Form115() : UiPage(QStringLiteral("Form115")) {}

    struct Ui {
        rf::Frame *Frame1;                       // "Συχνοτητα λειτουργιας  f (ΜΗΖ)="
        rf::TextBox *Text1;                      // f, MHz
        rf::Frame *Frame3, *Frame2;              // inside Frame1
        rf::Label *Label1;                       // L end to end
        rf::Label *Label15;                      // L / 2
        rf::CommandButton *Command1, *Command2;  // compute, clear
        rf::Label *Label14;                      // the frequency on the transceiver's display
        rf::Image *Image1;                       // transceiver
        rf::Label *Label5;                       // "BalUn 1/1": opens Form6001
        rf::Shape *Shape6;                       // the balun box
        rf::Label *Label2, *Label4, *Label9;     // caution and advice
        rf::Label *Label7, *Label8, *Label10;    // captions on the drawing
        rf::Label *Label3, *Label6, *Label11, *Label12, *Label13;   // tuning order under each dipole
        rf::TextBox *Text2;                      // the tuning note
    };

private:
    void build(rf::Form &form) override;
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();
    void Text1_Change();
    void mnuCurrentBalUnItem_Click();
    void Label5_Click() { mnuCurrentBalUnItem_Click(); }

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    double f = 0;   // MHz, as last read by the results button
    double L = 0;   // m, last computed
};
