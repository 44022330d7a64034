/*
 * Shared pieces of the pyramidal horn pages. It holds the phase-error loss curves, a bisection
 * root finder, and the flat-pattern values that are derived from a horn's sides and length and
 * handed to Form205b. It also builds `PyramidHornPage`'s window and runs its input checks and
 * guide steps. `buildHorn` stores the controls pointer that every other page member dereferences,
 * and it calls the page's own callbacks to add its extra inputs and results. `checkWaveguide`
 * yields the λ that the later steps take, and `guideSteps` needs the cut-offs that
 * `waveguideSteps` returns to decide the mode warning.
 */
#include "pages/horns/pyramid_horn.h"

#include "app/input_check.h"
#include "app/line_drawing.h"
#include "lib/module1.h"
#include "pages/horns/Form205b.h"
#include "platform/form.h"
#include "platform/numbers.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace horns {

// The text a trapped step shows when it fails; the feed page builds its trap with it.
const char *const kTrapText = " Με τα δεδομενα που δοθηκαν κατι δεν πηγε καλα,Παρακληση να τα  αλλαξετε ";

namespace loss_curves {
// Loss curves in dB against a phase-error parameter in steps of 0.1 from 0 to 1: kE for the E
// plane rises to 11.3 and kH for the H plane to 5.3.
constexpr double kT[] = {0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0};
constexpr double kE[] = {0, 0.15, 0.5, 1.25, 2.5, 4, 5.9, 8.1, 10.3, 11.1, 11.3};
constexpr double kH[] = {0, 0.15, 0.4, 0.7, 1.2, 1.8, 2.5, 3.3, 4, 4.7, 5.3};
// All three arrays share kN, so lookup's array-reference parameter fixes their length at compile
// time.
constexpr std::size_t kN = sizeof kT / sizeof kT[0];

// Linear interpolation on [kT[k−1], kT[k]). For example x = 0.25 falls in k = 3, giving 0.5 +
// 0.05·7.5 = 0.875 dB for E and 0.4 + 0.05·3 = 0.55 dB for H. From 1 upward the last value holds;
// x below 0 or NaN fails every test and gives 0.
double lookup(const double (&y)[kN], double x)
{
    if (x >= kT[kN - 1])
        return y[kN - 1];
    for (std::size_t k = 1; k < kN; ++k)
        if (kT[k - 1] <= x && x < kT[k])
            return (x - kT[k - 1]) * ((y[k] - y[k - 1]) / (kT[k] - kT[k - 1])) + y[k - 1];
    return 0;   // below 0 (or not a number)
}
} // namespace loss_curves

// LE takes the E-plane parameter and Lh the H-plane one, as the feed page's gain step passes them.
double LE(double t) { return loss_curves::lookup(loss_curves::kE, t); }
double Lh(double t) { return loss_curves::lookup(loss_curves::kH, t); }

// Caps the beamwidth formulas 67λ/A and 56λ/B, which pass 180° for apertures below about 0.37λ and
// 0.31λ.
double cap180(double degrees) { return degrees > 180 ? 180 : degrees; }

// Gives nothing unless fn(x1) and fn(x2) have strictly opposite signs, so a zero or NaN at either
// end also fails. Otherwise it gives the last midpoint of at most jmax halvings.
std::optional<double> bisectRoot(const std::function<double(double)> &fn, double x1, double x2, double tol,
                                 int jmax)
{
    if (!(fn(x2) * fn(x1) < 0))
        return std::nullopt;
    double lo = x1, hi = x2, result = 0;
    for (int j = 1; j <= jmax; ++j) {
        const double mid = (hi + lo) / 2;
        result = mid;
        // (hi − lo)/2^j only shrinks once it is within the tolerance and
        // the bracket stays, so every later step gives this same mid.
        if (!((hi - lo) / std::ldexp(1.0, j) > tol))
            break;
        // A midpoint that is exactly a root gives a product of 0 and becomes hi, so the root stays
        // at the bracket's edge.
        if (fn(mid) * fn(lo) > 0)
            lo = mid;
        else
            hi = mid;
    }
    return result;
}

