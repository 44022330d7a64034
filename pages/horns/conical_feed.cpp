/*
 * Builds and runs the conical feed horn shared by the reflector pages. buildFeed lays out the
 * window and keeps a pointer to the caller's controls. computeFeed reads the boxes through that
 * pointer, checks each input just before the steps that need it, and writes results through an
 * rf::FaultTrap, passing each step the quantities it depends on. clearFeed empties the results.
 * The last complete cone is kept for showPattern, so buildFeed must run before computeFeed or
 * clearFeed, and showPattern sends zeros until a press completes a cone.
 */
#include "pages/horns/conical_feed.h"

#include "app/input_check.h"
#include "app/line_drawing.h"
#include "lib/module1.h"
#include "pages/horns/Form200c.h"
#include "pages/horns/pyramid_curves.h"
#include "pages/horns/pyramid_feed.h"
#include "pages/horns/pyramid_horn.h"
#include "platform/fault_trap.h"
#include "platform/form.h"
#include "platform/numbers.h"

#include <cmath>

namespace horns {

void ConicalFeedPage::buildFeed(rf::Form &form, ConicalFeedControls &c, const FeedTexts &texts,
                                double clientHeightPx)
{
    using namespace feed_layout;
    using rf::px;
    // computeFeed and clearFeed dereference this pointer, so the controls struct must outlive
    // every later press.
    c_ = &c;
    form.setCaption(QString::fromUtf8(texts.caption));
    form.setClientSize(px(1010), px(clientHeightPx));
    form.setBackColor(QColor(0xE0, 0xE0, 0xE0));
    addFileMenu();
    // The derived page finds this item by the name mnuAnaptigmaItem to attach its handler, so both
    // names must stay the same.
    form.menu(QStringLiteral("mnuAnaptigmaItem"), QString::fromUtf8(texts.patternMenu));

    // The mode row fcTE11 < f < fcTM01, then the probe wire and S.
    rf::Frame *te11 =
        form.frame(QStringLiteral("Frame5"), px(4), px(4), px(150), px(52), QStringLiteral("fcTE11 ="));
    c.Label26 = value(form, "Label26", 8, 24, 134, te11);
    const QColor arrows(0x00, 0x80, 0xFF);
    rf::Label *left = text(form, QStringLiteral("Label4"), 160, 26, 14, QStringLiteral("<"));
    rf::Frame *freq = form.frame(QStringLiteral("Frame1"), px(178), px(4), px(180), px(52),
                                 QStringLiteral("Συχνοτητα  f(ΜΗΖ)="));
    c.Text1 = form.textBox(QStringLiteral("Text1"), px(10), px(20), px(160), px(24), QString(), freq);
    rf::Label *right = text(form, QStringLiteral("Label5"), 364, 26, 14, QStringLiteral("<"));
    for (rf::Label *l : {left, right}) {
        l->setForeColor(arrows);
        l->setFontBold(true);
    }
    rf::Frame *tm01 =
        form.frame(QStringLiteral("Frame6"), px(382), px(4), px(150), px(52), QStringLiteral("fcTM01="));
    c.Label25 = value(form, "Label25", 8, 24, 134, tm01);
    rf::Frame *wire = form.frame(QStringLiteral("Frame2"), px(540), px(4), px(110), px(52), QStringLiteral("d(mm)="));
    c.Text4 = form.textBox(QStringLiteral("Text4"), px(10), px(20), px(90), px(24), QString(), wire);
    rf::Frame *phase = form.frame(QStringLiteral("Frame9"), px(656), px(4), px(160), px(52),
                                  QStringLiteral("Σταθερα  φασεως S="));
    c.Text5 = form.textBox(QStringLiteral("Text5"), px(10), px(20), px(140), px(24), QString(), phase);
    // This range matches the check computeFeed makes on S.
    c.Text5->setToolTip(QStringLiteral("Δωστε S μεταξυ 0< s <=0.39 "));
    c.Command1 = form.button(QStringLiteral("Command1"), px(828), px(6), px(176), px(26),
                             QStringLiteral("ΥΠΟΛΟΓΙΣΜΟΣ"));
    c.Command2 = form.button(QStringLiteral("Command2"), px(828), px(34), px(176), px(26),
                             QStringLiteral("ΚΑΘΑΡΙΣΜΟΣ"));

    // The angles and the results.
    const double row = 62;
    rf::Frame *angles = form.frame(QStringLiteral("Frame3"), px(4), px(row), px(330), px(80),
                                   QString::fromUtf8(texts.angleFrame));
    text(form, QStringLiteral("Label13"), 10, 24, 36, QStringLiteral("φΗ="), angles);
    c.Text2 = form.textBox(QStringLiteral("Text2"), px(48), px(20), px(110), px(24), QString(), angles);
    text(form, QStringLiteral("Label14"), 164, 24, 60, QStringLiteral("μοιρες"), angles);
    text(form, QStringLiteral("Label15"), 10, 52, 36, QStringLiteral("φΕ="), angles);
    c.Text3 = form.textBox(QStringLiteral("Text3"), px(48), px(48), px(110), px(24), QString(), angles);
    text(form, QStringLiteral("Label33"), 164, 52, 60, QStringLiteral("μοιρες"), angles);
    rf::Frame *waves =
        form.frame(QStringLiteral("Frame4"), px(340), px(row), px(210), px(80), QStringLiteral("Μηκη κυματος="));
    text(form, QStringLiteral("Label21"), 8, 24, 30, QStringLiteral("λ="), waves);
    c.Label9 = value(form, "Label9", 40, 24, 160, waves);
    text(form, QStringLiteral("Label22"), 8, 52, 30, QStringLiteral("λg="), waves);
    c.Label17 = value(form, "Label17", 40, 52, 160, waves);
    rf::Frame *beam = form.frame(QStringLiteral("Frame7"), px(556), px(row), px(260), px(80),
                                 QStringLiteral("Γωνιες λοβου χοανης στα -3db"));
    text(form, QStringLiteral("Label23"), 8, 24, 36, QStringLiteral("φΗ="), beam);
    c.Label27 = value(form, "Label27", 46, 24, 200, beam);
    text(form, QStringLiteral("Label24"), 8, 52, 36, QStringLiteral("φΕ="), beam);
    c.Label29 = value(form, "Label29", 46, 52, 200, beam);
    rf::Frame *gain =
        form.frame(QStringLiteral("Frame8"), px(822), px(row), px(184), px(52), QStringLiteral("Απολαβη="));
    c.Label20 = value(form, "Label20", 8, 24, 168, gain);

    rf::LineDrawing draw(form);
    draw.setHeadSpread(0.35);
    const QColor red(0xFF, 0, 0);
    // Front view: the aperture circle, the guide inside it, the E and H axes.
    const double cx = 200, cy = 290, R = 95, r = 36;
    rf::Shape *mouth = form.shape(QStringLiteral("Shape1"), px(cx - R), px(cy - R), px(2 * R), px(2 * R),
                                  rf::Shape::Circle);
    rf::Shape *guide = form.shape(QStringLiteral("Shape2"), px(cx - r), px(cy - r), px(2 * r), px(2 * r),
                                  rf::Shape::Circle);
    for (rf::Shape *s : {mouth, guide})
        s->setBorderWidth(2);
    draw.arrow(px(cx - R - 10), px(cy), px(cx + R + 20), px(cy), red, 2);
    draw.arrow(px(cx), px(cy + R + 10), px(cx), px(cy - R - 20), red, 2);
    rf::Label *h = text(form, QStringLiteral("Label18"), cx + R + 22, cy - 10, 16, QStringLiteral("H"));
    rf::Label *e = text(form, QStringLiteral("Label19"), cx + 6, cy - R - 30, 16, QStringLiteral("E"));
    for (rf::Label *l : {h, e}) {
        l->setForeColor(red);
        l->setFontBold(true);
    }
    draw.dimension(px(cx - R), px(cy + R + 24), px(cx + R), px(cy + R + 24));
    c.Label1 = value(form, "Label1", cx - 80, cy + R + 30, 160);
    draw.dimension(px(cx - R - 14), px(cy - r), px(cx - R - 14), px(cy + r));
    c.Label2 = value(form, "Label2", 4, cy - 30, 80);

    // Side view on the same centre line: the cone, the guide closed at the
    // right, the probe on the lower wall.
    const double ax = 420, tx = 650, wx = 930, wt = cy - r, wb = cy + r;
    draw(px(ax), px(cy - R), px(ax), px(cy + R), Qt::black, 2);
    draw(px(ax), px(cy - R), px(tx), px(wt), Qt::black, 2);
    draw(px(ax), px(cy + R), px(tx), px(wb), Qt::black, 2);
    draw(px(tx), px(wt), px(wx), px(wt), Qt::black, 2);
    draw(px(tx), px(wb), px(wx), px(wb), Qt::black, 2);
    draw(px(tx), px(wt), px(tx), px(wb));
    draw(px(wx), px(wt - 4), px(wx), px(wb + 4), Qt::black, 4);
    // A dashed axis made of 14 px strokes every 24 px, starting 20 px before the aperture.
    for (double x = ax - 20; x < wx + 20; x += 24)
        draw(px(x), px(cy), px(x + 14), px(cy), QColor(0x60, 0x60, 0x60));
    // The probe stands 70 px from the back wall, the distance Label7 gives as λg/4.
    const double probeX = 860;
    draw(px(probeX), px(wb + 14), px(probeX), px(wt + 14), QColor(0xC0, 0x40, 0x00), 4);
    draw(px(probeX - 8), px(wb + 14), px(probeX + 8), px(wb + 14), Qt::black, 6);   // the connector
    draw.dimension(px(ax), px(cy - R - 12), px(tx), px(cy - R - 12));
    c.Label11 = value(form, "Label11", (ax + tx) / 2 - 80, cy - R - 34, 160);
    draw.dimension(px(tx), px(wt - 14), px(wx), px(wt - 14));
    c.Label8 = value(form, "Label8", (tx + wx) / 2 - 50, wt - 36, 100);
    draw.dimension(px(probeX), px(wb + 28), px(wx), px(wb + 28));
    c.Label7 = value(form, "Label7", (probeX + wx) / 2 - 50, wb + 34, 100);
    draw.dimension(px(probeX - 12), px(wt + 14), px(probeX - 12), px(wb));
    c.Label10 = value(form, "Label10", probeX - 110, cy - 30, 92);
}

void ConicalFeedPage::computeFeed()
{
    using namespace pyramid_curves;
    using rf::Quantity;
    const ConicalFeedControls &c = *c_;
    // pi comes from atan(1); rad and deg convert degrees to radians and back for the trigonometric
    // calls.
    const double pi = 4 * std::atan(1.0), rad = pi / 180, deg = 180 / pi;
    const QString horn = QStringLiteral("####0.00 cm για φΗ");
    const QString cm1 = QStringLiteral("####0.0 cm"), cm1w = QStringLiteral("#####0.0 cm");
    const QString mhz = QStringLiteral("####0 MHZ");

    const double f = rf::val(c.Text1->text());
    if (!rf::inputOk(f > 0, QStringLiteral(" Δωστε συχνοτητα f > 0 ")))
        return;
    const double d = rf::val(c.Text4->text());
    if (!rf::inputOk(d > 0, QStringLiteral(" Δωστε dμ μαστιγιου > 0 ")))
        return;

    rf::FaultTrap trap(QString::fromUtf8(kTrapText));
    // λ in cm from f in MHz: 30000 / 2412 ≈ 12.44 cm at the page default.
    const Quantity lamda = trap.show(c.Label9, cm1, {}, [&] { return 30000 / f; });
    trap.show(c.Label10, kCm, {}, [&] { return HalfWaveElementLength(f, d) * 0.5 * 100; });
    // The guide diameter follows from λ alone: 0.75 × 12.44 ≈ 9.33 cm.
    const Quantity D = trap.show(c.Label2, kCm, {lamda}, [&] { return 0.75 * *lamda; });
    // With D = 0.75 λ the ratio λ/(1.706·D) is always about 0.782, so λg ≈ 1.60 λ whatever the
    // frequency (≈ 19.9 cm at 2412 MHz).
    const Quantity lg = trap.show(c.Label17, cm1w, {lamda, D}, [&] {
        const double q = *lamda / (1.706 * *D);
        return *lamda / std::sqrt(1 - q * q);
    });
    // 17580/D and 22966/D, with D in cm, give the cut-offs in MHz. Since D = 0.75 λ they come to
    // about 0.781 f and 1.021 f, so f always lies between them; 2412 MHz gives ≈ 1885 and 2462
    // MHz.
    trap.show(c.Label26, mhz, {D}, [&] { return 17580 / *D; });
    trap.show(c.Label25, mhz, {D}, [&] { return 22966 / *D; });
    // The probe sits a quarter guide wavelength from the back wall, and the guide is 9/16 λg long.
    trap.show(c.Label7, cm1w, {lg}, [&] { return *lg * 0.25; });
    trap.show(c.Label8, cm1, {lg}, [&] { return *lg * 0.5625; });

    // The angles and S are checked only after the guide results are shown, so a bad angle still
    // leaves λ, D and the cut-offs on screen.
    const double phiH = rf::val(c.Text2->text());
    const double phiE = rf::val(c.Text3->text());
    if (!rf::inputOk(phiH > 0, QStringLiteral(" Δωστε BWh > 0 ")) ||
        !rf::inputOk(phiE > 0, QStringLiteral(" Δωστε BWe > 0 ")))
        return;
    const double S = rf::val(c.Text5->text());
    if (!rf::inputOk(S > 0 && S <= 0.39, QStringLiteral(" Δωστε S > 0 και S<= 0.39")))
        return;

    // The design angle, widened by the space attenuation at the beam's edge.
    const Quantity phiD = trap.step({}, [&] {
        // For φH = 33.4°: cos 16.7° ≈ 0.958, k ≈ 0.979, T ≈ 10.19, and φD = 33.4·√1.019 ≈ 33.71°.
        double k = (1 + std::cos(phiH / 2 * rad)) / 2;
        const double T = 10 - 20 * Log10V(k);
        return phiH * std::sqrt(T / 10);
    });
    // When the step yielded no value the test is skipped, and the steps below receive the empty
    // phiD.
    if (phiD && *phiD >= 360) {
        rf::inputMessage(QString::fromUtf8(kFeedTooWide));
        return;
    }
    // The aperture radius from the H-plane −10 dB curve, a = BW10H(S)·λ / (2π·sin(φD/2)); Label1
    // shows its diameter 2a.
    const Quantity a = trap.step({lamda, phiD}, [&] { return BW10H(S) * *lamda / (2 * pi * std::sin(*phiD / 2 * rad)); });
    const Quantity dA = trap.show(c.Label1, horn, {a}, [&] { return 2 * *a; });
    trap.show(c.Label20, QStringLiteral("####0.0 dbi"), {a, lamda}, [&] {
        // The gain is 20·log10(ka), with ka = 2πa/λ, less the correction CFT(S).
        double ka = 2 * pi * *a / *lamda;
        return 20 * Log10V(ka) - CFT(S);
    });
    // 2·atan(x/√(1−x²)) is 2·asin(x) in degrees; x = 0.5 gives 60°. An x of 1 or more has no real
    // angle.
    const auto fullAngle = [&](double x) { return 2 * std::atan(x / std::sqrt(1 - x * x)) * deg; };
    trap.show(c.Label29, kDegrees1, {a, lamda}, [&] { return fullAngle(BW3E(S) * *lamda / (2 * pi * *a)); });
    trap.show(c.Label27, kDegrees1, {a, lamda}, [&] { return fullAngle(BW3H(S) * *lamda / (2 * pi * *a)); });
    // The slant length from apex to aperture rim for the phase constant S, L = a²/(2λS); a larger
    // S shortens it.
    const Quantity L = trap.step({a, lamda}, [&] { return *a * *a / (2 * *lamda * S); });
    // H is the cone's axial height from apex to aperture, which needs L ≥ a for a real root.
    const Quantity H = trap.step({L, dA}, [&] { return std::sqrt(*L * *L - (*dA / 2) * (*dA / 2)); });
    // By similar triangles, the part of the cone between the guide diameter D and the aperture dA
    // is the fraction (dA − D)/dA of the whole cone. That fraction is applied to H here for the
    // axial length, and to L below for the slant length.
    trap.show(c.Label11, horn, {dA, D, H}, [&] { return (*dA - *D) * *H / *dA; });
    const Quantity slant = trap.step({dA, D, L}, [&] { return (*dA - *D) * *L / *dA; });
    // cone_ changes only when all three values came out, so a press that fails part-way keeps the
    // previous cone.
    if (D && dA && slant)
        cone_ = {*D, *dA, *slant};
}

void ConicalFeedPage::clearFeed()
{
    const ConicalFeedControls &c = *c_;
    // Only the results are cleared; the inputs stay for the next press.
    for (rf::Label *l : {c.Label1, c.Label2, c.Label11, c.Label27, c.Label29, c.Label20, c.Label26, c.Label25,
                         c.Label9, c.Label17, c.Label7, c.Label10, c.Label8})
        l->setCaption(QString());
    c.Text1->setFocus();
}

void ConicalFeedPage::showPattern() const
{
    // The three cm values are multiplied by 10 on their way to Form200c.
    rf::pages().get<Form200c>().fill(cone_.guide * 10, cone_.aperture * 10, cone_.slant * 10);
}

} // namespace horns
