#pragma once
// 1.4.13  Loop-fed-array Yagis: 21 published designs for 50, 70 and
// 144 MHz (LfaDesignTable), chosen by a band option and a count option and
// written as 2N + 8 lines; the feed loop's short side is a = s02 − s01.

#include "app/page.h"

#include <array>
#include <vector>

// One reference design (lengths in m, d in mm).
struct LfaDesign {
    int band;
    int N;
    const char *f;
    double d, s01, s02, A, b;
    std::vector<double> s, k;   // s1, s2 …; k1, k2 …
    const char *Zin;
    double SWR, FB, G;
};
extern const std::vector<LfaDesign> LfaDesignTable;

class Form171LFAyagi final : public rf::UiPage<Form171LFAyagi> {
public:
    Form171LFAyagi() : UiPage(QStringLiteral("Form171LFAyagi")) {}

    struct Ui {
        rf::Frame *Frame10, *Frame8, *Frame12, *Frame1;
        std::array<rf::OptionButton *, 16> Option{};   // bands 1–3, counts 6–13 and 15
        rf::Label *Label1, *Label2, *Label3;
        rf::TextBox *Text1;                            // the note
        rf::Image *Image1, *Image2;
        rf::CommandButton *Command1;
    };

private:
    void build(rf::Form &form) override;
    void Form_Load() override;
    void Command1_Click();
    void optionClick(int showUpTo);

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
};
