#pragma once
// The tips page: the screen and number settings the pages need, and the box
// that decides whether the page shows at every start. Its box and the main
// window's tips box keep each other in step; either one stores the flag.

#include "app/page.h"

class Form8 final : public rf::UiPage<Form8> {
public:
    Form8();

    struct Ui {
        rf::TextBox *Text1 = nullptr;
        rf::CheckBox *Check1 = nullptr;
        rf::CommandButton *Command1 = nullptr;
        rf::Line *Line1 = nullptr, *Line2 = nullptr, *Line3 = nullptr, *Line4 = nullptr;
    };

    // Closes the page without storing its box: when the program ends the main
    // window stores the flag itself, this page's box included.
    void unloadWithoutStoring();

private:
    void build(rf::Form &f) override;
    void Form_Unload() override;
    void Check1_Click();
    void Command1_Click();
    void storeBoxState();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    bool storeOnUnload_ = true;
};
