/*
 * Sizes three horizontally polarised full-wave loops, a square and two deltas, and keeps the
 * values the gamma-match page needs. Command1 and Command4 both go through inputsOk, which stores
 * f, d and vf before checking them. Each run that passes writes the sides, perimeters and 75 Ω
 * section lengths, stores λ and calls keepGamma. mnuGamaItem_Click later copies the stored values
 * and the side captions into Form3302b, so it shows what the last passing run left, or zero gamma
 * values if none has passed yet.
 */
#include "pages/loops/Form3302a.h"

#include "app/input_check.h"
#include "pages/dipoles/dipole_page.h"
#include "pages/loops/Form3302b.h"
#include "pages/loops/simple_loop_page.h"
#include "platform/numbers.h"

#include <cmath>

void Form3302a::build(rf::Form &form)
{
    using simple_loops::framedInput;
    using simple_loops::framedResult;
    using simple_loops::mark;
    simple_loops::loopWindow(*this, form, QStringLiteral("1.3.2  Απλες κεραιες πλαισιου "), 1016, 620,
                             QStringLiteral("Form3302a_Picture.svg"), QStringLiteral("mnuTipotaItem"));
    Ui &u = ui_;
    // This text heads all three section frames (Label4, Label5, Label22), which Command1 and
    // Command4 fill with one shared quarter-wave length.
    const QString section = QStringLiteral("RG-59/U ή RG-11/U   75Ω");
    const QString horizontal = QStringLiteral("Οριζοντια πολωση");
    const QString loopImpedance = QStringLiteral("100 ~ 120Ω");
    const QColor &feed = simple_loops::kFeedLine;

    // ---- the square loop, top centre ---------------------------------------------------------------
    mark(form, QStringLiteral("Label3"), 500, 20, 16, QStringLiteral("Α"), Qt::black, true);
    mark(form, QStringLiteral("Label6"), 417, 96, 16, QStringLiteral("Α"), Qt::black, true);
    mark(form, QStringLiteral("Label8"), 448, 84, 120, horizontal, Qt::black, true);
    mark(form, QStringLiteral("Label9"), 468, 104, 80, QStringLiteral("~ 3.3 dbi"), Qt::black, true);
    u.Label11 = mark(form, QStringLiteral("Label11"), 516, 172, 90, loopImpedance);
    u.Label5 = framedResult(form, QStringLiteral("Frame1"), section, QStringLiteral("Label5"), 350, 190, 150);
    u.Label7 = mark(form, QStringLiteral("Label7"), 516, 242, 80, QStringLiteral("βαρελακι"));
    mark(form, QStringLiteral("Label10"), 516, 266, 80, QStringLiteral("Ζο=50Ω"), feed);
    u.Label1 = framedResult(form, QStringLiteral("Frame2"), QStringLiteral("Πλευρα A="), QStringLiteral("Label1"), 350, 300, 140);
    u.Label12 = framedResult(form, QStringLiteral("Frame3"), QStringLiteral("Ολικο μηκος περιμετρου =4Α"), QStringLiteral("Label12"),
                             496, 300, 180);

    // ---- the delta with its apex at the top, left ------------------------------------------------
    mark(form, QStringLiteral("Label14"), 72, 140, 24, QStringLiteral("Δ"), Qt::black, true);
    mark(form, QStringLiteral("Label16"), 110, 168, 120, horizontal, Qt::black, true);
    mark(form, QStringLiteral("Label17"), 130, 188, 80, QStringLiteral("~2.96 dbi"), Qt::black, true);
    mark(form, QStringLiteral("Label19"), 178, 244, 90, loopImpedance);
    u.Label4 = framedResult(form, QStringLiteral("Frame4"), section, QStringLiteral("Label4"), 10, 288, 150);
    mark(form, QStringLiteral("Label20"), 178, 344, 120, QStringLiteral("Ταυ ή βαρελακι"));
    mark(form, QStringLiteral("Label21"), 178, 376, 80, QStringLiteral("Ζο=50Ω"), feed);
    u.Label2 = framedResult(form, QStringLiteral("Frame5"), QStringLiteral("Πλευρα Δ="), QStringLiteral("Label2"), 10, 420, 150);
    u.Label13 = framedResult(form, QStringLiteral("Frame6"), QStringLiteral("Περιμετρος=3Δ"), QStringLiteral("Label13"), 170, 420,
                             150);

    // ---- the delta with its apex at the bottom, right --------------------------------------------
    mark(form, QStringLiteral("Label23"), 752, 146, 24, QStringLiteral("Γ"), Qt::black, true);
    mark(form, QStringLiteral("Label24"), 916, 146, 24, QStringLiteral("Γ"), Qt::black, true);
    mark(form, QStringLiteral("Label25"), 786, 58, 120, horizontal, Qt::black, true);
    mark(form, QStringLiteral("Label27"), 806, 78, 80, QStringLiteral("~2.96 dbi"), Qt::black, true);
    mark(form, QStringLiteral("Label28"), 856, 250, 90, loopImpedance);
    u.Label22 = framedResult(form, QStringLiteral("Frame7"), section, QStringLiteral("Label22"), 686, 288, 150);
    mark(form, QStringLiteral("Label29"), 856, 376, 80, QStringLiteral("Zo=50Ω"), feed);
    u.Label15 = framedResult(form, QStringLiteral("Frame8"), QStringLiteral("Πλευρα Γ="), QStringLiteral("Label15"), 690, 420, 150);
    u.Label18 = framedResult(form, QStringLiteral("Frame9"), QStringLiteral("Περιμετρος 3Γ="), QStringLiteral("Label18"), 850, 420,
                             150);

    // ---- inputs and wavelength, middle ---------------------------------------------------------------
    u.Text1 = framedInput(form, QStringLiteral("Frame10"), QStringLiteral("Συχνοτητα λειτουργιας  f(ΜΗΖ)"), QStringLiteral("Text1"),
                          393, 360, 230);
    u.Text2 = framedInput(form, QStringLiteral("Frame11"), QStringLiteral("Διαμετρος αγωγου d(mm)"), QStringLiteral("Text2"), 393,
                          412, 230);
    u.Text3 = framedInput(form, QStringLiteral("Frame12"), QStringLiteral("Συντελεστης βραχυν.καλωδ.RG"), QStringLiteral("Text3"),
                          393, 464, 230);
    u.Label26 = framedResult(form, QStringLiteral("Frame13"), QStringLiteral("Μηκος κύματος λ(m) ="), QStringLiteral("Label26"), 393,
                             516, 230);

    // ---- buttons, right; the narrow Command4 at Command1's right edge ----------------------------------
    const simple_loops::Buttons b = simple_loops::resultButtons(form, 740, 490, 200);
    u.Command1 = b.Command1;
    u.Command2 = b.Command2;
    u.Command4 = form.button(QStringLiteral("Command4"), rf::px(940), rf::px(490), rf::px(5), rf::px(33),
                          QStringLiteral("Command4"));
    u.Command3 = form.button(QStringLiteral("Command3"), rf::px(740), rf::px(572), rf::px(200), rf::px(33),
                          QStringLiteral("ΚΑΤΑΚΟΡΥΦΗΣ ΠΟΛΩΣΗΣ"));

    // The gamma menu needs this page's stored values, so it captures this; the shapes menu only
    // opens Form3302c by name and captures nothing.
    form.menuCommand(QStringLiteral("mnuGamaItem"), QStringLiteral("Προσαρμογη Γαμμα"))->Click = [this] {
        mnuGamaItem_Click();
    };
    form.menuCommand(QStringLiteral("mnuShapeItem"), QStringLiteral("Διάφορες μορφές"))->Click = [] {
        rf::openPage(QStringLiteral("Form3302c"));
    };
    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
    u.Command3->Click = [] { rf::openPage(QStringLiteral("Form3302")); };
    u.Command4->Click = [this] { Command4_Click(); };
}

