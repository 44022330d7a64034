/*
 * Builds and runs the vertically polarised loop page: a rectangle fed at the middle of a side, the
 * same loop turned by 90°, and two delta loops, all sized from one perimeter. Form_Load opens with
 * 29.3 MHz through dipoles::openAt and a 1 mm conductor. Calculate reads the diameter, checks both
 * inputs and shows the wavelength. From the perimeter that simple_loops gives for that frequency
 * and diameter, it derives sides A and B, half of A, the rectangle's total length and the delta
 * side and perimeter. Clear empties every result, and the balun menu hands the member f to the
 * balun page.
 */
#include "pages/loops/Form3302.h"

#include "pages/baluns_filters/Form6005.h"
#include "pages/dipoles/dipole_page.h"
#include "pages/loops/simple_loop_page.h"
#include "platform/numbers.h"

namespace form3302 {

// Where the marks of one delta go (pixels; a width and height where the
// text wraps).
struct Place {
    // w and h are read only for the angle and choke marks; the other marks use fixed widths. A
    // two-value Place therefore leaves w = 0 and h = 17 unused.
    double l, t, w = 0, h = 17;
};
struct DeltaPlaces {
    Place side1, side2, impedance, angle, height, choke, line;
};

// The marks of one delta, named Label<first> … Label<first + 6>: its sides
// "Γ", "~120Ω" at the feed, the angle and gain, "περιπου λ/4" over the
// ground, the choke note and the feed line.
void deltaMarks(rf::Form &form, int first, const DeltaPlaces &at, const QString &angle, const QString &choke)
{
    using simple_loops::mark;
    // Names run from Label<first> to Label<first + 6>, so build's calls with 20 and 33 give
    // Label20–26 and Label33–39.
    auto name = [first](int i) { return QStringLiteral("Label%1").arg(first + i); };
    mark(form, name(0), at.side1.l, at.side1.t, 20, QStringLiteral("Γ"), Qt::black, true);
    mark(form, name(1), at.side2.l, at.side2.t, 20, QStringLiteral("Γ"), Qt::black, true);
    mark(form, name(2), at.impedance.l, at.impedance.t, 50, QStringLiteral("~120Ω"), Qt::black, true);
    // The angle text and the choke note take their width and height from their Place, so long text
    // wraps inside the given box.
    mark(form, name(3), at.angle.l, at.angle.t, at.angle.w, angle, Qt::black, false, at.angle.h);
    mark(form, name(4), at.height.l, at.height.t, 90, QStringLiteral("περιπου λ/4"));
    mark(form, name(5), at.choke.l, at.choke.t, at.choke.w, choke, Qt::black, false, at.choke.h);
    mark(form, name(6), at.line.l, at.line.t, 70, QStringLiteral("Ζο=50Ω"), simple_loops::kFeedLine, true);
}

} // namespace form3302

