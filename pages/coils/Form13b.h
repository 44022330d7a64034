#pragma once
// Form13b, "9.4 Υπολογισμος συντελεστου ποιοτητος Q, σωληνοειδους πηνιου
// αερος": unloaded Q of a single-layer air coil from its frequency, former
// diameter, winding length, wire diameter and turns, by the ITT factor
// curve or by the polynomial factor, with the skin depth of copper and the
// smallest sensible wire diameter. Opened from the chapter 9 index and by
// the "Q" button of the solenoid page Form11.
//
// ---- Caller interface (filled by Form11) -----------------------------------
// The caller writes, in this order and as number text with a point:
//   Text2.Text     former diameter d, cm
//   Text4.Text     wire diameter dσ, mm
//   Text5.Text     turns N
//   Label1.Caption inductance L, µH (shown only; no formula uses it)
//   Text3.Text     winding length l, cm
// then sets Label1 and Label4 visible (the inductance row, hidden at load)
// and loads and shows the page. Text1 (the frequency) is not written: 1.845
// MHz on a fresh page, the user's value on an open one. The first write
// loads a closed page (Form_Load runs first, its defaults are then
// replaced); an open page is not reset. Showing activates the page, and the
// activation runs the ITT estimate of the handed coil (or the message that
// stops it). The inductance row stays visible until the page is closed.

#include "app/page.h"

class Form13b final : public rf::UiPage<Form13b> {
public:
    Form13b() : UiPage(QStringLiteral("Form13b")) {}

    struct Ui {
        rf::Image *Image1;
        rf::Frame *Frame1, *Frame2;
        rf::TextBox *Text1, *Text2, *Text3, *Text4, *Text5;   // f, d, l, dσ, N
        rf::Label *Label18;                                 // l/d
        rf::Label *Label2, *Label3, *Label8;                // Q, δ, minimum wire diameter
        rf::Label *Label4, *Label1;                         // inductance row
        rf::CommandButton *Command1, *Command3, *Command4;
    };

    // Q by the ITT factor curve for f (MHz), former diameter d (cm), winding
    // length l (cm) and wire diameter dσ (mm); writes CoilQ, SkinDepth and
    // MinWireD.
    void QfactorITTNew(double freq, double former, double length, double wire);
    // Q by the polynomial factor; outside 0.2 ≤ D'/l ≤ 5 it says so and
    // goes on with Q = 0. Writes CoilQ, SkinDepth and MinWireD.
    void QfactorHolvast(double freq, double former, double length, double wire);

private:
    void build(rf::Form &frm) override;
    void Form_Load() override;
    void Form_Activate() override;
    void Command1_Click();
    void Command3_Click();
    void Command4_Click();
    void readInputs();
    void showResults();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    // The page's own values (the turns are kept in the shared CoilN).
    double f = 0;    // MHz
    double d = 0;    // cm, former diameter
    double l = 0;    // cm, winding length
    double ds = 0;   // mm, wire diameter
};
