#pragma once
// 9.9  Inductance of ten conductor configurations. The page opens on a
// selection view of pictures: five loops of round wire (circle, rectangle,
// square, equilateral and isosceles triangle; L in µH) and five lines
// (strip or round conductor over ground, two strips one above the other,
// two round conductors, two coplanar strips; L' in µH/m). A click on a
// picture hides the selection view and shows that configuration's panel:
// its drawing and formula, its inputs (lengths in metres, μr), its result,
// and three buttons: compute, clear, and back to the selection view.
//
// All ten panels work alike, driven by one table in Form14.cpp: panel k
// (1 to 10, in the order of the selection pictures) has the buttons
// Command(3k−2), Command(3k−1) and Command(3k): compute, clear and exit.
// Their click handlers are compute(k), clear(k) and leave(k); a picture's
// click handler is choose(k). Opened from entry 9.9 of the coil chapter; no
// other page writes into it, and it hands nothing on.

#include "app/page.h"

#include <array>
#include <cstddef>

class Form14 final : public rf::UiPage<Form14> {
public:
    Form14() : UiPage(QStringLiteral("Form14")) {}

    struct Ui {
        // The selection view: two group frames of five pictures each.
        rf::Frame *FrameLoops, *FrameLines;
        rf::Label *LabelHint;
        rf::Image *Image1, *Image2, *Image3, *Image4, *Image5, *Image6, *Image7, *Image8, *Image9, *Image10;
        // The panels, in the order of the selection pictures.
        rf::Frame *Frame13, *Frame15, *Frame17, *Frame12, *Frame31;   // loops
        rf::Frame *Frame33, *Frame35, *Frame37, *Frame39, *Frame41;   // lines
        rf::TextBox *Text1, *Text2, *Text3, *Text4, *Text5, *Text6, *Text7, *Text8, *Text9, *Text10, *Text11,
            *Text12, *Text13, *Text14, *Text15, *Text16, *Text17, *Text18, *Text19, *Text20, *Text21, *Text22,
            *Text23, *Text24, *Text25, *Text26, *Text27, *Text28, *Text29, *Text30, *Text31, *Text32, *Text33,
            *Text34, *Text35, *Text36, *Text37;
        rf::Label *Label1, *Label4, *Label7, *Label6, *Label8, *Label9;   // loop results (Label7: second value)
        rf::Label *Label10, *Label11, *Label12, *Label13, *Label14;       // line results
        rf::CommandButton *Command1, *Command2, *Command3, *Command4, *Command5, *Command6, *Command7,
            *Command8, *Command9, *Command10, *Command11, *Command12, *Command13, *Command14, *Command15,
            *Command16, *Command17, *Command18, *Command19, *Command20, *Command21, *Command22, *Command23,
            *Command24, *Command25, *Command26, *Command27, *Command28, *Command29, *Command30;
    };

    static constexpr std::size_t kPanels = 10;
    static constexpr std::size_t kMaxInputs = 5;
    using Values = std::array<double, kMaxInputs>;
    struct Panel;   // one configuration: its controls, inputs, checks, formula

private:
    void build(rf::Form &f) override;
    void Form_Load() override;
    void buildChoice(rf::Form &f, std::size_t k);
    void buildPanel(rf::Form &f, std::size_t k);

    // The mechanism that every panel shares.
    void choose(std::size_t k);    // ImageN_Click: selection view → panel k
    void compute(std::size_t k);   // the compute button of panel k
    void clear(std::size_t k);     // its clear button
    void leave(std::size_t k);     // its exit button: back to the selection view

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    // Each configuration's inputs as last read (defaults at load).
    std::array<Values, kPanels> values_{};
};
