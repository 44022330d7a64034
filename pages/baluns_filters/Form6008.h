#pragma once
// 6.8  The 4:1 Bazooka balun: two coaxial sections inside a conductive λ/4
// cup joined to their braids at the bottom and open at the top. From the
// frequency and the cable diameter d the page gives the wavelength, the
// cup's inner diameter 5·d and the cup length, λ/4 shortened by the element
// shortening factor of a conductor as thick as the cup. A second drawing,
// uncovered by "1/1", shows the open 1:1 balun with its gap d and its λ/4
// parallel section. Opened from the chapter 6 index; it takes and gives no
// values.

#include "app/page.h"

#include <cstdint>

class Form6008 final : public rf::UiPage<Form6008> {
public:
    Form6008() : UiPage(QStringLiteral("Form6008")) {}

    struct Ui {
        rf::Frame *Frame1, *Frame2, *Frame3, *Frame4, *Frame5;
        rf::TextBox *Text1, *Text2;                  // f, d
        rf::Label *Label1;                           // "d=" before Text2
        rf::Label *Label8, *Label7, *Label9;         // λ, cup diameter, cup length
        rf::CommandButton *Command1, *Command2, *Command3;
        // Drawing a), the 4:1 balun.
        rf::Label *Label2, *Label3, *Label4, *Label5, *Label6, *Label10, *Label11, *Label12;
        // Drawing b), the open 1:1 balun, with its results d and λ/4.
        rf::Label *Label13, *Label14, *Label15, *Label16, *Label17, *Label18, *Label19, *Label20;
        rf::Frame *Frame6;                           // covers drawing b)
    };

private:
    void build(rf::Form &f) override;
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    double f = 0, d = 0;                         // MHz, mm
    double lambda = 0, cupD = 0, cupLength = 0;  // m, mm, mm
    int16_t panel = 0;                           // 1 while drawing b) is uncovered
};
