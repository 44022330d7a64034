#pragma once
// Characteristic impedance of two lines with a rectangular outer conductor:
// a round conductor in a square tube (left; approximate formula on
// Command1, accurate one on the narrow "I" button Command5) and a flat strip
// in a rectangular tube (right). The permittivity box Text3 between the
// halves serves both. Its only menu is "Εκτυπωση" on the menu bar; the
// window's close box closes (unloads) it.
//
// ---- Caller interface --------------------------------------------------------
// 1. Chapter-2 index entry 2.13: load and show only.
// 2. Splitter with a square tube (Form497): in this order
//        Label7.Caption := the splitter line's impedance as plain number text
//            ("35.35", "25", "50" or "35") (the first touch loads a closed
//            page: its start-up writes the defaults first);
//        Frame9.Visible := true;
//        Text3.Text := "1" (air);
//        show.
//    Showing activates the page, which presses Command1 and Command3: both
//    lines are computed with εr 1 (the square one with the approximate
//    formula), so that the user can change d1 and d2 (or a, b, w, t) until
//    the result matches Label7. The page never hides Frame9 again and never
//    writes Label7; both return to their start state only when the page is
//    closed. Form494::openForSplitter(impedance) does exactly this.

#include "app/page.h"

class Form494 final : public rf::UiPage<Form494> {
public:
    Form494() : UiPage(QStringLiteral("Form494")) {}

    struct Ui {
        // square line
        rf::Label *Label2;                              // heading
        rf::Image *Image1;                              // cross-section
        rf::TextBox *Text1, *Text2;                     // d1, d2 (mm)
        rf::Label *Label8, *Label1;                     // d2/d1, Zo
        rf::CommandButton *Command1, *Command5, *Command2;   // approximate, accurate "I", clear
        rf::Frame *Frame9;                              // splitter impedance (hidden)
        rf::Label *Label7;
        // shared permittivity
        rf::TextBox *Text3;
        // rectangular line
        rf::Label *Label3;                              // heading
        rf::Image *Image2;                              // cross-section
        rf::TextBox *Text5, *Text4, *Text6, *Text7;     // a, b, w, t (mm)
        rf::Label *Label4;                              // Zo
        rf::CommandButton *Command3, *Command4;
    };

    // The splitter hand-off above, ending with show().
    static void openForSplitter(const QString &impedance);

private:
    void build(rf::Form &f) override;
    void Form_Load() override;
    void Form_Activate() override;
    void Command1_Click();
    void Command5_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    // Reads d1, d2 and εr and makes the checks of both square-line formulas;
    // false after a message.
    bool readSquareLine();
    // Checks, then shows d2/d1 and the square line's Zo by the given formula.
    void computeSquareLine(double (*formula)(double d1, double d2, double er));

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    // Working storage.
    double d1_ = 0, d2_ = 0, er_ = 0, x_ = 0, zo_ = 0;
    double a_ = 0, b_ = 0, w_ = 0, t_ = 0, zo2_ = 0;
};
