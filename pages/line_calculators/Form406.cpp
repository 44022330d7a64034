/*
 * Computes an antenna fed through a lossy line of another impedance, with the length set in four
 * ways. build lays out the picture, the cases, the input rows with the scroll bar and fine-steps
 * check on the length row, the buttons and the results, then binds the handlers. A bar move writes
 * position / lengthScale_ into Text2 and clicks Command1. A typed length on leaving Text2, and the
 * λ/2 and λ/4 options, pass through lengthOk and applyLength, which round it to the bar's step.
 * Command1_Click reads every box into in_, checks it, and computes the line, both ends, the source
 * mismatch and the power at the antenna.
 */
#include "pages/line_calculators/Form406.h"

#include "app/input_check.h"
#include "lib/module1.h"
#include "pages/line_calculators/line_loss_page.h"
#include "platform/numbers.h"

#include <cmath>

using rf::px;

namespace {
// One message serves both Command1_Click's check and lengthOk, so both report the same 0.01 … 327
// m range.
const char *const kForm406Length = " Δωστε μήκος γραμμής  σε m  0,01<d<=327 m ";
} // namespace

void Form406::build(rf::Form &form)
{
    using namespace line_loss_page;
    setUpWindow(form, QStringLiteral("2.6  Τροφοδοσία κεραίας 50Ω,από πομπο 50Ω αλλα με γραμμή 75Ω ή αλλης τιμής   "
                                     "#Nέα#"));
    addFileMenu(QStringLiteral("Αρχείο"));
    Ui &u = ui_;

    circuit(form, QStringLiteral("Form406_Image1.svg"), 8, 8, 560, 170);
    // No caption; its Click only shows or hides Label12.
    u.Check1 = form.check(QStringLiteral("Check1"), px(24), px(183), px(16), px(16), QString());
    u.Label12 = form.label(QStringLiteral("Label12"), px(44), px(182), px(200), px(18));
    u.Label11 = form.label(QStringLiteral("Label11"), px(400), px(182), px(160), px(18));
    for (rf::Label *l : {u.Label12, u.Label11}) {
        l->setFontBold(true);
        l->setForeColor(rf::bgr(0x800000));
        l->setTransparent(true);
    }

    rf::Frame *cases = form.frame(QStringLiteral("Frame2"), px(584), px(8), px(424), px(120),
                                  QStringLiteral("Περιπτώσεις Μήκους d :"));
    u.Option1 = form.option(QStringLiteral("Option1"), px(12), px(24), px(160), px(24), QStringLiteral(" d τυχαίο"),
                            false, cases);
    u.Option2 = form.option(QStringLiteral("Option2"), px(12), px(54), px(160), px(24),
                            QStringLiteral("d =( λ/2)*vf= "), false, cases);
    u.Option3 = form.option(QStringLiteral("Option3"), px(12), px(84), px(160), px(24),
                            QStringLiteral("d =(λ/4)*vf="), false, cases);
    u.Label16 = form.label(QStringLiteral("Label16"), px(176), px(58), px(160), px(18), {}, cases);
    u.Label17 = form.label(QStringLiteral("Label17"), px(176), px(88), px(160), px(18), {}, cases);
    for (rf::Label *l : {u.Label16, u.Label17}) {
        l->setFontBold(true);
        l->setForeColor(rf::bgr(0x800000));
    }

    // Text9 carries Pg; the rows' order has to match the boxes list below and the fields readFeed
    // fills.
    std::vector<InputRow> rows = feedRows();
    rows.push_back({"Text9", "Ισχύς που δινει ο πομπος σε φορτίο 50Ω  Pg(W) ="});
    constexpr double kTop = 206;
    const InputFrame in = inputFrame(form, 8, kTop, 490, rows);
    rf::TextBox **boxes[] = {&u.Text1, &u.Text2, &u.Text3, &u.Text4, &u.Text5, &u.Text6, &u.Text7, &u.Text8, &u.Text9};
    for (size_t i = 0; i < in.boxes.size(); ++i)
        *boxes[i] = in.boxes[i];
    // The bar, the fine-steps box and its mark on the length row, left of
    // the row's caption.
    const double lengthRow = rowTopPx(1);
    // This 0 … 32767 range holds only until Form_Load sets the working range.
    u.HScroll1 = form.hScroll(QStringLiteral("HScroll1"), px(8), px(lengthRow + 3), px(150), px(17), in.frame);
    u.HScroll1->setMin(0);
    u.HScroll1->setMax(32767);
    u.Check2 = form.check(QStringLiteral("Check2"), px(164), px(lengthRow + 4), px(16), px(16), QString(), 0, in.frame);
    u.Label18 = form.label(QStringLiteral("Label18"), px(184), px(lengthRow + 5), px(40), px(16), {}, in.frame);
    u.Label18->setForeColor(rf::bgr(0x0000C0));

    const Buttons b = buttons(form, QStringLiteral("Command1"), 8, 484);
    u.Command1 = b.results;
    u.Command2 = b.clear;
    frameArrow(form, 502, 526, 330);
    u.Label1 = resultFrame(form, 530, kTop, 478, 370);
    u.Label8 = note(form, 8, 620);

    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
    u.HScroll1->Change = [this] { HScroll1_Change(); };
    u.Text2->LostFocus = [this] { Text2_LostFocus(); };
    u.Option1->Click = [this] { Option1_Click(); };
    u.Option2->Click = [this] { Option2_Click(); };
    u.Option3->Click = [this] { Option3_Click(); };
    u.Check1->Click = [this] { Check1_Click(); };
    u.Check2->Click = [this] { Check2_Click(); };
}

