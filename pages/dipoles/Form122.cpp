/*
 * Builds and runs the reflector dipole page: a frequency frame with λ and λ/4, a side view with
 * two poles, both wires, the coax and the ground, and four notes. build places every control and
 * dimension label and wires the two buttons, and Form_Load sets the opening frequency. Command1
 * reads f, takes every value from one dipoles::reflectorDipole call, keeps most in members and
 * writes nine labels, and Command2 empties those nine. The drawing's geometry is fixed; only the
 * labels change.
 */
#include "pages/dipoles/Form122.h"

#include "pages/dipoles/dipole_calc.h"
#include "pages/dipoles/dipole_page.h"
#include "pages/dipoles/dipole_sketch.h"
#include "platform/numbers.h"

namespace {
using dipoles::kDimension;
using dipoles::kRope;

// Makes an empty dimension-value label that Command1 fills later: 300 high, bold, in the dimension
// colour, and centred unless another alignment is given.
rf::Label *dimensionLabel(rf::Form &form, const char *name, double l, double t, double w, int align = rf::Label::Center)
{
    rf::Label *r = form.label(QString::fromUtf8(name), l, t, w, 300);
    r->setAlignment(align);
    r->setFontBold(true);
    r->setForeColor(kDimension);
    return r;
}
} // namespace

