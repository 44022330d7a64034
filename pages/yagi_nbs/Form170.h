#pragma once
// 1.4.1  Yagi-Uda antennas from published reference designs (optimised 2, 3
// and 4 elements, NBS 5, 6, 12, 15 and 17 elements): the chosen design is
// rescaled to the user's frequency and mean element diameter, every element
// is lengthened for the way it is fixed to a metal boom and corrected for a
// tapered element, and the page shows the element lengths, spacings, boom
// length, count and gain beside a drawing of the antenna.
//
// The page remembers its four inputs in the settings file (section
// "ATFormas170YagiUdaWexol": f, dmax, dmin, dboom), saves and opens data
// files "*.yg170" (the same section: f, dst = the mean diameter, dboom) and
// hands its driven element to seven matching pages (menu "Προσαρμογες"; a
// click on the driven element's length is the gamma item).
//
// Opened by name only (the main Yagi page's narrow Command3 loads and shows
// it, writing nothing). It has no activation handler: start-up computes.
//
// The values stored and handed on are the page's own: its last frequency
// (read from Text1 at the last press, also when that press was refused) and
// the results of the last computation that passed the checks, never the
// shared Freq, which other pages change.

#include "app/page.h"
#include "pages/yagi/element_rows.h"
#include "pages/yagi/mounting_pictures.h"
#include "pages/yagi_nbs/yagi_nbs_calc.h"

class Form170 final : public rf::UiPage<Form170> {
public:
    Form170() : UiPage(QStringLiteral("Form170")) {}

    struct Ui {
        rf::TextBox *Text1, *Text2, *Text3, *Text4;           // f (MHz), dmax, dmin, dboom (mm)
        rf::Label *Label35, *Label36, *Label37, *Label38, *Label39;   // "ΔΕΔΟΜΕΝΑ" and the four captions
        rf::Frame *Frame1, *Frame2;                             // element count, mounting
        rf::OptionButton *Option10, *Option1, *Option11, *Option2, *Option3, *Option4, *Option6, *Option5;
        rf::OptionButton *Option7, *Option9, *Option8;
        rf::CommandButton *Command1, *Command2;
        yagi::ElementRows rows;                                 // Line2 … Line18, Label1 … Label33
        rf::Line *Line1;                                        // the boom, design state only
        rf::Label *Label34, *Label40, *Label43, *Label53;       // boom, N, gain, design source
        rf::Label *Label41, *Label42, *Label44, *Label45;       // their captions
        rf::Label *Label48;                                     // path of the data file
        rf::Label *Label54, *Label55;                           // fixed notes
        yagi::MountingPictures pictures;                        // covered by Frame3, Frame4, Frame5(0)
        rf::MenuItem *mnuOpenFileItem, *mnuSaveAsItem;
        rf::MenuItem *mnugammaItem, *mnuWmegaItem, *mnuBitaItem, *mnuHairpinItem, *mnuClemensItem,
            *mnuDeltaItem, *mnuDambrelItem;
    };

    // The page's variables (they outlive the window).
    double lastFrequency() const { return f_; }
    double Dmax() const { return dmax_; }
    double Dmin() const { return dmin_; }
    double Dboom() const { return dboom_; }
    double Dmean() const { return dmean_; }
    const yagi_nbs::Design &design() const { return design_; }
    // The driven element as shown in Label2: (ElementLength(2) +
    // BoomCorrection) × TaperCorrection, cm, of the last computation.
    double drivenLength() const { return design_.shownLength(2); }

private:
    void build(rf::Form &f) override;
    void Form_Load() override;
    void Form_Unload() override;

    void Command1_Click();
    void ClearResults();
    void HideYagiDrawing();
    void ShowYagiDrawing(int n);
    void countClicked(bool clearFirst);
    void mountingClicked(yagi::MountingPicture sketch);
    void mnuOpenFileItem_Click();
    void mnuSaveAsItem_Click();
    void mnugammaItem_Click();
    void mnuWmegaItem_Click();
    void mnuBitaItem_Click();
    void mnuHairpinItem_Click();
    void mnuClemensItem_Click();
    void mnuDeltaItem_Click();
    void mnuDambrelItem_Click();

    int selectedCount();
    yagi_nbs::Mounting selectedMounting() const;

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    double f_ = 0;                        // the page's last frequency, MHz
    double dmax_ = 0, dmin_ = 0, dboom_ = 0, dmean_ = 0;   // mm
    yagi_nbs::Design design_;             // the last computation that passed the checks
};