void Form406::Form_Load()
{
    Ui &u = ui_;
    u.Text1->setText(QStringLiteral("2472"));
    u.Text3->setText(QStringLiteral("75"));
    u.Text4->setText(QStringLiteral("0.85"));
    u.Text5->setText(QStringLiteral("12.57"));
    u.Text6->setText(QStringLiteral("50"));
    u.Text7->setText(QStringLiteral("0"));
    u.Text8->setText(QStringLiteral("50"));
    u.Text9->setText(QStringLiteral("100"));
    u.Text2->setText(QStringLiteral("30"));
    in_ = {2472, 30, 75, 0.85, 12.57, 50, 0, 50, 100};
    // At 100 steps per metre, the bar's 1 … 32700 spans 0.01 … 327 m, the checked range; at 1000
    // the same positions reach only 32.7 m.
    lengthScale_ = 100;
    // Each setting that moves the position runs the bar's Change: the
    // results are computed already here, last with 30 m.
    u.HScroll1->setMax(32700);
    u.HScroll1->setMin(1);
    u.HScroll1->setLargeChange(1);
    u.HScroll1->setSmallChange(1);
    // 3000 / 100 = 30 m, the same length that Text2 and in_ were given.
    u.HScroll1->setValue(3000);
    // Both toggles start off with their labels hidden; Check1_Click and Check2_Click flip these
    // flags rather than read the check boxes.
    gammaShown_ = false;
    fineSteps_ = false;
    u.Label12->setVisibleFlag(false);
    u.Label18->setVisibleFlag(false);
    // Selecting Option1 runs its Click: the λ readouts are cleared and the results are computed
    // again.
    u.Option1->setValue(true);
}

