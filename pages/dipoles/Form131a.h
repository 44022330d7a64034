#pragma once
// 1.1.26  Two-band spiral dipoles: each leg is a wire run back and forth
// along itself, so that the dipole works on f1 and on f2 = 2·f1, tuned by
// two shorting bars per leg. The user picks a band pair and the page shows
// the fixed construction dimensions A to G of that pair beside a dimensioned
// drawing. Two buttons show further pictures in place of the main frame:
// several antennas fed in parallel, and another construction for 160/80 m.
//
// Nobody writes into this page: the chapter 1.1 index only shows it, and it
// opens no other page.

#include "app/page.h"

#include <QString>

class Form131a final : public rf::UiPage<Form131a> {
public:
    Form131a() : UiPage(QStringLiteral("Form131a")) {}

    struct Ui {
        rf::Frame *Frame1;                    // the main frame
        rf::Frame *Frame3;                    // "Διαστάσεις κεραίας"
        rf::Frame *Frame4;                    // "Μέτρα": the band pairs
        rf::OptionButton *Option1, *Option2, *Option3, *Option4;
        rf::Label *Label2;                    // the dimensions, one multi-line text
        rf::Image *Image1;                    // the dimensioned drawing
        rf::Label *Label6;                    // numbered remarks
        rf::Label *Label1;                    // note on experiments
        rf::Frame *Frame6;                    // antennas in parallel (hidden at load)
        rf::Image *Image2;
        rf::Frame *Frame7;                    // "Ζωνες 160m/80m", inside Frame6 (hidden at load)
        rf::Image *Image3;
        rf::Frame *Frame5;                    // the two picture buttons
        rf::CommandButton *Command4, *Command5;
    };

    // Takes the dimensions of the selected band pair and writes the result
    // text; with no pair selected the last dimensions stay.
    void Calculate2();

private:
    void build(rf::Form &form) override;
    void Form_Load() override;
    void Command4_Click();
    void Command5_Click();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    // The chosen pair, kept while the program runs.
    QString bands;
    double A = 0, B = 0, C = 0, D = 0, E = 0, G = 0;
    // Picture toggles: 1 while the frame is hidden, 0 while it is shown.
    int flagFrame6 = 1, flagFrame7 = 1;
};
