/*
 * Works out an inverted-L (Γ) vertical over buried radials, and the L network matching its base to
 * a 50 Ω feed. build lays out the page in pixels and calls drawAntenna for the picture.
 * Command1_Click reads and checks the inputs, finds λ and both shortening factors, turns the
 * vertical's height into an electrical height, and reads the radiation resistance from the table
 * through RinGamma. From that it derives the horizontal length, ground loss, efficiency and gain
 * against a λ/4 monopole. It then hands Rin to u.net, which fills net, whose coil values the
 * hand-off handlers send on.
 */
#include "pages/hf_verticals/Form33310.h"

#include "app/input_check.h"
#include "app/line_drawing.h"
#include "lib/module1.h"
#include "pages/hf_verticals/coil_link.h"
#include "pages/hf_verticals/framed_fields.h"
#include "platform/numbers.h"

#include <array>
#include <cmath>

namespace form33310 {

const QString kCoilTip = QStringLiteral("Πατειστε εδω για να υπολογισετε το πηνιο");

// The drawing (pixels): the mast, the ground, the network and the feed.
constexpr double kMastL = 414, kMastR = 426, kMastTop = 150, kMastFoot = 462, kGround = 480;
constexpr double kNetLeft = 548, kNetTop = 370;
// The feed's height is the network's top plus its wire offset divided by 15. The network width is
// scaled the same way where the feed leaves it, so the drawn feed lines up with the network.
constexpr double kFeedY = kNetTop + hf_verticals::LNetworkFrames::kWireY / 15;

// The radiation-resistance curve of the inverted L: electrical height of the
// vertical section (λ) against radiation resistance (Ω).
constexpr std::array<double, 32> kHeight = {
    0.013, 0.014, 0.015, 0.016, 0.017, 0.018, 0.019, 0.02, 0.025, 0.03, 0.04,
    0.05,  0.06,  0.07,  0.08,  0.09,  0.1,   0.11,  0.12, 0.13,  0.14, 0.15,
    0.16,  0.17,  0.18,  0.19,  0.2,   0.21,  0.22,  0.23, 0.24,  0.25};
// Paired index by index with kHeight, which rises strictly. RinGamma's search for the bracketing
// pair depends on that order, so a point added to one table needs its partner at the same index in
// the other.
constexpr std::array<double, 32> kResistance = {
    0.38, 0.44, 0.5,  0.56, 0.63, 0.7,  0.79, 0.87, 1.34, 1.87, 3.2,
    4.79, 6.57, 8.53, 10.6, 12.8, 15.0, 17.2, 19.4, 21.7, 23.8, 25.9,
    27.9, 29.8, 31.5, 33.1, 34.5, 35.8, 36.8, 37.7, 38.3, 38.9};

// A radial count as the page stores it: rounded half to even into a 16-bit
// integer. A count beyond that range is no count at all; it is refused with
// the radial-count message rather than stopping the handler as an overflow.
bool readCount(const QString &text, int16_t &n)
{
    // std::nearbyint follows the current rounding mode, by default to nearest with ties to even:
    // "64.5" becomes 64 and "65.5" becomes 66.
    const double r = std::nearbyint(rf::val(text));
    // Written as a negated range test so that a NaN, for which both comparisons are false, is
    // refused too.
    if (!(r >= -32768 && r <= 32767))
        return false;
    n = rf::cint(r);
    return true;
}

} // namespace form33310

// Linear interpolation on the first pair with kHeight[i] <= x < kHeight[i+1]: x = 0.105 falls
// between 0.1 and 0.11 and gives 15.0 + 0.005 · (17.2 − 15.0) / 0.01 = 16.1 Ω.
double Form33310::RinGamma(double x)
{
    using namespace form33310;
    // The loop's strict upper bound never matches the last point, so x = 0.25 exactly is answered
    // here with 38.9 Ω.
    if (x == kHeight.back())
        return kResistance.back();
    for (size_t i = 0; i + 1 < kHeight.size(); ++i)
        if (kHeight[i] <= x && x < kHeight[i + 1])
            return kResistance[i] + (x - kHeight[i]) * (kResistance[i + 1] - kResistance[i]) /
                                        (kHeight[i + 1] - kHeight[i]);
    // An x below 0.013, above 0.25, or NaN falls through every bracket and gives 0.
    return 0;
}