void Form406::Command1_Click()
{
    using namespace line_loss_page;
    Ui &u = ui_;
    in_ = readFeed({u.Text1, u.Text2, u.Text3, u.Text4, u.Text5, u.Text6, u.Text7, u.Text8, u.Text9});
    const double f = in_.f, d = in_.d, vf = in_.vf, R2 = in_.R2, X2 = in_.X2, Zg = in_.Zg,
                 Pg = in_.source;
    if (!feedInputsOk(in_, {d >= 0.01 && d <= 327, kForm406Length,
                           " Δωστε την απώλεια της γραμμής απο καταλογους, σε db ανα 100 μετρα >= 0 ",
                           " Δωστε την ισχύ που δινει ο πομπος σε φορτιο 50Ω Pg(W) >0) "}))
        return;
    line_ = lossy_line::lineQuantities(f, d, vf, in_.a100);
    if (!matchedLossOk(line_.Lm))
        return;
    // R0 is the line's Zo; with X0 from lineReactance, the line's impedance is R0 − jX0, and the
    // ARRL forms below take both parts.
    const double R0 = in_.Zo;
    X0 = lossy_line::lineReactance(R0, line_, vf);
    gamma2_ = lossy_line::ReflectFactorARRL(R0, X0, R2, X2);
    u.Label11->setCaption(rf::fmt(gamma2_, QStringLiteral("####0.### = Γ2")));
    const lossy_line::Impedance z1 = lossy_line::Z1LossyLineARRL(R2, X2, R0, X0, line_.twoAlphaD, line_.twoBetaD);
    R1 = z1.R;
    X1 = z1.X;
    // Γ1 at the line input, taken against the line's own R0 − jX0; the source's mismatch is
    // handled separately below.
    gamma1_ = lossy_line::ReflectFactorARRL(R0, X0, R1, X1);
    u.Label12->setCaption(rf::fmt(gamma1_, QStringLiteral("####0.### = Γ1")));
    VSWR2 = lossy_line::StasimaARRL(gamma2_);
    VSWR1 = lossy_line::StasimaARRL(gamma1_);
    A = lossy_line::powerRatio(line_.Lm);
    Lt = lossy_line::totalLoss(A, gamma2_);
    Lad = Lt - line_.Lm;
    // Mismatch loss at the transmitter: what a source Zg gives into the line
    // input R1 + jX1 against what it gives into 50 Ω, the load its power Pg
    // is stated for: P(50)/P(Z1) = 50·|Zg + Z1|² / (R1·(Zg + 50)²).
    double mismatch = 50 * ((Zg + R1) * (Zg + R1) + X1 * X1) / (R1 * (Zg + 50) * (Zg + 50));
    Lg = 10 * Log10V(mismatch);
    // Both losses are in dB, so they add; Pk takes their sum off Pg.
    L = Lg + Lt;
    Pk = Pg * std::pow(10.0, -L / 10);
    // Γ at the transmitter, taken against Zg; Γ = 0.2 gives VSWRg = 1.2/0.8 = 1.5, which replaces
    // Γ1 in Label12.
    gammaG_ = lossy_line::ReflectFactor(Zg, R1, X1);
    VSWRg = (1 + gammaG_) / (1 - gammaG_);
    u.Label12->setCaption(rf::fmt(VSWRg, QStringLiteral("####0.###/1 = VSWRg")));

    const QString db = QStringLiteral("####0.### db");
    QStringList lines = feedHead(f, line_.lambda, QStringLiteral("######0.### m"), line_.degrees, VSWR2, VSWR1);
    lines << QStringLiteral("    Aπώλειες αποπροσαρμογής στον πομπο Lg = ") + rf::fmt(Lg, db)
          << QStringLiteral("    Aπώλειες γραμμής σε προσαρμογή Lm = ") + rf::fmt(line_.Lm, db)
          << QString::fromUtf8(kAddedLossLine) + rf::fmt(Lad, db)
          << QStringLiteral("   Συνολικές απώλειες μεταφοράς L = ") + rf::fmt(L, db)
          << QStringLiteral("   H Ισχύς στην κεραία Ρk = ") + rf::fmt(Pk, QStringLiteral("####0.### Watt"));
    lines += feedTail(R1, X1, QStringLiteral("####0.### Ω"));
    u.Label1->setCaption(resultText(lines, 1));
}