// u and v are how far the aperture edges stand out from the guide edges (E and H), k is the corner
// edge, and MN and PQ are the wall centre lines. For u = 3, v = 4, L = 12: k = 13, MN ≈ 12.37, PQ
// ≈ 12.65, φ1 = acos(137/169) ≈ 35.8°, φ2 = acos(151/169) ≈ 26.7°.
std::optional<PyramidPatternLink> PyramidPatternLink::fromHorn(rf::FaultTrap &trap, rf::Label *kLabel, double a,
                                                               double b, rf::Quantity A, rf::Quantity B,
                                                               rf::Quantity L)
{
    const double deg = 180 / (4 * std::atan(1.0));
    const rf::Quantity u = trap.step({B}, [&] { return (*B - b) / 2; });
    const rf::Quantity v = trap.step({A}, [&] { return (*A - a) / 2; });
    const auto edge = [&] { return std::sqrt(*u * *u + *v * *v + *L * *L); };
    // With no label, as the feed page calls it, k is computed without being shown.
    const rf::Quantity k = kLabel ? trap.show(kLabel, kCm, {u, v, L}, edge) : trap.step({u, v, L}, edge);
    const rf::Quantity phi1 = trap.step(
        {u, v, L, k}, [&] { return Arccos((*L * *L + *u * *u - *v * *v) / (*k * *k)) * deg; });
    const rf::Quantity phi2 = trap.step(
        {u, v, L, k}, [&] { return Arccos((*L * *L - *u * *u + *v * *v) / (*k * *k)) * deg; });
    const rf::Quantity MN = trap.step({u, L}, [&] { return std::sqrt(*u * *u + *L * *L); });
    const rf::Quantity PQ = trap.step({v, L}, [&] { return std::sqrt(*v * *v + *L * *L); });
    // Only a complete set is returned, so on any failed step the caller keeps its old values.
    if (!(A && B && k && phi1 && phi2 && MN && PQ))
        return std::nullopt;
    return PyramidPatternLink{a, b, *A, *B, *k, *MN, *PQ, *phi1, *phi2};
}

void PyramidPatternLink::show() const
{
    // Writes into Form205b's labels and then shows that page. The base angles are (180 − φ)/2 and
    // 180 − (180 − φ)/2, e.g. φ1 = 40° gives 70° and 110°.
    auto &page = rf::pages().get<Form205b>();
    auto &u = page.ui();
    const QString angle = QStringLiteral("####0.0 μοιρες");
    u.Label28->setCaption(rf::fmt(phi1, angle));
    u.Label29->setCaption(rf::fmt(phi2, angle));
    u.Label7->setCaption(rf::fmt(k, kCm));
    u.Label8->setCaption(rf::fmt(MN, kCm));
    u.Label36->setCaption(rf::fmt(PQ, kCm));
    u.Label3->setCaption(rf::fmt(a, kCm));
    u.Label4->setCaption(rf::fmt(b, kCm));
    u.Label1->setCaption(rf::fmt(A, kCm));
    u.Label2->setCaption(rf::fmt(B, kCm));
    u.Label39->setCaption(rf::fmt((180 - phi1) / 2, kDegrees1));
    u.Label40->setCaption(rf::fmt(180 - (180 - phi1) / 2, kDegrees1));
    u.Label41->setCaption(rf::fmt((180 - phi2) / 2, kDegrees1));
    u.Label42->setCaption(rf::fmt(180 - (180 - phi2) / 2, kDegrees1));
    page.show();
}

// ---- the page ---------------------------------------------------------------

