#pragma once
// 1.6.13  The cantenna: an open-ended circular waveguide (a can) in the TE11
// mode fed by a probe from an N connector. Wavelengths, the ideal diameter
// range, the TE11/TM01 cut-offs with the verdict on the diameter, the
// probe's place and height, the can's length, gain, beamwidths and the
// F/D of the reflector the can suits as a feed.
//
// Callers (the offset reflector, as the feed of its dish) hand in a can
// through openAsFeed: it writes, in this order,
//   Text1  the frequency in MHz (the first touch loads the page, whose
//          start-up computes its own example first),
//   Text2  the can's diameter in cm,
//   Label7 optionally a length text (replaced when the run gets that far),
//   Frame4 optionally the caption of the length frame (kept until unload),
// then shows the page, whose activation computes with the probe wire and
// efficiency standing in Text3 and Text4. An open page keeps every other
// control; the page itself never writes Frame4's caption.

#include "app/page.h"

#include <optional>

class Form208 final : public rf::UiPage<Form208> {
public:
    Form208() : UiPage(QStringLiteral("Form208")) {}

    struct Ui {
        rf::Frame *Frame4;   // the can's length
        rf::TextBox *Text1, *Text2, *Text3, *Text4;
        rf::CommandButton *Command1, *Command2;
        rf::Label *Label4, *Label16, *Label18, *Label22, *Label5, *Label10, *Label11, *Label14, *Label6, *Label8;
        rf::Label *Label7, *Label3, *Label1, *Label20, *Label25, *Label27, *Label28;
        rf::Image *Image1;
    };

    struct FeedHandOff {
        QString frequency;                          // MHz, a number with a point
        QString diameter;                           // cm
        std::optional<QString> length;              // into Label7
        std::optional<QString> lengthFrameCaption;  // into Frame4
    };
    void openAsFeed(const FeedHandOff &can);

private:
    void build(rf::Form &form) override;
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();
    void buildInputs(rf::Form &form);
    void buildResults(rf::Form &form);
    void drawCan(rf::Form &form);

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    // Kept while the program runs; the start-up resets the inputs.
    double f = 0, d = 0, dm = 0, eta = 0;   // MHz, cm, mm, ratio
    double lamda = 0, lamdaG = 0, fcTE11 = 0, fcTM01 = 0, S = 0, h = 0, L = 0, G = 0, FD = 0;
};
