#pragma once
// 7.9  A sheet of sixteen 2 m / 70 cm diplexer circuits with their values;
// the menu item "Αλλες Ιδέες" opens Form7009a without values. The page pops
// up no contents menu.

#include "app/page.h"

class Form7009 final : public rf::UiPage<Form7009> {
public:
    Form7009() : UiPage(QStringLiteral("Form7009")) {}

    struct Ui {
        rf::Image *Image1;
    };

private:
    void build(rf::Form &f) override;
    void mnuAllesIdees_Click();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
};