namespace horn_layout {
using rf::px;
const QColor kResultBack(0xFF, 0xFF, 0x80);
// kRight is the left edge of the right-hand input column, kColumn the width of an input frame, and
// kRow the pitch between input rows.
constexpr double kRight = 574, kColumn = 212, kRow = 50;

rf::Frame *frame(rf::Form &form, const QString &name, double l, double t, double w, double h, const char *caption)
{
    return form.frame(name, px(l), px(t), px(w), px(h), QString::fromUtf8(caption));
}

// Unlike the feed page's value labels, it starts empty and no alignment is set.
rf::Label *result(rf::Form &form, const char *name, double l, double t, double w, QWidget *in)
{
    rf::Label *label = form.label(QString::fromLatin1(name), px(l), px(t), px(w), px(18), QString(), in);
    label->setBackColor(kResultBack);
    label->setFontBold(true);
    return label;
}

rf::Label *text(rf::Form &form, const QString &name, double l, double t, double w, double h, const char *caption,
                QWidget *in = nullptr)
{
    rf::Label *label = form.label(name, px(l), px(t), px(w), px(h), QString::fromUtf8(caption), in);
    label->setTransparent(true);
    return label;
}
} // namespace horn_layout

// The label sits at (8, 20) and is 16 narrower than its frame. widthTw()/15 brings the frame width
// from twips back to the units px takes, so a frame 130 wide gives a label 114 wide.
rf::Label *PyramidHornPage::slotLabel(rf::Form &form, rf::Frame *slot, const char *name)
{
    return horn_layout::result(form, name, 8, 20, slot->widthTw() / 15 - 16, slot);
}

rf::TextBox *PyramidHornPage::slotBox(rf::Form &form, rf::Frame *slot, const char *name)
{
    using rf::px;
    // The same width rule, capped at 120, so wide input frames still get a box 120 wide.
    return form.textBox(QString::fromLatin1(name), px(8), px(17), px(std::min(slot->widthTw() / 15 - 16, 120.0)), px(22),
                        QString(), slot);
}

// Created without hiding it; guideSteps is what sets its visibility.
rf::Label *PyramidHornPage::warningLabel(rf::Form &form, const char *name)
{
    using rf::px;
    rf::Label *w = form.label(QString::fromLatin1(name), px(horn_layout::kRight), px(448), px(432), px(48),
                              QStringLiteral("ΠΡΟΣΟΧΗ: Με τις διαστασεις που επιλεξατε κυματοδηγουνται και αλλοι "
                                             "ρυθμοι εκτος του κυριου ρυθμου ΤΕ10"));
    w->setWordWrap(true);
    w->setForeColor(QColor(0xFF, 0, 0));
    w->setBackColor(QColor(0xFF, 0xFF, 0xFF));
    w->setFontBold(true);
    return w;
}