// Every coordinate goes through px, and the form33310 drawing constants are in the same units.
// Boxes placed from kFeedY or kMastR therefore stay attached to the picture when those constants
// change.
void Form33310::build(rf::Form &form)
{
    using namespace form33310;
    using rf::px;
    form.setCaption(QStringLiteral("1.2.26  Κατακορυφη κεραια Γ  "));
    form.setClientSize(px(1012), px(676));
    form.setBackColor(rf::bgr(0xFFFFFF));
    addFileMenu();

    Ui &u = ui_;
    using framed_fields::note;
    using framed_fields::darkResult;

    // ---- inputs, in tab order ------------------------------------------------------------
    u.Label33 = darkResult(form, "Label33", px(10), px(6), px(200));
    u.Frame1 = form.frame(QStringLiteral("Frame1"), px(8), px(26), px(232), px(86));
    u.Label2 = note(form, "Label2", px(8), px(16), px(66), px(17), "f(MHZ)=", u.Frame1);
    u.Text1 = form.textBox(QStringLiteral("Text1"), px(76), px(12), px(90), px(22), QString(), u.Frame1);
    u.Label3 = note(form, "Label3", px(8), px(42), px(36), px(17), "λ=", u.Frame1);
    u.Label1 = darkResult(form, "Label1", px(76), px(42), px(110), u.Frame1);
    u.Label13 = note(form, "Label13", px(8), px(62), px(36), px(17), "λ/4=", u.Frame1);
    u.Label12 = darkResult(form, "Label12", px(76), px(62), px(110), u.Frame1);

    u.Frame2 = form.frame(QStringLiteral("Frame2"), px(300), px(260), px(112), px(48),
                          QStringLiteral("Υψος hκ(m) ="));
    u.Text2 = form.textBox(QStringLiteral("Text2"), px(8), px(18), px(96), px(22), QString(), u.Frame2);
    u.Frame4 = form.frame(QStringLiteral("Frame4"), px(470), px(290), px(122), px(48),
                          QStringLiteral("Διαμετρος dκ(mm)="));
    u.Text3 = form.textBox(QStringLiteral("Text3"), px(8), px(18), px(106), px(22), QString(), u.Frame4);
    u.Frame5 = form.frame(QStringLiteral("Frame5"), px(600), px(182), px(122), px(48),
                          QStringLiteral("Διαμετρος do(mm)="));
    u.Text4 = form.textBox(QStringLiteral("Text4"), px(8), px(18), px(106), px(22), QString(), u.Frame5);

    u.Frame15 = form.frame(QStringLiteral("Frame15"), px(8), px(120), px(232), px(178),
                           QStringLiteral("Τι γνωριζετε?"));
    u.Frame14 = form.frame(QStringLiteral("Frame14"), px(6), px(14), px(220), px(50), QString(), u.Frame15);
    // Option3 and Option4 sit in a borderless frame of their own, apart from Option1 and Option2
    // in Frame11. Option4 shows Frame13 with the radial count and Option3 hides it.
    u.Frame14->setBorderless(true);
    u.Option3 = form.option(QStringLiteral("Option3"), px(4), px(4), px(212), px(20),
                            QStringLiteral("Την αντισταση γειωσης ή"), false, u.Frame14);
    u.Option4 = form.option(QStringLiteral("Option4"), px(4), px(26), px(212), px(20),
                            QStringLiteral("Το πληθος των αντιβαρων"), false, u.Frame14);
    u.Frame7 = form.frame(QStringLiteral("Frame7"), px(8), px(68), px(216), px(48),
                          QStringLiteral("Rγειωσης(Ω)="), u.Frame15);
    u.Text5 = form.textBox(QStringLiteral("Text5"), px(8), px(18), px(100), px(22), QString(), u.Frame7);
    u.Frame13 = form.frame(QStringLiteral("Frame13"), px(8), px(122), px(216), px(48),
                           QStringLiteral("Πληθος αντιβαρων λ/4"), u.Frame15);
    u.Text6 = form.textBox(QStringLiteral("Text6"), px(8), px(18), px(100), px(22), QString(), u.Frame13);
    u.Text6->setToolTip(QStringLiteral(
        "Πληθος θαμμενων αντιβαρων σε βαθος 5 cm περιπου , μηκους λ/4, ( μεταξυ 4 και 120 τεμαχια)"));

    u.Frame11 = form.frame(QStringLiteral("Frame11"), px(8), px(304), px(232), px(70),
                           QStringLiteral("Δικτυωμα προσαρμογης"));
    u.Option1 = form.option(QStringLiteral("Option1"), px(10), px(18), px(200), px(20),
                            QStringLiteral("βαθυπερατο"), false, u.Frame11);
    u.Option2 = form.option(QStringLiteral("Option2"), px(10), px(42), px(200), px(20),
                            QStringLiteral("υψηπερατο"), false, u.Frame11);
    u.Check1 = form.check(QStringLiteral("Check1"), px(12), px(382), px(200), px(20),
                          QStringLiteral("Πληθος Radials"));
    u.Check1->setToolTip(QStringLiteral("Σημαδεψτε ή ξεσημαδεψτε για να δειτε ή για να κρυψετε το διαγραμμα "));
    u.Command1 = form.button(QStringLiteral("Command1"), px(8), px(412), px(114), px(32),
                             QStringLiteral("Υπολογισμος"));
    u.Command2 = form.button(QStringLiteral("Command2"), px(126), px(412), px(114), px(32),
                             QStringLiteral("Καθαρισμος"));

    // ---- results -------------------------------------------------------------------------
    u.Frame9 = form.frame(QStringLiteral("Frame9"), px(254), px(6), px(420), px(66));
    u.Label8 = note(form, "Label8", px(8), px(8), px(110), px(17), "Rακτινοβολιας=", u.Frame9);
    u.Label10 = darkResult(form, "Label10", px(120), px(8), px(80), u.Frame9);
    u.Label9 = note(form, "Label9", px(8), px(26), px(110), px(17), "Αποδοση %=", u.Frame9);
    u.Label11 = darkResult(form, "Label11", px(120), px(26), px(80), u.Frame9);
    u.Label23 = note(form, "Label23", px(8), px(44), px(140), px(17), "Απολαβη ως προς λ/4", u.Frame9);
    u.Label24 = darkResult(form, "Label24", px(150), px(44), px(90), u.Frame9);

    u.Frame3 = form.frame(QStringLiteral("Frame3"), px(560), px(96), px(150), px(42),
                          QStringLiteral("Οριζοντιος αγωγος"));
    u.Label4 = darkResult(form, "Label4", px(30), px(18), px(100), u.Frame3);
    u.Label4->setAlignment(rf::Label::Center);
    u.Label18 = darkResult(form, "Label18", px(470), px(160), px(110));
    u.Label19 = darkResult(form, "Label19", px(436), px(210), px(110));
    // Rin's frame hangs 8 below the feed wire, between the mast (right leg at 426) and the network
    // (left edge at 548).
    u.Frame8 = form.frame(QStringLiteral("Frame8"), px(436), px(kFeedY + 8), px(100), px(42),
                          QStringLiteral("Rεισοδου="));
    u.Label7 = darkResult(form, "Label7", px(10), px(18), px(84), u.Frame8);

    // The matching network between the foot of the mast and the transceiver.
    u.net.build(form, px(kNetLeft), px(kNetTop));

    // The transceiver picture is 56 high and placed 28 above kFeedY, so its middle is level with
    // the feed. Its left edge at 862 is where the feed wire ends.
    u.Image1 = form.image(QStringLiteral("Image1"), px(862), px(kFeedY - 28), px(100), px(56),
                          QStringLiteral("Transceiver.svg"));
    u.Image4 = form.image(QStringLiteral("Image4"), px(936), px(146), px(30), px(44),
                          QStringLiteral("Form33310_Image4.svg"));
    u.Label14 = note(form, "Label14", px(800), px(178), px(80), px(17), "Μονωτηρας");
    u.Label15 = note(form, "Label15", px(kMastR + 14), px(kMastFoot), px(80), px(17), "Μονωτηρας");
    // Marks the line between the network and the transceiver as the 50 Ω side, placed just above
    // the feed.
    u.Label16 = note(form, "Label16", px(800), px(kFeedY - 20), px(40), px(17), "50Ω");
    u.Label16->setFontBold(true);

    drawAntenna(form);

    // ---- notes ---------------------------------------------------------------------------
    u.Label22 = note(form, "Label22", px(254), px(532), px(750), px(46),
                     "Η αντισταση ακτινοβολιας διαβαζεται απο δημοσιευμενο διαγραμμα σχεδιασης της κεραιας Γ, "
                     "διορθωμενο με τους συντελεστες βραχυνσης σβκ και σβο του κατακορυφου και του οριζοντιου "
                     "αγωγου. Η κεραια ακτινοβολει ενα κατακορυφο και ενα οριζοντιο λοβο, των οποιων το "
                     "διανυσματικο αθροισμα δινει μεγαλυτερη συνολικη γωνια ακτινοβολιας απο εκεινη ενος "
                     "μονοπολου λ/4.");
    u.Label22->setForeColor(rf::bgr(0x800000));
    u.Label17 = note(form, "Label17", px(8), px(596), px(996), px(60),
                     "Στον υπολογισμο του βαθμου αποδοσης της κεραιας δεν ελαβαμε υποψη  τις απωλειες του "
                     "δικτυωματος προσαρμογης ή του αυτοματου συντονιστικου που συνηθως χρησιμοποιουν σημερα οι "
                     "περισσοτεροι ερασιτεχνες.        Ειναι προφανες οτι πρεπει να προτειμονται τα καλης "
                     "ποιοτητας αυτοματα TUNER (μεγαλα πηνια με χονδρο συρμα και πυκνωτες μικας ή κενου) και οχι "
                     "φθηνες κατασκευες....");
    u.Label17->setForeColor(rf::bgr(0x0000C0));

    // The radials graph, laid over the middle of the page when asked for.
    u.Frame12 = form.frame(QStringLiteral("Frame12"), px(250), px(40), px(620), px(470),
                           QStringLiteral("Πληθος αντιβαρων"));
    u.Frame12->setBackColor(rf::bgr(0xFFFFFF));
    u.Image7 = form.image(QStringLiteral("Image7"), px(10), px(20), px(600), px(440),
                          QStringLiteral("Form33310_Image7.svg"), u.Frame12);
    // Hidden at the start; only Check1_Click shows and hides it afterwards.
    u.Frame12->setVisibleFlag(false);

    // ---- the coils that go to the solenoid page ------------------------------------------------
    for (rf::Control *c : std::initializer_list<rf::Control *>{u.net.Image2, u.net.Image6, u.net.Label5})
        hf_verticals::markCoilLink(c, kCoilTip);
    // Label21 gets only the tooltip, not markCoilLink, yet its click below runs the same hand-off
    // as Image6.
    u.net.Label21->setToolTip(kCoilTip);

    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
    u.Option1->Click = [this] { Option1_Click(); };
    u.Option2->Click = [this] { Option2_Click(); };
    u.Option3->Click = [this] { Option3_Click(); };
    u.Option4->Click = [this] { Option4_Click(); };
    u.Check1->Click = [this] { Check1_Click(); };
    // Image2 and Label5 hand over the series coil Lse; Image6 and Label21 hand over the shunt coil
    // Lsh.
    u.net.Image2->Click = [this] { Image2_Click(); };
    u.net.Label5->Click = [this] { Image2_Click(); };
    u.net.Image6->Click = [this] { Image6_Click(); };
    u.net.Label21->Click = [this] { Image6_Click(); };
}

