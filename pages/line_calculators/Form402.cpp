/*
 * Computes how a source of peak voltage Vg behind Zg feeds an antenna R2 + jX2 through a line, in
 * four preset matching cases. build lays out the picture, the case options, the input rows and the
 * result frame, then binds the handlers. Form_Load fills the defaults and selects Option1. That
 * option's Click runs chooseCase, which writes the case's impedances into the boxes and clicks
 * Command5. Command5_Click reads every box into in_ and checks it. It then derives, in turn, the
 * line quantities, Γ2, the input impedance, Γ1, both SWRs, the losses and P2, and writes Label11,
 * Label14 and the result text.
 */
#include "pages/line_calculators/Form402.h"

#include "lib/module1.h"
#include "pages/line_calculators/line_loss_page.h"
#include "platform/numbers.h"

using rf::px;

namespace {
// The four matching cases: Zg, Zo, R2, X2 written by each option.
struct Form402Case {
    const char *caption;
    const char *Zg, *Zo, *R2, *X2;
};
// Row i belongs to Option i+1: build takes the caption and chooseCase the values by the same
// index, so a row's caption and its values always travel together.
const Form402Case kForm402Cases[] = {
    {"Zg = Zo = Z2", "50", "50", "50", "0"},
    {"Z2 = Zo", "50", "75", "75", "0"},
    {"Zg = Zo", "50", "50", "75", "0"},
    {"Zg  =/= Zo", "50", "75", "50", "0"},
};
} // namespace

void Form402::build(rf::Form &form)
{
    using namespace line_loss_page;
    setUpWindow(form, QStringLiteral("2.2   Σε γραμμή χωρίς απώλειες ( 0db/m), με διάφορες περιπτώσεις προσαρμογής ,"
                                     "ευρεση της ισχύος στην κεραία  #Nέα#"));
    addFileMenu();
    Ui &u = ui_;

    circuit(form, QStringLiteral("Form402_Image1.svg"), 8, 8, 560, 170);
    u.Label14 = form.label(QStringLiteral("Label14"), px(40), px(182), px(160), px(18));
    u.Label11 = form.label(QStringLiteral("Label11"), px(400), px(182), px(160), px(18));
    for (rf::Label *l : {u.Label14, u.Label11}) {
        l->setFontBold(true);
        l->setForeColor(rf::bgr(0x800000));
        l->setTransparent(true);
    }

    rf::Frame *cases = form.frame(QStringLiteral("Frame2"), px(584), px(8), px(220), px(170),
                                  QStringLiteral("Περιπτώσεις:"));
    // Addresses of the Ui members, so the loop can store each option it creates; the count 4 has
    // to match the rows of kForm402Cases.
    rf::OptionButton **options[] = {&u.Option1, &u.Option2, &u.Option3, &u.Option4};
    for (int i = 0; i < 4; ++i) {
        *options[i] = form.option(QStringLiteral("Option%1").arg(i + 1), px(16), px(28 + 34 * i), px(190), px(24),
                                  QString::fromUtf8(kForm402Cases[i].caption), false, cases);
        (*options[i])->Click = [this, i] { chooseCase(i); };
    }

    // The feed rows plus the source voltage; this order has to match the boxes list below and the
    // order readFeed fills: f, d, Zo, vf, a100, R2, X2, Zg, Vg.
    std::vector<InputRow> rows = feedRows();
    rows.push_back({"Text10", "Τάση κορυφής πηγής Vg(V) ="});
    InputFrame in = inputFrame(form, 8, 206, 490, rows);
    rf::TextBox **boxes[] = {&u.Text1, &u.Text2, &u.Text3, &u.Text4, &u.Text5,
                             &u.Text6, &u.Text7, &u.Text8, &u.Text10};
    for (size_t i = 0; i < in.boxes.size(); ++i)
        *boxes[i] = in.boxes[i];

    Buttons b = buttons(form, QStringLiteral("Command5"), 8, 484);
    u.Command5 = b.results;
    u.Command2 = b.clear;
    u.Command5->Click = [this] { Command5_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };

    frameArrow(form, 502, 526, 330);
    u.Label1 = resultFrame(form, 530, 206, 478, 340);
    u.Label8 = note(form, 8, 600, 1);
}

void Form402::Form_Load()
{
    Ui &u = ui_;
    u.Text1->setText(QStringLiteral("10"));
    u.Text2->setText(QStringLiteral("30.48"));
    u.Text3->setText(QStringLiteral("50"));
    u.Text4->setText(rf::numText(2.0 / 3.0));
    u.Text5->setText(QStringLiteral("0"));
    u.Text6->setText(QStringLiteral("50"));
    u.Text7->setText(QStringLiteral("10"));
    u.Text8->setText(QStringLiteral("50"));
    u.Text10->setText(QStringLiteral("200"));
    // in_ mirrors the boxes field by field, so it holds the defaults before the first computation.
    in_ = {10, 30.48, 50, 2.0 / 3.0, 0, 50, 10, 50, 200};
    u.Option1->setValue(true);   // writes X2 = 0 and computes
}

