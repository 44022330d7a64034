#pragma once
// 1.1.3b  Short centre-fed dipole with one loading coil in each leg, sized
// from the published table of loading reactances (ARRL): for a length A% of
// a full-size half-wave dipole and coils at B% of the half-length from the
// centre the table gives the reactance XL of each coil; the page turns it
// into lengths in metres and the coil's inductance at the frequency.
//
// Callers (the short dipole page Form130, the wire antenna catalogue) only
// load and show this page; it then shows the results of its own inputs,
// computed anew at every activation. A click on the inductance hands the
// coil to the solenoid page Form11 (CoilLink: Label23, Text5 "5" cm,
// Text6 "1" mm, close-wound). A length and position pair without data in
// the table shows no reactance and no inductance, and hands on no coil,
// until a pair with data is chosen.

#include "app/page.h"

class Form130b final : public rf::UiPage<Form130b> {
public:
    Form130b() : UiPage(QStringLiteral("Form130b")) {}

    struct Ui {
        rf::Frame *Frame1;          // frequency
        rf::TextBox *Text1;         // f, MHz
        rf::Frame *Frame2;          // length A%
        rf::ListBox *List1;
        rf::Frame *Frame3;          // coil position B%
        rf::ListBox *List2;
        rf::Frame *Frame4, *Frame5, *Frame6, *Frame7;
        rf::Label *Label1;          // A, m
        rf::Label *Label2;          // B, m
        rf::Label *Label3;          // XL, Ω
        rf::Label *Label4;          // L, µH: the coil hand-off
        rf::CommandButton *Command1, *Command2, *Command3;
        rf::Image *Image1;
    };

    // The inductance of the last computation (µH), as handed to Form11.
    double inductance() const { return L; }

private:
    void build(rf::Form &form) override;
    void Form_Load() override;
    void Form_Activate() override;
    void List1_Click();
    void List2_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Label4_Click();
    void mnuLItem_Click() { Label4_Click(); }

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    // Kept while the program runs (also while the page is closed): XL stays
    // that of the last lookup that found one.
    double f = 0;          // MHz, reset by every load
    double aPercent = 0;   // A%
    double bPercent = 0;   // B%
    double XL = 0;         // Ω
    bool hasReactance = true;   // false while the chosen pair has no data
    double fullSize = 0, A = 0, B = 0;   // m
    double L = 0;          // µH
};
