#pragma once
// SWR and reflected power: the page is drawn as an SWR and power meter
// between a transceiver and the line to the antenna. Given the forward
// power and either the SWR (Option1) or the reflected power (Option2), it
// shows the other one and the reflected-to-forward power ratio. The box and
// the result label of each quantity share one place; which of them shows
// follows the last successful computation, not the selected option.

#include "app/page.h"

class Form481 final : public rf::UiPage<Form481> {
public:
    Form481() : UiPage(QStringLiteral("Form481")) {}

    struct Ui {
        rf::Frame *Frame6, *Frame8, *Frame5, *Frame7;
        rf::OptionButton *Option1, *Option2;   // SWR given, reflected power given
        rf::TextBox *Text1, *Text2, *Text3;    // P, SWR, Pr
        rf::Label *Label1, *Label2, *Label3;   // ratio %, Pr, SWR
        rf::Label *Label4, *Label5;            // "κεραια", "Γραμμη"
        rf::Image *Image1;                     // transceiver
        rf::CommandButton *Command1, *Command2;
    };

private:
    void build(rf::Form &f) override;
    void Form_Load() override;
    void Form_Activate() override;
    void Command1_Click();
    void Command2_Click();
    void swrGiven();
    void reflectedGiven();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    double P = 0, SWR = 0, Pr = 0, rho = 0, q = 0;
};
