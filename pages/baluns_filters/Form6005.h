#pragma once
// 6.5  Current balun 1:1 made of the coaxial feed line itself: the cable is
// wound, turn beside turn, into a single-layer coil on a PVC pipe close to
// the antenna's feed point, so that the coil's 500 Ω of reactance chokes the
// current on the outside of the braid. From the frequency, the pipe diameter
// and the cable the page gives the turns, the coil length and the cable used.
//
// ---- Caller interface (hand-in) ---------------------------------------------
// Antenna pages hand their frequency and a pipe diameter to this page and
// show it. The sequence, in this order:
//
//   #include "pages/baluns_filters/Form6005.h"
//   auto &balun = rf::pages().get<Form6005>();
//   balun.ui().Text1->setText(rf::numText(f));   // the caller's own last frequency, MHz
//   balun.ui().Text2->setText("15");             // PVC pipe outer diameter, cm
//   balun.show();                                // activation computes
//
// Form6005::handIn(f, "15") does exactly these three steps.
//
// 1. First touch. When the page is not loaded, the first ui() loads it: the
//    whole start-up runs (Text1 "1.83", Text2 "30", "Αλλη" and RG213 marked,
//    cable 10.28 mm, Freq = 1.83) and computes once, before the caller's
//    first write takes effect. When the page is loaded, nothing is reset:
//    every control the caller does not write keeps its state (the marked
//    cable with its diameter, a marked preset with Text1 hidden and Text2
//    locked, Frame5).
// 2. The caller's writes, in the caller's order. Writing a box computes
//    nothing by itself (the page has no Change handler).
// 3. show(): loads when needed, brings the page to the front and activates
//    it; activation presses Command1 (computing from the boxes as they now
//    stand, also a hidden Text1 or a locked Text2) and puts the focus on
//    Text2. A message for bad input appears then.
// 4. An option selected after show() acts at once.
//
// Controls a caller may write:
//   Text1    frequency in MHz as number text with a point (rf::numText)
//   Text2    pipe diameter in cm as number text ("15", "10", "7", "5")
//   Option2  setValue(true): cable RG58 (4.953 mm) and an immediate
//            computation; nothing when RG58 is already marked
//   Option3  setValue(true): the "3.5 - 30 MHZ" preset (14 cm, 12 MHz,
//            RG213 marked) with its computation
//   Option6  setValue(true): own values again (Text1 shown, Text2
//            editable, Frame5 hidden); computes nothing
// A caller without values (the chapter 6 index page) only shows the page.
// The page reads no frequency that another page left in the shared Freq;
// it writes Freq itself (start-up, every computation, every preset).

#include "app/page.h"

class Form6005 final : public rf::UiPage<Form6005> {
public:
    Form6005() : UiPage(QStringLiteral("Form6005")) {}

    struct Ui {
        rf::Frame *Frame1, *Frame2, *Frame3, *Frame4, *Frame5;
        rf::TextBox *Text1, *Text2;
        rf::OptionButton *Option1, *Option2;                     // cable
        rf::OptionButton *Option3, *Option4, *Option5, *Option6; // frequency presets
        rf::CommandButton *Command1, *Command2, *Command3;
        // Results and their captions.
        rf::Label *Label1, *Label2, *Label5, *Label16;
        rf::Label *Label3, *Label4, *Label6;
        // Frame5's cable note, the drawing captions and the two notes.
        rf::Label *Label15, *Label17, *Label18;
        rf::Label *Label7, *Label8, *Label9, *Label10, *Label11, *Label12, *Label13, *Label14;
        rf::Image *Image1, *Image2, *Image3;
    };

    // The usual hand-in, in the order above: Text1 ← f as number text,
    // Text2 ← pipe (cm, as the caller writes it), with `rg58` Option2
    // selected (its computation included), then show.
    static void handIn(double f, const QString &pipe, bool rg58 = false);

    // The page's state as kept in its own variables (tests, callers).
    double pipeDiameter() const { return pipeD_; }    // cm
    double cableDiameter() const { return cableD_; }  // mm

private:
    void build(rf::Form &f) override;
    void Form_Load() override;
    void Form_Activate() override;
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Option1_Click();
    void Option2_Click();
    void Option6_Click();
    // The three frequency presets "κατα ARRL".
    void applyPreset(double pipe, double freq);

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    double pipeD_ = 0;    // D, pipe outer diameter, cm
    double cableD_ = 0;   // d, cable outer diameter, mm
    double pitch_ = 0;    // p, pitch in cable diameters (1: turns touching)
    double freq_ = 0;     // f of the last computation, MHz
    double turns_ = 0, coilLength_ = 0, cableLength_ = 0;   // last results
};
