#include "pages/matching_methods/Form166.h"

#include "app/input_check.h"
#include "lib/module1.h"
#include "pages/matching_methods/matching_page.h"
#include "platform/numbers.h"

void Form166::build(rf::Form &form)
{
    using namespace matching_page;
    setUpWindow(form, QStringLiteral("5. 4  Προσαρμογη τυπου Ωμεγα (Ακριβης μεθοδος)"));
    // The exit item sits right under print, without a separator.
    rf::MenuItem *file = form.menu(QStringLiteral("mnuFileItem"), QStringLiteral("Αρχειο"));
    addStandardItem(StandardItem::Print, file);
    addStandardItem(StandardItem::Exit, file, QStringLiteral("mnuTipota1Item"));
    addHelpMenu();

    rf::LineDrawing lines(form);
    RodDrawing marks;
    marks.A = "Label3";
    marks.B = "Label4";
    marks.S = "Label5";
    marks.d1 = "Label6";
    marks.d2 = "Label7";
    marks.C = "Label1";
    marks.cCaption = QStringLiteral("Cσ");
    marks.line = "Label2";
    marks.feedMark = "Label26";
    marks.Cw = "Label30";
    drawDipoleWithRod(form, lines, marks);
    feedNote(form, QStringLiteral("Label28"), 0);
    feedNote(form, QStringLiteral("Label29"), 1);

    Table table(form, lines, kTableTop, 6, 5);
    Ui &u = ui_;
    table.header(u);
    table.exactInputs(u, QStringLiteral("¨Κυματικη αντισταση γραμμης μεταφορας Ζο="));
    table.result(0, QStringLiteral("Label12"), QStringLiteral("Χωρητικοτητα του εν σειρα πυκνωτη προσαρμογης :  Cσ="),
                 QStringLiteral("Label9"));
    table.result(1, QStringLiteral("Label19"), QStringLiteral("Χωρητικοτητα του εν παραλληλω πυκνωτη Ω ειναι : Cω="),
                 QStringLiteral("Label20"));
    table.result(2, QStringLiteral("Label13"), QStringLiteral("Μηκος ραβδου προσαρμογης : Β="),
                 QStringLiteral("Label10"));
    table.result(3, QStringLiteral("Label14"), QStringLiteral("Μηκος Διπολου : Α="), QStringLiteral("Label11"));
    table.result(4, QStringLiteral("Label18"), QStringLiteral("Τα στασιμα απο την προσαρμογη ειναι VSWR ="),
                 QStringLiteral("Label17"));

    bindLabels(form, {{u.Label9, "Label9"}, {u.Label20, "Label20"}, {u.Label10, "Label10"}, {u.Label11, "Label11"},
                      {u.Label17, "Label17"}, {u.Label12, "Label12"}, {u.Label19, "Label19"}, {u.Label13, "Label13"},
                      {u.Label14, "Label14"}, {u.Label18, "Label18"}, {u.Label28, "Label28"}, {u.Label29, "Label29"},
                      {u.Label1, "Label1"}, {u.Label2, "Label2"}, {u.Label3, "Label3"}, {u.Label4, "Label4"},
                      {u.Label5, "Label5"}, {u.Label6, "Label6"}, {u.Label7, "Label7"}, {u.Label26, "Label26"},
                      {u.Label30, "Label30"}});
    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
}

void Form166::Form_Load()
{
    f_ = 15;
    d1_ = 19.05;
    d2_ = 6.35;
    S_ = 76.2;
    R_ = 30.44;
    X_ = -30.44;
    Z0_ = 50;
    Ui &u = ui_;
    u.Text1->setText(rf::numText(f_));
    u.Text2->setText(rf::numText(d1_));
    u.Text3->setText(rf::numText(d2_));
    u.Text4->setText(rf::numText(S_));
    u.Text5->setText(rf::numText(R_));
    u.Text6->setText(rf::numText(X_));
    u.Text7->setText(rf::numText(Z0_));
}

// Recomputes from the boxes; the focus stays where it is.
void Form166::Form_Activate() { ui_.Command1->click(); }

// No input is tested before the computation: a geometry or impedance the
// formulas cannot take stops it as an arithmetic fault, after A is shown; a
// design that needs a rod of negative length is refused after A.
void Form166::Command1_Click()
{
    Ui &u = ui_;
    f_ = rf::val(u.Text1->text());
    d1_ = rf::val(u.Text2->text());
    d2_ = rf::val(u.Text3->text());
    S_ = rf::val(u.Text4->text());
    R_ = rf::val(u.Text5->text());
    X_ = rf::val(u.Text6->text());
    Z0_ = rf::val(u.Text7->text());
    lambda_ = matching::wavelength(matching::kLightExact, f_);
    A_ = HalfWaveElementLength(f_, d1_) * 100;
    u.Label11->setCaption(rf::fmt(A_, QStringLiteral("####0.00 cm")));
    rod_ = matching::rodBesideDipole(d1_, d2_, S_);
    omega_ = matching::exactOmega(f_, lambda_, R_, X_, Z0_, rod_);
    // A rod angle below zero asks for a rod of negative length: the rod and
    // Cω cannot bring this dipole to Z0, as the gamma page refuses the rods
    // it cannot build.
    if (!rf::inputOk(omega_.B > 0, QStringLiteral(" Αλλαξτε την Rd η την Xd η το d1 η το d2 η το S ")))
        return;
    const QString pF = QStringLiteral("####0.0 pF");
    u.Label9->setCaption(rf::fmt(omega_.Cs, pF));
    u.Label10->setCaption(rf::fmt(omega_.B, QStringLiteral("####0.0 cm")));
    u.Label28->setCaption(rf::fmt(omega_.Rin, QStringLiteral("####0.0000 =Rin")));
    u.Label29->setCaption(rf::fmt(omega_.Xin, QStringLiteral("####0.0000 =Xin")));
    u.Label17->setCaption(rf::fmt(omega_.vswr, QStringLiteral("#0.00 /1")));
    u.Label20->setCaption(rf::fmt(omega_.Cw, pF));
}

void Form166::Command2_Click()
{
    Ui &u = ui_;
    for (rf::Label *l : {u.Label9, u.Label10, u.Label11, u.Label17})
        l->setCaption(QString());
}

RF_REGISTER_PAGE(Form166);
