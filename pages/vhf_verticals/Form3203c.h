#pragma once
// 1.2.6  Coaxial collinears of 3 dBd and 7 dBd side by side: build 1 of
// three half-wave copper tubes with a quarter-wave tube at each end inside a
// plastic tube, build 2 of eight half-wave cable sections with crossed
// conductors, a whip on top and a quarter-wave copper tube at the foot.
// Opened by Form16; opens Form3203b and, by its narrow yellow button,
// Form3203. Nothing is handed between these pages.

#include "app/page.h"
#include "pages/vhf_verticals/collinear_page.h"

class Form3203c final : public rf::UiPage<Form3203c> {
public:
    Form3203c() : UiPage(QStringLiteral("Form3203c")) {}

    struct Ui {
        rf::TextBox *Text1, *Text2, *Text3;
        rf::Frame *Frame3;
        rf::Label *Label28;                                  // shortening factor of the tube
        rf::CommandButton *Command1, *Command2, *Command3, *Command4;
        rf::Image *Image1;                                   // build 1
        rf::Label *Label19, *Label20, *Label21, *Label22, *Label23, *Label26;
        rf::Label *Label1;                                   // build 2: whip
        rf::Label *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9;
        rf::Label *Label10, *Label14;                        // copper tube, total
    };

private:
    void build(rf::Form &form) override;
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();
    void drawBuild2(rf::Form &form);

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    // Kept while the program runs, also while the page is closed.
    collinear::Inputs in;   // f, the cable factor, the diameter
    double Lcu4 = 0, Lrg2 = 0, Lw = 0, Ltot2 = 0, Lcu2 = 0, Ltot1 = 0;
};
