#pragma once
// 1.6.1.a  The construction table of a parabola y = 2·√(F·x): one point per
// drawing step from the vertex outwards, so that a builder can mark the
// profile of a dish or of a template for it, beside a sketch of the parabola
// with its focal length, depth and rim.
//
// Callers (the dish page Form200 and the cylindrical-reflector page Form173)
// fill it by hand-off:
//
//   auto &table = rf::pages().get<Form201>();
//   table.ui().Label39->setCaption(rf::numText(F_mm));      // focal length, mm
//   table.ui().Label37->setCaption(rf::numText(depth_mm));  // depth, mm
//   table.ui().Label38->setCaption(rf::numText(D_mm));      // diameter or width, mm
//   table.ui().Label40->setCaption(fOverDText);             // shown, never read
//   table.show();
//
// - Write in this order; numbers as plain text with a point (rf::numText). A
//   caller working in cm passes ten times its values.
// - The first write to a closed page loads it (step "1"); an open page keeps
//   the step the user typed and every caption the caller does not write.
// - Showing activates the page, which computes the table from the captions:
//   nothing comes back and nothing is written into the caller.

#include "app/page.h"

#include <array>

class Form201 final : public rf::UiPage<Form201> {
public:
    Form201() : UiPage(QStringLiteral("Form201")) {}

    static constexpr int kRows = 84;
    static constexpr int kTableFrames = 9;

    struct Ui {
        rf::Frame *Frame1, *Frame3, *Frame4;
        rf::Label *Label37, *Label38, *Label39;     // hidden holders: depth, D, F (mm)
        rf::Label *Label40;                          // f/D as the caller wrote it
        rf::TextBox *Text1;                          // drawing step, cm
        rf::CommandButton *Command1;
        // Frame2, Frame5 … Frame12, top to bottom.
        std::array<rf::Frame *, kTableFrames> tableFrames;
        // Row i (1 … 84): x cell and y cell; element 0 unused. Rows 1 … 10 are
        // Label12 … Label31, the others elements 0 and 1 of a label array.
        std::array<rf::Label *, kRows + 1> x, y;
        rf::Label *Label33, *Label34, *Label35, *Label36;   // sketch: F, depth, ±D/2 (cm)
    };

private:
    void build(rf::Form &form) override;
    void Form_Load() override;
    void Command1_Click();
    void FillTable(double F, double s, int R);
    void buildTable(rf::Form &form);
    void drawSketch(rf::Form &form);

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    // Kept while the program runs; every computation reads them afresh.
    double depth = 0, D = 0, F = 0;              // mm
    double step = 0;                             // cm
    int16_t n = 0;
    std::array<double, kRows + 1> xs{}, ys{};    // cm, row i at i
};
