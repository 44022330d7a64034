#pragma once
// 7.3  High-Q band-pass cavity filters for VHF and UHF: a rectangular box
// with a flat inner conductor, as a λ/4 type and as a λ/2 type, scaled from
// reference designs with the frequency f and the box width A. "Κυλινδρικη
// Σχεδιαση" opens the cylindrical λ/4 cavity, Form7002b, without values.

#include "app/page.h"

#include <array>

class Form7002 final : public rf::UiPage<Form7002> {
public:
    Form7002() : UiPage(QStringLiteral("Form7002")) {}

    struct Ui {
        rf::Image *Image1, *Image2;                          // λ/4 and λ/2 pictures
        rf::Frame *Frame1, *Frame2, *Frame3;                 // λ/4 results, λ/2 results, inputs
        rf::Label *Label11, *Label12;                        // "f(MHZ)=", "A(mm)="
        rf::TextBox *Text1, *Text2;                          // f MHz, A mm
        rf::CommandButton *Command1, *Command2, *Command3;
        // Index 0: the λ/4 filter (Frame1), index 1: the λ/2 filter (Frame2).
        std::array<rf::Label *, 2> Label6, Label7, Label8, Label9, Label10, Label13;   // captions
        std::array<rf::Label *, 2> Label1, Label2, Label3, Label4, Label5, Label14;    // M1=M2, M3, B, a, b, Cμεγ
        rf::Label *Label15, *Label17;                        // "Y=" captions
        rf::Label *Label16, *Label18;                        // Y of the λ/4 and λ/2 filters
    };

private:
    void build(rf::Form &f) override;
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void buildResults(rf::Form &form, int i, rf::Frame *frame);

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    double f = 0, A = 0;
};
