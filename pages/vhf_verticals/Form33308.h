#pragma once
// 1.2.24  Two half-wave radiators in line, fed in phase through a λ/4
// hairpin between them (or a bifilar winding instead of it), matched at the
// foot by a λ/4 cup: a tube closed by a metal washer at the bottom, into
// which the lower radiator reaches and where the cable's inner conductor
// joins it. A click on the lower radiator's length opens the toroid balun
// picture page Form6001.

#include "app/page.h"

class Form33308 final : public rf::UiPage<Form33308> {
public:
    Form33308() : UiPage(QStringLiteral("Form33308")) {}

    struct Ui {
        rf::Frame *Frame1, *Frame2, *Frame3;
        rf::TextBox *Text1, *Text2, *Text3;
        rf::Label *Label14;                        // the frequency as typed
        rf::CommandButton *Command1, *Command2;
        // Results on the drawing.
        rf::Label *Label4, *Label5, *Label2, *Label3, *Label1, *Label9, *Label11, *Label20;
        rf::Label *Label19;                        // the bifilar-winding note
        rf::Image *Image1;
    };

private:
    void build(rf::Form &form) override;
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();
    void Text1_Change();
    void drawAntenna(rf::Form &form);
    void drawWinding(rf::Form &form, int firstLine);

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    // Kept while the program runs, also while the page is closed.
    double f = 0, dk = 0, ds = 0, lambda = 0;
    double halfWave = 0, cup = 0, gap = 0, feedHeight = 0, hairpin = 0, spacing = 0;
};
