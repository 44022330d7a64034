#pragma once
// 1.1.12  Short dipoles of fixed proportions: a dipole whose legs zig-zag
// between two parallel lines and one whose legs are folded into a meander
// (square wave). Every dimension is a fixed fraction of λ = 300 / f, written
// into labels on a drawing made of lines.
//
// Nobody writes into this page: the chapter 1.1 index only shows it. The
// page hands its frequency to the current-balun page Form6005 (menu
// "Υπολογισμος BalUn").

#include "app/page.h"
#include "pages/dipoles/dipole_page.h"

class Form3105 final : public rf::UiPage<Form3105, dipoles::BalunPage> {
public:
    Form3105() : UiPage(QStringLiteral("Form3105")) {}

    // Frame1 "Συχνοτητα f(MHZ)=" with Text1, Command1 and Command2 come from
    // the frequency panel.
    struct Ui : dipoles::FrequencyPanel {
        rf::Label *Label23;    // "λ="
        rf::Label *Label22;    // λ
        // Zig-zag dipole.
        rf::Label *Label7;                       // "α) Πριονωτη"
        rf::Label *Label3;                       // overall span
        rf::Label *Label5, *Label4;               // left and right leg span
        rf::Label *Label1;                       // one segment s (leaders)
        rf::Label *Label2;                       // s, under a tooth of the right leg
        rf::Label *Label10;                      // s/2 at the feed point and the tip
        rf::Label *Label6;                       // height of the zig-zag
        rf::Label *Label24;                      // "82 μοιρες"
        rf::Frame *Frame2;                       // "Mηκος αγωγου καθε σκελους=0.29λ"
        rf::Label *Label11;                      // wire per leg
        rf::Label *Label8;                       // "46Ω"
        rf::Frame *Frame3;                       // "Στασιμα σε γραμμη 50Ω"
        rf::Label *Label20;                      // "1.10/1"
        // Meander dipole.
        rf::Label *Label13;                      // "β) Μεανδρος"
        rf::Label *Label17;                      // overall span
        rf::Label *Label16, *Label15;            // left and right leg span
        rf::Label *Label12;                      // height N
        rf::Label *Label14;                      // width of one step N
        rf::Label *Label19;                      // half step at the tip
        rf::Frame *Frame4;                       // "Μηκος αγωγου καθε σκελους=0.35λ"
        rf::Label *Label18;                      // wire per leg
        rf::Label *Label9;                       // "43Ω"
        rf::Frame *Frame5;                       // "Στασιμα σε γραμμη 50Ω"
        rf::Label *Label21;                      // "1.16/1"
    };

private:
    void build(rf::Form &form) override;
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    // Last results (m).
    double segment = 0, height = 0, step = 0;
};