void Form3302::build(rf::Form &form)
{
    using simple_loops::framedInput;
    using simple_loops::framedResult;
    using simple_loops::mark;
    simple_loops::loopWindow(*this, form, QStringLiteral("1.3.2 b   Απλες κεραιες πλαισιου  ,  Κατακορυφου πoλωσεως"), 1016,
                             690, QStringLiteral("Form3302_Picture.svg"), QStringLiteral("mnuTipote1Item"));
    // The lambda captures this and reads the member f when the menu is used, not at build time.
    dipoles::balunMenu(*this, form, [this] { Form6005::handIn(f, QStringLiteral("15")); });
    Ui &u = ui_;
    const QColor &feed = simple_loops::kFeedLine;

    // ---- the rectangle, fed at the middle of its left side ----------------------------------------------
    mark(form, QStringLiteral("Label4"), 556, 112, 20, QStringLiteral("A"), Qt::black, true);
    mark(form, QStringLiteral("Label5"), 370, 212, 20, QStringLiteral("B"), Qt::black, true);
    mark(form, QStringLiteral("Label6"), 300, 58, 160, QStringLiteral("απολαβη~ 2 dbd "), Qt::black, true);
    mark(form, QStringLiteral("Label8"), 238, 112, 50, QStringLiteral("~50Ω"), Qt::black, true);
    // Label11 starts empty; Command1 later shows half of side A in it.
    u.Label11 = mark(form, QStringLiteral("Label11"), 150, 76, 64, QString(), Qt::black, true);
    u.Label11->setAlignment(rf::Label::RightJustify);
    u.Label3 = mark(form, QStringLiteral("Label3"), 250, 134, 270,
                    QStringLiteral("ΣΗΜΕΙΩΣΗ: Προτιμείστε αυτή την κατασκευή γιατί έχει ~50Ω αντίσταση εισόδου και λίγο "
                                   "μεγαλύτερη απολαβή"),
                    simple_loops::kNote, false, 54);
    mark(form, QStringLiteral("Label9"), 50, 196, 170,
         QStringLiteral("50 Δακτυλιοειδεις Φεριτες  (50 FB-73-2401Amidon beads) 'η BalUn 1/1"), Qt::black, false, 44);
    mark(form, QStringLiteral("Label10"), 48, 268, 80, QStringLiteral("Zo=50Ω"), feed, true);
    u.Label1 = framedResult(form, QStringLiteral("Frame1"), QStringLiteral("Πλευρα A="), QStringLiteral("Label1"), 230, 236, 140);
    u.Label2 = framedResult(form, QStringLiteral("Frame2"), QStringLiteral("Πλευρα B="), QStringLiteral("Label2"), 380, 236, 140);
    u.Label12 = framedResult(form, QStringLiteral("Frame3"), QStringLiteral("Ολικο μηκος περιμετρου"), QStringLiteral("Label12"),
                             530, 236, 170);

    // The same loop turned by 90°.
    mark(form, QStringLiteral("Label14"), 586, 6, 200, QStringLiteral("Με στροφη 90 μοιρων εχουμε Οριζοντια πολωση"), Qt::black,
         false, 32);
    mark(form, QStringLiteral("Label16"), 672, 58, 16, QStringLiteral("Α"), Qt::black, true);
    mark(form, QStringLiteral("Label17"), 704, 90, 16, QStringLiteral("Β"), Qt::black, true);
    mark(form, QStringLiteral("Label19"), 660, 142, 40, QStringLiteral("50Ω"), Qt::black, true);

    // ---- inputs and buttons, right -----------------------------------------------------------------------
    rf::Frame *fr = form.frame(QStringLiteral("Frame4"), rf::px(790), rf::px(112), rf::px(210), rf::px(78),
                            QStringLiteral("Συχνοτητα λειτουργιας  (ΜΗΖ)"));
    u.Text1 = form.textBox(QStringLiteral("Text1"), rf::px(8), rf::px(18), rf::px(194), rf::px(21), QString(), fr);
    rf::Label *lambdaCaption = form.label(QStringLiteral("Label31"), rf::px(8), rf::px(50), rf::px(24), rf::px(17),
                                       QStringLiteral("λ="), fr);
    lambdaCaption->setFontBold(true);
    u.Label32 = form.label(QStringLiteral("Label32"), rf::px(34), rf::px(47), rf::px(168), rf::px(21), QString(), fr);
    u.Label32->setBorder(true);
    u.Label32->setFontBold(true);
    u.Label32->setAlignment(rf::Label::Center);
    u.Text2 = framedInput(form, QStringLiteral("Frame5"), QStringLiteral("Διαμετρος αγωγου (mm)"), QStringLiteral("Text2"), 790,
                          198, 210);
    const simple_loops::Buttons b = simple_loops::resultButtons(form, 810, 256, 170);
    u.Command1 = b.Command1;
    u.Command2 = b.Command2;

    // ---- below the dividing line: the apex-up delta fed at its lower right corner, the apex-down
    // delta fed at its upper left corner, their results between them -----------------------------------
    form3302::deltaMarks(form, 20, {{86, 476}, {236, 476}, {296, 566}, {8, 356, 336, 17}, {178, 616},
                                     {344, 600, 190, 32}, {338, 644}},
                         QStringLiteral("Γωνια ακτινοβολιας ~ 25 μοιρες           απολαβης ~1.4dbd"),
                         QStringLiteral("50 Δακτυλιοειδεις  Φεριτες  (50 FB-73-2401 Amidon beads)"));
    // The apex-down delta's marks are numbered from 33; its angle and choke notes wrap inside 140
    // × 46 boxes.
    form3302::deltaMarks(form, 33, {{750, 476}, {902, 476}, {724, 386}, {866, 560, 140, 46}, {844, 616},
                                     {540, 520, 140, 46}, {612, 644}},
                         QStringLiteral("Γωνια ακτινοβολιας ~ 20 μοιρες απολαβης ~1.4dbd"),
                         QStringLiteral("50 Δακτυλιοειδεις Φεριτες  (50 FB-73-2401 Amidon beads)"));
    // Both deltas get the same side and perimeter, so Label7 and Label15 show the same value, and
    // so do Label13 and Label18.
    u.Label7 = framedResult(form, QStringLiteral("Frame6"), QStringLiteral("Πλευρα  Γ   ="), QStringLiteral("Label7"), 350, 380, 150);
    u.Label13 = framedResult(form, QStringLiteral("Frame7"), QStringLiteral("Περιμετρος=3Γ"), QStringLiteral("Label13"), 350, 434,
                             150);
    u.Label15 = framedResult(form, QStringLiteral("Frame8"), QStringLiteral("Πλευρα Γ="), QStringLiteral("Label15"), 516, 380, 150);
    u.Label18 = framedResult(form, QStringLiteral("Frame9"), QStringLiteral("Περιμετρος 3Γ="), QStringLiteral("Label18"), 516, 434,
                             150);

    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
}

