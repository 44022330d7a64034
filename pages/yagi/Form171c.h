#pragma once
// 1.6.6  The long Yagi-Uda designer by the DL6WU method, 2 to 50 elements:
// from the frequency, one element diameter (no taper) and the diameter of
// the metal boom it cuts every element by the director formula of the
// DL6WU rules (dl6wu_calc.h) with the correction of the chosen mounting,
// and spaces them by the DL6WU spacing list:
//
//   s(j) = 0.24, 0.075, 0.18, 0.215, 0.25, 0.28, 0.30, 0.315, 0.33, 0.345,
//          0.36, 0.375, 0.385, 0.39, 0.395, then 0.40 λ        (j = 1 … 49)
//   boom b = s(1) + … + s(N − 1) wavelengths
//   G = 7.8·log10(b) + 9.2 dBd, φE and φH from G and b (dl6wu_calc.h)
//
// Designs of 2 to 17 elements are shown in the page's own element rows;
// those of 19, 21, 27, 30, 34, 39, 44 and 50 elements go into the result
// page of that count (long_yagi_result_page.h), and choosing such a count
// closes the other seven result pages.
//
// The page remembers f, dst and dboom in section "ATFormas171cYagiUda" of
// the settings file. What it stores, and what its hand-offs pass on, is the
// set of the last computation that passed its checks (or the set loaded at
// start-up): a refused press never overwrites it. The shared Freq still
// takes every frequency read, before the checks; Lamda takes λ in cm once
// the checks pass.

#include "app/page.h"
#include "pages/yagi/element_rows.h"
#include "pages/yagi/mounting_pictures.h"

#include <array>

class Form171c final : public rf::UiPage<Form171c> {
public:
    Form171c() : UiPage(QStringLiteral("Form171c")) {}

    static constexpr int kMaxElements = 50;
    static constexpr int kMaxSpacings = 49;
    static constexpr int kCountOptions = 24;

    struct Ui {
        rf::Label *Label49;                                  // the note on units
        rf::Label *Label58, *Label59;                        // cutting tolerance
        yagi::ElementRows rows;                              // Line2 … Line18, Label1 … Label33
        rf::Label *Label48;                                  // white strip under the rows
        rf::Label *Label38;                                  // "ΔΕΔΟΜΕΝΑ"
        rf::Label *Label35, *Label36, *Label37;              // captions of the boxes
        rf::TextBox *Text1, *Text2, *Text4;                  // f, dst, dboom
        rf::Label *Label57;                                  // band half-width
        rf::CommandButton *Command2, *Command1;
        rf::Label *Label39, *Label40, *Label41, *Label34, *Label42, *Label43;
        rf::Label *Label55, *Label56, *Label60, *Label61;
        rf::Frame *Frame1;                                   // element count
        std::array<rf::OptionButton *, kCountOptions> counts;   // in rising N (2 … 50)
        rf::Frame *Frame2, *Frame6;                          // mounting, correction
        rf::OptionButton *Option7, *Option9, *Option8, *Option28;
        rf::Label *Label51;                                  // c
        yagi::MountingPictures pictures;                     // Frame3, Frame4, Frame5
    };

    struct Inputs {
        double f = 0, dst = 0, dboom = 0;   // MHz, mm, mm
    };

    // The values of the last computation that went through to the end.
    struct Design {
        Inputs in;
        double lambda = 0;                              // cm
        double band = 0, tolerance = 0;                 // MHz, mm
        double c = 0;                                   // mounting correction, cm
        std::array<double, kMaxElements> lengths{};     // element e at [e − 1]
        std::array<double, kMaxSpacings> spacings{};    // spacing j at [j − 1]
        double boom = 0;                                // cm
        int n = 0;
        double gain = 0, phiE = 0, phiH = 0;            // dBd, degrees
    };

    const Inputs &remembered() const { return remembered_; }
    const Design &design() const { return design_; }

    // The element counts offered, in rising order, and the option of each.
    static int countAt(int index);
    static QString countOptionName(int index);

private:
    void build(rf::Form &form) override;
    void Form_Load() override;
    void Form_Unload() override;
    void Command1_Click();
    void countChosen(int n);
    void mountingChosen(yagi::MountingPicture picture);
    void mnuGammaItem_Click();
    void mnuFoldedItem_Click();
    void mnuStackingItem_Click();

    // The page procedures of its rows and results.
    void ClearResults();
    void HideElementRows();
    void ShowElementRows(int n);

    int chosenCount();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    Inputs remembered_;
    // The hand-off of a long design: hides the rows, sets the boom and N,
    // fills the result page of N and shows it.
    void ShowLongDesign(Design &r, int n, double boomFactor);

    Design design_;     // last complete computation: the page variables
                        // (c, boom, N) carried to the next press, and the
                        // values the hand-offs pass on
};
