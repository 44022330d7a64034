#pragma once
// 14.1  WLAN link budget: from the transmitter power, the antenna gains, the
// feeder cables, the distance and an optional obstacle in the first Fresnel
// zone, the received level, its margin over the card's sensitivity, S/N, the
// horizon and the beyond-horizon warning, at 2.45 or 5.5 GHz.

#include "app/page.h"

#include <vector>

class Form1400b final : public rf::UiPage<Form1400b> {
public:
    Form1400b() : UiPage(QStringLiteral("Form1400b")) {}

    struct Ui {
        rf::ComboBox *Combo1, *Combo2, *Combo3, *Combo4, *Combo5, *Combo6;
        rf::TextBox *Text1, *Text2, *Text3, *Text4, *Text5, *Text6, *Text7, *Text8, *Text9, *Text10;
        rf::TextBox *Text11, *Text12, *Text13, *Text14, *Text15, *Text16, *Text17, *Text18, *Text19, *Text20;
        rf::Label *Label1, *Label5, *Label6, *Label7, *Label9, *Label14, *Label15, *Label16, *Label17, *Label18;
        rf::Label *Label19, *Label20, *Label23, *Label26, *Label28, *Label29, *Label30, *Label32, *Label35;
        rf::Label *Label36, *Label38, *Label41, *Label43, *Label8;
        rf::OptionButton *Option1, *Option2, *Option3, *Option4, *Option5;
        rf::Frame *Frame5, *Frame17, *Frame24, *Frame26, *Frame27, *Frame29, *Frame31;
        rf::CommandButton *Command1, *Command2;
        std::vector<rf::Line *> obstacleLines;   // outline, h mark and leader, rays
        std::vector<rf::Line *> r1Lines;         // the R1 dimension
    };

    // The obstacle models; each leaves its result in the page's variables.
    void Aixmiro(double f, double h, double d1, double d2);
    void SfairikoSarvik(double f, double hk, double R1, double R2, double Ds);
    void Dasos(double f, double L);

private:
    void build(rf::Form &form) override;
    void buildStation1(rf::Form &form);
    void buildStation2(rf::Form &form);
    void buildDistance(rf::Form &form);
    void buildDrawing(rf::Form &form);
    void buildObstacle(rf::Form &form);
    void buildReceiver(rf::Form &form);
    void Form_Load() override;
    void Form_Activate() override;
    void Command1_Click();
    void Command2_Click();
    void Combo1_Click();
    void Combo2_Click();
    void Combo3_Click();
    void Combo4_Click();
    void Combo6_Click();
    void Text1_Change();
    void Option1_Click();
    void Option2_Click();
    void Option3_Click();
    void Option4_Click();
    void Option5_Click();
    void cableChoice(rf::ComboBox *list, rf::TextBox *box);
    void Orizontas(double h1, double h2);
    double fresnelStep(double R12, double R1, double h, double hk, double Ds, double forest);
    void ApwleiesKalwdiwn(double f);
    void Euaisthisia(double f);
    void showWarning(double R12);

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    bool choicesMade_ = false;   // the first activation after a load has chosen
    double f = 0;                // band, 2.45 or 5.5 GHz
    double radioHorizon_ = 0;    // of the last press that passed the checks
    double d1 = 0, d2 = 0, v = 0, J = 0, Ar = 0, Af = 0, lambda = 0, Aobst = 0;
    double theta = 0, r = 0;
};
