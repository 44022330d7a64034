#pragma once
// 1.2.26  Inverted-L (Γ) vertical: a vertical section of height hk and
// diameter dk fed at its foot against buried λ/4 radials, continued at its
// top by a horizontal conductor of diameter do so that both together are an
// electrical quarter wave. From f, hk, dk, do and the ground loss (typed, or
// from the number of radials) the page gives λ, the shortening factors of
// both sections, the length of the horizontal conductor, the radiation,
// input and straight-line radiation resistances, efficiency, gain against a
// λ/4 monopole and the L network to 50 Ω.
//
// Opened from the chapter 1.2 index; nothing is written into it. The coils of
// the two lower-range networks go to the solenoid page Form11 (CoilLink:
// the kept value unformatted, 2 cm former, 1 mm wire, close-wound).

#include "app/page.h"
#include "pages/hf_verticals/l_network_50.h"

#include <cstdint>

class Form33310 final : public rf::UiPage<Form33310> {
public:
    Form33310() : UiPage(QStringLiteral("Form33310")) {}

    struct Ui {
        rf::Frame *Frame1;                       // f, λ, λ/4
        rf::Label *Label2, *Label3, *Label13;    // "f(MHZ)=", "λ=", "λ/4="
        rf::TextBox *Text1;
        rf::Label *Label1, *Label12;             // λ, λ/4
        rf::Frame *Frame2, *Frame4, *Frame5;     // hk, dk, do
        rf::TextBox *Text2, *Text3, *Text4;
        rf::Frame *Frame15, *Frame14, *Frame7, *Frame13;
        rf::OptionButton *Option3, *Option4;     // ground loss typed / from the radials
        rf::TextBox *Text5, *Text6;              // Rg, N
        rf::Frame *Frame11;
        rf::OptionButton *Option1, *Option2;     // low-pass / high-pass network
        rf::CheckBox *Check1;                    // radials graph
        rf::Frame *Frame12;
        rf::Image *Image7;
        rf::Frame *Frame3;
        rf::Label *Label4;                       // lo
        rf::Label *Label18, *Label19;            // σβο, σβκ
        rf::Frame *Frame9;
        rf::Label *Label8, *Label9, *Label23;    // captions
        rf::Label *Label10, *Label11, *Label24;  // Rrad, η, G
        rf::Frame *Frame8;
        rf::Label *Label7;                       // Rin
        rf::Label *Label33;                      // Rakt
        hf_verticals::LNetworkFrames net;                 // Frame6, Frame10, Frame16, Frame17
        rf::Label *Label14, *Label15, *Label16;  // "Μονωτηρας", "Μονωτηρας", "50Ω"
        rf::Label *Label17, *Label22;            // notes
        rf::Image *Image1, *Image4;              // transceiver, flag
        rf::CommandButton *Command1, *Command2;
    };

    // Radiation resistance (Ω) of an inverted L against the electrical
    // height x of its vertical section in wavelengths (published design
    // curve); 0 outside 0.013 … 0.25.
    static double RinGamma(double x);

    // The kept coils of the lower-range networks (µH), as handed to Form11.
    double seriesCoil() const { return net.Lse; }
    double shuntCoil() const { return net.Lsh; }

private:
    void build(rf::Form &form) override;
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();
    void Option1_Click();
    void Option2_Click();
    void Option3_Click();
    void Option4_Click();
    void Check1_Click();
    void Image2_Click();
    void Image6_Click();
    void drawAntenna(rf::Form &form);

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    // Kept while the program runs, also while the page is closed.
    double f = 0, hk = 0, dk = 0, do_ = 0, Rg = 0;   // MHz, m, mm, mm, Ω
    int16_t N = 0;                                   // radials
    double lambda = 0, sbk = 0, sbo = 0;             // m, σβκ, σβο
    double x = 0;                                    // electrical height, λ
    double Rrad = 0, lo = 0, Rin = 0, eta = 0, G = 0, Rakt = 0;
    hf_verticals::LNetwork net;                               // L1 = Lse, C1 = Csh, L2 = Lsh, C2 = Cse
    int16_t radialsShown = 0;                        // Frame12 flag
};