// Only delegates to simple_loops::quadK; here Command4 is its only caller, and it turns the K into
// a perimeter.
double Form3302a::Quad(double mhz, double mm) const { return simple_loops::quadK(mhz, mm); }

// Puts the opening values both in the members and in the boxes, so the first Command1 reads them
// back unchanged; nothing is computed until a button is pressed.
void Form3302a::Form_Load()
{
    Ui &u = ui_;
    f = 29.3;
    d = 1.785;
    vf = 0.66;
    u.Text1->setText(rf::numText(f));
    u.Text2->setText(rf::numText(d));
    u.Text3->setText(rf::numText(vf));
}

// d and vf are stored before any check, so a refused value still replaces the old one that the
// gamma menu hands on. The && chain runs the checks in the order frequency, diameter, velocity
// factor and stops at the first that fails; vf must be above zero.
bool Form3302a::inputsOk()
{
    Ui &u = ui_;
    d = rf::val(u.Text2->text());
    vf = rf::val(u.Text3->text());
    return dipoles::frequencyOk(u.Text1, f) && simple_loops::diameterOk(d) &&
           rf::inputOk(vf > 0, QStringLiteral(" Δωστε τον συντελεστη βραχυνσης του καλωδιου RG πχ 0,66> 0 "));
}

void Form3302a::keepGamma(double perimeter)
{
    // All four values come from λ of the same run. For λ = 10.24 m (29.3 MHz) the rod is 5 % of λ,
    // 51.19 cm, the spacing 0.7 %, 7.17 cm, and the capacitance 6 × λ, 61.4 pF.
    rodLength = lambda * 0.05 * 100;
    rodSpacing = lambda * 0.007 * 100;
    capacitance = 6 * lambda;
    // √3 / 6 × P is the height of an equilateral triangle of perimeter P (√3 / 2 × side): P =
    // 10.94 m gives 3.16 m. Command4 passes its single perimeter here too.
    height = std::sqrt(3.0) / 6 * perimeter;
}

