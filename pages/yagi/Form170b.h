#pragma once
// 1.4.1b  The main Yagi designer for 2 to 17 elements: from the frequency,
// the centre and end diameters of tapered elements and the diameter of the
// metal boom it cuts every element by the director formula of the DL6WU
// type (with the boom correction of the chosen mounting and the taper
// factor) and takes boom, spacings, gain and feed resistance from one of
// eight reference designs; the -3 dB beamwidths follow from the gain.
//
// The page remembers f, dmax, dmin and dboom in section
// "ATFormas170bYagiUda" of the settings file. What it stores, and what its
// hand-offs pass on, is the set of the last computation that passed its
// checks (or the set loaded at start-up): a refused press never overwrites
// it. The shared Freq still takes every frequency read, before the checks;
// Lamda takes λ in cm once the checks pass.
//
// ---- For the pages it hands on to ------------------------------------------------
// `remembered()` is the input set above; `design()` the values of the last
// computation that went through: d (mean element diameter, mm), L(DE)
// (`lengths[1]`, cm), R (`feedResistance`, Ω), B (`boom`, cm), c (cm), φE,
// φH. Both survive the closing of the page.
//
// Its menus hand this set on: "Προσαρμογες" to the eight matching pages and
// "Κεραιες σε φαση" to the stacking page (pages/yagi/yagi_handoffs.h); the
// frequency and boom diameter handed on are those of `remembered()`.

#include "app/page.h"
#include "pages/yagi/dl6wu_calc.h"
#include "pages/yagi/element_rows.h"
#include "pages/yagi/mounting_pictures.h"

class Form170b final : public rf::UiPage<Form170b> {
public:
    Form170b() : UiPage(QStringLiteral("Form170b")) {}

    struct Ui {
        rf::Label *Label49;                                     // the note on units
        yagi::ElementRows rows;                                 // Line2 … Line18, Label1 … Label33
        rf::Label *Label38;                                     // "ΔΕΔΟΜΕΝΑ"
        rf::Label *Label35, *Label36, *Label55, *Label37;       // captions of the boxes
        rf::TextBox *Text1, *Text2, *Text3, *Text4;             // f, dmax, dmin, dboom
        rf::Label *Label60;                                     // band half-width
        rf::Frame *Frame1;                                      // element count
        rf::OptionButton *Option10, *Option1, *Option11, *Option2, *Option3, *Option4, *Option21, *Option5;
        rf::Frame *Frame2, *Frame6;                             // mounting, correction
        rf::OptionButton *Option7, *Option9, *Option28;
        rf::Label *Label51;                                     // c
        rf::Label *Label39, *Label40, *Label41, *Label34, *Label42, *Label43;
        rf::Label *Label58, *Label59, *Label63, *Label64, *Label62, *Label61;
        yagi::MountingPictures pictures;                        // Frame3, Frame4, Frame5
        rf::CommandButton *Command1, *Command2, *Command3;
        rf::MenuItem *mnuMatchItem;                             // "Προσαρμογες"
        rf::MenuItem *mnuGammaItem, *mnuWmegaItem, *mnuBitaItem, *mnuHairpinItem, *mnuClemensItem,
            *mnuDambrelItem, *mnuDeltaItem, *mnuFoldedItem;
        rf::MenuItem *mnuStackingItem;                          // "Κεραιες σε φαση"
    };

    struct Inputs {
        double f = 0, dmax = 0, dmin = 0, dboom = 0;   // MHz, mm, mm, mm
    };
    const Inputs &remembered() const { return remembered_; }
    const dl6wu::MainDesign &design() const { return design_; }

private:
    void build(rf::Form &form) override;
    void Form_Load() override;
    void Form_Unload() override;
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void countChosen();
    void mountingChosen(yagi::MountingPicture picture);

    // The hand-offs of the last valid design (pages/yagi/yagi_handoffs.h).
    void mnugammaItem_Click();
    void mnuWmegaItem_Click();
    void mnuBitaItem_Click();
    void mnuHairpinItem_Click();
    void mnuClemensItem_Click();
    void mnuDambrelItem_Click();
    void mnuDeltaItem_Click();
    void mnuFoldedItem_Click();
    void mnuStackingItem_Click();

    // The page procedures of its rows and results.
    void ClearResults();
    void HideElementRows();
    void ShowElementRows(int n);

    int chosenCount();
    dl6wu::Mounting chosenMounting();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    Inputs remembered_;
    dl6wu::MainDesign design_;
};
