#pragma once
// 2.25  The SWR and the reflection coefficient of an antenna Zk = Rk + jXk
// on a line of real Zo, and the load in polar form.

#include "app/page.h"

class Form45 final : public rf::UiPage<Form45> {
public:
    Form45() : UiPage(QStringLiteral("Form45")) {}

    struct Ui {
        rf::TextBox *Text1, *Text2, *Text3;
        rf::Label *Label1, *Label2, *Label3, *Label11, *Label13;
        rf::CommandButton *Command1, *Command2;
    };

    // The standing-wave ratio of a reflection magnitude; nothing (shown as
    // "oo") for a total reflection, |g| = 1 exactly.
    struct SwrValue {
        bool infinite = false;
        double value = 0;
    };
    static SwrValue SWR(double g);

private:
    void build(rf::Form &f) override;
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    double Zo = 0, Rk = 0, Xk = 0;
};
