/*
 * Derives a line's losses from the SWR measured at both of its ends. build adds two SWR rows to
 * the shared measured layout and binds the buttons. Form_Load fills the shared defaults and its
 * own 1.5 and 3, then clicks Command1 so results show at once. Command1_Click reads all boxes,
 * checks them, and goes from the two SWRs to Γ1, Γ2, the ratio a, the three losses and P2.
 */
#include "pages/line_calculators/Form405.h"

#include "app/input_check.h"
#include "lib/module1.h"
#include "pages/line_calculators/line_loss_page.h"
#include "pages/line_calculators/lossy_line.h"
#include "platform/numbers.h"

#include <cmath>

void Form405::build(rf::Form &f)
{
    using namespace line_loss_page;
    setUpWindow(f, QStringLiteral("2.5  Ευρεση των απωλειων οταν μετρηθουν τα στασιμα στην αρχη  VSWR1 και στο τελος "
                                  "της γραμμης  VSWR2  #Nέα#"));
    addFileMenu(QStringLiteral("Αρχείο"), QStringLiteral("mnuFileItem"), QStringLiteral("mnuTipotaItem"));
    Ui &u = ui_;
    measuredLayout(f,
                   {
                       {"Text4", "Στάσιμα στην αρχή της γραμμής VSWR1 ="},
                       {"Text5", "Στάσιμα στην κεραία VSWR2 ="},
                   },
                   u);
    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
}

void Form405::Form_Load()
{
    Ui &u = ui_;
    line_loss_page::measuredDefaults(u);
    u.Text4->setText(QStringLiteral("1.5"));
    u.Text5->setText(QStringLiteral("3"));
    u.Command1->click();
}

void Form405::Command1_Click()
{
    Ui &u = ui_;
    Zg = rf::val(u.Text1->text());
    Zo = rf::val(u.Text2->text());
    P1 = rf::val(u.Text3->text());
    VSWR1 = rf::val(u.Text4->text());
    VSWR2 = rf::val(u.Text5->text());
    // A matched start tells nothing of the loss; a start worse than the
    // end is no line with loss.
    if (!line_loss_page::measuredInputsOk(Zg, Zo, P1, " Δωστε αντισταση γραμμής Z0=50Ω ή 75Ω > 0 ") ||
        !rf::inputOk(VSWR1 > 1 && VSWR1 <= VSWR2,
                     QStringLiteral(" Δώστε τα στασιμα στην αρχή της γραμμής VSWR1>1 και VSWR1 <= VSWR2 ")))
        return;
    // With the defaults, Γ1 = 0.5/2.5 = 0.2 and Γ2 = 2/4 = 0.5, so a = 2.5.
    gamma1_ = (VSWR1 - 1) / (VSWR1 + 1);
    gamma2_ = (VSWR2 - 1) / (VSWR2 + 1);
    a = gamma2_ / gamma1_;
    Lm = 10 * Log10V(a);
    Lt = lossy_line::totalLoss(a, gamma2_);
    Lad = Lt - Lm;
    // Lt is in dB: an Lt of 3 dB gives P2 ≈ P1/2.
    P2 = P1 * std::pow(10.0, -Lt / 10);
    u.Label1->setCaption(line_loss_page::resultText(line_loss_page::lossLines(Lm, Lad, Lt, P2)));
}

void Form405::Command2_Click()
{
    line_loss_page::clearMeasured(ui_);
}

RF_REGISTER_PAGE(Form405);
