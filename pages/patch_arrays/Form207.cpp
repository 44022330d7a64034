/*
 * Computes a rectangular and a circular microstrip patch from one set of inputs (f in GHz, εr and
 * h in cm) and shows both side by side. Three tables are read through small_antennas::readCurve:
 * directivity and rim conductance, both against ae/λo, and a radius factor against the side ratio,
 * which turns the rectangle into an equivalent disc. build lays out three columns, and Form_Load
 * sets the default inputs. Form_Activate presses Command1 so results show at once, Command1_Click
 * fills both columns, and Command2_Click blanks them.
 */
#include "pages/patch_arrays/Form207.h"

#include "app/input_check.h"
#include "pages/loops/simple_loop_page.h"
#include "pages/patch_arrays/microwave_page.h"
#include "pages/nvis_small/small_antenna_page.h"
#include "platform/numbers.h"

#include <cmath>

namespace form207 {

// The three curves, x against y: directivity in dBi and rim conductance in
// mS against ae/λo, the radius factor against the side ratio.
constexpr double kQ[] = {0.00, 0.05, 0.10, 0.15, 0.20, 0.25, 0.30, 0.35, 0.40, 0.45, 0.50,
                         0.55, 0.60, 0.65, 0.70, 0.75, 0.80, 0.85, 0.90, 0.95, 1.00};
// Each y table lines up index for index with its x table: kKatefth and kConduct both have 21
// entries like kQ, and kMetatropi has 11 like kRatio.
constexpr double kKatefth[] = {4.7, 5.0, 5.5, 6.3, 7.5, 9.0, 10.0, 10.5, 10.3, 9.5, 8.8,
                               8.2, 8.0, 8.2, 8.8, 9.6, 10.5, 11.5, 12.0, 12.0, 11.8};
constexpr double kConduct[] = {0, 1, 2, 3, 5, 6, 7, 8, 5, 7.5, 11, 15, 18, 21, 22, 21, 19, 18, 17, 19, 23};
constexpr double kRatio[] = {0.0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0};
constexpr double kMetatropi[] = {0.25, 0.25, 0.28, 0.32, 0.38, 0.43, 0.46, 0.50, 0.54, 0.56, 0.60};

// r·√(1 + (2h/(π·εr·r))·(ln(π·r/(2h)) + 1.7726)): the effective radius of a
// disc of radius r (also its inverse's denominator).
double fringeFactor(double r, double h, double er, double pi)
{
    // Only the square-root factor is returned. Callers multiply a radius by it to get the
    // effective radius, or divide by it to go the other way. Both r and h must be positive, or the
    // division and the logarithm have no finite value.
    return std::sqrt(1 + (2 * h / (pi * er * r)) * (std::log(pi * r / (2 * h)) + 1.7726));
}

} // namespace form207

// The curves are read as the small antennas' curves are: straight lines, the
// last value at the last point, 0 outside.
double Form207::Katefth(double x) const { return small_antennas::readCurve(form207::kQ, form207::kKatefth, x); }
// The table holds mS, so Command1_Click turns it into ohms with 1000 divided by this value.
double Form207::Conduct(double x) const { return small_antennas::readCurve(form207::kQ, form207::kConduct, x); }
// x must be the shorter side over the longer, which keeps it within 0 to 1 and so within kRatio.
double Form207::Metatropi(double x) const { return small_antennas::readCurve(form207::kRatio, form207::kMetatropi, x); }

