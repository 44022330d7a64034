/*
 * Computes the SWR at one end of a lossy line from the SWR measured at the other end, along with
 * the matched, added and total loss and the delivered power, in whichever direction the
 * TransferDirection data names. Form_Load fills in the defaults and runs one calculation.
 * Command1_Click reads every box into the page's fields before it checks or computes anything, so
 * all the results come from one snapshot of the inputs. The page keeps only a reference to its
 * TransferDirection, so that object must outlive the page.
 */
#include "pages/line_calculators/vswr_transfer_page.h"

#include "app/input_check.h"
#include "pages/line_calculators/line_loss_page.h"
#include "pages/line_calculators/lossy_line.h"
#include "platform/numbers.h"

#include <cmath>

namespace line_loss_page {

VswrTransferPage::VswrTransferPage(const QString &name, const TransferDirection &direction)
    : UiPage(name), direction_(direction)
{
}

void VswrTransferPage::build(rf::Form &f)
{
    setUpWindow(f, QString::fromUtf8(direction_.caption));
    if (direction_.fileMenu)
        addFileMenu(QStringLiteral("Αρχείο"), QStringLiteral("mnuFileItem"), QStringLiteral("mnuTipotaItem"));
    Ui &u = ui_;
    // Of the list that measuredLayout returns, element 5 is stored as Text6, the line-length box
    // of the third row given here.
    u.Text6 = measuredLayout(f,
                             {
                                 {"Text4", direction_.ratioCaption},
                                 {"Text5", "Απώλειες της γραμμής  σε προσαρμογή   dm/100m ="},
                                 {"Text6", "Μήκος γραμμής σε μέτρα d ="},
                             },
                             u)
                  .at(5);
    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
}

void VswrTransferPage::Form_Load()
{
    Ui &u = ui_;
    measuredDefaults(u);
    u.Text4->setText(QString::fromUtf8(direction_.ratioDefault));
    u.Text5->setText(QStringLiteral("3.937"));
    u.Text6->setText(QStringLiteral("254"));
    // Clicking Command1 at load shows the results for the defaults at once; 3.937 dB/100 m over
    // 254 m gives Lm ≈ 10 dB.
    u.Command1->click();
}

void VswrTransferPage::Command1_Click()
{
    Ui &u = ui_;
    Zg = rf::val(u.Text1->text());
    Zo = rf::val(u.Text2->text());
    P1 = rf::val(u.Text3->text());
    measured_ = rf::val(u.Text4->text());
    A100 = rf::val(u.Text5->text());
    d = rf::val(u.Text6->text());
    const QString ratioMessage = QString::fromUtf8(direction_.ratioMessage);
    if (!measuredInputsOk(Zg, Zo, P1, " Δωστε αντισταση γραμμής Z0=50Ω ή 75Ω ή 450 ή 600Ω > 0 ") ||
        !rf::inputOk(measured_ >= 1, ratioMessage) ||
        !rf::inputOk(A100 >= 0,
                     QStringLiteral(" Δωστε τις απώλειες της γραμμής σε συνθήκες προσαρμογής,απο τους καταλογους των "
                                    "κατασκευαστών στην συχνότητα που έγινε η μέτρηση  σε db/100m >=0 ")) ||
        !rf::inputOk(d >= 0, QStringLiteral(" Δωστε το μήκος της γραμμής σε μέτρα d >= 0 ")))
        return;
    // Γ = (S − 1)/(S + 1), so a measured ratio of 3 gives 0.5.
    const double gamma = (measured_ - 1) / (measured_ + 1);
    Lm = A100 / 100 * d;
    if (!matchedLossOk(Lm))
        return;
    a = lossy_line::powerRatio(Lm);
    if (direction_.towardsLoad) {
        gamma1_ = gamma;
        // The load reflects at most all it receives (Γ2 ≤ 1), so the start
        // of this line cannot show more than Γ1 = 1/a, VSWR1 = (a + 1)/(a − 1).
        if (a * gamma1_ >= 1) {
            // With a = 1 (no loss), the bound (a + 1)/(a − 1) would divide by zero, so the plain
            // ratio message is shown instead; with a = 10 the bound is 11/9 ≈ 1.222.
            rf::inputMessage(a == 1 ? ratioMessage
                                    : QStringLiteral(" Δώστε τα στασιμα στην αρχή της γραμμής VSWR1 < ") +
                                          rf::fmt((a + 1) / (a - 1), QStringLiteral("####0.###")) +
                                          QStringLiteral("  "));
            return;
        }
        gamma2_ = a * gamma1_;
        computed_ = (1 + gamma2_) / (1 - gamma2_);
    } else {
        gamma2_ = gamma;
        gamma1_ = gamma2_ / a;
        computed_ = (1 + gamma1_) / (1 - gamma1_);
    }
    Lt = lossy_line::totalLoss(a, gamma2_);
    Lad = Lt - Lm;
    // Lt is in dB, so Lt = 10 dB gives P2 = P1/10.
    P2 = P1 * std::pow(10.0, -Lt / 10);
    QStringList lines = {QString::fromUtf8(direction_.firstLine) + rf::fmt(computed_, QStringLiteral("####0.### /1"))};
    lines += lossLines(Lm, Lad, Lt, P2);
    u.Label1->setCaption(resultText(lines));
}

void VswrTransferPage::Command2_Click()
{
    clearMeasured(ui_);
}

} // namespace line_loss_page
