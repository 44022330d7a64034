#pragma once
// 1.3.4  A fixed multiband delta loop for 40 to 10 m: an 8 m top, two
// 5.97 m sides, fed at the lower apex through 10.5 m of ladder line, a
// 20 pF capacitor and a 4:1 balun. Nothing is computed.
//
// The chapter 1.3 index opens it; a click on the "BalUn 4/1" frame or the
// menu "Υπολογισμος BalUn" opens the 1:4 toroid balun page Form6002.

#include "app/page.h"

class Form3304 final : public rf::UiPage<Form3304> {
public:
    Form3304() : UiPage(QStringLiteral("Form3304")) {}

    struct Ui {
        rf::Frame *Frame1;     // "BalUn 4/1", opens Form6002
        rf::Frame *Frame2;     // "Ζωνες λειτουργιας λ σε m"
        rf::Label *Label2;     // the bands
        rf::TextBox *Text1;    // the description
        rf::Image *Image1;     // the transceiver
    };

private:
    void build(rf::Form &f) override;

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
};