void Form3302a::Command1_Click()
{
    if (!inputsOk())
        return;
    Ui &u = ui_;
    const QString m = QStringLiteral("#####0.00 m");
    lambda = 300 / f;
    u.Label26->setCaption(rf::fmt(lambda, m));
    // x is λ over d, with λ turned into mm; with the defaults, 10238.9 / 1.785 ≈ 5736.
    const double x = 1000 * lambda / d;
    // Both power terms grow as x falls, so a thicker conductor gives a longer side. For x ≈ 5736
    // the terms are 0.0041, 0.0546 and 0.999, so ks ≈ 1.058, the side is 2.560 × 1.058 ≈ 2.71 m
    // and the perimeter 10.83 m.
    const double ks = 2.702 * std::pow(x, -0.75) + 0.119 * std::pow(x, -0.09) + 0.999;
    const double side = lambda / 4 * ks;
    u.Label1->setCaption(rf::fmt(side, m));
    u.Label12->setCaption(rf::fmt(4 * side, m));
    // The delta has its own factor and divides λ by 3: kd ≈ 0.0033 + 0.0798 + 0.985 ≈ 1.068,
    // giving a side of 3.413 × 1.068 ≈ 3.65 m and a perimeter of 10.94 m. Both deltas get this
    // side.
    const double kd = 2.171 * std::pow(x, -0.75) + 0.174 * std::pow(x, -0.09) + 0.985;
    const double delta = lambda / 3 * kd;
    u.Label2->setCaption(rf::fmt(delta, m));
    u.Label13->setCaption(rf::fmt(3 * delta, m));
    u.Label15->setCaption(rf::fmt(delta, m));
    u.Label18->setCaption(rf::fmt(3 * delta, m));
    // vf × 75 / f is a quarter wavelength (300 / 4 / f) shortened by the cable's velocity factor:
    // 0.66 × 75 / 29.3 ≈ 1.69 m.
    const QString q = rf::fmt(vf * 75 / f, QStringLiteral("####0.00 m"));
    for (rf::Label *l : {u.Label4, u.Label5, u.Label22})
        l->setCaption(q);
    // The triangle perimeter, not the square's, sets the gamma height.
    keepGamma(3 * delta);
}

// Uses the loop-length curve in place of the closed formulas: one perimeter p serves all three
// loops, split into four sides for the square and three for each delta.
void Form3302a::Command4_Click()
{
    if (!inputsOk())
        return;
    Ui &u = ui_;
    lambda = 300 / f;
    const double p = simple_loops::perimeterFromK(Quad(f, d), f);
    const double q = vf * 75 / f;
    keepGamma(p);
    const QString m = QStringLiteral("####0.00 m");
    for (rf::Label *l : {u.Label12, u.Label13, u.Label18})
        l->setCaption(rf::fmt(p, m));
    u.Label1->setCaption(rf::fmt(p / 4, m));
    for (rf::Label *l : {u.Label2, u.Label15})
        l->setCaption(rf::fmt(p / 3, m));
    for (rf::Label *l : {u.Label4, u.Label5, u.Label22})
        l->setCaption(rf::fmt(q, m));
}

// Clears only the sides and perimeters. λ, the section lengths and the stored gamma values stay,
// so the gamma menu then passes blank sides along with the old rod, spacing and capacitance.
void Form3302a::Command2_Click()
{
    Ui &u = ui_;
    for (rf::Label *l : {u.Label1, u.Label2, u.Label12, u.Label13, u.Label15, u.Label18})
        l->setCaption(QString());
}

// All writes come before show(), so the page's activation finds the sides and the height already
// in place and derives the perimeters and the formatted height from them.
void Form3302a::mnuGamaItem_Click()
{
    auto &gamma = rf::pages().get<Form3302b>();
    gamma.ui().Label8->setCaption(rf::fmt(f, QStringLiteral("####0.00 MHZ")));   // first touch loads the page
    // The side captions are copied as text with their unit, and a side that Command2 blanked stays
    // blank.
    gamma.ui().Label4->setCaption(ui_.Label1->caption());
    gamma.ui().Label5->setCaption(ui_.Label2->caption());
    gamma.ui().Label2->setCaption(rf::fmt(rodLength, QStringLiteral("####0.00 cm")));
    gamma.ui().Label1->setCaption(rf::fmt(rodSpacing, QStringLiteral("####0.00 cm")));
    gamma.ui().Label3->setCaption(rf::fmt(capacitance, QStringLiteral("####0.00 pF")));
    gamma.ui().Label9->setCaption(rf::fmt(d, QStringLiteral("####0.000 mm")));
    // The height is passed as plain number text; Form3302b adds the format and unit when it
    // activates.
    gamma.ui().Label12->setCaption(rf::numText(height));
    gamma.show();
}

RF_REGISTER_PAGE(Form3302a);