void PyramidHornPage::buildHorn(rf::Form &form, PyramidHornControls &c, const PyramidHornTexts &texts,
                                const std::function<void(const Slots &)> &ownInputs,
                                const std::function<void(const Slots &)> &ownResults)
{
    using namespace horn_layout;
    // Kept so that every later member reaches the page's controls; it must be set before any of
    // them runs.
    c_ = &c;
    form.setCaption(QString::fromUtf8(texts.caption));
    form.setClientSize(px(1010), px(596));
    form.setBackColor(QColor(0xFF, 0xFF, 0xFF));
    addFileMenu();
    form.menu(QStringLiteral("mnuAnaptigmaItem"), QString::fromUtf8(texts.patternItem));

    // The horn on its guide; the frames at its dimension lines.
    form.image(QStringLiteral("Image1"), 0, 0, px(560), px(400), QStringLiteral("Form205_Image1.svg"));
    // The slots start null; ownInputs and ownResults receive these frames to fill with the page's
    // own boxes and labels.
    Slots slots{};
    slots.width = frame(form, QStringLiteral("Frame10"), 376, 2, 130, 46, "Μηκος aΗ=");
    slots.height = frame(form, QStringLiteral("Frame11"), 474, 150, 84, 46, "Υψος bΕ=");
    slots.depth = frame(form, QStringLiteral("Frame12"), 250, 352, 130, 46, "Βαθος Β=");

    // The inputs at the right.
    auto input = [&](const char *frameName, const char *caption, const char *box, int row, int col) {
        rf::Frame *f = frame(form, QString::fromLatin1(frameName), kRight + col * (kColumn + 8), 4 + row * kRow,
                             kColumn, 46, caption);
        return slotBox(form, f, box);
    };
    c.Text1 = input("Frame1", "Συχνοτητα  f(GΗΖ)=", "Text1", 0, 0);
    c.Text2 = input("Frame2", texts.sideA, "Text2", 0, 1);
    c.Text6 = input("Frame3", texts.sideB, "Text6", 1, 0);
    slots.gain = frame(form, QStringLiteral("Frame4"), kRight + kColumn + 8, 4 + kRow, kColumn, 46, "Απολαβη  dbi=");
    // Called after the first three inputs and the gain frame exist and before the efficiency and
    // diameter rows, so the page's own controls are created between them.
    ownInputs(slots);
    c.Text4 = input("Frame5", "Αποδοση επιφ.=", "Text4", 2, 0);
    c.Text5 = input("Frame6", "Διαμετρος d(mm)=", "Text5", 2, 1);
    rf::Frame *choice = frame(form, QStringLiteral("Frame7"), kRight, 154, 432, 46, "Γνωριζεται την απολαβη=");
    // Both options start unchecked.
    c.Option1 = form.option(QStringLiteral("Option1"), px(190), px(18), px(80), px(22), QStringLiteral("ΝΑΙ"), false,
                            choice);
    c.Option2 = form.option(QStringLiteral("Option2"), px(290), px(18), px(80), px(22), QStringLiteral("ΟΧΙ"), false,
                            choice);

    // Results at the drawing.
    ownResults(slots);
    c.Label21 = slotLabel(form, frame(form, QStringLiteral("Frame13"), 230, 2, 120, 46, "pE="), "Label21");
    c.Label1 = result(form, "Label1", 6, 292, 70, nullptr);
    c.Label3 = slotLabel(form, frame(form, QStringLiteral("Frame14"), 4, 352, 140, 46, "Υψος ακιδας h="), "Label3");

    // Results under the drawing.
    rf::Frame *waves = frame(form, QStringLiteral("Frame15"), 0, 404, 176, 86, "Μηκη κυματος=");
    c.Label19 = result(form, "Label19", 8, 18, 160, waves);
    c.Label9 = result(form, "Label9", 8, 40, 160, waves);
    c.Label17 = result(form, "Label17", 8, 62, 160, waves);
    rf::Frame *ideal = frame(form, QStringLiteral("Frame16"), 180, 404, 200, 86, "Ιδανικες πλευρες :");
    text(form, QStringLiteral("Label49"), 8, 28, 22, 18, "α=", ideal);
    c.Label48 = result(form, "Label48", 30, 28, 64, ideal);
    text(form, QStringLiteral("Label51"), 98, 28, 30, 18, "εως", ideal);
    c.Label50 = result(form, "Label50", 128, 28, 64, ideal);
    text(form, QStringLiteral("Label53"), 8, 56, 22, 18, "b=", ideal);
    c.Label52 = result(form, "Label52", 30, 56, 64, ideal);
    text(form, QStringLiteral("Label56"), 98, 56, 30, 18, "εως", ideal);
    c.Label54 = result(form, "Label54", 128, 56, 64, ideal);
    rf::Frame *guide = frame(form, QStringLiteral("Frame17"), 384, 404, 176, 86, "Μηκος κυματοδηγου (cm)=");
    text(form, QStringLiteral("Label57"), 8, 20, 160, 18, "Eπιλεγετε  3/4λg =", guide);
    c.Label2 = result(form, "Label2", 8, 46, 160, guide);

    auto single = [&](const char *frameName, const char *caption, const char *label, double l, double t, double w) {
        return slotLabel(form, frame(form, QString::fromLatin1(frameName), l, t, w, 46, caption), label);
    };
    c.Label24 = single("Frame18", "Γωνια ψΕ=", "Label24", 0, 494, 136);
    c.Label23 = single("Frame19", "Γωνια ψΗ=", "Label23", 140, 494, 136);
    c.Label39 = single("Frame20", "Aκμη πυραμιδας=", "Label39", 280, 494, 136);
    c.Label37 = single("Frame21", texts.guideGain, "Label37", 420, 494, 140);
    auto pair = [&](const char *frameName, const char *caption, double l, const char *p1, const char *n1,
                    const char *l1, const char *p2, const char *n2, const char *l2, rf::Label *&v1,
                    rf::Label *&v2) {
        rf::Frame *f = frame(form, QString::fromLatin1(frameName), l, 544, 278, 46, caption);
        text(form, QString::fromLatin1(p1), 8, 20, 30, 18, n1, f);
        v1 = result(form, l1, 38, 20, 96, f);
        text(form, QString::fromLatin1(p2), 142, 20, 30, 18, n2, f);
        v2 = result(form, l2, 172, 20, 96, f);
    };
    pair("Frame22", "Γωνιες Χοανης στα -3db  =", 0, "Label58", "φΕ=", "Label30", "Label59", "φΗ=", "Label29",
         c.Label30, c.Label29);
    pair("Frame23", texts.guideBeam, 282, "Label60", "φE=", "Label45", "Label61", "φΗ=", "Label46", c.Label45,
         c.Label46);

    // The mode regions: TE10 alone between fcTE10 and the lowest other cut-off.
    text(form, QStringLiteral("Label62"), kRight, 206, 220, 36, "Περιοχη κυματοδηγησης μονο του κυριου ρυθμου ΤΕ10")
        ->setWordWrap(true);
    // The TE10 cut-off, then "<" f "<", then the four higher cut-offs: an f that lies inside this
    // chain means only TE10 propagates.
    c.Label16 = slotLabel(form, frame(form, QStringLiteral("Frame24"), kRight, 298, 100, 46, "fcTE10 ="), "Label16");
    text(form, QStringLiteral("Label63"), kRight + 104, 314, 12, 18, "<");
    rf::Label *fBox = form.label(QStringLiteral("Label64"), px(kRight + 118), px(310), px(34), px(24),
                                 QStringLiteral("f"));
    fBox->setBorder(true);
    fBox->setAlignment(2);
    fBox->setFontBold(true);
    text(form, QStringLiteral("Label65"), kRight + 156, 314, 12, 18, "<");
    struct Branch {
        const char *frameName, *caption, *label, *textName, *region;
    };
    const Branch branches[] = {
        {"Frame25", "fcTE01=", "Label7", "Label66", "Περιοχη κυματοδηγησης         του ρυθμου   ΤΕ01"},
        {"Frame26", "fcTE20=", "Label18", "Label67", "Περιοχη κυματοδηγησης του ρυθμου ΤΕ20"},
        {"Frame27", "fcTE11=", "Label34", "Label68", "Περιοχη κυματοδηγησης  του ρυθμου ΤΕ11"},
        {"Frame28", "fcTE02=", "Label35", "Label69", "Περιοχη κυματοδηγησης  του ρυθμου ΤΕ02"},
    };
    // Pointers to the control fields, so the loop stores each branch label in its own member.
    rf::Label **cutoffs[] = {&c.Label7, &c.Label18, &c.Label34, &c.Label35};
    rf::LineDrawing lines(form);
    constexpr double kBranchX = kRight + 184;
    for (int i = 0; i < 4; ++i) {
        const double top = 246 + 50 * i;
        *cutoffs[i] = slotLabel(form, frame(form, QString::fromLatin1(branches[i].frameName), kBranchX, top, 100, 46,
                                            branches[i].caption),
                                branches[i].label);
        text(form, QString::fromLatin1(branches[i].textName), kBranchX + 106, top + 4, 146, 42, branches[i].region)
            ->setWordWrap(true);
        // Each connector leaves the "<" at (kRight + 170, 322), runs down x = kRight + 176, and
        // turns in to its branch frame at mid height top + 26, for tops 246, 296, 346 and 396.
        lines.polyline({{px(kRight + 170), px(322)},
                        {px(kRight + 176), px(322)},
                        {px(kRight + 176), px(top + 26)},
                        {px(kBranchX), px(top + 26)}});
    }

    c.Command1 = form.button(QStringLiteral("Command1"), px(kRight + 118), px(504), px(150), px(34),
                             QStringLiteral("ΥΠΟΛΟΓΙΣΜΟΣ"));
    c.Command2 = form.button(QStringLiteral("Command2"), px(kRight + 280), px(504), px(150), px(34),
                             QStringLiteral("ΚΑΘΑΡΙΣΜΟΣ"));
}

