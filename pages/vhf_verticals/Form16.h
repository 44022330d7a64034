#pragma once
// 1.2.6  Coaxial collinear, the entry page of the coaxial collinears: from
// the frequency and the cable's velocity factor the free-space wavelength
// and the section lengths as one multi-line text, beside the patent drawing
// and two variants. The small "Ν" button on the second variant opens
// Form3203c. Computes at opening and on its button only.

#include "app/page.h"

class Form16 final : public rf::UiPage<Form16> {
public:
    Form16() : UiPage(QStringLiteral("Form16")) {}

    struct Ui {
        rf::Frame *Frame4;                        // the patent drawing
        rf::Image *Image4;
        rf::Frame *Frame1;                        // "Δεδομενα:"
        rf::TextBox *Text1, *Text2;
        rf::CommandButton *Command1, *Command2;
        rf::Label *Label4;                        // the note
        rf::Frame *Frame2;                        // "Στοιχεία υπολογισμου:"
        rf::Label *Label1;                        // the result text
        rf::Frame *Frame3, *Frame5;               // the two variants
        rf::Image *Image1, *Image2;
        rf::CommandButton *Command3;              // "Ν": the 3 and 7 dBd collinears
    };

private:
    void build(rf::Form &form) override;
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    // Kept while the program runs, also while the page is closed.
    double f = 0, vf = 0, lambda = 0, A = 0, B = 0, C = 0;
};
