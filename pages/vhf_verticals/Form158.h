#pragma once
// 1.2.16  5/8 λ vertical of tubes, gain 1.2 dBd: a radiator tube on the mast
// above an insulator, four λ/4 radials, a matching conductor with a sliding
// feed tap. Every dimension is a constant over the frequency; the cable's
// half wave (λ/2)·VF is given for trimming the feed line.

#include "app/page.h"

class Form158 final : public rf::UiPage<Form158> {
public:
    Form158() : UiPage(QStringLiteral("Form158")) {}

    struct Ui {
        rf::Frame *Frame1, *Frame2;
        rf::TextBox *Text1, *Text2;
        rf::Label *Label10, *Label11, *Label12;            // VF caption, note, cable length
        rf::CommandButton *Command1, *Command2;
        rf::Image *Image1;
        rf::Label *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9;
    };

private:
    void build(rf::Form &form) override;
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    // Kept while the program runs, also while the page is closed.
    double f = 0, VF = 0;
};