// The antenna beside the house: the lattice mast on its base insulator with
// the buried radials, the horizontal conductor to the insulator on the house,
// the two dimension lines and pointers, and the feed to the transceiver.
void Form33310::drawAntenna(rf::Form &form)
{
    using namespace form33310;
    using rf::px;
    // Drawn after the boxes in build, in this order: ground, radials, mast, base insulator,
    // conductor, house, dimensions, feed.
    rf::LineDrawing draw(form);
    const QColor wire(0xC0, 0x00, 0x00), steel(0x30, 0x50, 0x80), earth(0x80, 0x40, 0x00), grey(0x80, 0x80, 0x80);
    const QColor house(0x40, 0x40, 0x40);

    // Ground line with its hatching, and the buried radials (dashed).
    draw(px(250), px(kGround), px(1004), px(kGround), earth, 2);
    // Hatch ticks every 16 px from x = 262 while below 1000, each slanting 8 left and 9 down from
    // the ground line.
    for (double gx = 262; gx < 1000; gx += 16)
        draw(px(gx), px(kGround + 1), px(gx - 8), px(kGround + 9), earth);
    // The six radials fan out from x = 420, the middle of the two mast legs (414 and 426), to 40
    // below the ground.
    for (double end : {270.0, 330.0, 390.0, 450.0, 510.0, 570.0})
        draw(px(420), px(kGround + 4), px(end), px(kGround + 40), earth)->setBorderStyle(2);

    // The lattice mast: two legs and the zig-zag bracing.
    draw(px(kMastL), px(kMastTop), px(kMastL), px(kMastFoot), steel, 2);
    draw(px(kMastR), px(kMastTop), px(kMastR), px(kMastFoot), steel, 2);
    bool fromLeft = true;
    // Each 12 px step crosses from one leg to the other and flips the side. From 150 to 462 that
    // gives 26 braces, and the test y + 12 <= kMastFoot keeps the last one from passing the foot.
    for (double y = kMastTop; y + 12 <= kMastFoot; y += 12, fromLeft = !fromLeft)
        draw(px(fromLeft ? kMastL : kMastR), px(y), px(fromLeft ? kMastR : kMastL), px(y + 12), steel);
    // Base insulator between the mast and the ground.
    for (double y = kMastFoot + 2; y < kGround - 2; y += 4)
        draw(px(kMastL - 3), px(y), px(kMastR + 3), px(y), grey, 2);

    // Horizontal conductor to the insulator on the house, and the house
    // with the transceiver inside.
    draw(px(kMastR), px(kMastTop), px(834), px(kMastTop), wire, 2);
    // Five insulator ticks from 836 to 856 separate the conductor, which stops at 834, from the
    // short wire that runs on from 858 to the roof apex at 900.
    for (double xi : {836.0, 841.0, 846.0, 851.0, 856.0})
        draw(px(xi), px(kMastTop - 7), px(xi), px(kMastTop + 7), grey, 2);
    draw(px(858), px(kMastTop), px(900), px(kMastTop));
    // The roof's apex is at kMastTop, the conductor's height, so the wire ends on the apex.
    draw.polyline({{px(820), px(232)}, {px(900), px(kMastTop)}, {px(990), px(232)}}, house, 2);
    draw(px(820), px(232), px(990), px(232), house, 2);
    draw(px(832), px(232), px(832), px(kGround), house, 2);
    draw(px(978), px(232), px(978), px(kGround), house, 2);
    // The window holding the transceiver: five points returning to the first close the rectangle,
    // and the bar at 910 splits it.
    draw.polyline({{px(880), px(262)}, {px(940), px(262)}, {px(940), px(306)}, {px(880), px(306)}, {px(880), px(262)}},
                  house);
    draw(px(910), px(262), px(910), px(306), house);

    // Dimension of the vertical section (carries the hk box) and of the
    // horizontal conductor (carries Frame3); pointers from the two diameters.
    draw.dimension(px(356), px(kMastTop), px(356), px(kMastFoot));
    draw(px(350), px(kMastTop), px(kMastL - 4), px(kMastTop), grey);
    draw(px(350), px(kMastFoot), px(kMastL - 4), px(kMastFoot), grey);
    // The horizontal dimension runs from 420, the mast's middle, to 846, the middle insulator
    // tick; Frame3 with lo sits above it.
    draw.dimension(px(420), px(118), px(846), px(118));
    draw(px(420), px(112), px(420), px(kMastTop - 4), grey);
    draw(px(846), px(112), px(846), px(kMastTop - 10), grey);
    // One pointer runs from the dk box toward the mast; the other runs from the do box down to 2
    // below the conductor.
    draw.arrow(px(470), px(310), px(kMastR + 2), px(290));
    draw.arrow(px(660), px(182), px(640), px(kMastTop + 2));

    // The feed: from the foot of the mast through the network and the 50 Ω
    // line to the transceiver.
    draw(px(kMastR), px(kFeedY), px(kNetLeft), px(kFeedY), wire, 2);
    // The second feed segment starts at the network's right edge, its width scaled by 15 like
    // kFeedY, and ends at the transceiver's left edge.
    draw(px(kNetLeft + hf_verticals::LNetworkFrames::kWidth / 15), px(kFeedY), px(862), px(kFeedY), wire, 2);
}

