#pragma once
// The SWR at one end of a lossy line from the SWR measured at the other end
// (Form403: from the transmitter end to the antenna, Form404: from the
// antenna to the transmitter end), with the matched, added and total loss
// and the power at the antenna. One page type; the direction and the texts
// that follow from it are the page's data.
//
// The reflection magnitude falls by the line's matched-loss power ratio
// a = 10^(Lm/10) on its way back from the load: Γ1 = Γ2 / a.

#include "app/page.h"
#include "pages/line_calculators/line_loss_page.h"

namespace line_loss_page {

struct TransferDirection {
    bool towardsLoad;            // measured VSWR1, computed VSWR2 (Form403)
    const char *caption;         // window title
    const char *ratioCaption;    // Text4's label
    const char *ratioDefault;    // Text4 at load
    const char *ratioMessage;    // the measured ratio below 1
    const char *firstLine;       // the computed ratio's result line
    bool fileMenu;               // "Αρχείο" with print and exit
};

class VswrTransferPage : public rf::UiPage<VswrTransferPage> {
public:
    struct Ui : MeasuredUi {
        rf::TextBox *Text6;
    };

protected:
    VswrTransferPage(const QString &name, const TransferDirection &direction);

private:
    void build(rf::Form &f) override;
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();

    const TransferDirection &direction_;
    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    double Zg = 0, Zo = 0, P1 = 0, measured_ = 0, A100 = 0, d = 0;
    double gamma1_ = 0, gamma2_ = 0, Lm = 0, a = 0, computed_ = 0, Lt = 0, Lad = 0, P2 = 0;
};

} // namespace line_loss_page
