/*
 * Builds and runs the approximate gamma page. build lays out the shared dipole drawing and the
 * six-row result table, then binds the Ui pointers. Form_Load seeds 14.2 MHz and 30 mm, and
 * Command1 turns those two boxes into rule-of-thumb dimensions written into the result labels. The
 * static hand-offs fetch the registered page, write its boxes and the Label27 overlay, and show
 * it; showing is what starts a computation. Label27 is written only by those hand-offs, never by
 * the page's own handlers.
 */
#include "pages/matching_methods/Form162b.h"

#include "app/input_check.h"
#include "lib/module1.h"
#include "pages/matching_methods/Form162bb.h"
#include "pages/matching_methods/matching_page.h"
#include "platform/numbers.h"

void Form162b::build(rf::Form &form)
{
    using namespace matching_page;
    setUpWindow(form, QStringLiteral("5.1  Προσαρμογη του  διπολου  με στοιχειο  τυπου  Γαμμα (Προσεγγιστικος Τροπος)"));
    addFileMenu(QStringLiteral("Aρχειο"));
    form.menuCommand(QStringLiteral("mnumonopoloItem"), QStringLiteral(" Γ για μονοπολο"))->Click = [this] {
        mnumonopoloItem_Click();
    };
    addHelpMenu(QStringLiteral("Boηθεια"));

    rf::LineDrawing lines(form);
    RodDrawing marks;
    marks.lineCaption = QStringLiteral("Ζο=50 Ω");
    drawDipoleWithRod(form, lines, marks);

    Table table(form, lines, kTableTop, 2, 6);
    Ui &u = ui_;
    table.header(u);
    table.frequencyAndDiameter(u);
    table.result(0, QStringLiteral("Label12"), QStringLiteral("Χωρητικοτητα πυκνωτη προσαρμογης :  C="),
                 QStringLiteral("Label9"));
    table.rangeResult(1, QStringLiteral("Label13"), QStringLiteral("Μηκος ραβδου προσαρμογης : Β="),
                      QStringLiteral("Label10"), QStringLiteral("Label20"), QStringLiteral("Label11"));
    // `a` is the A result label that the hand-off Label27 is stacked on below, so it must exist
    // before the overlay is made.
    rf::Label *a = table.result(2, QStringLiteral("Label14"), QStringLiteral("Μηκος Διπολου  Α="), QStringLiteral("Label23"));
    table.rangeResult(3, QStringLiteral("Label21"), QStringLiteral("Διαμετρος στοιχειου γαμμα σε (mm):d2="),
                      QStringLiteral("Label17"), QStringLiteral("Label19"), QStringLiteral("Label18"));
    table.result(4, QStringLiteral("Label22"), QStringLiteral("Αποσταση σε (mm) :  S="), QStringLiteral("Label24"));
    table.result(5, QStringLiteral("Label29"), QStringLiteral("Μηκος κυματος λ ="), QStringLiteral("Label28"))
        ->setBackColor(kHandOffYellow);
    // Label27 is not a table row: it is laid over the A result, and u.Label27 reaches it only
    // after bindLabels below.
    overlayLabel(form, QStringLiteral("Label27"), a);

    // Runs after every named control exists; each pair ties a Ui field to the control of that
    // name, and a field left out here stays null because ui_ is value-initialised.
    bindLabels(form, {{u.Label9, "Label9"}, {u.Label10, "Label10"}, {u.Label20, "Label20"}, {u.Label11, "Label11"},
                      {u.Label23, "Label23"}, {u.Label27, "Label27"}, {u.Label17, "Label17"}, {u.Label19, "Label19"},
                      {u.Label18, "Label18"}, {u.Label24, "Label24"}, {u.Label28, "Label28"}, {u.Label12, "Label12"},
                      {u.Label13, "Label13"}, {u.Label14, "Label14"}, {u.Label21, "Label21"}, {u.Label22, "Label22"},
                      {u.Label29, "Label29"}, {u.Label1, "Label1"}, {u.Label2, "Label2"}, {u.Label3, "Label3"},
                      {u.Label4, "Label4"}, {u.Label5, "Label5"}, {u.Label6, "Label6"}, {u.Label7, "Label7"}});
    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
}

