#pragma once
// The thanks page: the friends who helped build and test the book.

#include "app/page.h"

class Form2 final : public rf::Page {
public:
    Form2();

    struct Ui {
        rf::TextBox *Text1 = nullptr;
        rf::Line *Line1 = nullptr, *Line2 = nullptr, *Line3 = nullptr, *Line4 = nullptr;
    };
    Ui &ui()
    {
        load();
        return ui_;
    }

private:
    void build(rf::Form &f) override;

    Ui ui_{};
};
