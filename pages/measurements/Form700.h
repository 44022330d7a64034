#pragma once
// 10.2  Antenna gain conversion table: thirteen common antennas with their
// gain over an isotropic antenna, a half-wave dipole and a quarter-wave
// monopole. Fixed text only; nothing is computed.

#include "app/page.h"

class Form700 final : public rf::UiPage<Form700> {
public:
    Form700() : UiPage(QStringLiteral("Form700")) {}

    static constexpr int kRows = 13;
    // The header row and the thirteen antenna rows, four cells each, as shown.
    static const char *const kCells[kRows + 1][4];

    struct Ui {
        rf::Label *Heading;
        rf::Frame *Row[kRows + 1];               // Frame1 (header) … Frame14
        rf::Label *Cell[kRows + 1][4];           // Label1 … Label56, row by row
    };

private:
    void build(rf::Form &form) override;

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
};
