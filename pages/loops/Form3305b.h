#pragma once
// 1.3.6  Circular magnetic loop of copper tube, circumference at most λ/3:
// the results of the square page (Form3305) for a circle of diameter D,
// with the diameter and length of a Faraday coupling loop and the two
// dimensions of a gamma feed. Only the square page opens it; its Option1
// closes it and brings the square page back (see Form3305.h).

#include "pages/loops/magnetic_loop_page.h"

class Form3305b final : public rf::UiPage<Form3305b, magnetic_loop::MagneticLoopPage> {
public:
    Form3305b() : UiPage(QStringLiteral("Form3305b")) {}

    struct Ui : magnetic_loop::Controls {
        rf::Label *Label33;                 // current
        rf::Frame *Frame6;                  // "Βροχος συζευξης Faraday :"
        rf::Label *Label11, *Label29;       // coupling loop diameter and length
        rf::Label *Label1, *Label12;        // gamma strap and rod, on the drawing
        rf::Image *Image3, *Image4;         // loop with its coupling loop; octagonal loop with gamma
    };

private:
    void build(rf::Form &f) override;
    void Form_Load() override;
    magnetic_loop::Controls &controls() override { return ui_; }
    void Command1_Click() override;
    void Command2_Click() override;
    void Option1_Click();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    double couplingD_ = 0, couplingLength_ = 0, strap_ = 0, rod_ = 0;   // m
};