void Form122::build(rf::Form &form)
{
    form.setCaption(QStringLiteral("1.1.23  Διπολο με ανακλαστηρα υπερανω εδαφους, κεραια καταλληλη για τον Ελλαδικο "
                                   "χωρο, για αποστασεις μεχρι 1500 km"));
    form.setClientSize(15240, 10080);
    form.setBackColor(rf::bgr(0xFFFFFF));
    addFileMenu();

    Ui &u = ui_;
    // ---- input with λ and λ/4, buttons -----------------------------------------------------
    u.Frame1 = form.frame(QStringLiteral("Frame1"), 120, 120, 4080, 1740, QStringLiteral("Συχνοτητα λειτουργιας f (ΜΗΖ)"));
    u.Text1 = form.textBox(QStringLiteral("Text1"), 240, 360, 1800, 345, QString(), u.Frame1);
    u.Label8 = form.label(QStringLiteral("Label8"), 240, 870, 720, 285, QStringLiteral("λ="), u.Frame1);
    u.Label9 = form.label(QStringLiteral("Label9"), 240, 1290, 720, 285, QStringLiteral("λ/4="), u.Frame1);
    u.Label11 = form.label(QStringLiteral("Label11"), 1080, 840, 2160, 345, QString(), u.Frame1);
    u.Label20 = form.label(QStringLiteral("Label20"), 1080, 1260, 2160, 345, QString(), u.Frame1);
    // The λ= and λ/4= captions end at x = 960, right-justified against their value labels, which
    // start at 1080.
    for (rf::Label *l : {u.Label8, u.Label9})
        l->setAlignment(rf::Label::RightJustify);
    for (rf::Label *l : {u.Label11, u.Label20}) {
        l->setBorder(true);
        l->setFontBold(true);
    }
    u.Command1 = form.button(QStringLiteral("Command1"), 120, 2040, 1980, 495, QStringLiteral("Υπολογισμος"));
    u.Command2 = form.button(QStringLiteral("Command2"), 2220, 2040, 1980, 495, QStringLiteral("Καθαρισμος"));

    // ---- the drawing, a side view ----------------------------------------------------------
    // Dipole at y = 2700 from x = 6000 to 13560, the 5 % longer reflector at
    // y = 5400, both strung between two poles; the ground at y = 7200.
    dipoles::Sketch s(form);
    // centre = (6000 + 13560) / 2 = 9780, the dipole's midpoint; the reflector reaches 180 further
    // out at each end.
    const double dipY = 2700, refY = 5400, groundY = 7200, centre = 9780;
    const double dipL = 6000, dipR = 13560, refL = 5820, refR = 13740;
    const double poleL = 4800, poleR = 14760;

    s.ground(4440, 15120, groundY);
    s.pole(poleL, 1800, groundY);
    s.pole(poleR, 1800, groundY);
    // Each wire: rope, insulator, wire, insulator, rope.
    auto strung = [&](double y, double x1, double x2) {
        s.line(poleL, y, x1 - 240, y, kRope, 1, 2);
        s.insulator(x1 - 120, y);
        s.line(x1, y, x2, y, Qt::black, 2);
        s.insulator(x2 + 120, y);
        s.line(x2 + 240, y, poleR, y, kRope, 1, 2);
    };
    strung(dipY, dipL, dipR);
    strung(refY, refL, refR);
    // The centre insulator and the coaxial cable down from it.
    s.box(centre - 120, dipY - 60, 240, 120, QColor(0xE8, 0xE0, 0xC0));
    s.line(centre - 30, dipY + 60, centre - 30, groundY, Qt::black, 2);
    s.line(centre + 30, dipY + 60, centre + 30, groundY, Qt::black, 2);

    // Lengths: the dipole and its halves above it, the reflector below it.
    s.extension(dipL, 1440, dipL, dipY - 60, kDimension);
    s.extension(dipR, 1440, dipR, dipY - 60, kDimension);
    s.extension(centre, 2040, centre, dipY - 90, kDimension);
    s.dimH(dipL, dipR, 1560, kDimension);
    // Each value label sits just above its dimension line: Label1 runs from 1230 to 1530 over the
    // line at 1560, and the halves run from 1830 over 2160.
    u.Label1 = dimensionLabel(form, "Label1", centre - 1050, 1230, 2100);
    s.dimH(dipL, centre, 2160, kDimension);
    s.dimH(centre, dipR, 2160, kDimension);
    u.Label2 = dimensionLabel(form, "Label2", (dipL + centre) / 2 - 900, 1830, 1800);
    u.Label3 = dimensionLabel(form, "Label3", (centre + dipR) / 2 - 900, 1830, 1800);
    // The reflector's extensions hang below the wire down to 6000, with its dimension at 5880 and
    // Label4 just under it, right of centre.
    s.extension(refL, refY + 60, refL, 6000, kDimension);
    s.extension(refR, refY + 60, refR, 6000, kDimension);
    s.dimH(refL, refR, 5880, kDimension);
    u.Label4 = dimensionLabel(form, "Label4", centre + 240, 5940, 2100);

    // Heights: on the left the spacing and the reflector height, on the
    // right the dipole height.
    s.dimV(5160, dipY, refY, kDimension);
    // Centred on the spacing: 3900 + 150 = 4050 = (2700 + 5400) / 2; Label6 is likewise centred at
    // 6300, between 5400 and 7200.
    u.Label5 = dimensionLabel(form, "Label5", 5280, 3900, 1200, rf::Label::LeftJustify);
    s.dimV(5160, refY, groundY, kDimension);
    u.Label6 = dimensionLabel(form, "Label6", 5280, 6150, 1200, rf::Label::LeftJustify);
    // The dipole height is measured at x = 14400, just inside the right pole, and Label7 ends at
    // 14340, right-justified against it.
    s.dimV(14400, dipY, groundY, kDimension);
    u.Label7 = dimensionLabel(form, "Label7", 13200, 4650, 1140, rf::Label::RightJustify);

    // Captions of the drawing.
    u.Label10 = form.label(QStringLiteral("Label10"), 6600, 2790, 1500, 285, QStringLiteral("Διπολο"));
    u.Label12 = form.label(QStringLiteral("Label12"), 6600, 5490, 2000, 285, QStringLiteral("Ανακλαστηρας"));
    u.Label13 = form.label(QStringLiteral("Label13"), 12480, 2790, 1500, 285, QStringLiteral("Μονωτηρας"));
    u.Label14 = form.label(QStringLiteral("Label14"), 4440, 1440, 1200, 285, QStringLiteral("Στυλος"));
    u.Label15 = form.label(QStringLiteral("Label15"), 14280, 1440, 900, 285, QStringLiteral("Στυλος"));
    u.Label16 = form.label(QStringLiteral("Label16"), 11400, 6840, 1200, 285, QStringLiteral("Εδαφος"));
    for (rf::Label *l : {u.Label10, u.Label12})
        l->setFontBold(true);

    // ---- notes -----------------------------------------------------------------------------
    u.Label17 = form.label(QStringLiteral("Label17"), 4440, 7560, 10680, 285,
                           QStringLiteral("Το διπολο και ο ανακλαστηρας θα ειναι απο οτι αγωγο εχετε διαθεσιμο πχ 1,5 mm^2"));
    u.Label18 = form.label(QStringLiteral("Label18"), 4440, 7920, 10680, 510,
                           QStringLiteral("Το υψος του ανακλαστηρα απο το εδαφος θα ειναι τοσο ωστε να μην παρεμποδιζετε η "
                                          "διελευση ανθρωπων,ζωων και οχηματων πχ 3 με 4m"));
    u.Label19 = form.label(QStringLiteral("Label19"), 120, 2760, 4080, 900,
                           QStringLiteral("Η κεραια ειναι καταλληλη για περιοχες οπου το εδαφος ειναι κακος αγωγος "
                                          "(βραχωδες ή αμμωδες εδαφος), με μεγαλες απωλειες ακομη και για τα "
                                          "οριζοντια διπολα."));
    u.Label21 = form.label(QStringLiteral("Label21"), 120, 3840, 4080, 1860,
                           QStringLiteral("Χωρις BalUn η ομοαξονικη γραμμη να κοβεται σε μηκος περιττο πολλαπλασιο "
                                          "του λ/4 (λ/4, 3λ/4, 5λ/4 ...). Ετσι το διαγραμμα ακτινοβολιας ειναι "
                                          "σχεδον παντοκατευθυντικο, οι ενδειξεις του μετρητη στασιμων ειναι σωστες "
                                          "και το πεδιο στη θεση του χειριστη ειναι το ελαχιστο. Αυτο ισχυει για "
                                          "καθε διπολο που τροφοδοτειται με ομοαξονικο καλωδιο."));
    // The two general notes beside the drawing get a border and a background colour, while the two
    // construction notes under it get their own text colour.
    for (rf::Label *l : {u.Label19, u.Label21}) {
        l->setBorder(true);
        l->setBackColor(rf::bgr(0xE0FFFF));
    }
    u.Label18->setForeColor(rf::bgr(0x800000));
    u.Label17->setForeColor(rf::bgr(0x800000));

    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
}

