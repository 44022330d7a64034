#pragma once
// 7.7β  A second 2 m / 70 cm diplexer design, with fixed parts on a printed
// board, in six panels. Opened by Form7007's button, without values.

#include "app/page.h"

class Form7006 final : public rf::UiPage<Form7006> {
public:
    Form7006() : UiPage(QStringLiteral("Form7006")) {}

    struct Ui {
        // The panels, one visible at a time. Menu item 4 shows Frame5 (the
        // printed board) and item 5 shows Frame4 (the arrangements).
        rf::Frame *Frame1, *Frame2, *Frame3, *Frame4, *Frame5, *Frame6;
        rf::Image *Image1;                                   // circuit (Frame1)
        rf::Image *Image2;                                   // coils (Frame2)
        rf::Image *Image3, *Image7;                          // the protective box (Frame3)
        rf::Image *Image4;                                   // arrangements (Frame4)
        rf::Image *Image5;                                   // printed circuit board (Frame5)
        rf::Image *Image6;                                   // typical installation (Frame6)
    };

private:
    void build(rf::Form &f) override;
    void Form_Load() override;
    void mnuElDiagrameItem_Click();
    void mnuPiniaItem_Click();
    void mnuKoutiItem_Click();
    void mnuTipomenoItem_Click();
    void mnuEfarmogesItem_Click();
    void mnuEgatastasiItem_Click();
    void showOnly(rf::Frame *panel);

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
};
