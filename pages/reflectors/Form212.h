#pragma once
// 1.6.17  The offset-fed reflector measured at its rim: from the two
// diameters of its outline and one depth, the parent paraboloid (focal
// length, diameter, F/D), the strings from the rim to the focus, the tilt,
// the illumination angles of both axes, the F/D for the feed and the gain.
// Four buttons hand the frequency and the feed's needs to the feed pages
// (Form208, Form212b, Form212c, Form212d), always from the last computation.

#include "app/page.h"

class Form212 final : public rf::UiPage<Form212> {
public:
    Form212() : UiPage(QStringLiteral("Form212")) {}

    struct Ui {
        rf::Frame *Frame1, *Frame2;
        rf::TextBox *Text1, *Text2, *Text3, *Text4, *Text5, *Text6;
        rf::CommandButton *Command1, *Command2, *Command3, *Command4, *Command7, *Command8, *Command9;
        // results 1) … 9), the feed's F/D, the per-axis F/D and "ή"
        rf::Label *Label29, *Label30, *Label31, *Label32, *Label33, *Label34, *Label35, *Label36, *Label39;
        rf::Label *Label38, *Label37, *Label59, *Label48;
        // the drawing: strings EB, EA; A and B; the diameters
        rf::Label *Label45, *Label47, *Label53, *Label54, *Label55, *Label56, *Label51, *Label62, *Label50;
        rf::Image *Image1;
    };

    // The constructions the last search made (0 before the first).
    long constructions() const { return constructions_; }

private:
    void build(rf::Form &form) override;
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();
    void Command4_Click();
    void cylindricalFeed(double v);
    void Command7_Click();
    void buildInputs(rf::Form &form);
    void buildResults(rf::Form &form);
    void buildDrawing(rf::Form &form);

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    // Kept while the program runs; the start-up resets the inputs and the mark.
    double f = 0, AB = 0, GD = 0, ZH = 0, AZ = 0, eta = 0;   // MHz, mm, —
    double fdG = 0, fdA = 0, fdEq = 0;                        // last computation's F/D
    bool perAxisShown = false;
    long constructions_ = 0;
};