void Form33310::Form_Load()
{
    Ui &u = ui_;
    // Defaults: 1.845 MHz gives λ ≈ 162.60 m, so the height limits are 0.013 λ ≈ 2.11 m and 0.25 λ
    // ≈ 40.65 m, and 9.6 m lies between them.
    f = 1.845;
    hk = 9.6;
    dk = 50;
    do_ = 5;
    Rg = 2;
    N = 64;
    u.Text1->setText(QStringLiteral("1.845"));
    u.Text2->setText(QStringLiteral("9.6"));
    u.Text3->setText(QStringLiteral("50"));
    u.Text4->setText(QStringLiteral("5"));
    u.Text5->setText(QStringLiteral("2"));
    u.Text6->setText(QStringLiteral("64"));
    // Each selection computes as a user's click would.
    u.Option1->setValue(true);
    u.Option4->setValue(true);
    // The graph flag starts at 0, so the first click on Check1 shows the graph.
    radialsShown = 0;
    u.Check1->setValue(0);
}

void Form33310::Command1_Click()
{
    using namespace form33310;
    Ui &u = ui_;
    // hideAll runs before any check, so a run stopped by bad input leaves the network hidden.
    u.net.hideAll();

    f = rf::val(u.Text1->text());
    hk = rf::val(u.Text2->text());
    dk = rf::val(u.Text3->text());
    do_ = rf::val(u.Text4->text());
    Rg = rf::val(u.Text5->text());
    // The count is read before the checks. A count beyond the 16-bit range fails with the same
    // message as one outside 4 to 120, while "3.6" rounds to 4 and passes.
    const bool countFits = readCount(u.Text6->text(), N);

    // Rg and N are checked whichever ground-loss source is chosen.
    if (!rf::inputOk(f > 0, QStringLiteral(" Δωστε συχνοτητα f(MHZ) > 0 ")) ||
        !rf::inputOk(dk > 0, QStringLiteral(" Δωστε dk(m) > 0 ")) ||
        !rf::inputOk(do_ > 0, QStringLiteral(" Δωστε do(m) > 0 ")) ||
        !rf::inputOk(Rg >= 0, QStringLiteral(" Δωστε Rγης(m) >= 0 ")) ||
        !rf::inputOk(countFits && N >= 4 && N <= 120,
                     QStringLiteral(" Δωστε πληθος αντιβαρων λ/4,μεταξυ 4 και 120   ")))
        return;
    // The rounded count is written back and read again, so Text6 shows the number actually used:
    // "63.5" becomes 64.
    u.Text6->setText(rf::fmt(N, QStringLiteral("###0")));
    readCount(u.Text6->text(), N);

    // f passed the positive check above, so the division is defined.
    lambda = 300 / f;
    u.Label1->setCaption(rf::fmt(lambda, QStringLiteral("####0.00 m")));
    u.Label12->setCaption(rf::fmt(lambda / 4, QStringLiteral("####0.00 m")));
    // σβκ and σβο come from the same function: one with the vertical's diameter dk, the other with
    // the horizontal's do.
    sbk = DipoleShorteningFactor(f, dk);
    u.Label19->setCaption(rf::fmt(sbk, QStringLiteral("####0.000=σβκ")));
    sbo = DipoleShorteningFactor(f, do_);
    u.Label18->setCaption(rf::fmt(sbo, QStringLiteral("####0.000=σβο")));

    // Heights: at least 0.013 λ (where the curve starts), and at most an
    // electrical quarter wave, which with σβκ < 1 is 0.25·λ·σβκ.
    const QString tooHigh = QStringLiteral(" Πρεπει μεγιστο Υψος hk(m)<=0.25 *λ ");
    const QString highest = rf::fmt(0.25 * lambda * sbk, QStringLiteral("####0.00 m =< ... ΠΡΟΣΟΧΗ ..."));
    // The bounds use negated comparisons, so a height exactly on a bound passes.
    if (!rf::inputOk(!(0.013 * lambda > hk), QStringLiteral(" Πρεπει ελαχιστο Υψος hk(m)>=0.013 *λ "),
                     rf::fmt(0.013 * lambda, QStringLiteral("####0.00 m >= ... ΠΡΟΣΟΧΗ ..."))) ||
        !rf::inputOk(!(hk > 0.25 * lambda), tooHigh, highest))
        return;
    // x is the electrical height in wavelengths: 9.6 m over 162.60 m is 0.059 physically, and a
    // σβκ of 0.96 would raise it to about 0.0615. A σβκ below 1 can push x past 0.25 even when hk
    // passed, which the next check catches with the same message.
    x = hk / sbk / lambda;
    if (!rf::inputOk(!(x > 0.25), tooHigh, highest))
        return;

    // The table is entered with the electrical height x, not with hk / λ.
    Rrad = RinGamma(x);
    u.Label10->setCaption(rf::fmt(Rrad, QStringLiteral("####0.0 Ω")));
    // The electrical quarter wave that the vertical leaves over, in the
    // horizontal conductor's own shortening.
    lo = (lambda / 4 - hk / sbk) * sbo;
    // With λ/4 = 40.65 m, hk / σβκ = 10 m and σβο = 0.97, lo = 30.65 · 0.97 ≈ 29.73 m.
    u.Label4->setCaption(rf::fmt(lo, QStringLiteral("####0.00 m")));
    // With the radial source, Rg is replaced by the loss for N radials and written into Text5,
    // which the next run reads back. With Option3 the typed Rg stands.
    if (u.Option4->value()) {
        Rg = RadialGroundLoss(N);
        u.Text5->setText(rf::fmt(Rg, QStringLiteral("####0.00")));
    }
    // Ground loss and radiation resistance in series at the mast foot give the resistance the
    // network matches.
    Rin = Rg + Rrad;
    u.Label7->setCaption(rf::fmt(Rin, QStringLiteral("####0.0 Ω")));
    // With Rg = 2 Ω and Rrad = 5 Ω, eta = 5 / 7 ≈ 0.714.
    eta = Rrad / Rin;
    u.Label11->setCaption(rf::fmt(eta, QStringLiteral("####0.0 %")));
    // Against a λ/4 monopole (36 Ω) over the same ground.
    G = 10 * Log10V((Rg + 36) * Rrad / ((Rg + Rrad) * 36));
    // G is the efficiency ratio against the monopole, rearranged. With Rg = 2 and Rrad = 5 the
    // ratio is 38 · 5 / (7 · 36) ≈ 0.754, so G ≈ −1.23 dB.
    u.Label24->setCaption(rf::fmt(G, QStringLiteral("####0.00 db")));

    // Option1 selects the low-pass network and Option2 the high-pass. The results land in net,
    // which Image2_Click and Image6_Click read.
    u.net.update(Rin, f, u.Option1->value(), net);

    // Straight-line fit of the radiation resistance to the physical height.
    Rakt = 199.404 * (hk / lambda) - 3.953;
    // Rakt is a separate estimate from the physical height alone and does not enter Rin: 9.6 m at
    // λ = 162.60 m gives 199.404 · 0.0590 − 3.953 ≈ 7.82 Ω.
    u.Label33->setCaption(rf::fmt(Rakt, QStringLiteral("####0.0 Ω =Rakt")));
}