void Form162b::Form_Load()
{
    f_ = 14.2;
    d1_ = 30;
    ui_.Text1->setText(QStringLiteral("14.2"));
    ui_.Text2->setText(QStringLiteral("30"));
}

void Form162b::Command1_Click()
{
    Ui &u = ui_;
    // Both boxes are stored before the check, so a rejected press still changes f_ and d1_; only f
    // is checked, and d1 is used as typed.
    f_ = rf::val(u.Text1->text());
    d1_ = rf::val(u.Text2->text());
    if (!rf::inputOk(f_ > 0, QStringLiteral(" Δωστε f>0 ")))
        return;
    lambda_ = matching::wavelength(matching::kLightExact, f_);
    u.Label28->setCaption(rf::fmt(lambda_, QStringLiteral("####0.00 m")));
    // The library length comes back in metres, so ×100 suits the cm mask; it lands in Label23,
    // which stays hidden whenever a caller has made Label27 visible.
    A_ = HalfWaveElementLength(f_, d1_) * 100;
    u.Label23->setCaption(rf::fmt(A_, QStringLiteral("####0.00 cm")));
    // 0.04 and 0.05 bound the rod length B in wavelengths: for λ = 20 m, B runs from 0.80 m to
    // 1.00 m, shown below as 80.0 cm to 100.0 cm.
    rod_ = matching::ruleOfThumbRod(lambda_, d1_, 0.04, 0.05);
    const QString mm = QStringLiteral("####0.0 mm"), cm = QStringLiteral("####0.0 cm");
    u.Label17->setCaption(rf::fmt(rod_.d2Min, mm));
    u.Label18->setCaption(rf::fmt(rod_.d2Max, mm));
    // The spacing comes back in metres and is shown in cm: with λ = 20 m and S = 0.007 λ, that is
    // 0.14 m, shown as "14.0 cm".
    u.Label24->setCaption(rf::fmt(rod_.spacing * 100, cm));
    // 6 pF for every metre of wavelength.
    u.Label9->setCaption(rf::fmt(lambda_ * 6, QStringLiteral("####0.0 pF")));
    u.Label10->setCaption(rf::fmt(rod_.Bmin * 100, cm));
    u.Label11->setCaption(rf::fmt(rod_.Bmax * 100, cm));
}

void Form162b::Command2_Click()
{
    Ui &u = ui_;
    // Only the eight computed values are cleared; the "εως" separators, the row captions, Label27
    // and the stored members keep their values.
    for (rf::Label *l : {u.Label9, u.Label10, u.Label11, u.Label17, u.Label18, u.Label23, u.Label24, u.Label28})
        l->setCaption(QString());
    u.Text1->setFocus(Qt::OtherFocusReason);
}

void Form162b::mnumonopoloItem_Click()
{
    // The monopole page gets nothing from this one; it is loaded and shown with its own boxes.
    auto &monopole = rf::pages().get<Form162bb>();
    monopole.load();
    monopole.show();
}

void Form162b::fromYagi(double f, double d, const QString &length)
{
    auto &page = rf::pages().get<Form162b>();
    // lockForYagi makes the whole set of writes and locks from the Yagi table; the length text
    // arrives already formatted by the caller.
    matching_page::lockForYagi(page.form(), f, d, QStringLiteral("Label27"), length);
    page.show();
}

void Form162b::fromQuad(double f, double d)
{
    auto &page = rf::pages().get<Form162b>();
    page.ui().Text1->setText(rf::numText(f));
    page.ui().Text2->setText(rf::numText(d));
    // The clearing writes come after show because showing activates the page and computes, which
    // fills Label23; clearing afterwards leaves the A row blank.
    page.show();
    Ui &u = page.ui();
    u.Label14->setCaption(QString());
    u.Label23->setCaption(QString());
    // A visible but empty Label27 keeps later A values in Label23 covered, so the A row stays
    // blank after any recompute.
    u.Label27->setVisibleFlag(true);
    u.Label27->setCaption(QString());
    // The d input is relabelled as the element's conductor diameter, and it stays that way until
    // the page is closed.
    u.Label16->setCaption(QStringLiteral("Διαμετρος στοιχειου d1(mm)="));
}

RF_REGISTER_PAGE(Form162b);
