#pragma once
// 1.2.34  The repeater antenna of the trumpet type: a copper sleeve A on the
// mast, a radiator rod B rising from it and joined to the sleeve's bottom,
// the 50 Ω feed at height C. The frequency comes from the bar hsbF or the
// box Text1; the results are one multi-line label. Command3 shows or hides
// the drawing of a finished 2 m antenna.

#include "app/page.h"
#include "pages/j_antennas/j_antenna.h"

class Form150PubAntA final : public rf::UiPage<Form150PubAntA> {
public:
    Form150PubAntA() : UiPage(QStringLiteral("Form150PubAntA")) {}

    // The frequency row (its caption is Label5) comes from the family.
    struct Ui : j_antennas::FrequencyRow {
        rf::Frame *Frame2, *Frame1, *Frame3;
        rf::Label *Label3, *Label1;
        rf::CommandButton *Command1, *Command2, *Command3;
        rf::Image *Image1, *Image2;
    };

    // Stores the bar's frequency; nothing reads it.
    void Initialize();
    void Calculate();

private:
    void build(rf::Form &form) override;
    void Form_Load() override;
    void Command2_Click();
    void Command3_Click();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    // Kept while the program runs.
    double f = 0, scrollF = 0, lambda = 0, A = 0, B = 0, C = 0, H = 0;
    QString d1, d2;
    int16_t pictureFlag = 1;   // 1: the 2 m drawing hidden
};
