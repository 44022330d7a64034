/*
 * Designs a feed that works at two frequencies: a wide circular section for f1, joined by a taper
 * to a narrow section for f2 that ends at a back wall. Command1 reads the five inputs and checks
 * them. It then derives the wavelengths, both diameters, the cutoffs and guide wavelengths, then
 * the probe positions and lengths, the section lengths, the taper and the screw depth.
 * ApolabiGwnies writes gain and beamwidths for whichever frequency the option buttons select.
 * Command2 blanks every computed label. Form_Load seeds the input boxes once, and Form_Activate
 * returns focus and the f1 choice on each showing.
 */
#include "pages/horns/Form200e.h"

#include "app/input_check.h"
#include "app/line_drawing.h"
#include "lib/module1.h"
#include "pages/horns/circular_guide.h"
#include "platform/numbers.h"

#include <cmath>

namespace form200e {

// The side section (pixels): the wide section from its open end to the
// taper, the taper, the narrow section to the back wall.
constexpr double kAxisY = 420, kOpenX = 120, kTaperX = 430, kNarrowX = 520, kBackX = 820;
constexpr double kWideHalf = 110, kNarrowHalf = 55, kProbe1X = 340, kProbe2X = 740;

} // namespace form200e

void Form200e::build(rf::Form &form)
{
    using rf::px;
    circular_guide::buildWindow(*this, form, "1.6.8   Χοανη που λειτουργει σε δυο συχνοτητες f1 < f2 ", 1010, 640);
    buildInputsAndResults(form);
    drawFeed(form);
    Ui &u = ui_;
    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
    // Choosing f1 or f2 reruns the whole calculation through Command1, input checks included, so
    // the gain and beamwidths follow the choice.
    u.Option1->Click = [this] { ui_.Command1->click(); };
    u.Option2->Click = [this] { ui_.Command1->click(); };
}

// The frames above the drawing, boxes created in their tab order (the probe
// wire's box stands in the drawing).
void Form200e::buildInputsAndResults(rf::Form &form)
{
    using namespace circular_guide;
    using rf::px;
    Ui &u = ui_;
    u.Text1 = framedInput(form, "Frame1", "Συχνοτητα f1(GΗΖ)=", "Text1", 8, 8, 190);
    u.Text2 = framedInput(form, "Frame2", "Συχνοτητα f2(GΗΖ)=", "Text2", 206, 8, 190);
    u.Text3 = framedInput(form, "Frame3", "d(mm)=", "Text3", 180, 400, 110);
    {
        rf::Frame *ratio = form.frame(QStringLiteral("Frame4"), px(806), px(62), px(198), px(100),
                                      QStringLiteral("Λογος F/D κατροπτου="));
        u.Text4 = form.textBox(QStringLiteral("Text4"), px(10), px(22), px(90), px(22), QString(), ratio);
        u.Image1 = form.image(QStringLiteral("Image1"), px(116), px(16), px(70), px(80),
                              QStringLiteral("Form200e_Image1.svg"), ratio);
    }
    u.Label4 = framedResult(form, "Frame5", "Απολαβη =", "Label4", 8, 116, 150);
    caption(form, "Label8", 164, 136, 28, "για");
    u.Text5 = framedInput(form, "Frame6", "Αποδοση=", "Text5", 194, 116, 120);

    u.Label11 = framedResult(form, "Frame7", "Μηκος κυματος λ1(mm)=", "Label11", 404, 8, 190);
    u.Label25 = framedResult(form, "Frame8", "Μηκος κυματος λ2(mm)=", "Label25", 602, 8, 190);
    u.Command1 = form.button(QStringLiteral("Command1"), px(806), px(6), px(198), px(26),
                             QStringLiteral("ΥΠΟΛΟΓΙΣΜΟΣ"));
    u.Command2 = form.button(QStringLiteral("Command2"), px(806), px(34), px(198), px(26),
                             QStringLiteral("ΚΑΘΑΡΙΣΜΟΣ"));
    u.Label12 = framedResult(form, "Frame9", "fc1TE=", "Label12", 8, 62, 120);
    u.Label15 = framedResult(form, "Frame10", "fc1TM=", "Label15", 134, 62, 120);
    u.Label21 = framedResult(form, "Frame11", "fc2TE=", "Label21", 260, 62, 120);
    u.Label22 = framedResult(form, "Frame12", "fc2TM=", "Label22", 386, 62, 120);
    u.Label20 = framedResult(form, "Frame13", "λg1=", "Label20", 512, 62, 140);
    u.Label13 = framedResult(form, "Frame14", "λg2=", "Label13", 658, 62, 140);
    {
        rf::Frame *choice = form.frame(QStringLiteral("Frame15"), px(322), px(116), px(200), px(46),
                                       QStringLiteral("Απολαβη και γωνιες σε"));
        u.Option1 = form.option(QStringLiteral("Option1"), px(12), px(18), px(50), px(22), QStringLiteral("f1"),
                                false, choice);
        caption(form, "Label10", 80, 20, 20, "ή", choice);
        u.Option2 = form.option(QStringLiteral("Option2"), px(110), px(18), px(50), px(22), QStringLiteral("f2"),
                                false, choice);
    }
    {
        rf::Frame *beam = form.frame(QStringLiteral("Frame16"), px(530), px(116), px(268), px(46),
                                     QStringLiteral("Γωνιες λοβου  στα -3db ="));
        u.Label19 = prompted(form, "Label14", "φΕ=", "Label19", 8, 20, 30, 90, beam);
        u.Label24 = prompted(form, "Label18", "φΗ=", "Label24", 134, 20, 30, 98, beam);
    }
}

