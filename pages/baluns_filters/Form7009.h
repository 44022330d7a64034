#pragma once
// 7.9  A sheet of sixteen 2 m / 70 cm diplexer circuits with their values;
// the menu item "Αλλες Ιδέες" opens Form7009a without values. The page pops
// up no contents menu.

#include "app/page.h"

class Form7009 final : public rf::Page {
public:
    Form7009() : Page(QStringLiteral("Form7009")) {}

    struct Ui {
        rf::Image *Image1;
    };
    Ui &ui()
    {
        load();
        return ui_;
    }

private:
    void build(rf::Form &f) override;
    void mnuAllesIdees_Click();

    Ui ui_{};
};
