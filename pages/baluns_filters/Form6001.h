#pragma once
// 6.1  Broadband 1:1 unbalanced-to-balanced transformer on a toroid: the
// circuit, the three-winding transformer and its wiring on the core, and the
// response of a line wound on a core. Its button opens the designer Form6000.
//
// Callers (the index page, balun menus and labels of antenna pages) load and
// show it; nothing is written into it.

#include "app/page.h"

class Form6001 final : public rf::UiPage<Form6001> {
public:
    Form6001() : UiPage(QStringLiteral("Form6001")) {}

    struct Ui {
        rf::Image *Image1, *Image2, *Image3;
        rf::Label *Label1, *Label2, *Label3;   // picture titles
        rf::CommandButton *Command1;
    };

private:
    void build(rf::Form &f) override;
    void Command1_Click();
    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
};
