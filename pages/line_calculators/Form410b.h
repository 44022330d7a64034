#pragma once
// Cable attenuation against frequency: a chart of the usual cables and a
// small calculator that extends one cable's curve beyond the chart. From
// two points read off the curve it fits a(f) = k1·√f + k2·f and gives the
// attenuation at a third frequency. Opens the table of cable
// characteristics (Form410a) and the desktop's calculator.

#include "app/page.h"

class Form410b final : public rf::UiPage<Form410b> {
public:
    Form410b() : UiPage(QStringLiteral("Form410b")) {}

    struct Ui {
        rf::Image *Image1;                                   // the chart
        rf::Frame *Frame1;                                   // the extension
        rf::TextBox *Text1, *Text2, *Text3, *Text4, *Text5;  // f1, a1, f2, a2, f3
        rf::Label *Label1;                                   // a3
        rf::CommandButton *Command3, *Command5, *Command4, *Command1, *Command2;
    };

private:
    void build(rf::Form &f) override;
    void Form_Load() override;
    void Form_Activate() override;
    void Command3_Click();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    // The page's own values: they keep the last ones until the program ends.
    double f1 = 0, a1 = 0, f2 = 0, a2 = 0, f3 = 0, k1 = 0, k2 = 0, a3 = 0;
};