// The side section: both sections and the taper, probes with connectors
// and lines, the tuning screw, the back wall, dimensions and their values.
void Form200e::drawFeed(rf::Form &form)
{
    using namespace form200e;
    using namespace circular_guide;
    using rf::px;
    Ui &u = ui_;
    rf::LineDrawing draw(form);
    const QColor wall(0x40, 0x40, 0x40);
    const GuideSection wide{kOpenX, kTaperX, kAxisY, kWideHalf, false};
    const GuideSection narrow{kNarrowX, kBackX, kAxisY, kNarrowHalf, true};
    drawGuide(draw, wide);
    drawGuide(draw, narrow);
    const double wideTop = kAxisY - kWideHalf, wideBottom = kAxisY + kWideHalf;
    const double narrowTop = kAxisY - kNarrowHalf, narrowBottom = kAxisY + kNarrowHalf;
    // The taper is two straight wall lines from the wide section's edges at kTaperX to the narrow
    // section's edges at kNarrowX.
    draw(px(kTaperX), px(wideTop), px(kNarrowX), px(narrowTop), wall, 3);
    draw(px(kTaperX), px(wideBottom), px(kNarrowX), px(narrowBottom), wall, 3);

    // Top dimensions: the wide section, the taper, the narrow section.
    for (double x : {kOpenX, kTaperX})
        draw(px(x), px(wideTop - 2), px(x), px(254), wall);
    for (double x : {kNarrowX, kBackX})
        draw(px(x), px(narrowTop - 2), px(x), px(254), wall);
    draw.dimension(px(kOpenX), px(262), px(kTaperX), px(262));
    draw.dimension(px(kTaperX), px(262), px(kNarrowX), px(262));
    draw.dimension(px(kNarrowX), px(262), px(kBackX), px(262));
    u.Label7 = value(form, "Label7", 230, 242, 100);
    u.Label9 = value(form, "Label9", 434, 242, 84);
    u.Label3 = value(form, "Label3", 630, 242, 100);
    // The diameters: at the open end and beside the back wall.
    draw(px(kOpenX - 2), px(wideTop), px(84), px(wideTop), wall);
    draw(px(kOpenX - 2), px(wideBottom), px(84), px(wideBottom), wall);
    draw.dimension(px(90), px(wideTop), px(90), px(wideBottom));
    draw(px(90), px(wideBottom), px(90), px(540), wall);
    u.Label16 = framedResult(form, "Frame17", "Διαμετρος d1(mm)=", "Label16", 8, 540, 180);
    draw(px(kBackX + 3), px(narrowTop), px(856), px(narrowTop), wall);
    draw(px(kBackX + 3), px(narrowBottom), px(856), px(narrowBottom), wall);
    draw.dimension(px(850), px(narrowTop), px(850), px(narrowBottom));
    draw(px(850), px(narrowBottom), px(850), px(490), wall);
    u.Label17 = framedResult(form, "Frame18", "Διαμετρος d2(mm)=", "Label17", 830, 490, 176);

    // The f1 probe, its distance to the taper, its length.
    drawProbe(form, draw, wide, kProbe1X, kAxisY + 10, 600, 260, "Shape1");
    draw.dimension(px(kProbe1X), px(wideTop + 22), px(kTaperX), px(wideTop + 22));
    u.Label2 = value(form, "Label2", kProbe1X + 8, wideTop + 26, 84);
    u.Label1 = value(form, "Label1", kProbe1X + 6, kAxisY + 40, 84);
    caption(form, "Label23", kProbe1X + 12, wideBottom + 4, 96, "Συνδετηρας Ν");
    caption(form, "Label26", 262, 582, 80, "Γραμμη 50Ω");
    // The f2 probe, its distance to the back wall, its length.
    drawProbe(form, draw, narrow, kProbe2X, kAxisY - 2, 600, 880, "Shape2");
    draw.dimension(px(kProbe2X), px(narrowBottom - 18), px(kBackX), px(narrowBottom - 18));
    u.Label5 = value(form, "Label5", kProbe2X + 6, narrowBottom - 38, 74);
    u.Label6 = value(form, "Label6", kProbe2X - 84, kAxisY + 4, 80);
    caption(form, "Label27", 646, narrowBottom + 4, 90, "Συνδετηρας Ν");
    caption(form, "Label31", 762, 582, 80, "Γραμμη 50Ω");
    // The tuning screw above the f2 probe, its depth into the guide.
    const QColor screw(0x60, 0x60, 0x60);
    draw(px(kProbe2X), px(narrowTop - 26), px(kProbe2X), px(narrowTop + 30), screw, 5);
    draw(px(kProbe2X - 8), px(narrowTop - 26), px(kProbe2X + 8), px(narrowTop - 26), screw, 4);
    draw.dimension(px(kProbe2X + 18), px(narrowTop), px(kProbe2X + 18), px(narrowTop + 30));
    caption(form, "Label32", 600, 284, 200, "Κοχλιας συντονισμου στην f2");
    u.Label30 = value(form, "Label30", kProbe2X + 24, narrowTop + 6, 60);
    // The taper's angle and side.
    u.Label28 = value(form, "Label28", kTaperX + 20, wideTop + 4, 90);
    u.Label29 = value(form, "Label29", kTaperX + 30, wideBottom - 14, 90);
    caption(form, "Label33", kBackX - 18, narrowTop - 24, 50, "Πατος");
}