void Form122::Form_Load()
{
    // Passes 3.7 as the opening frequency for Text1 and f on every load.
    dipoles::openAt(ui_.Text1, f, 3.7);
}

void Form122::Command1_Click()
{
    Ui &u = ui_;
    if (!dipoles::frequencyOk(u.Text1, f))   // f is kept even when refused
        return;
    // One call gives every value, so all nine labels always belong to the same f.
    const dipoles::ReflectorDipole r = dipoles::reflectorDipole(f);
    const QString metres = QStringLiteral("####0.00 m");
    lambda = r.lambda;
    quarter = r.quarter;
    u.Label11->setCaption(rf::fmt(lambda, metres));
    u.Label20->setCaption(rf::fmt(quarter, metres));
    dipole = r.dipole;
    reflector = r.reflector;
    spacing = r.spacing;
    reflectorHeight = r.reflectorHeight;
    dipoleHeight = r.dipoleHeight;
    u.Label1->setCaption(rf::fmt(dipole, metres));
    // r.half is kept in no member; both halves show the same value.
    u.Label2->setCaption(rf::fmt(r.half, metres));
    u.Label3->setCaption(rf::fmt(r.half, metres));
    u.Label4->setCaption(rf::fmt(reflector, metres));
    u.Label5->setCaption(rf::fmt(spacing, metres));
    u.Label6->setCaption(rf::fmt(reflectorHeight, metres));
    u.Label7->setCaption(rf::fmt(dipoleHeight, metres));
}

void Form122::Command2_Click()
{
    Ui &u = ui_;
    // Clears all nine results; Text1 and f keep the last frequency.
    for (rf::Label *l : {u.Label1, u.Label2, u.Label3, u.Label4, u.Label5, u.Label6, u.Label7, u.Label11, u.Label20})
        l->setCaption(QString());
}

RF_REGISTER_PAGE(Form122);
