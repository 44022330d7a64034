#pragma once
// 1.7.4  Low-noise square multi-turn receiving loop for long and medium
// waves (10 kHz to 10 MHz), sized with scroll bars: side A, winding width
// B, turns N and the frequency in one of three ranges give the loop
// inductance and the tuning capacitance, written as six lines in Text1.
// Command2 switches the picture between the reception diagram
// (".\Pictures\Loop1.bmp") and the loop (".\Pictures\Loop.bmp"), files
// beside the program; a file that is missing or holds no picture changes
// neither the picture nor the picture state.

#include "app/page.h"
#include "pages/loops/receiving_loop_calc.h"

class Form1602b final : public rf::UiPage<Form1602b> {
public:
    Form1602b() : UiPage(QStringLiteral("Form1602b")) {}

    struct Ui {
        rf::Frame *Frame1, *Frame2;
        rf::ScrollBar *hsbA, *hsbB, *hsbN, *hsbF;
        rf::TextBox *txtA, *txtB, *txtN, *txtF;
        rf::OptionButton *Option1[3];                 // "10 - 100", "100 - 1000", "1000 - 10000"
        rf::TextBox *Text1;                           // the six result lines
        rf::CommandButton *Command1, *Command2, *Command3;
        rf::PictureBox *Picture1;                     // the loop drawing at load
        rf::Image *Picture1File;                      // a picture file loaded into Picture1
    };

    // Back to the top range at 1840 kHz with A = 61 cm, B = 4 cm, N = 10,
    // then the results.
    void Initialize();
    // The results from the scroll bars and the range.
    void ACalculate();

    // 1 while the loop is shown, 0 while the reception diagram is.
    int pictureState() const { return pictureState_; }

private:
    void build(rf::Form &f) override;
    void Form_Load() override;
    void Option1_Click(int index);
    void Command2_Click();
    void Command3_Click();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    receiving_loop::Shape k_{0, 0, 0, 0};
    double A_ = 0, B_ = 0, N_ = 0, F_ = 0, FHz_ = 0, D_ = 1;
    double L_ = 0, LH_ = 0, C_ = 0;
    int pictureState_ = 1;
};