void Form33310::Command2_Click()
{
    Ui &u = ui_;
    // Clears the result labels here and in the network. The inputs, Frame12 and net are left as
    // they are, so the coil hand-offs still send the last computed values.
    for (rf::Label *l : {u.Label1, u.Label11, u.Label10, u.Label18, u.Label12, u.Label19, u.Label4, u.net.Label20,
                         u.Label7, u.net.Label5, u.net.Label6, u.net.Label21, u.Label24, u.Label33, u.net.Label25,
                         u.net.Label26, u.net.Label27, u.net.Label28})
        l->setCaption(QString());
    u.Text1->setFocus(Qt::OtherFocusReason);
}

void Form33310::Option1_Click() { ui_.Command1->click(); }
void Form33310::Option2_Click() { ui_.Command1->click(); }

// Both ground-loss options recompute first, then hide or show the radial-count box. The run reads
// Option4's state to choose the Rg source.
void Form33310::Option3_Click()
{
    ui_.Command1->click();
    ui_.Frame13->setVisibleFlag(false);
}

void Form33310::Option4_Click()
{
    ui_.Command1->click();
    ui_.Frame13->setVisibleFlag(true);
}

// The graph is shown first and hidden again when the flag says it was already showing, so each
// click toggles it whatever the box's own checked state.
void Form33310::Check1_Click()
{
    ui_.Frame12->setVisibleFlag(true);
    if (radialsShown == 1) {
        radialsShown = 0;
        ui_.Frame12->setVisibleFlag(false);
    } else {
        radialsShown = 1;
    }
}

// The series coil L1 of the low-pass network and the shunt coil L2 of the
// high-pass one, as last computed, on a 2 cm former with 1 mm wire.
void Form33310::Image2_Click() { hf_verticals::handCoilToSolenoidPage(rf::numText(net.Lse), QStringLiteral("2")); }

// Sends the number held in net rather than a caption, so the value survives Command2's clearing of
// the labels.
void Form33310::Image6_Click() { hf_verticals::handCoilToSolenoidPage(rf::numText(net.Lsh), QStringLiteral("2")); }

RF_REGISTER_PAGE(Form33310);