void PyramidHornPage::ShowIdealSides(double, double, double lamda)
{
    const QString side = QStringLiteral("####0.0 cm");
    c_->Label48->setCaption(rf::fmt(1.25 * lamda / 2, side));
    c_->Label50->setCaption(rf::fmt(0.95 * lamda, side));
    c_->Label52->setCaption(rf::fmt(1.07 * lamda / 4, side));
    c_->Label54->setCaption(rf::fmt(0.95 * lamda / 2, side));
}

// f is in GHz, so λ = 30/f cm. λ, λ/2 and the ideal sides are written before the side checks, so
// they stay shown when a side is rejected. a must lie strictly between λ/2 and λ, and its message
// suggests 1.15·λ/2 = 1.15·15/f cm. b must exceed 1.07λ/4 and may equal a but not exceed it.
bool PyramidHornPage::checkWaveguide(double f, double a, double b, const char *aText, const char *bText,
                                     double &lamda)
{
    if (!rf::inputOk(f > 0, QStringLiteral(" Δωστε συχνοτητα f(GHZ) > 0 ")))
        return false;
    // lamda is set for the caller as soon as f > 0, even when a side check then fails.
    lamda = 30 / f;
    c_->Label19->setCaption(rf::fmt(lamda, QStringLiteral("####0.00 cm=λ")));
    c_->Label9->setCaption(rf::fmt(lamda / 2, QStringLiteral("####0.00 cm=λ/2")));
    ShowIdealSides(a, b, lamda);
    if (a <= 0 || a <= lamda / 2 || a >= lamda) {
        rf::inputMessage(QString::fromUtf8(aText),
                         rf::fmt(1.15 * 15 / f, QStringLiteral("####0.00 cm = 1.15*λ/2 ... ΠΡΟΣΟΧΗ ...")));
        return false;
    }
    return rf::inputOk(!(b <= 1.07 * lamda / 4 || b > a), QString::fromUtf8(bText), QStringLiteral(" Προσοχη "));
}

