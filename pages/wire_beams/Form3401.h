#pragma once
// 1.4.2  Cubical quad beam of 2 to 8 square loops on one boom: a reflector,
// the driven loop and up to six directors. The page picks a reference design
// by boom class (small, medium, large) and element count, corrects the loop
// lengths for the conductor's thickness by the loop-factor curve (Quad) and
// for insulated wire, and shows every loop's conductor length, the spacing,
// the boom, the spreader diagonals, the gain and the SWR beside the loops.
// Its balun item hands the frequency last read to the current-balun page.

#include "app/line_drawing.h"
#include "app/page.h"

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

class Form3401 final : public rf::UiPage<Form3401> {
public:
    Form3401() : UiPage(QStringLiteral("Form3401")) {}

    struct Ui {
        rf::Frame *Frame1, *Frame2, *Frame3, *Frame4;
        rf::TextBox *Text1, *Text2;
        rf::OptionButton *Option11, *Option12;                 // bare, insulated wire
        std::array<rf::OptionButton *, 7> counts;               // Option1 … Option7: N = 2 … 8
        rf::OptionButton *Option8, *Option9, *Option10;         // boom class
        rf::CommandButton *Command1, *Command2;
        // Loop lengths Label1 … Label8, spacings Label9 … Label15, "50Ω" Label16.
        std::array<rf::Label *, 17> marks;                      // marks[1] … marks[16]
        rf::Frame *Frame5, *Frame6, *Frame7, *Frame8, *Frame9, *Frame10;
        rf::Label *Label17, *Label18, *Label19, *Label20, *Label21, *Label23;
    };

    // The loop factor k at x = f·d / 299796.2 (stored in the page) from the
    // loop-factor curve; f in MHz, d in mm.
    double Quad(double f, double d);
    double diameterRatio() const { return x_; }
    double frequency() const { return f_; }

private:
    void build(rf::Form &form) override;
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();
    void countClick(int n);           // Option1_Click … Option7_Click
    void Option8_Click();
    void Option9_Click();
    void Option10_Click();
    void wireClick(double w);         // Option11_Click, Option12_Click
    void selectRow();
    void showDrawing(int n);

    // The loops' lines, by element (0 reflector, 1 driven, 2… directors).
    struct LoopLines {
        std::vector<rf::Line *> lines;
    };
    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    std::array<LoopLines, 8> loops_{};
    std::vector<rf::Line *> feed_, corners_;
    rf::Line *boom_ = nullptr;

    double f_ = 0, d_ = 0, lambda_ = 0, x_ = 0, k_ = 0;
    double w_ = 0;                    // 1.0 bare, 0.99 insulated
    double driven_ = 0;               // 1020
    // The current design row.
    int16_t n_ = 0;
    double reflector_ = 0, director_ = 0, gain_ = 0, swr_ = 0, spacing_ = 0;
    bool swrUnknown_ = false;         // the row whose SWR is "?"
};
