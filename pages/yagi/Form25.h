#pragma once
// The Yagi report page: one reference design per element count from 2 to 17
// (yagi_report.h), picked by element count or by boom length, rescaled to
// the user's frequency and element diameter, with the lengthening that a
// metal boom causes added to every element. The report is three texts:
// summary, positions along the boom, element lengths.
//
// The page does not centre itself and has no activation and no unload step;
// it remembers nothing in the settings file and hands nothing to other
// pages. It opens the main Yagi designer (Command3), the stacking page and
// the index of the matching methods, writing nothing into them.

#include "app/page.h"

#include <cstdint>

class Form25 final : public rf::UiPage<Form25> {
public:
    Form25() : UiPage(QStringLiteral("Form25")) {}

    struct Ui {
        rf::Frame *Frame1;                                  // "Διδονται :"
        rf::Frame *Frame2, *Frame3, *Frame4;                // f and N, d, the metal boom
        rf::Frame *Frame5;                                  // the four mountings
        rf::Frame *Frame6;                                  // "Ζητουνται :"
        rf::Frame *Frame7;                                  // the element arrangement
        rf::Label *Label5, *Label22, *Label4, *Label14, *Label33, *Label6;
        rf::TextBox *Text1, *Text2, *Text3;                 // f (MHz), d (mm), boom dδ (mm)
        rf::ComboBox *Combo1, *Combo2, *Combo3;             // count, boom in λ, mounting
        rf::Label *Label1, *Label2, *Label3;                // summary, positions, lengths
        rf::Label *Label11, *Label12;                       // the boom correction (mm)
        rf::CommandButton *Command1, *Command2, *Command3;
        rf::Image *Image1;
        rf::MenuItem *mnuFileItem, *ProsarmogesItem, *mnuStackingItem;
    };

    // Length scaling of a reference element, the dipole's shortening factor
    // and the boom correction (mm), as in yagi_report.h.
    static double L2(double f0, double f, double d0, double d, double L0);
    static double kBrenquil(double w);
    static double bco(double f, double dBoom);

    // The design procedures: each rescales its reference design to f (MHz)
    // and d (mm), adds c (cm) to every length and writes Label1 … Label3.
    void y02(double f, double d, double c);
    void y04(double f, double d, double c);
    void y065(double f, double d, double c);
    void y08(double f, double d, double c);
    void y12(double f, double d, double c);
    void yn7(double f, double d, double c);
    void yn8(double f, double d, double c);
    void yn9(double f, double d, double c);
    void yn10(double f, double d, double c);
    void yn11(double f, double d, double c);
    void y22(double f, double d, double c);
    void yn13(double f, double d, double c);
    void yn14(double f, double d, double c);
    void y42(double f, double d, double c);
    void yn16(double f, double d, double c);
    void y32(double f, double d, double c);

    int16_t elementCount() const { return N; }

private:
    void build(rf::Form &form) override;
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Combo1_Click();
    void Combo2_Click();
    void Combo3_Click();
    void ProsarmogesItem_Click();
    void mnuStackingItem_Click();
    void buildMountings(rf::Form &form);
    // The one procedure behind every design name.
    void report(const char *design, double f, double d, double c);

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    double f_ = 0, d_ = 0, dBoom_ = 0;   // f (MHz), d (mm), dδ (mm)
    int16_t N = 0;                    // element count
    double b = 0;                     // boom value (λ) that chooses the design
    double cb = 0;                    // boom correction, mm
    // The working values of the last report.
    double lambda = 0, boom = 0;      // m
};
