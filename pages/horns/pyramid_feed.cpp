/*
 * Builds and runs the pyramidal feed-horn window that the feed pages share. `buildFeed` lays out
 * the inputs, a front view and a side view with yellow value labels at their dimension lines, and
 * the result frames. It also stores the controls pointer that `computeFeed` and `clearFeed`
 * dereference, so it must run first. `computeFeed` reads f and d, fixes the guide from λ alone,
 * then sizes the horn from the two angles, each trapped step taking the quantities of the steps
 * before it. A complete set of flat-pattern values replaces the kept one.
 */
#include "pages/horns/pyramid_feed.h"

#include "app/input_check.h"
#include "app/line_drawing.h"
#include "lib/module1.h"
#include "pages/horns/pyramid_curves.h"
#include "platform/form.h"
#include "platform/numbers.h"

#include <cmath>

namespace horns {

// Shown on its own when either widened −10 dB beamwidth reaches 360°; the press then stops before
// any aperture is sized.
const char *const kFeedTooWide =
    " Η γωνια φωτισμου ειναι πολυ μεγαλη για χοανη (φ < 241 μοιρες, F/D >= 0.25) ";

namespace feed_layout {
using rf::px;
const QColor kYellow(0xFF, 0xFF, 0x80);

// The caption starts as the label's own name until a computation or a clear replaces it; the
// height is fixed at 18.
rf::Label *value(rf::Form &form, const char *name, double l, double t, double w, QWidget *in)
{
    rf::Label *label = form.label(QString::fromLatin1(name), px(l), px(t), px(w), px(18), QString::fromLatin1(name), in);
    label->setBackColor(kYellow);
    label->setFontBold(true);
    label->setAlignment(rf::Label::Center);
    return label;
}

// Transparent, so the form or the frame behind it shows through; the same fixed height of 18 as
// the value labels.
rf::Label *text(rf::Form &form, const QString &name, double l, double t, double w, const QString &caption,
                QWidget *in)
{
    rf::Label *label = form.label(name, px(l), px(t), px(w), px(18), caption, in);
    label->setTransparent(true);
    return label;
}
} // namespace feed_layout

// The frequency is written unrounded, but the angles are rounded to one decimal, so the feed page
// computes from the rounded angles and not from the dish page's exact values.
void takeFeedAngles(rf::TextBox *fBox, rf::TextBox *phiHBox, rf::TextBox *phiEBox, double fMHz, double phiH,
                    double phiE)
{
    fBox->setText(rf::numText(fMHz));
    phiHBox->setText(rf::fmt(phiH, QStringLiteral("####0.0")));
    phiEBox->setText(rf::fmt(phiE, QStringLiteral("####0.0")));
}

void PyramidFeedPage::buildFeed(rf::Form &form, PyramidFeedControls &c, const FeedTexts &texts,
                                double clientHeightPx)
{
    using namespace feed_layout;
    // Kept so that `computeFeed` and `clearFeed`, which take no controls, can reach this page's
    // boxes; the controls struct must outlive every later call.
    c_ = &c;
    form.setCaption(QString::fromUtf8(texts.caption));
    form.setClientSize(px(1010), px(clientHeightPx));
    form.setBackColor(QColor(0xE0, 0xE0, 0xE0));
    addFileMenu();
    form.menu(QStringLiteral("mnuAnaptigmaItem"), QStringLiteral("Αναπτυγμα χοανης"));

    // Inputs along the top, the frequency between two small "<".
    const QColor arrows(0x00, 0x80, 0xFF);
    // The two blue "<" labels sit on the form itself, outside Frame1, one on each side of it.
    rf::Label *left = text(form, QStringLiteral("Label4"), 4, 26, 14, QStringLiteral("<"));
    rf::Frame *freq = form.frame(QStringLiteral("Frame1"), px(20), px(4), px(200), px(52),
                                 QStringLiteral("Συχνοτητα  f(ΜΗΖ)="));
    c.Text1 = form.textBox(QStringLiteral("Text1"), px(10), px(20), px(180), px(24), QString(), freq);
    rf::Label *right = text(form, QStringLiteral("Label5"), 224, 26, 14, QStringLiteral("<"));
    for (rf::Label *l : {left, right}) {
        l->setForeColor(arrows);
        l->setFontBold(true);
    }
    rf::Frame *wire = form.frame(QStringLiteral("Frame2"), px(244), px(4), px(120), px(52), QStringLiteral("d(mm)="));
    c.Text4 = form.textBox(QStringLiteral("Text4"), px(10), px(20), px(100), px(24), QString(), wire);
    rf::Frame *angles = form.frame(QStringLiteral("Frame3"), px(370), px(4), px(420), px(80),
                                   QString::fromUtf8(texts.angleFrame));
    text(form, QStringLiteral("Label13"), 10, 24, 36, QStringLiteral("φΗ="), angles);
    c.Text2 = form.textBox(QStringLiteral("Text2"), px(48), px(20), px(110), px(24), QString(), angles);
    text(form, QStringLiteral("Label14"), 164, 24, 60, QStringLiteral("μοιρες"), angles);
    text(form, QStringLiteral("Label15"), 10, 52, 36, QStringLiteral("φΕ="), angles);
    c.Text3 = form.textBox(QStringLiteral("Text3"), px(48), px(48), px(110), px(24), QString(), angles);
    text(form, QStringLiteral("Label16"), 164, 52, 60, QStringLiteral("μοιρες"), angles);
    c.Command1 = form.button(QStringLiteral("Command1"), px(820), px(8), px(170), px(34),
                             QStringLiteral("ΥΠΟΛΟΓΙΣΜΟΣ"));
    c.Command2 = form.button(QStringLiteral("Command2"), px(820), px(48), px(170), px(34),
                             QStringLiteral("ΚΑΘΑΡΙΣΜΟΣ"));

    rf::LineDrawing draw(form);
    draw.setHeadSpread(0.35);
    const QColor red(0xFF, 0, 0);
    // Front view: the aperture, the waveguide mouth inside it, the flare edges.
    const double L0 = 130, T0 = 140, R0 = 350, B0 = 320, cx = 240, cy = 230;
    const double ml = 205, mt = 208, mr = 275, mb = 252;
    draw.polyline({{px(L0), px(T0)}, {px(R0), px(T0)}, {px(R0), px(B0)}, {px(L0), px(B0)}, {px(L0), px(T0)}},
                  Qt::black, 2);
    draw.polyline({{px(ml), px(mt)}, {px(mr), px(mt)}, {px(mr), px(mb)}, {px(ml), px(mb)}, {px(ml), px(mt)}},
                  Qt::black, 2);
    // The four thin lines join each aperture corner to the matching mouth corner, which draws the
    // flared walls.
    draw(px(L0), px(T0), px(ml), px(mt));
    draw(px(R0), px(T0), px(mr), px(mt));
    draw(px(R0), px(B0), px(mr), px(mb));
    draw(px(L0), px(B0), px(ml), px(mb));
    draw.arrow(px(cx), px(cy), px(cx + 80), px(cy), red, 2);
    draw.arrow(px(cx), px(cy), px(cx), px(cy - 70), red, 2);
    rf::Label *h = text(form, QStringLiteral("Label18"), cx + 84, cy - 10, 16, QStringLiteral("H"));
    rf::Label *e = text(form, QStringLiteral("Label19"), cx + 6, cy - 84, 16, QStringLiteral("E"));
    for (rf::Label *l : {h, e}) {
        l->setForeColor(red);
        l->setFontBold(true);
    }
    // Each dimension line is paired with the label that measures it: A under the aperture
    // (Label1), B at its left (Label2), a under the mouth (Label3), b at the mouth's left
    // (Label6).
    draw.dimension(px(L0), px(B0 + 14), px(R0), px(B0 + 14));
    c.Label1 = value(form, "Label1", cx - 45, B0 + 20, 90);
    draw.dimension(px(L0 - 14), px(T0), px(L0 - 14), px(B0));
    c.Label2 = value(form, "Label2", 4, cy - 9, 96);
    draw.dimension(px(ml), px(mb + 10), px(mr), px(mb + 10));
    c.Label3 = value(form, "Label3", cx - 40, mb + 16, 80);
    draw.dimension(px(ml - 8), px(mt), px(ml - 8), px(mb));
    c.Label6 = value(form, "Label6", ml - 76, cy - 9, 64);

    // Side view on the same centre line: the horn, the guide closed at the
    // right, the probe on the lower wall.
    const double ax = 400, tx = 650, wx = 930, wt = 210, wb = 250;
    // The side view: the aperture plane at x = 400, the horn tapering to the guide at x = 650
    // between y 210 and 250 (centred on cy = 230), and the guide closed by the thick wall at x =
    // 930.
    draw(px(ax), px(T0), px(ax), px(B0), Qt::black, 2);
    draw(px(ax), px(T0), px(tx), px(wt), Qt::black, 2);
    draw(px(ax), px(B0), px(tx), px(wb), Qt::black, 2);
    draw(px(tx), px(wt), px(wx), px(wt), Qt::black, 2);
    draw(px(tx), px(wb), px(wx), px(wb), Qt::black, 2);
    draw(px(tx), px(wt), px(tx), px(wb));
    draw(px(wx), px(wt - 4), px(wx), px(wb + 4), Qt::black, 4);
    // A dashed centre line of 14-px dashes every 24 px, from 20 px before the aperture to 20 px
    // past the back wall.
    for (double x = ax - 20; x < wx + 20; x += 24)
        draw(px(x), px(cy), px(x + 14), px(cy), QColor(0x60, 0x60, 0x60));
    // The probe stands 70 px before the back wall and rises from below the lower wall into the
    // guide; Label7 measures that distance and Label10 the probe's length.
    const double probeX = 860;
    draw(px(probeX), px(wb + 12), px(probeX), px(wt + 12), QColor(0xC0, 0x40, 0x00), 4);
    draw.dimension(px(ax), px(T0 - 12), px(tx), px(T0 - 12));
    c.Label11 = value(form, "Label11", (ax + tx) / 2 - 45, T0 - 34, 90);
    draw.dimension(px(tx), px(wt - 14), px(wx), px(wt - 14));
    c.Label8 = value(form, "Label8", (tx + wx) / 2 - 45, wt - 36, 90);
    draw.dimension(px(probeX), px(wb + 22), px(wx), px(wb + 22));
    c.Label7 = value(form, "Label7", (probeX + wx) / 2 - 45, wb + 28, 90);
    draw.dimension(px(probeX - 10), px(wt + 12), px(probeX - 10), px(wb));
    c.Label10 = value(form, "Label10", probeX - 100, cy - 9, 84);

    // Results under the drawing.
    const double top = 380;
    // All five result frames share one row at y = 380.
    rf::Frame *waves =
        form.frame(QStringLiteral("Frame4"), px(4), px(top), px(210), px(74), QStringLiteral("Μηκη κυματος="));
    text(form, QStringLiteral("Label21"), 8, 22, 30, QStringLiteral("λ="), waves);
    c.Label9 = value(form, "Label9", 40, 22, 160, waves);
    text(form, QStringLiteral("Label22"), 8, 46, 30, QStringLiteral("λg="), waves);
    c.Label17 = value(form, "Label17", 40, 46, 160, waves);
    rf::Frame *te10 =
        form.frame(QStringLiteral("Frame5"), px(220), px(top), px(170), px(50), QStringLiteral("fcTE10 ="));
    c.Label26 = value(form, "Label26", 8, 22, 154, te10);
    rf::Frame *te01 =
        form.frame(QStringLiteral("Frame6"), px(396), px(top), px(170), px(50), QStringLiteral("fcTE01="));
    c.Label25 = value(form, "Label25", 8, 22, 154, te01);
    rf::Frame *beam = form.frame(QStringLiteral("Frame7"), px(572), px(top), px(260), px(74),
                                 QStringLiteral("Γωνιες λοβου χοανης στα -3db"));
    text(form, QStringLiteral("Label23"), 8, 22, 36, QStringLiteral("φΗ="), beam);
    c.Label27 = value(form, "Label27", 46, 22, 200, beam);
    text(form, QStringLiteral("Label24"), 8, 46, 36, QStringLiteral("φΕ="), beam);
    c.Label29 = value(form, "Label29", 46, 46, 200, beam);
    rf::Frame *gain =
        form.frame(QStringLiteral("Frame8"), px(838), px(top), px(168), px(50), QStringLiteral("Απολαβη="));
    c.Label20 = value(form, "Label20", 8, 22, 152, gain);
}

void PyramidFeedPage::computeFeed()
{
    using rf::Quantity;
    using namespace pyramid_curves;
    const PyramidFeedControls &c = *c_;
    const double pi = 4 * std::atan(1.0), rad = pi / 180, deg = 180 / pi;
    // Fixed phase errors. t enters the H-plane curves and the H-plane length. s enters only the
    // size of B, because the E-plane length is taken from the H-plane length L further down.
    constexpr double t = 0.2, s = 0.02;   // phase errors, H and E plane
    const QString mhz = QStringLiteral("####0.00 MHz");

    const double f = rf::val(c.Text1->text());
    if (!rf::inputOk(f > 0, QStringLiteral(" Δωστε συχνοτητα f(GHZ) > 0 ")))
        return;
    // f is in MHz and λ in cm, e.g. f = 10000 MHz gives λ = 3 cm.
    const double lamda = 30000 / f;
    c.Label9->setCaption(rf::fmt(lamda, kCm));
    const double d = rf::val(c.Text4->text());
    if (!rf::inputOk(d > 0, QStringLiteral(" Δωστε d > 0 ")))
        return;
    // The probe length is half of HalfWaveElementLength at f in MHz and d in mm, times 100, the
    // same scaling the guide page uses.
    c.Label10->setCaption(rf::fmt(HalfWaveElementLength(f, d) * 0.5 * 100, kCm));
    // a is the midpoint of the ideal range 1.25λ/2 … 0.95λ, i.e. 0.7875λ; with λ = 3 cm, a =
    // 2.3625 cm and b = a/2 = 1.18125 cm.
    const double a = (1.25 * lamda / 2 + 0.95 * lamda) / 2;
    c.Label3->setCaption(rf::fmt(a, kCm));
    const double b = a / 2;
    c.Label6->setCaption(rf::fmt(b, kCm));

    // From here on every value goes through the trap with kTrapText; each step lists the
    // quantities that its lambda dereferences.
    rf::FaultTrap trap(QString::fromUtf8(kTrapText));
    // Cut-offs in MHz from sides in cm. With a = 0.7875λ, fcTE10 = f/1.575 ≈ 0.635 f and fcTE01 =
    // f/0.7875 ≈ 1.27 f, so of these two modes only TE10 propagates. For f = 10000 MHz they are
    // about 6349 and 12698 MHz.
    trap.show(c.Label26, mhz, {}, [&] { return 30000 / (2 * a); });
    trap.show(c.Label25, mhz, {}, [&] { return 30000 / (2 * b); });
    // λ/(2a) is always 1/1.575 ≈ 0.635 here, so the root's argument stays positive and λg is
    // always about 1.294 λ (3.88 cm at λ = 3 cm).
    const Quantity lg = trap.show(c.Label17, kCm, {}, [&] {
        const double r = lamda / (2 * a);
        return lamda / std::sqrt(1 - r * r);
    });
    // The probe sits λg/4 from the closed end, and the guide is 0.5625 λg long.
    trap.show(c.Label7, kCm, {lg}, [&] { return *lg / 4; });
    trap.show(c.Label8, kCm, {lg}, [&] { return 0.5625 * *lg; });

    // The angles are read only after the guide results are written, so a missing angle still
    // leaves the guide shown.
    const double phiH = rf::val(c.Text2->text());
    const double phiE = rf::val(c.Text3->text());
    if (!rf::inputOk(phiH > 0, QStringLiteral(" Δωστε φΗ > 0 ")) ||
        !rf::inputOk(phiE > 0, QStringLiteral(" Δωστε φΕ > 0 ")))
        return;
    // The beamwidth widened by the space attenuation at its edge.
    const auto widened = [&](double phi) {
        // The widening by the free-space loss at the edge: q = (1 + cos(φ/2))/2, X = 10 − 20·log10
        // q dB, θ = φ·sqrt(X/10). For φ = 120°: q = 0.75, X ≈ 12.50, θ ≈ 134.2°. For φ = 180°: q =
        // 0.5, X ≈ 16.02, θ ≈ 227.8°.
        double q = (1 + std::cos(phi / 2 * rad)) / 2;
        const double X = 10 - 20 * Log10V(q);
        return phi * std::sqrt(X / 10);
    };
    const Quantity thetaH = trap.step({}, [&] { return widened(phiH); });
    const Quantity thetaE = trap.step({}, [&] { return widened(phiE); });
    // Only angles the trap actually computed are tested; a failed widening goes on to the steps
    // that depend on it.
    if ((thetaH && *thetaH >= 360) || (thetaE && *thetaE >= 360)) {
        rf::inputMessage(QString::fromUtf8(kFeedTooWide));
        return;
    }

    // A·sin(θH/2)/λ must equal the curve's value at t, so A = Beamwidth10H(t)·λ/sin(θH/2); a
    // narrower angle gives a wider aperture.
    const Quantity A =
        trap.show(c.Label1, kCm, {thetaH}, [&] { return Beamwidth10H(t) * lamda / std::sin(*thetaH / 2 * rad); });
    // ρH comes from t = A²/(8λρH). RH is the axial distance from the slant ρH and half the
    // aperture. L = (A − a)·RH/A by similar triangles: the part of RH between the guide mouth and
    // the aperture.
    const Quantity rhoH = trap.step({A}, [&] { return *A * *A / (8 * lamda * t); });
    const Quantity RH = trap.step({A, rhoH}, [&] { return std::sqrt(*rhoH * *rhoH - (*A / 2) * (*A / 2)); });
    const Quantity L = trap.step({A, RH}, [&] { return (*A - a) * *RH / *A; });
    const Quantity B =
        trap.show(c.Label2, kCm, {thetaE}, [&] { return Beamwidth10E(s) * lamda / std::sin(*thetaE / 2 * rad); });
    // The E-plane slant ρE uses the same L and not s: the E wall's slant sqrt(((B − b)/2)² + L²)
    // is scaled by B/(B − b) out to the apex, so both planes meet the guide at one mouth.
    const Quantity rhoE = trap.step({B, L}, [&] {
        const double half = (*B - b) / 2;
        return *B / (*B - b) * std::sqrt(half * half + *L * *L);
    });
    const Quantity RE = trap.step({B, rhoE}, [&] { return std::sqrt(*rhoE * *rhoE - (*B / 2) * (*B / 2)); });
    // fullAngle(u) is 2·asin(u) in degrees, written with atan. u = 1 gives 180°, and u above 1
    // gives no real angle.
    const auto fullAngle = [&](double u) { return 2 * std::atan(u / std::sqrt(1 - u * u)) * deg; };
    trap.show(c.Label27, kDegrees1, {A}, [&] { return fullAngle(Beamwidth3H(t) * lamda / *A); });
    trap.show(c.Label29, kDegrees1, {B}, [&] { return fullAngle(Beamwidth3E(s) * lamda / *B); });
    // The gain is 10·log10(4πAB/λ²) less the two phase-error losses. The loss parameters are
    // recomputed from the axial lengths RE and RH rather than taken as t and s, then read from the
    // curves LE and Lh.
    trap.show(c.Label20, QStringLiteral("####0.0 dbi"), {A, B, RE, RH}, [&] {
        const double sE = *B * *B / (8 * lamda * *RE);
        const double tH = *A * *A / (8 * lamda * *RH);
        double area = 4 * pi * *A * *B / (lamda * lamda);
        return 10 * Log10V(area) - (LE(sE) + Lh(tH));
    });
    trap.show(c.Label11, kCm, {L}, [&] { return *L; });
    // The k step runs unshown here (no label). If any value fails, the earlier set in pattern_
    // stays.
    if (const auto link = PyramidPatternLink::fromHorn(trap, nullptr, a, b, A, B, L))
        pattern_ = *link;
}

void PyramidFeedPage::clearFeed()
{
    const PyramidFeedControls &c = *c_;
    // Only the results are emptied; the input boxes and pattern_ stay as they are.
    for (rf::Label *l : {c.Label1, c.Label2, c.Label3, c.Label11, c.Label6, c.Label27, c.Label29, c.Label20,
                         c.Label26, c.Label25, c.Label9, c.Label17, c.Label7, c.Label10, c.Label8})
        l->setCaption(QString());
}

} // namespace horns