void Form207::build(rf::Form &form)
{
    using simple_loops::mark;
    simple_loops::loopWindow(*this, form, QStringLiteral("1.6.12  Κεραιες Μικροταινιων"), 1016, 690,
                             QString(), QStringLiteral("mnuTipota1Item"));
    Ui &u = ui_;

    // A results frame: one row per result, caption then bordered value.
    struct Row {
        rf::Label **label;
        const char *name, *caption;
        bool for50 = false;   // "για 50Ω" under the value
    };
    // The frame height grows with the rows: 22 + 46 per row. Each row has a wrapped caption
    // captionW wide, then the value to its right, 8 px lower.
    auto results = [&form](const QString &frameName, const QString &caption, double l, double t, double w, double captionW,
                           std::initializer_list<Row> rows) {
        rf::Frame *fr = form.frame(frameName, rf::px(l), rf::px(t), rf::px(w), rf::px(22 + 46 * rows.size()), caption);
        double y = 16;
        for (const Row &r : rows) {
            const QString name = QString::fromLatin1(r.name);
            rf::Label *c = form.label(name + QStringLiteral("Caption"), rf::px(8), rf::px(y), rf::px(captionW), rf::px(36),
                                      QString::fromUtf8(r.caption), fr);
            c->setWordWrap(true);
            *r.label = microwave_pages::resultLabel(form, name, captionW + 12, y + 8, w - captionW - 20, fr);
            // The "για 50Ω" note sits 29 px below the row's top, under the value, still within the
            // 46 px step.
            if (r.for50) {
                rf::Label *n = form.label(name + QStringLiteral("Note"), rf::px(captionW + 12), rf::px(y + 29),
                                          rf::px(w - captionW - 20), rf::px(16), QStringLiteral("για 50Ω"), fr);
                n->setAlignment(rf::Label::Center);
            }
            y += 46;
        }
        return fr;
    };

    // ---- left: the rectangle -----------------------------------------------------------------------------
    rf::Frame *rect = form.frame(QStringLiteral("Frame1"), rf::px(8), rf::px(8), rf::px(320), rf::px(196),
                                 QStringLiteral("Ορθογωνικη κεραια"));
    form.image(QStringLiteral("Image2"), rf::px(6), rf::px(16), rf::px(308), rf::px(174), QStringLiteral("Form207_Image2.svg"),
               rect);
    // Two rows with 60-wide captions give a frame 114 high, placed from y = 210, just above Frame3
    // at y = 330.
    results(QStringLiteral("Frame2"), QStringLiteral("Διαστασεις ανακλαστικης επιφανειας"), 8, 210, 320, 60,
            {{&u.Label11, "Label11", "Wα>="}, {&u.Label12, "Label12", "Lα>="}});
    results(QStringLiteral("Frame3"), QStringLiteral("Στοιχεια υπολογισμου ορθογωνικης"), 8, 330, 320, 190,
            {{&u.Label1, "Label1", "Πλατος W(cm)="},
             {&u.Label3, "Label3", "Μηκος L(cm)="},
             {&u.Label6, "Label6", "Κατευθυντικοτητα D(dbi)="},
             {&u.Label8, "Label8", "Αντισταση εισοδου στην ακρη W    Rα(Ω)="},
             {&u.Label7, "Label7", "Αποσταση τροφοδοσιας απο κεντρο χο(cm) ==", true},
             {&u.Label2, "Label2", "Ενεργο μηκος Lε(cm)="}});
    // This area label sits outside any frame, under the rectangle's results.
    u.Label24 = microwave_pages::resultLabel(form, QStringLiteral("Label24"), 60, 642, 220);

    // ---- middle: the photograph, the inputs and the buttons ---------------------------------------------
    form.image(QStringLiteral("Image1"), rf::px(348), rf::px(8), rf::px(320), rf::px(300), QStringLiteral("Form207_Image1.svg"));
    rf::Frame *in = form.frame(QStringLiteral("Frame4"), rf::px(348), rf::px(316), rf::px(320), rf::px(224),
                               QStringLiteral("Δεδομενα"));
    auto input = [&form, in](const QString &frame, const QString &caption, const QString &box, double t) {
        rf::Frame *fr = form.frame(frame, rf::px(8), rf::px(t), rf::px(304), rf::px(46), caption, in);
        return form.textBox(box, rf::px(8), rf::px(18), rf::px(288), rf::px(21), QString(), fr);
    };
    u.Text1 = input(QStringLiteral("Frame5"), QStringLiteral("Συχνοτητα f(GHZ)="), QStringLiteral("Text1"), 18);
    u.Text2 = input(QStringLiteral("Frame6"), QStringLiteral("Διηλεκτρικη σταθερα υλικου  εr="), QStringLiteral("Text2"), 68);
    u.Text3 = input(QStringLiteral("Frame7"), QStringLiteral("Παχος διηλεκτρικου h(cm) =< λο/10"), QStringLiteral("Text3"), 118);
    form.label(QStringLiteral("Label17"), rf::px(16), rf::px(178), rf::px(40), rf::px(17), QStringLiteral("λο ="), in)
        ->setFontBold(true);
    u.Label18 = microwave_pages::resultLabel(form, QStringLiteral("Label18"), 60, 175, 160, in);
    const simple_loops::Buttons b = simple_loops::resultButtons(form, 418, 556, 180);
    u.Command1 = b.Command1;
    u.Command2 = b.Command2;

    // ---- right: the disc ---------------------------------------------------------------------------------
    rf::Frame *disc = form.frame(QStringLiteral("Frame8"), rf::px(688), rf::px(8), rf::px(320), rf::px(196),
                                 QStringLiteral("Κυκλικη  κεραια"));
    form.image(QStringLiteral("Image3"), rf::px(6), rf::px(16), rf::px(308), rf::px(174), QStringLiteral("Form207_Image3.svg"),
               disc);
    // An empty caption gives a frame with no title. Its single row makes it 68 high, ending before
    // Frame10 at y = 280.
    results(QStringLiteral("Frame9"), QString(), 688, 210, 320, 190,
            {{&u.Label20, "Label20", "Διαμετρος ανακλ. επιφ. dα>="}});
    results(QStringLiteral("Frame10"), QStringLiteral("Στοιχεια υπολογισμου κυκλικης"), 688, 280, 320, 190,
            {{&u.Label9, "Label9", "Διαμετρος d(cm)="},
             {&u.Label13, "Label13", "Κατευθυντικοτητα D(dbi)="},
             {&u.Label19, "Label19", "Αντισταση εισοδου στην περιφερ.   Rπ(Ω)="},
             {&u.Label21, "Label21", "Αποσταση τροφοδοσιας απο κεντρο rο(cm) =", true},
             {&u.Label10, "Label10", "Ενεργος διαμετρος dε(cm)="}});
    u.Label25 = microwave_pages::resultLabel(form, QStringLiteral("Label25"), 740, 596, 220);

    // The border of the three columns.
    const double border[4][4] = {{2, 2, 1014, 2}, {338, 2, 338, 688}, {678, 2, 678, 688}, {2, 688, 1014, 688}};
    for (int i = 0; i < 4; ++i)
        form.line(QStringLiteral("Line%1").arg(i + 1), rf::px(border[i][0]), rf::px(border[i][1]), rf::px(border[i][2]),
                  rf::px(border[i][3]));

    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
}

