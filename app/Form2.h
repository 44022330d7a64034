#pragma once
// The thanks page: the friends who helped build and test the book.

#include "app/page.h"

class Form2 final : public rf::UiPage<Form2> {
public:
    Form2();

    struct Ui {
        rf::TextBox *Text1 = nullptr;
        rf::Line *Line1 = nullptr, *Line2 = nullptr, *Line3 = nullptr, *Line4 = nullptr;
    };

private:
    void build(rf::Form &f) override;

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
};