bool PyramidHornPage::checkEfficiency(double eta)
{
    // Accepts any efficiency above 0, up to and including 1.
    return rf::inputOk(!(eta <= 0 || eta > 1),
                       QStringLiteral(" Δωστε αποδοση επιφανειων κυματοδηγου και χοανης μεταξυ 0.5 και 1 (τυπικη "
                                      "τιμη 0.6)  "));
}

bool PyramidHornPage::checkProbe(double d)
{
    return rf::inputOk(d > 0, QStringLiteral(" Δωστε διαμετρο d μονοπολου > 0 "));
}

// Cut-offs in GHz from sides in cm follow fc(m, n) = 15·sqrt((m/a)² + (n/b)²). For a = 2 and b = 1
// this gives TE10 7.5, TE01 15, TE20 15, TE11 ≈ 16.77 and TE02 30 GHz. They are returned so that
// guideSteps can test f against them.
PyramidHornPage::Waveguide PyramidHornPage::waveguideSteps(rf::FaultTrap &trap, double f, double a, double b,
                                                           double d, double lamda)
{
    const PyramidHornControls &c = *c_;
    const QString ghz = QStringLiteral("####0.00 GHz");
    Waveguide w;
    w.fc01 = trap.show(c.Label7, ghz, {}, [&] { return 30 / (2 * b); });
    w.fc10 = trap.show(c.Label16, ghz, {}, [&] { return 30 / (2 * a); });
    w.fc20 = trap.show(c.Label18, ghz, {}, [&] { return 30 / a; });
    w.fc11 = trap.show(c.Label34, ghz, {}, [&] { return 15 * std::sqrt((1 / a) * (1 / a) + (1 / b) * (1 / b)); });
    w.fc02 = trap.show(c.Label35, ghz, {}, [&] { return 30 / b; });
    // checkWaveguide's rule a > λ/2 keeps λ/(2a) below 1, so λg is real and longer than λ.
    const rf::Quantity lg = trap.show(c.Label17, QStringLiteral("####0.00 cm=λg"), {}, [&] {
        const double r = lamda / (2 * a);
        return lamda / std::sqrt(1 - r * r);
    });
    // Label1 gets λg/4, and Label2 gets the 3/4 λg that its frame's caption names.
    trap.show(c.Label1, kCm, {lg}, [&] { return *lg / 4; });
    trap.show(c.Label2, kCm, {lg}, [&] { return 0.75 * *lg; });
    // f is multiplied by 1000 so HalfWaveElementLength gets MHz, as on the feed page; half of its
    // result, times 100, is the probe height.
    trap.show(c.Label3, kCm, {}, [&] { return 100 * 0.5 * HalfWaveElementLength(1000 * f, d); });
    return w;
}