void Form402::chooseCase(int option)
{
    const Form402Case &c = kForm402Cases[option];
    Ui &u = ui_;
    u.Text8->setText(QString::fromUtf8(c.Zg));
    u.Text3->setText(QString::fromUtf8(c.Zo));
    u.Text6->setText(QString::fromUtf8(c.R2));
    u.Text7->setText(QString::fromUtf8(c.X2));
    in_.Zg = rf::val(u.Text8->text());
    in_.Zo = rf::val(u.Text3->text());
    in_.R2 = rf::val(u.Text6->text());
    in_.X2 = rf::val(u.Text7->text());
    u.Command5->click();
}

void Form402::Command5_Click()
{
    using namespace line_loss_page;
    Ui &u = ui_;
    in_ = readFeed({u.Text1, u.Text2, u.Text3, u.Text4, u.Text5, u.Text6, u.Text7, u.Text8, u.Text10});
    const double f = in_.f, d = in_.d, vf = in_.vf, R2 = in_.R2, X2 = in_.X2, Zg = in_.Zg,
                 Vg = in_.source;
    // On a failed check in_ already holds the new values, but the labels keep their last results.
    if (!feedInputsOk(in_, {d > 0, " Δωστε μήκος γραμμής  σε m  d > 0 ", " Δωστε την απώλεια της γραμμής σε db/100m >0 ",
                           " Δωστε την τάση της πηγης/πομπου Vg(V) πχ 200 V  "}))
        return;

    line_ = lossy_line::lineQuantities(f, d, vf, in_.a100);
    if (!matchedLossOk(line_.Lm))
        return;
    // Γ2 at the antenna, taken against the line's Zo.
    gamma2_ = lossy_line::ReflectFactor(in_.Zo, R2, X2);
    u.Label11->setCaption(rf::fmt(gamma2_, QStringLiteral("####0.### = Γ2")));
    // The load carried back along the line to its input, through line_.twoAlphaD and
    // line_.twoBetaD.
    const lossy_line::Impedance z1 = lossy_line::Z1LossyLine(R2, X2, in_.Zo, line_.twoAlphaD, line_.twoBetaD);
    R1 = z1.R;
    X1 = z1.X;
    // Γ1 is taken against the source's Zg, not the line's Zo, so it measures the mismatch the
    // source sees.
    gamma1_ = lossy_line::ReflectFactor(Zg, R1, X1);
    u.Label14->setCaption(rf::fmt(gamma1_, QStringLiteral("####0.### = Γ1")));
    VSWR2 = SwrFromImpedance(in_.Zo, R2, X2);
    // Against the source resistance: the SWR on the line only when Zg = Zo.
    VSWR1 = SwrFromImpedance(Zg, R1, X1);
    // totalLoss combines the matched-loss power ratio A with Γ2; Lad is the part of the total
    // above the matched loss Lm.
    A = lossy_line::powerRatio(line_.Lm);
    Lt = lossy_line::totalLoss(A, gamma2_);
    Lad = Lt - line_.Lm;
    // The power a source Vg (peak) behind Zg delivers into the line's input
    // impedance: ½·|I|²·R1 with I = Vg/(Zg + Z1). It is what each matching
    // case's own formula gives when the boxes hold that case, and stays
    // right when the user types other impedances under the same option.
    P2 = Vg * Vg / 2 * R1 / ((Zg + R1) * (Zg + R1) + X1 * X1);

    const QString db = QStringLiteral("####0.## db");
    QStringList lines = feedHead(f, line_.lambda, QStringLiteral("######0.## m"), line_.degrees, VSWR2, VSWR1);
    lines << QStringLiteral("    Aπώλειες γραμμής σε προσαρμογή Lm = ") + rf::fmt(line_.Lm, db)
          << QString::fromUtf8(kAddedLossLine) + rf::fmt(Lad, db) << QString::fromUtf8(kTotalLossLine) + rf::fmt(Lt, db)
          << QStringLiteral("   H Ισχύς στην κεραία Ρ2 = P1 = ") + rf::fmt(P2, QStringLiteral("####0.### Watt"));
    lines += feedTail(R1, X1, QStringLiteral("####0.## Ω"));
    u.Label1->setCaption(resultText(lines, 1));
}

void Form402::Command2_Click()
{
    Ui &u = ui_;
    // Only the results and both reflection labels are cleared; the inputs stay, and focus returns
    // to the frequency box.
    u.Label1->setCaption(QString());
    u.Label11->setCaption(QString());
    u.Label14->setCaption(QString());
    u.Text1->setFocus();
}

RF_REGISTER_PAGE(Form402);