// Quad only forwards to simple_loops::quadK; Command1 passes its result to perimeterFromK.
double Form3302::Quad(double mhz, double mm) const { return simple_loops::quadK(mhz, mm); }

void Form3302::Form_Load()
{
    dipoles::openAt(ui_.Text1, f, 29.3);
    d = 1;
    // The conductor diameter shows as 1 mm, matching d.
    ui_.Text2->setText(rf::numText(d));
}

void Form3302::Command1_Click()
{
    Ui &u = ui_;
    // d is read before the checks, so a rejected press still replaces it.
    d = rf::val(u.Text2->text());
    if (!dipoles::frequencyOk(u.Text1, f) || !simple_loops::diameterOk(d))
        return;
    // The wavelength in metres is 300 / f with f in MHz; 29.3 gives 10.239 m.
    u.Label32->setCaption(rf::fmt(300 / f, QStringLiteral("####0.000 m")));
    const double p = simple_loops::perimeterFromK(Quad(f, d), f);
    // The rectangle's sides are fixed fractions of p. For p = 10 m, A ≈ 1.649 m and B ≈ 3.483 m,
    // and Label11 then shows 0.82 m.
    const double a = p * 0.168338 * 0.979545;
    const double b = p * 0.35538 * 0.98;
    // Each delta is equilateral, so its side is one third of the perimeter.
    const double side = p / 3;
    const QString m3 = QStringLiteral("####0.000 m"), m2 = QStringLiteral("####0.00 m");
    u.Label1->setCaption(rf::fmt(a, m3));
    // The rectangle's total length is shown as 1.0258274 × p, while the deltas show p unchanged.
    u.Label12->setCaption(rf::fmt(1.0258274 * p, m2));
    u.Label2->setCaption(rf::fmt(b, m3));
    u.Label11->setCaption(rf::fmt(a / 2, m2));
    u.Label7->setCaption(rf::fmt(side, m2));
    u.Label13->setCaption(rf::fmt(p, m2));
    u.Label15->setCaption(rf::fmt(side, m2));
    u.Label18->setCaption(rf::fmt(p, m2));
}

void Form3302::Command2_Click()
{
    Ui &u = ui_;
    // All nine results are cleared, λ included; the two inputs stay as they were.
    for (rf::Label *l : {u.Label1, u.Label2, u.Label11, u.Label12, u.Label7, u.Label13, u.Label15, u.Label18, u.Label32})
        l->setCaption(QString());
}

RF_REGISTER_PAGE(Form3302);