void PyramidHornPage::hornBeamwidths(rf::FaultTrap &trap, double lamda, rf::Quantity A, rf::Quantity B)
{
    const PyramidHornControls &c = *c_;
    // The horn's −3 dB beamwidths are about 67λ/A (H) and 56λ/B (E) in degrees; λ = 3 and A = 10
    // give 20.1°.
    trap.show(c.Label29, kDegrees1, {A}, [&] { return cap180(67 * lamda / *A); });
    trap.show(c.Label30, kDegrees1, {B}, [&] { return cap180(56 * lamda / *B); });
}

void PyramidHornPage::guideSteps(rf::FaultTrap &trap, rf::Label *warning, double f, double a, double b, double eta,
                                 double lamda, const Waveguide &w)
{
    const PyramidHornControls &c = *c_;
    const double pi = 4 * std::atan(1.0);
    // The open guide's gain from its own aperture ab and efficiency η: a = 2, b = 1, λ = 3 and η =
    // 0.6 give 10·log10(1.6755) ≈ 2.24 dBi.
    trap.show(c.Label37, QStringLiteral("####0.0 dbi"), {},
              [&] { return 10 * Log10V(4 * pi * eta * a * b / (lamda * lamda)); });
    trap.show(c.Label45, kDegrees1, {}, [&] { return cap180(56 * lamda / b); });
    trap.show(c.Label46, kDegrees1, {}, [&] { return cap180(67 * lamda / a); });
    // The warning changes only when TE10 propagates and every cut-off was computed; it then shows
    // if f lies above any higher cut-off. Otherwise it keeps its previous state.
    if (w.fc10 && f > *w.fc10 && w.fc01 && w.fc20 && w.fc11 && w.fc02)
        warning->setVisible(f > *w.fc01 || f > *w.fc20 || f > *w.fc11 || f > *w.fc02);
}

void PyramidHornPage::clearCommon()
{
    const PyramidHornControls &c = *c_;
    // Empties the 24 shared result labels; the inputs and the warning's visibility stay as they
    // are.
    for (rf::Label *l : {c.Label9, c.Label39, c.Label1, c.Label2, c.Label3, c.Label23, c.Label24, c.Label21,
                         c.Label19, c.Label17, c.Label16, c.Label18, c.Label30, c.Label29, c.Label37, c.Label45,
                         c.Label46, c.Label7, c.Label34, c.Label35, c.Label48, c.Label50, c.Label52, c.Label54})
        l->setCaption(QString());
}

} // namespace horns
