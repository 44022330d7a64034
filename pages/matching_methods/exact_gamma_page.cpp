/*
 * Builds the shared exact gamma-match page and runs its press. build lays out the window, the
 * dipole-and-rod drawing and the input table, and binds the result and caption labels.
 * Command1_Click reads all seven boxes into in_ and derives λ. It has the subclass write the
 * dipole length A, then computes the rod geometry and the gamma design, and writes the rod,
 * capacitor and VSWR labels only when the design succeeds. Command2_Click empties those results.
 * setInputs gives a subclass its start-up values.
 */
#include "pages/matching_methods/exact_gamma_page.h"

#include "app/input_check.h"
#include "platform/numbers.h"

void ExactGammaPage::build(rf::Form &form)
{
    using namespace matching_page;
    setUpWindow(form, design_.caption);
    addFileMenu();
    addHelpMenu();

    rf::LineDrawing lines(form);
    RodDrawing marks;
    marks.feedMark = "Label26";
    drawDipoleWithRod(form, lines, marks);
    feedNote(form, QStringLiteral("Label28"), 0);
    feedNote(form, QStringLiteral("Label29"), 1);

    Table table(form, lines, kTableTop, 6, 4);
    Ui &u = ui_;
    table.header(u);
    table.exactInputs(u, design_.lineCaption);
    table.result(0, QStringLiteral("Label14"), QStringLiteral("Μηκος Διπολου : Α="), QStringLiteral("Label11"));
    table.result(1, QStringLiteral("Label13"), QStringLiteral("Μηκος ραβδου προσαρμογης : Β="),
                 QStringLiteral("Label10"));
    table.result(2, QStringLiteral("Label12"), QStringLiteral("Χωρητικοτητα πυκνωτη προσαρμογης :  C="),
                 QStringLiteral("Label9"));
    table.result(3, QStringLiteral("Label18"), QStringLiteral("Τα στασιμα απο την προσαρμογη ειναι VSWR ="),
                 QStringLiteral("Label17"));

    bindLabels(form, {{u.Label11, "Label11"}, {u.Label10, "Label10"}, {u.Label9, "Label9"}, {u.Label17, "Label17"},
                      {u.Label14, "Label14"}, {u.Label13, "Label13"}, {u.Label12, "Label12"}, {u.Label18, "Label18"},
                      {u.Label28, "Label28"}, {u.Label29, "Label29"}, {u.Label1, "Label1"}, {u.Label2, "Label2"},
                      {u.Label3, "Label3"}, {u.Label4, "Label4"}, {u.Label5, "Label5"}, {u.Label6, "Label6"},
                      {u.Label7, "Label7"}, {u.Label26, "Label26"}});
    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
}

void ExactGammaPage::setInputs(const Inputs &v)
{
    in_ = v;
    Ui &u = ui_;
    u.Text1->setText(rf::numText(v.f));
    u.Text2->setText(rf::numText(v.d1));
    u.Text3->setText(rf::numText(v.d2));
    u.Text4->setText(rf::numText(v.S));
    u.Text5->setText(rf::numText(v.R));
    u.Text6->setText(rf::numText(v.X));
    u.Text7->setText(rf::numText(v.Z0));
}

// No input is tested before the computation: a geometry or impedance the
// formulas cannot take stops it as an arithmetic fault, after A is shown.
void ExactGammaPage::Command1_Click()
{
    Ui &u = ui_;
    in_.f = rf::val(u.Text1->text());
    in_.d1 = rf::val(u.Text2->text());
    in_.d2 = rf::val(u.Text3->text());
    in_.S = rf::val(u.Text4->text());
    in_.R = rf::val(u.Text5->text());
    in_.X = rf::val(u.Text6->text());
    in_.Z0 = rf::val(u.Text7->text());
    // Set before writeElementLength, so the subclass's length formula can read lambda_. f = 0
    // throws here as a division by zero, and a negative f throws too.
    lambda_ = matching::wavelength(design_.light, in_.f);
    writeElementLength();
    // Because A is written first, a rod that touches the dipole (S ≤ (d1 + d2)/2) throws here with
    // A already on the page.
    rod_ = matching::rodBesideDipole(in_.d1, in_.d2, in_.S);
    gamma_ = matching::exactGamma(in_.f, lambda_, in_.R, in_.X, in_.Z0, rod_);
    // On a refused design the message is shown and the result labels keep the previous press's
    // values, apart from A, which was already rewritten.
    if (!rf::inputOk(gamma_.outcome == matching::GammaOutcome::Designed,
                     QStringLiteral(" Αλλαξτε την Rd η την Xd η το d1 η το d2 η το S ")))
        return;
    u.Label9->setCaption(rf::fmt(gamma_.C, QStringLiteral("####0.0 pF")));
    u.Label10->setCaption(rf::fmt(gamma_.B, QStringLiteral("####0.0 cm")));
    // Label28 shows Z0 with an "=R" mask, the resistance the design leaves at the rod's feed end;
    // Label29 shows the reactance Xin that C cancels.
    u.Label28->setCaption(rf::fmt(in_.Z0, QStringLiteral("####0.0000 =R")));
    u.Label29->setCaption(rf::fmt(gamma_.Xin, QStringLiteral("####0.0000 =X")));
    u.Label17->setCaption(rf::fmt(gamma_.vswr, QStringLiteral("#0.00 /1")));
}

void ExactGammaPage::Command2_Click()
{
    Ui &u = ui_;
    // Only A, B, C and VSWR are emptied; the boxes and the two feed-end labels keep their text.
    for (rf::Label *l : {u.Label9, u.Label10, u.Label11, u.Label17})
        l->setCaption(QString());
    if (design_.clearFocusesText1)
        u.Text1->setFocus(Qt::OtherFocusReason);
}