void Form200e::Form_Load()
{
    Ui &u = ui_;
    // These are defaults in GHz, the probe wire diameter in mm, the F/D ratio and the efficiency.
    // They appear only as box text, and Command1 reads the boxes again.
    f1 = 2.412;
    f2 = 5.18;
    d = 2;
    FD = 0.38;
    eta = 0.6;
    u.Text1->setText(rf::numText(f1));
    u.Text2->setText(rf::numText(f2));
    u.Text3->setText(rf::numText(d));
    u.Text4->setText(rf::numText(FD));
    u.Text5->setText(rf::numText(eta));
}

void Form200e::Form_Activate()
{
    ui_.Text1->setFocus(Qt::OtherFocusReason);
    // Every activation selects f1, so the gain and beamwidths return to f1 until f2 is chosen
    // again.
    ui_.Option1->setValue(true);
}

void Form200e::Command1_Click()
{
    Ui &u = ui_;
    const QString mm = QStringLiteral("####0.0 mm"), ghz = QStringLiteral("####0 GHZ");
    f1 = rf::val(u.Text1->text());
    f2 = rf::val(u.Text2->text());
    d = rf::val(u.Text3->text());
    FD = rf::val(u.Text4->text());
    eta = rf::val(u.Text5->text());
    // The checks run in order and stop at the first failure. Nothing is recomputed then, so the
    // labels keep the previous results.
    if (!rf::inputOk(f1 > 0, QStringLiteral(" Δωστε συχνοτητα f1 > 0 ")) ||
        !rf::inputOk(f2 > f1, QStringLiteral(" Δωστε συχνοτητα f2 > f1 ")) ||
        !rf::inputOk(d > 0, QStringLiteral(" Δωστε d μαστιγιου > 0 ")) ||
        !rf::inputOk(!(FD > 1 || FD < 0.25), QStringLiteral(" Δωστε τον λογο (εστιακης αποστασης / διαμετρο "
                                                            "κατροπτου) μεταξυ 0.25<f/D<=1 ")) ||
        !circular_guide::efficiencyOk(eta, QStringLiteral(" Δωστε αποδοση μεταξυ 0 και 1 τυπικη τιμη 0,6 ")))
        return;
    // The frequencies are in GHz, so these give mm. For f1 = 2.412, λ1 ≈ 124.29 mm.
    lamda1 = 299.793 / f1;
    lamda2 = 299.793 / f2;
    u.Label11->setCaption(rf::fmt(lamda1, mm));
    u.Label25->setCaption(rf::fmt(lamda2, mm));
    // d1 grows with F/D: at 0.38 it is 0.725·124.29 ≈ 90.11 mm. d2 is scaled by f1/f2 to ≈ 41.96
    // mm, so both sections are the same size in wavelengths.
    d1 = (1.25 * FD + 0.25) * lamda1;
    d2 = d1 * f1 / f2;
    u.Label16->setCaption(rf::fmt(d1, mm));
    u.Label17->setCaption(rf::fmt(d2, mm));
    const double lamdaC1 = 1.71 * d1, lamdaC2 = 1.71 * d2;
    // The format has no decimals: 175.6984/90.11 ≈ 1.95 shows as 2 GHZ.
    u.Label12->setCaption(rf::fmt(175.6984 / d1, ghz));
    u.Label15->setCaption(rf::fmt(229.4852 / d1, ghz));
    u.Label21->setCaption(rf::fmt(175.6984 / d2, ghz));
    u.Label22->setCaption(rf::fmt(229.4852 / d2, ghz));
    // Since d2 = d1·f1/f2, the two ratios are always equal, both 1/(1.71·(1.25·FD + 0.25)). They
    // reach 1 for F/D below about 0.268, so F/D = 0.25 passes the first check but fails here
    // (ratio ≈ 1.04).
    if (!rf::inputOk(!(lamda1 / lamdaC1 >= 1 || lamda2 / lamdaC2 >= 1),
                     QStringLiteral(" Αυξηστε τον λογο (εστιακης αποστασης / διαμετρο κατροπτου)= f/D ")))
        return;
    // With the ratio at 0.8066, λg1 = 124.29/√(1 − 0.6506) ≈ 210.3 mm. The check above keeps the
    // root's argument positive.
    lamdaG1 = lamda1 / std::sqrt(1 - std::pow(lamda1 / lamdaC1, 2));
    lamdaG2 = lamda2 / std::sqrt(1 - std::pow(lamda2 / lamdaC2, 2));
    u.Label20->setCaption(rf::fmt(lamdaG1, QStringLiteral("#####0.0 mm")));
    u.Label13->setCaption(rf::fmt(lamdaG2, QStringLiteral("#####0.0 mm")));
    // The f1 probe sits 0.2·λg1 from the taper, and the f2 probe 0.25·λg2 from the back wall,
    // matching the dimensions drawn for Label2 and Label5.
    u.Label2->setCaption(rf::fmt(0.2 * lamdaG1, mm));
    u.Label5->setCaption(rf::fmt(0.25 * lamdaG2, mm));
    // The taper length is kept in a member because the taper angle and side below use it. For the
    // defaults it is 0.326·97.9 ≈ 31.9 mm.
    taper = 0.326 * lamdaG2;
    u.Label9->setCaption(rf::fmt(taper, mm));
    // Each frequency is passed multiplied by 1000, with the wire diameter d. Half the result,
    // times 1000, is shown as the probe length in mm.
    u.Label1->setCaption(rf::fmt(1000 * 0.5 * HalfWaveElementLength(1000 * f1, d), QStringLiteral("####0.00 mm")));
    u.Label6->setCaption(rf::fmt(1000 * 0.5 * HalfWaveElementLength(1000 * f2, d), QStringLiteral("####0.00 mm")));
    // Each section is three quarters of its own guide wavelength long.
    u.Label7->setCaption(rf::fmt(0.75 * lamdaG1, mm));
    u.Label3->setCaption(rf::fmt(0.75 * lamdaG2, mm));
    // The aperture is the wide section at either frequency.
    if (u.Option1->value())
        ApolabiGwnies(f1, d1, eta);
    if (u.Option2->value())
        ApolabiGwnies(f2, d1, eta);
    // a is the rise per unit length of the taper. For the defaults, (90.11 − 41.96)/2 ≈ 24.08 over
    // 31.9 gives about 37.0 degrees, and the side is √(24.08² + 31.9²) ≈ 40.0 mm. 4·atan(1) is π.
    const double a = (d1 - d2) / 2 / taper;
    u.Label28->setCaption(rf::fmt(std::atan(a) * 180 / (4 * std::atan(1.0)), QStringLiteral("####0.0 μρς")));
    u.Label29->setCaption(rf::fmt(std::sqrt(std::pow((d1 - d2) / 2, 2) + taper * taper), mm));
    // The screw depth follows the free-space wavelength at f2: 0.1318·57.88 ≈ 7.6 mm.
    u.Label30->setCaption(rf::fmt(0.1318 * lamda2, mm));
}

