#pragma once
// 1.2.32  The J antenna after the first method: a half-wave radiator fed at
// its foot through a shorted quarter-wave stub, built of tubes or wire of
// diameter d or of open 300 Ω ribbon of velocity factor vf, with the
// hairpin of the two-radiator variant and the second J form's dimensions.
// The frequency comes from the bar hsbF or the box Text1. The menu entry
// opens the J after the second method, Form159Tasmir.

#include "app/page.h"
#include "pages/j_antennas/j_antenna.h"

class Form159Druvel final : public rf::UiPage<Form159Druvel> {
public:
    Form159Druvel() : UiPage(QStringLiteral("Form159Druvel")) {}

    // The frequency row (its caption is Label7), the ways of building and the
    // two J drawings come from the family.
    struct Ui : j_antennas::FrequencyRow, j_antennas::BuildOptions, j_antennas::JDrawings {
        rf::Frame *Frame1, *Frame8, *Frame5;
        rf::Label *Label5, *Label1, *Label2;
        rf::TextBox *Text2, *Text3;
        rf::CommandButton *Command1, *Command2;
        // The second J form.
        rf::Frame *Frame2;
        rf::Image *Image2;
        rf::Label *Label8, *Label9;
        rf::MenuItem *nuTasmirItem;
    };

    // Stores the bar's frequency; nothing reads it.
    void Initialize();

private:
    void build(rf::Form &form) override;
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();
    void Option1_Click();
    void Option2_Click();
    void nuTasmirItem_Click();
    void ComputeTubeJ();
    void ComputeLineJ();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    // Kept while the program runs.
    double f = 0, scrollF = 0, lambda = 0, d = 0, vf = 0;
    double A = 0, B = 0, C = 0, G = 0, H = 0, E = 0, L = 0, Zp = 0;
};