void Form207::Form_Load()
{
    // With these defaults λo ≈ 12.285 cm, so h = 0.6 stays within the 0.1·λo ≈ 1.23 cm limit.
    f = 2.442;
    er = 1;
    h = 0.6;
    ui_.Text1->setText(rf::numText(f));
    ui_.Text2->setText(rf::numText(er));
    ui_.Text3->setText(rf::numText(h));
}

void Form207::Form_Activate()
{
    ui_.Text1->setFocus(Qt::OtherFocusReason);
    // Pressing Command1 on activation fills the results from whatever the boxes hold, which are
    // the Form_Load values on first show.
    ui_.Command1->click();
}

void Form207::Command1_Click()
{
    Ui &u = ui_;
    f = rf::val(u.Text1->text());
    er = rf::val(u.Text2->text());
    h = rf::val(u.Text3->text());
    // λo is shown as soon as f is valid, before εr and h are checked, so it updates even when
    // those inputs are rejected.
    if (!rf::inputOk(f > 0, QStringLiteral(" Δωστε συχνοτητα f(GHZ)>0")))
        return;
    const double lambda0 = 30 / f;
    const QString cm = QStringLiteral("####0.00 cm");
    u.Label18->setCaption(rf::fmt(lambda0, cm));
    // Since 0.1·λo = 0.1·30/f = 3/f, the extra text passed to the message shows the same upper
    // bound for h that the check uses.
    if (!rf::inputOk(er > 0, QStringLiteral(" Δωστε την διηλεκτρικη σταθερα του μονωτικου υλικου εr > 0 ")) ||
        !rf::inputOk(h > 0 && h <= 0.1 * lambda0,
                     QStringLiteral(" Δωστε το παχος του μονωτικου υλικου ,μεταξυ: 0<h<0.1*λo  "),
                     rf::fmt(3 / f, QStringLiteral("####0.00 cm >= h"))))
        return;
    const double pi = 4 * std::atan(1.0);
    const QString dbi = QStringLiteral("####0.00 dbi"), ohm = QStringLiteral("####0.00 Ω"),
                  area = QStringLiteral("####0.00 cm^2=S");

    // The rectangle.
    const double W = (30 / (2 * f)) * std::sqrt(2 / (er + 1));
    u.Label1->setCaption(rf::fmt(W, cm));
    const double eeff = (er + 1) / 2 + (er - 1) / (2 * std::sqrt(1 + 12 * h / W));
    const double dL = 0.412 * h * (eeff + 0.3) * (W / h + 0.264) / ((eeff - 0.258) * (W / h + 0.8));
    const double leff = 30 / (2 * f * std::sqrt(eeff));
    u.Label2->setCaption(rf::fmt(leff, cm));
    const double L = leff - 2 * dL;
    u.Label3->setCaption(rf::fmt(L, cm));
    const double k0h = 2 * pi / lambda0 * h;
    // The rim conductance uses k0h ≈ 0.307 with the defaults, so G1 ≈ 0.00415 and Rα ≈ 120.5 Ω.
    const double G1 = W / (120 * lambda0) * (1 - k0h * k0h / 24);
    u.Label8->setCaption(rf::fmt(1 / (2 * G1), ohm));
    u.Label7->setCaption(rf::fmt(0.257 * L, cm));
    // The factor from the table scales the longer side into the equivalent disc's radius. With the
    // defaults s/b ≈ 0.866, between table points 0.8 and 0.9.
    const double s = std::min(W, L), b = std::max(W, L);
    const double r = Metatropi(s / b) * b;
    const double rectQ = r * form207::fringeFactor(r, h, er, pi) / lambda0;
    // If rectQ leaves 0 to 1, Label6 keeps its earlier text while the rest of the column is still
    // updated.
    if (rf::inputOk(rectQ >= 0 && rectQ <= 1, QStringLiteral(" κατι δεν παει καλα ")))
        u.Label6->setCaption(rf::fmt(Katefth(rectQ), dbi));
    u.Label11->setCaption(rf::fmt(6 * h + W, cm));
    u.Label12->setCaption(rf::fmt(6 * h + L, cm));
    u.Label24->setCaption(rf::fmt(W * L, area));

    // The disc.
    const double F = 8.791 / (f * std::sqrt(er));
    const double a = F / form207::fringeFactor(F, h, er, pi);
    const double d = 2 * a;
    u.Label9->setCaption(rf::fmt(d, cm));
    const double ae = a * form207::fringeFactor(a, h, er, pi);
    u.Label10->setCaption(rf::fmt(2 * ae, cm));
    const double q = ae / lambda0;
    // Both curve reads share one range check, so an off-curve q fails both checks together.
    // Label13 and Label19 then keep their earlier text.
    const bool onCurve = q >= 0 && q <= 1;
    if (rf::inputOk(onCurve, QStringLiteral(" Δεν υπαρχει λογος να κανετε τοσο μεγαλης διαμετρου δισκο δεν κερδιζετε τιποτα ")))
        u.Label13->setCaption(rf::fmt(Katefth(q), dbi));
    // The curve's conductances are in millisiemens.
    if (rf::inputOk(onCurve, QStringLiteral(" Πολυ μεγαλη αντισταση ακτινοβολιας ")))
        u.Label19->setCaption(rf::fmt(1000 / Conduct(q), ohm));
    // The feed distance, the ground disc and the area depend only on a, d and h, so they are
    // written even when q is off the curves.
    u.Label21->setCaption(rf::fmt(0.4 * a, cm));
    u.Label20->setCaption(rf::fmt(6 * h + d, cm));
    u.Label25->setCaption(rf::fmt(0.785 * d * d, area));
}

void Form207::Command2_Click()
{
    Ui &u = ui_;
    // λo (Label18) is not in this list, so it keeps its last value after clearing.
    for (rf::Label *l : {u.Label1, u.Label2, u.Label3, u.Label6, u.Label7, u.Label8, u.Label9, u.Label10, u.Label13, u.Label19,
                         u.Label21, u.Label11, u.Label12, u.Label20, u.Label24, u.Label25})
        l->setCaption(QString());
    u.Text1->setFocus(Qt::OtherFocusReason);
}

RF_REGISTER_PAGE(Form207);