void Form406::Command2_Click()
{
    Ui &u = ui_;
    // Clears the results, the fine-steps mark and Label12; the inputs stay, and focus goes to the
    // length.
    u.Label1->setCaption(QString());
    u.Label18->setCaption(QString());
    u.Label12->setCaption(QString());
    u.Text2->setFocus();
}

void Form406::HScroll1_Change()
{
    // The same position means a different length under each scale: 3000 is 30 m at 100 steps per
    // metre and 3 m at 1000.
    ui_.Text2->setText(rf::numText(double(ui_.HScroll1->value()) / lengthScale_));
    ui_.Command1->click();
}

bool Form406::lengthOk(double length)
{
    // rf::inputOk is handed the range test, 0.01 ≤ length ≤ 327, with the shared message, and its
    // answer is returned.
    return rf::inputOk(length >= 0.01 && length <= 327, QString::fromUtf8(kForm406Length));
}

void Form406::applyLength(double length)
{
    Ui &u = ui_;
    // 12.3 m at 100 steps per metre gives position 1230. 150 m at 1000 steps per metre gives
    // 150000, past the bar's 32700, so it takes the path below.
    const int32_t position = rf::clng(length * lengthScale_);
    if (position >= u.HScroll1->minimum() && position <= u.HScroll1->maximum()) {
        if (position != u.HScroll1->value())
            u.HScroll1->setValue(position);   // its Change rewrites Text2 and computes
        else
            HScroll1_Change();                // the same step: rounded and computed all the same
        return;
    }
    // Fine steps above 32.7 m: no bar position for it; the bar stays and
    // the results follow the length, rounded to the step.
    u.Text2->setText(rf::numText(double(position) / lengthScale_));
    u.Command1->click();
}

void Form406::Text2_LostFocus()
{
    // A length out of range leaves the typed text in Text2 with nothing recomputed.
    const double length = rf::val(ui_.Text2->text());
    if (lengthOk(length))
        applyLength(length);
}

void Form406::Option1_Click()
{
    // For an arbitrary length, the λ/2 and λ/4 readouts are emptied and the results are recomputed
    // from Text2 as it stands.
    ui_.Label16->setCaption(QString());
    ui_.Label17->setCaption(QString());
    ui_.Command1->click();
}

void Form406::lineFraction(double fraction, rf::Label *shown, rf::Label *cleared)
{
    Ui &u = ui_;
    // λ is in metres from f in MHz. With the defaults f = 2472 and vf = 0.85, λ/2·vf ≈ 0.05158 m,
    // which the bar's step rounds to 0.05 m, or to 0.052 m with fine steps.
    const double lambda = 300 / in_.f;
    const double length = lambda * fraction * in_.vf;
    u.Text2->setText(rf::numText(length));
    shown->setCaption(rf::fmt(length, QStringLiteral("####0.##### m")));
    cleared->setCaption(QString());
    // Reading Text2 back makes the length exactly the one its text holds, as numText wrote it.
    const double typed = rf::val(u.Text2->text());
    if (lengthOk(typed))
        applyLength(typed);
    u.Command1->click();
}

void Form406::Option2_Click() { lineFraction(0.5, ui_.Label16, ui_.Label17); }
void Form406::Option3_Click() { lineFraction(0.25, ui_.Label17, ui_.Label16); }

void Form406::Check1_Click()
{
    // Only the visibility changes; nothing is recomputed.
    gammaShown_ = !gammaShown_;
    ui_.Label12->setVisibleFlag(gammaShown_);
}

void Form406::Check2_Click()
{
    fineSteps_ = !fineSteps_;
    // The bar's position is not rescaled: the next move reads it under the new number of steps.
    lengthScale_ = fineSteps_ ? 1000 : 100;
    ui_.Label18->setCaption(QString::number(lengthScale_));
    ui_.Label18->setVisibleFlag(fineSteps_);
}

RF_REGISTER_PAGE(Form406);