void Form200e::ApolabiGwnies(double frequency, double aperture, double efficiency)
{
    Ui &u = ui();
    // The logarithm's argument is efficiency·(π·D/λ)². For f1 with D = 90.11 mm and efficiency
    // 0.6, it is about 0.6·2.278² ≈ 3.11.
    const double lamda = 299.793 / frequency;
    const double gain =
        10 * Log10V(std::pow(6.28318530717958, 2) * efficiency * std::pow(aperture / 2, 2) / (lamda * lamda));
    u.Label4->setCaption(rf::fmt(gain, QStringLiteral("####0.00 dbi")));
    // Both beamwidths scale with λ/D. At f1 that is 124.29/90.11 ≈ 1.38, giving about 96.6 degrees
    // in H and 82.8 degrees in E.
    u.Label24->setCaption(rf::fmt(70 * lamda / aperture, QStringLiteral("####0.0 μρς")));
    u.Label19->setCaption(rf::fmt(60 * lamda / aperture, QStringLiteral("####0.0 μρς")));
}

void Form200e::Command2_Click()
{
    Ui &u = ui_;
    // Only the computed labels are blanked. The input boxes and the stored members keep their
    // values.
    for (rf::Label *l : {u.Label1, u.Label2, u.Label3, u.Label4, u.Label5, u.Label6, u.Label7, u.Label9, u.Label11,
                         u.Label12, u.Label13, u.Label15, u.Label16, u.Label17, u.Label19, u.Label20, u.Label21,
                         u.Label22, u.Label24, u.Label25, u.Label28, u.Label29, u.Label30})
        l->setCaption(QString());
    u.Text1->setFocus(Qt::OtherFocusReason);
}

RF_REGISTER_PAGE(Form200e);
