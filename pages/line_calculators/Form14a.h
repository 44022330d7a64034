#pragma once
// Characteristic impedance, capacitance per length and delay of four line
// structures of printed boards, with the accuracy of Zo and Co for the
// strip's proportions. The page opens on a selection view of the four
// cross-sections; a click on one opens that structure's calculator area
// over it and computes at once; the area's "Εξοδος" hides it again.
// Opened by chapter-2 index entry 2.18 only.

#include "app/page.h"
#include "pages/line_calculators/board_lines.h"

#include <array>

class Form14a final : public rf::UiPage<Form14a> {
public:
    Form14a() : UiPage(QStringLiteral("Form14a")) {}

    // One structure's calculator area.
    struct Area {
        rf::Frame *frame;
        rf::Image *picture;   // the clickable cross-section of the selection view
        std::vector<rf::TextBox *> boxes;
        rf::Label *zo, *zoAccuracy, *co, *coAccuracy, *tpd;
        rf::CommandButton *results, *clear, *close;
    };
    struct Ui {
        rf::Frame *Frame1, *Frame2, *Frame3, *Frame4;   // selection view
        rf::Image *Image5, *Image3, *Image7, *Image1;
        rf::Label *Label1;                              // the instruction
        std::array<Area, 4> areas;                      // structures 1 to 4
    };

private:
    void build(rf::Form &f) override;
    void Form_Load() override;
    void Form_Activate() override {}
    void openArea(int s);
    void computeArea(int s);
    void clearArea(int s);

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    // The inputs as last read by each structure's results button.
    std::array<board_lines::BoardInputs, 4> inputs_{};
};
