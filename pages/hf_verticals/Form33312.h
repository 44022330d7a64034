#pragma once
// 1.2.28  Short vertical with linear loading: a radiator of height h and
// diameter d whose missing electrical height comes from a hairpin stub of
// two copper tubes (diameter d1, centre spacing s) shorted at the top and
// connected in series between the feed point and the foot of the radiator.
// The page gives the stub's length, the electrical heights and currents
// along stub and radiator, the radiation and input resistances, the L
// network to 50 Ω, and two comparisons: with the same radiator loaded by a
// solenoid of quality Q, and with a full quarter-wave vertical.
//
// Opened from the chapter 1.2 index; nothing is written into it. The
// network coils and the comparison solenoid go to the solenoid page Form11
// (CoilLink: the kept value unformatted, 2 cm former, 1 mm wire, close-wound).

#include "app/page.h"
#include "pages/hf_verticals/l_network_50.h"

#include <cstdint>

class Form33312 final : public rf::UiPage<Form33312> {
public:
    Form33312() : UiPage(QStringLiteral("Form33312")) {}

    struct Ui {
        rf::Frame *Frame2, *Frame4, *Frame5, *Frame9;   // f, h, d, s
        rf::Frame *Frame7[2];                           // d1, Rg
        rf::TextBox *Text1, *Text2, *Text3, *Text4, *Text5, *Text6, *Text7;
        rf::Frame *Frame3;
        rf::Label *Label1;                              // λ
        rf::Label *Label2, *Label3;                     // ℓ, s on the drawing
        rf::Label *Label17;                             // f on the transceiver
        rf::Label *Label30, *Label31, *Label32, *Label33, *Label34;   // points a … e
        rf::Label *Label11, *Label15, *Label16, *Label49;
        rf::Frame *Frame1;
        rf::Label *Label42, *Label41, *Label44, *Label45, *Label43;
        rf::Frame *Frame12;
        rf::Label *Label46, *Label47;
        rf::Frame *Frame11;
        rf::OptionButton *Option1, *Option2;            // low-pass / high-pass network
        hf_verticals::LNetworkFrames net;               // Frame6, Frame10, Frame16, Frame17
        rf::Frame *Frame8;                              // intermediate results
        rf::Label *Label4, *Label7, *Label8, *Label9, *Label10, *Label12, *Label13, *Label14, *Label18,
            *Label19, *Label22, *Label23, *Label24, *Label29, *Label35, *Label36, *Label37, *Label38,
            *Label39, *Label40, *Label48;
        rf::Image *Image1;                              // transceiver
        rf::CommandButton *Command1, *Command2, *Command3;
    };

    // The kept coils (µH), as handed to Form11.
    double seriesCoil() const { return net.Lse; }
    double shuntCoil() const { return net.Lsh; }
    double solenoid() const { return L; }

private:
    void build(rf::Form &form) override;
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Option1_Click();
    void Option2_Click();
    void Text1_Change();
    void Label5_Click();
    void Label21_Click();
    void Label45_Click();
    void drawAntenna(rf::Form &form);

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    // Kept while the program runs, also while the page is closed.
    double f = 0, h = 0, d = 0, s = 0, d1 = 0, Rg = 0, Q = 0;   // MHz, m, mm, mm, mm, Ω
    double lambda = 0, sbArrl = 0, sbDl6wu = 0;
    double A = 0, B = 0, Ck = 0, Xk = 0;                        // pF, Ω
    double Zo = 0, theta = 0, ell = 0;                          // Ω, rad, m
    double he = 0, dhe = 0, h1e = 0, hg = 0;                    // degrees, m
    double Ib = 0, Ic = 0, Id = 0;                              // A for 1 A at the feed
    double htop = 0, hbottom = 0, htotal = 0, ht = 0;           // degrees, m
    double Rrad = 0, Rk = 0;
    double eta1 = 0, eta2 = 0, eta0 = 0, G1 = 0, G2 = 0;
    double L = 0;                                               // µH, the comparison solenoid
    double Rin = 0;
    hf_verticals::LNetwork net;
    int16_t panelShown = 0;                                     // Frame8 flag
};
