/*
 * Builds and drives the approximate omega-match page. build draws the dipole with its rod and
 * capacitor marks, lays out a two-input table with rows for Cσ, Cω, the B range, A, the d2 range
 * and S, and binds the labels. Command1_Click turns f and d1 into those results through λ.
 * Form_Activate presses Command1, so every showing recomputes. fromYagi locks f and d, puts the
 * caller's length in Label31 over the A cell, and shows the page.
 */
#include "pages/matching_methods/Form166b.h"

#include "app/input_check.h"
#include "lib/module1.h"
#include "platform/numbers.h"

void Form166b::build(rf::Form &form)
{
    using namespace matching_page;
    setUpWindow(form, QStringLiteral("5.3  Προσαρμογη τυπου Ωμεγα (προσεγγιστικη μεθοδος)"));
    addFileMenu(QStringLiteral("Aρχειο"));
    aboutFirstHelpMenu(*this);

    rf::LineDrawing lines(form);
    RodDrawing marks;
    marks.cCaption = QStringLiteral("Cσ");
    marks.lineCaption = QStringLiteral("Ζο=50Ω");
    marks.Cw = "Label30";
    drawDipoleWithRod(form, lines, marks);

    Table table(form, lines, kTableTop, 2, 6);
    Ui &u = ui_;
    table.header(u);
    table.frequencyAndDiameter(u);
    table.result(0, QStringLiteral("Label12"), QStringLiteral("Χωρητικοτητα του εν σειρα πυκνωτη προσαρμογης :  Cσ="),
                 QStringLiteral("Label9"));
    table.result(1, QStringLiteral("Label19"), QStringLiteral("Χωρητικοτητα του εν παραλληλω πυκνωτη Ω ειναι : Cω="),
                 QStringLiteral("Label20"));
    table.rangeResult(2, QStringLiteral("Label13"), QStringLiteral("Μηκος ραβδου προσαρμογης : Β="),
                      QStringLiteral("Label10"), QStringLiteral("Label23"), QStringLiteral("Label11"));
    // The A cell is kept so that Label31 can be laid exactly over it below.
    rf::Label *a =
        table.result(3, QStringLiteral("Label14"), QStringLiteral("Μηκος Διπολου  : Α="), QStringLiteral("Label17"));
    table.rangeResult(4, QStringLiteral("Label21"), QStringLiteral("Διαμετρος στοιχειου γαμμα σε (mm):d2="),
                      QStringLiteral("Label18"), QStringLiteral("Label25"), QStringLiteral("Label27"));
    table.result(5, QStringLiteral("Label22"), QStringLiteral("Αποσταση σε (mm) :  S="), QStringLiteral("Label24"));
    overlayLabel(form, QStringLiteral("Label31"), a);

    // Fills the Ui pointers with the controls the table and drawing helpers created under these
    // names.
    bindLabels(form, {{u.Label9, "Label9"}, {u.Label20, "Label20"}, {u.Label10, "Label10"}, {u.Label23, "Label23"},
                      {u.Label11, "Label11"}, {u.Label17, "Label17"}, {u.Label31, "Label31"}, {u.Label18, "Label18"},
                      {u.Label25, "Label25"}, {u.Label27, "Label27"}, {u.Label24, "Label24"}, {u.Label12, "Label12"},
                      {u.Label19, "Label19"}, {u.Label13, "Label13"}, {u.Label14, "Label14"}, {u.Label21, "Label21"},
                      {u.Label22, "Label22"}, {u.Label1, "Label1"}, {u.Label2, "Label2"}, {u.Label3, "Label3"},
                      {u.Label4, "Label4"}, {u.Label5, "Label5"}, {u.Label6, "Label6"}, {u.Label7, "Label7"},
                      {u.Label30, "Label30"}});
    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
}

void Form166b::Form_Load()
{
    ui_.Text1->setText(QStringLiteral("15"));
    ui_.Text2->setText(QStringLiteral("20"));
}

// Computes from the boxes, also while a caller keeps Command1 disabled; the
// focus stays where it is.
void Form166b::Form_Activate() { ui_.Command1->click(); }

void Form166b::Command1_Click()
{
    Ui &u = ui_;
    f_ = rf::val(u.Text1->text());
    d1_ = rf::val(u.Text2->text());
    // Only f is checked. A refusal leaves every result cell as it was, although f_ and d1_ already
    // hold the new box text.
    if (!rf::inputOk(f_ > 0, QStringLiteral(" Δωστε f>0 ")))
        return;
    lambda_ = matching::wavelength(matching::kLightExact, f_);
    // A is written before the rod rows, so it shows even if a later step misbehaves.
    A_ = HalfWaveElementLength(f_, d1_) * 100;
    u.Label17->setCaption(rf::fmt(A_, QStringLiteral("####0.00 cm")));
    // 0.02 and 0.025 are B's lower and upper fractions of λ. At 15 MHz, where λ is about 20 m, B
    // runs from about 40.0 to 50.0 cm.
    rod_ = matching::ruleOfThumbRod(lambda_, d1_, 0.02, 0.025);
    const QString mm = QStringLiteral("####0.0 mm"), cm = QStringLiteral("####0.0 cm"), pF = QStringLiteral("####0.0 pF");
    u.Label18->setCaption(rf::fmt(rod_.d2Min, mm));
    u.Label27->setCaption(rf::fmt(rod_.d2Max, mm));
    // The spacing is kept in metres and shown in cm.
    u.Label24->setCaption(rf::fmt(rod_.spacing * 100, cm));
    // 7 pF in series and 1 pF across for every metre of wavelength.
    u.Label9->setCaption(rf::fmt(7 * lambda_, pF));
    // Here λ in metres is printed directly as pF. With λ about 20 m this gives Cω near 20 pF and
    // Cσ near 140 pF.
    u.Label20->setCaption(rf::fmt(lambda_, pF));
    u.Label10->setCaption(rf::fmt(rod_.Bmin * 100, cm));
    u.Label11->setCaption(rf::fmt(rod_.Bmax * 100, cm));
}

void Form166b::Command2_Click()
{
    Ui &u = ui_;
    // Clears the result cells only. The "εως" labels, the inputs and Label31 stay as they are.
    for (rf::Label *l : {u.Label9, u.Label10, u.Label11, u.Label17, u.Label18, u.Label20, u.Label24})
        l->setCaption(QString());
}

void Form166b::fromYagi(double f, double d, double drivenLength)
{
    auto &page = rf::pages().get<Form166b>();
    // Writes and locks f and d, and fills Label31 by name, as the header's hand-off table
    // describes.
    matching_page::lockForYagi(page.form(), f, d, QStringLiteral("Label31"),
                               rf::fmt(drivenLength, QStringLiteral("####0.0 cm")));
    page.show();
}

RF_REGISTER_PAGE(Form166b);
