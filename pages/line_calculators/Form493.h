#pragma once
// Characteristic impedance of a coaxial line (left: from d1, d2 and the
// insulation, with d2/d1 and the cut-off of the first higher mode) and of a
// line of two parallel round conductors (right: equal or different
// diameters, with S/d). Each half has its own results and clear buttons; the
// insulation is given either as a velocity factor or as a permittivity, the
// other box then shows the value computed from it.
//
// ---- Caller interface --------------------------------------------------------
// The page is a hand-off target. The first touch of the page (ui()) loads a
// closed page, which runs its start-up (defaults in every box, no option
// selected, Label5, Label6 and Frame10 hidden) before the caller's writes;
// show() then activates it, and activation presses Command1 and Command3 and
// selects Option1, Option3 and Option5 (velocity factors, equal diameters),
// whatever the user had chosen.
//
// 1. Chapter-2 index entry 2.11 and an antenna page: load and show only.
// 2. Open-wire feed line (antenna pages): in this order
//        Text5.Text := "1.5"; Text6.Text := "1.5"; Text4.Text := "120"; show
//    (diameters and spacing in mm). The insulation boxes keep their values;
//    on a fresh page (vf 1) activation shows Zo 609.02 Ω and S/d 80.00.
//    Form493::openFeedLine() does exactly this.
// 3. Quarter-wave and two-section matching (Form492, a click on Label10,
//    Label18 or Label19): in this order
//        Label5.Visible := true; Label6.Visible := true;
//        Label5.Caption := the prompt
//            "Καλεσατε για να υπολογισετε κυματικη αντισταση γραμμης Ζο(Ω) ="
//            (from Label10) or the same without the blank before "=" (from
//            Label18 and Label19);
//        Label6.Caption := the impedance to build (Label10: "####0.00 Ω";
//            Label18, Label19: plain number text);
//        show.
//    The page never reads, changes or hides Label5 and Label6; they stay as
//    written until the page is closed. Form493::openToBuild(prompt, value).
// 4. Splitter with a circular tube (Form497): in this order
//        Frame10.Visible := true; Label7.Caption := the splitter line's
//        impedance as plain number text ("35.35", "25", "50", "35");
//        Text3.Text := "1" (air); show.
//    Activation computes the coaxial line with vf 1 so that the user can
//    change d1 and d2 until Label1 matches Label7. Frame10 stays visible
//    until the page is closed; Command2 blanks Label7 with the other coaxial
//    results. Form493::openForSplitter(impedance).

#include "app/page.h"

class Form493 final : public rf::UiPage<Form493> {
public:
    Form493() : UiPage(QStringLiteral("Form493")) {}

    struct Ui {
        // coaxial line
        rf::Label *Label2;                               // heading
        rf::Image *Image1;                               // cross-section
        rf::TextBox *Text1, *Text2, *Text3, *Text8;      // d1, d2 (mm), vf, εr
        rf::OptionButton *Option1, *Option2;             // vf given, εr given
        rf::Label *Label1, *Label8, *Label9;             // Zo, d2/d1, fc
        rf::CommandButton *Command1, *Command2;
        rf::Frame *Frame10;                              // splitter impedance (hidden)
        rf::Label *Label7;
        // two-wire line
        rf::Label *Label3;                               // heading
        rf::Image *Image2;                               // cross-section
        rf::TextBox *Text6, *Text5, *Text4, *Text7, *Text9;   // d1, d2, S (mm), vf, εr
        rf::OptionButton *Option5, *Option6;             // equal, different diameters
        rf::OptionButton *Option3, *Option4;             // vf given, εr given
        rf::Label *Label4, *Label10;                     // Zo, S/d
        rf::Frame *Frame13;                              // holds Label10
        rf::CommandButton *Command3, *Command4;
        // the impedance a matching page asks for (hidden)
        rf::Label *Label5, *Label6;
    };

    // The hand-offs of the caller interface above, each ending with show().
    static void openFeedLine();
    static void openToBuild(const QString &prompt, const QString &impedance);
    static void openForSplitter(const QString &impedance);

private:
    void build(rf::Form &f) override;
    void Form_Load() override;
    void Form_Activate() override;
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Option1_Click();
    void Option2_Click();
    void Option3_Click();
    void Option4_Click();
    void Option5_Click();
    void Option6_Click();
    void Text5_Change();
    void Text6_Change();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    // Working storage of the two computations.
    double d1_ = 0, d2_ = 0, vf_ = 0, er_ = 0, zo_ = 0, ratio_ = 0, fc_ = 0;
    double da_ = 0, db_ = 0, s_ = 0, vf2_ = 0, er2_ = 0, zo2_ = 0;
};
