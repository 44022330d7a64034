#pragma once
// Air solenoid calculator: one single-layer coil on a cylindrical former,
// solved for its inductance, turns, former diameter or winding length in
// seven sub-problems, each on a panel of its own chosen from the menu
// "Yπολογισμος Πηνιου". No page writes into this one.
//
// The seven panels share one mechanism: a table describes each panel (its
// frame, inputs, results, buttons and menu item) and one solver member per
// sub-problem checks the inputs and computes. Every solver reads and writes
// the page's coil quantities, which all panels share.

#include "app/page.h"

#include <array>

class Form7200 final : public rf::UiPage<Form7200> {
public:
    Form7200() : UiPage(QStringLiteral("Form7200")) {}

    struct Ui {
        rf::Image *Image1;
        rf::Frame *Frame1, *Frame7, *Frame13, *Frame21, *Frame29, *Frame37, *Frame45;
        rf::TextBox *Text1, *Text2, *Text3, *Text4, *Text5, *Text6, *Text7, *Text8, *Text9, *Text10, *Text11,
            *Text12, *Text13, *Text14, *Text15, *Text16, *Text17, *Text18, *Text19, *Text20, *Text21, *Text22,
            *Text23, *Text24, *Text25, *Text26, *Text27, *Text28;
        // Result labels (Label3, 4, 7, 8, 10 and 16 are the captions beside
        // the results of panels 1.1 and 1.2).
        rf::Label *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9, *Label10,
            *Label11, *Label12, *Label13, *Label15, *Label16, *Label17, *Label18, *Label19, *Label20, *Label21,
            *Label22, *Label23, *Label24, *Label25, *Label26, *Label27, *Label28;
        rf::CommandButton *Command1, *Command2, *Command3, *Command4, *Command5, *Command6, *Command7, *Command8,
            *Command9, *Command10, *Command11, *Command12, *Command13, *Command14, *Command15, *Command16,
            *Command17, *Command18, *Command19, *Command20, *Command21;
    };

    // The coil quantities every panel reads into and writes its results to.
    enum class Quantity { Turns, FormerD, WireD, Length, Pitch, Inductance, WireLength };

    void mnu11Item_Click();
    void mnu12Item_Click();
    void mnu21Item_Click();
    void mnu22Item_Click();
    void mnu31Item_Click();
    void mnu32Item_Click();
    void mnu41Item_Click();

    struct Panel;   // one panel of the table in Form7200.cpp

private:
    static const std::array<Panel, 7> &panels();
    void build(rf::Form &f) override;
    void Form_Load() override;

    void buildPanel(rf::Form &f, const Panel &panel);
    // Opens the panel and computes its sub-problem (menu item and compute button).
    void openAndSolve(const Panel &panel);
    void clearPanel(const Panel &panel);
    void closePanel(const Panel &panel);
    double &quantity(Quantity q);

    // One solver per sub-problem: checks the inputs already read, computes,
    // and returns false when a check stopped the calculation.
    bool solve11();
    bool solve12();
    bool solve21();
    bool solve22();
    bool solve31();
    bool solve32();
    bool solve41();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    // The example coil, consistent in all seven sub-problems.
    double turns = 0;          // N
    double formerD = 0;        // dπ, cm
    double wireDia = 0;        // dσ, mm
    double length = 0;         // l, cm
    double pitch = 0;          // p, in wire diameters
    double inductance = 0;     // L, µH
    double wireLength = 0;     // lσ, m
};
