#pragma once
// 10.3  Antenna gain by power substitution: P1 into the reference antenna
// and P2 into the antenna under test give the same S-meter reading at a
// distant receiver; the page shows the gain 10·log10(P1/P2) (negative for
// an antenna worse than the reference), the antenna spacing 5·λ, the
// minimum station distance 427·λ and, on a covered panel, the far-field
// distance 2·D²/λ.

#include "app/page.h"

class Form701 final : public rf::UiPage<Form701> {
public:
    Form701() : UiPage(QStringLiteral("Form701")) {}

    struct Ui {
        rf::Label *Label1, *Label2;              // the two steps
        rf::Frame *Frame1, *Frame2;              // P1, P2
        rf::Label *Label9, *Label10;
        rf::TextBox *Text1, *Text2;
        rf::Frame *Frame3;                       // f
        rf::TextBox *Text3;
        rf::Frame *Frame4;                       // the gain
        rf::Label *Label3;
        rf::CommandButton *Command1, *Command2;
        rf::Image *Image1;                       // transceiver
        rf::Line *Line1, *Line2;                 // switch blade to the reference / the antenna under test
        rf::Label *Label11, *Label13, *Label14;  // the antennas' names
        rf::Frame *Frame5;                       // 5·λ
        rf::Label *Label7;
        rf::Frame *Frame6;                       // 427·λ
        rf::Label *Label5;
        rf::Label *Label15, *Label16;            // advice, red warning
        rf::Image *Image2;                       // observation receiver
        rf::CommandButton *Command3;             // the cover toggle on the receiver
        rf::Image *Image3;                       // far-field panel
        rf::TextBox *Text4;
        rf::Label *Label12;
        rf::PictureBox *Picture1;                // the cover
    };

private:
    void build(rf::Form &form) override;
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void FarFieldDistance(double lambda, double D);
    void bladeToReference(bool reference);

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    double P1 = 0, P2 = 0, f = 0;
    int cover = 0;                               // 0 covered, 1 uncovered
};
