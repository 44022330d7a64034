#pragma once
// 1.1.5 b  Four ready-made multiband off-centre-fed (Windom) wires: the
// lengths of the legs of the chosen band set, the line for the chosen
// balun, the conductor and the height, on a fixed drawing with notes.
// Nothing is computed.
//
// Opened by the chapter 1.1 index. The analysis page Form3101 (option
// "Αλλη") sets Option3 on its way out.

#include "app/page.h"

class Form3101b final : public rf::UiPage<Form3101b> {
public:
    Form3101b() : UiPage(QStringLiteral("Form3101b")) {}

    struct Ui {
        rf::Frame *Frame2;   // "Συχνοτητες λειτουργιας (ΜΗΖ)="
        rf::OptionButton *Option3, *Option4, *Option5, *Option6, *Option7;   // designs, "Αλλη"
        rf::Frame *Frame1;   // "Bal-Un"
        rf::OptionButton *Option1, *Option2;   // "6/1", "4/1"
        rf::Frame *Frame3;   // "Γραμμη RG..."
        rf::Label *Label1;   // "50 Ω" / "75 Ω"
        rf::Frame *Frame4;   // "Διατομη αγωγων (mm^2)="
        rf::Label *Label2;   // "1.5  ή 2.5 "
        rf::Frame *Frame9;   // "Yψος H>="
        rf::Label *Label8;   // "8 μετρα"
        rf::Label *Label5;   // total of the first legs
        rf::Frame *Frame7, *Frame8;   // "1ον Κοντο σκελος", "1ον Μακρυ σκελος"
        rf::Label *Label4, *Label6;   // first short and long leg
        rf::Frame *Frame5, *Frame6;   // "2oν  Κοντο σκελος", "2ον Μακρυ σκελος"
        rf::Label *Label3, *Label7;   // second short and long leg
        rf::Label *Label10;  // "A", the start of the first long leg
        rf::Line *Line2, *Line5;                // first legs
        rf::Line *Line23, *Line24, *Line22;     // second legs and the rope of the long one
        rf::Shape *Shape6, *Shape7;             // second legs' ends
        rf::TextBox *Text1;  // note
        rf::Label *Label11, *Label9;   // notes
        rf::CommandButton *Command1;   // hidden: display the lengths
        rf::CommandButton *Command2;   // "ΚΑΘΑΡΙΣΜΟΣ"
    };

private:
    void build(rf::Form &form) override;
    void Form_Load() override;
    void Form_Activate() override;
    void Command1_Click();
    void Command2_Click();
    void HideSecondLegs();
    void ShowSecondLegs();
    void setSecondLegsVisible(bool v);
    // The design's lengths (m); a design that sets only the first legs
    // keeps the second legs of the one before.
    void setFirstLegs(double shortLeg, double longLeg, double total);
    void setSecondLegs(double shortLeg, double longLeg);
    void colourFirstLegs(const QColor &c);
    void colourSecondLegs(const QColor &c);
    void secondLegsDesign(double shortLeg, double longLeg, const QColor &colour);
    void Option3_Click();
    void Option4_Click();
    void Option5_Click();
    void Option6_Click();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    double firstShort = 0, firstLong = 0, total = 0, secondShort = 0, secondLong = 0;
};
