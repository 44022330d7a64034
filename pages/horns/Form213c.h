#pragma once
// 1.6.18  The pyramidal feed horn of a paraboloid dish: the dish completed
// from D and its depth (`Option1`) or its F/D (`Option2`), the −10 dB
// illumination angle phi10(F/D) into both angle boxes (read-only, read back
// as shown), then the feed of horns::PyramidFeedPage from those angles.
// Opened from the chapter 1.6 index; no caller writes into it.

#include "pages/horns/paraboloid_dish.h"
#include "pages/horns/pyramid_feed.h"

class Form213c final : public rf::UiPage<Form213c, horns::PyramidFeedPage> {
public:
    Form213c() : UiPage(QStringLiteral("Form213c")) {}

    struct Ui : horns::PyramidFeedControls {
        rf::TextBox *Text5, *Text6, *Text7;    // D, depth, F/D
        rf::OptionButton *Option1, *Option2;
        rf::Label *Label12;                    // F
    };

private:
    void build(rf::Form &form) override;
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    paraboloid_dish::DishFrame dish_{};
    double f = 0, phiH = 0, phiE = 0, d = 0, D = 0, depth = 0, fOverD = 0;
};
