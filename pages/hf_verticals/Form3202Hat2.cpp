/*
 * Designs a short vertical split into a lower and an upper section by a loading coil, with or
 * without a top hat of given size, plus an L section to the line. Command1_Click reads and checks
 * every box, then runs HatCoilDesign when a hat is chosen or CoilDesign when none is. Both start
 * with sections(), which sets Lamda, Z1, Z2, K1 and K2, and both end in coilAndEfficiency. That
 * shows the loading coil and the resistances and keeps Rin in RinHat or RinNoHat only when it is
 * positive. MatchingNetwork runs only after a successful design, and two hand-offs pass loadingL
 * and matchingL to the solenoid page.
 */
#include "pages/hf_verticals/Form3202Hat2.h"

#include "app/input_check.h"
#include "app/line_drawing.h"
#include "lib/module1.h"
#include "pages/hf_verticals/coil_link.h"
#include "pages/hf_verticals/framed_fields.h"
#include "pages/hf_verticals/loaded_vertical_calc.h"
#include "pages/hf_verticals/loaded_whip_page.h"
#include "pages/hf_verticals/vertical_messages.h"
#include "platform/numbers.h"

#include <cmath>

RF_REGISTER_PAGE(Form3202Hat2);

namespace lv = loaded_vertical;
namespace vm = vertical_messages;
namespace ff = framed_fields;
using tophat::Hat;

// ---- the page's formulas -------------------------------------------------------------------

double Form3202Hat2::Zkat(double h, double d) const { return lv::Zkat(h, d); }
// RradMesiL forwards to lv::RradMesiLAngles under a different name. The other formulas keep their
// library names.
double Form3202Hat2::Zvnew(double a, double b, double c) const { return lv::Zvnew(a, b, c); }
double Form3202Hat2::ChatAgwgou(double a, double b, double c, double d) const { return lv::ChatAgwgou(a, b, c, d); }
double Form3202Hat2::RradHatAnwL(double theta) const { return lv::RradHatAnwL(theta); }
double Form3202Hat2::RradHatMesiL(double t1, double t2, double t3) const { return lv::RradHatMesiL(t1, t2, t3); }
double Form3202Hat2::RradMesiL(double t1, double t2) const { return lv::RradMesiLAngles(t1, t2); }

// ---- the window ----------------------------------------------------------------------------

namespace {
constexpr double kHat2FramesLeft = 4200, kHat2MastX = kHat2FramesLeft + tophat::kMastInFrame;
// Upper section, loading coil, lower section, base, ground.
constexpr double kHat2CoilTop = 3480, kHat2BaseY = 7200, kHat2GroundY = 8280;
// Both height boxes and the coil frame share this column; the diameters sit in their own column to
// the right.
constexpr double kHat2BesideMast = 5640, kHat2BesideWidth = 3600;   // heights and the coil
constexpr double kHat2Diameters = 9360, kHat2DiameterWidth = 2280;  // the sections' diameters
// 11760 + 3360 = 15120, which leaves 120 to the 15240 client edge.
constexpr double kHat2ResultsLeft = 11760, kHat2ResultsWidth = 3360;

// The coil tip goes on the pictures; the turns tip goes on the shunt coil and the L label.
const QString kCoilTip = QStringLiteral("Πατειστε εδω για να υπολογισετε το πηνιο");
const QString kTurnsTip = QStringLiteral("Καντε κλικ εδω για να υπολογισετε τις σπειρες του πηνιου");
} // namespace

void Form3202Hat2::build(rf::Form &form)
{
    form.setCaption(QStringLiteral("1.2.15  Κατακορυφη κοντη κεραια με Χωρητικοτητα κορυφης και Πηνιο φορτισης"));
    form.setClientSize(15240, 10200);
    form.setBackColor(QColor(0xF0, 0xF8, 0xE8));
    addFileMenu(QStringLiteral("Αρχειο"), QStringLiteral("mnuFileItem"));

    Ui &u = ui_;
    // The Q box text is set on the next line, before Form_Load selects Option1.
    u.inputs = tophat::inputsColumn(form, 3720, "Συχνοτητα (ΜΗΖ)", {"Q πηνιων", "Frame20", "Βαθυπερατη", "Υψηπερατη"},
                                    true);
    u.inputs.q.Text7->setText(QStringLiteral("100"));   // its design text

    // ---- the hat frames over the mast, with the hat's size as an input -----------------------------
    u.hats = tophat::hatFrames(form, kHat2FramesLeft, 120,
                               {{"Label46", "Διαμετρου(m)=", "Text9", true},
                                {"Label47", "Μηκος ----  (m)=", "Text10", true},
                                {"Label6", "Ολικο Μηκος  ----  (m)=", "Text11", true},
                                {"Label48", "Μηκος καθε (1/4)  ---- =", "Text12", true},
                                {"Label49", "Ολικο Μηκος  Λ =", "Text13", true}},
                               1);
    // Every hat entry passes true, so the size fields are text boxes that the user fills and
    // Command1_Click reads.
    u.Text9 = static_cast<rf::TextBox *>(u.hats.discSize);
    u.Text10 = static_cast<rf::TextBox *>(u.hats.gammaSize);
    u.Text11 = static_cast<rf::TextBox *>(u.hats.teeSize);
    u.Text12 = static_cast<rf::TextBox *>(u.hats.crossSize);
    u.Text13 = static_cast<rf::TextBox *>(u.hats.lambdaSize);
    const double hatsRight = kHat2FramesLeft + tophat::kHatFrameWidth;
    // Label40 is kept so that chooseHat can hide it together with the ψ label when no hat is
    // chosen.
    u.Label40 = ff::caption(form, "Label40", hatsRight + 120, 1080, 300, QStringLiteral("ή"));
    u.Label40->setAlignment(rf::Label::Center);
    u.Label1 = ff::resultLabel(form, "Label1", hatsRight + 420, 1080, 1260);

    // ---- the mast with its coil, the sections' boxes ----------------------------------------------
    rf::LineDrawing draw(form, u.hats.nextLine);
    // The mast is drawn in two pieces around the coil picture: 3 wide above it, 4 wide below it
    // down to the base.
    const double coilBottom = kHat2CoilTop + loaded_whip::kCoilHeight;
    draw.line(kHat2MastX, 120 + tophat::kHatFrameHeight, kHat2MastX, kHat2CoilTop, Qt::black, 3);
    // The coil picture is centred on the mast line, starting at kHat2CoilTop.
    u.Image2 = form.image("Image2", kHat2MastX - loaded_whip::kCoilWidth / 2, kHat2CoilTop, loaded_whip::kCoilWidth,
                          loaded_whip::kCoilHeight, QStringLiteral("Form3202Hat2_Image2.svg"));
    draw.line(kHat2MastX, coilBottom, kHat2MastX, kHat2BaseY, Qt::black, 4);

    // From top to bottom: the upper section at 2520, the coil frame at 3300 and the lower section
    // at 4440, following the drawing.
    const tophat::HeightBox upper = tophat::heightBox(form, "Frame3", QStringLiteral("Υψος τμηματος h2 (m)"), "Text5",
                                                      "Label37", QStringLiteral("ή "), "Label33", kHat2BesideMast,
                                                      2520, kHat2BesideWidth);
    u.Text5 = upper.box;
    u.Label33 = upper.angle;
    u.Text4 = ff::inputBox(form, "Frame10", QStringLiteral("Διαμετρος τμηματος d2 (mm)"), "Text4", kHat2Diameters,
                           2520, kHat2DiameterWidth);
    rf::Frame *coil = form.frame("Frame7", kHat2BesideMast, 3300, kHat2BesideWidth, 1020,
                                 QStringLiteral("Πηνιο φορτισεως L="));
    // Label5 shows L in µH, Label31 shows XL, and Label32 shows the coil's electrical length θL.
    u.Label5 = ff::resultLabel(form, "Label5", 120, ff::kRowTop, 1620, coil);
    u.Label31 = ff::resultLabel(form, "Label31", 1860, ff::kRowTop, kHat2BesideWidth - 1980, coil);
    ff::caption(form, "Label39", 1440, ff::kRowTop + 360, 360, QStringLiteral("ή"), coil)
        ->setAlignment(rf::Label::Center);
    u.Label32 = ff::resultLabel(form, "Label32", 1860, ff::kRowTop + 360, kHat2BesideWidth - 1980, coil);
    const tophat::HeightBox lower = tophat::heightBox(form, "Frame4", QStringLiteral("Υψος τμηματος h1 (m)"), "Text3",
                                                      "Label38", QStringLiteral("ή"), "Label36", kHat2BesideMast,
                                                      4440, kHat2BesideWidth);
    u.Text3 = lower.box;
    u.Label36 = lower.angle;
    u.Text2 = ff::inputBox(form, "Frame2", QStringLiteral("Διαμετρος τμηματος d1 (mm)"), "Text2", kHat2Diameters,
                           4440, kHat2DiameterWidth);
    // The arrows point at the upper section, the coil's right edge plus 30, and the lower section,
    // each 330 below its frame top.
    draw.arrow(kHat2BesideMast, 2850, kHat2MastX + 60, 2850);
    draw.arrow(kHat2BesideMast, 3900, kHat2MastX + loaded_whip::kCoilWidth / 2 + 30, 3900);
    draw.arrow(kHat2BesideMast, 4770, kHat2MastX + 60, 4770);
    // Label30 shows Z2 beside the upper section; Label24 shows Z1 beside the lower one.
    u.Label30 = ff::resultLabel(form, "Label30", 3900, 2760, 1260);
    u.Label24 = ff::resultLabel(form, "Label24", 3900, 5640, 1260);

    // ---- the feed and the matching section --------------------------------------------------------
    const double lineX = 12240;
    u.section = tophat::feedAndSection(form, draw, name(),
                                       {kHat2MastX, kHat2BaseY, kHat2GroundY, lineX, 9000, 11040, 8280, 11760, 6000,
                                        8640, 5760},
                                       {"Image3", "Image4", "Image5", "Image1", "Πηνιο προσαρμογης",
                                        "Πυκνωτης προσαρμογης"});
    rf::Frame *line = form.frame("Frame11", lineX, kHat2BaseY - 360, 15120 - lineX,
                                 kHat2GroundY - kHat2BaseY + 720, QStringLiteral("Κυματικη αντισταση γραμμης (Ω)"));
    u.Text6 = form.textBox("Text6", 240, 540, 1680, 300, QStringLiteral("Text6"), line);

    u.results = tophat::results(form, kHat2ResultsLeft, 120, kHat2ResultsWidth);

    // Nine widgets in data order give eight links, ending on Command1.
    QWidget *order[] = {u.inputs.Text1, u.Text2, u.Text3, u.Text4, u.Text5, u.Text6, u.inputs.q.Text7,
                        u.inputs.Text8, u.inputs.Command1};
    for (size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    hf_verticals::markCoilLink(u.Image2, kCoilTip);
    hf_verticals::markCoilLink(u.section.seriesCoil, kCoilTip);
    hf_verticals::markCoilLink(u.section.shuntCoil, kTurnsTip);
    hf_verticals::markCoilLink(u.Label5, kTurnsTip);
    // Label3 gets only the pointing cursor and no tip, although it also hands off the matching
    // coil.
    u.section.Label3->setCursor(Qt::PointingHandCursor);

    const tophat::InputsColumn &in = u.inputs;
    in.Command1->Click = [this] { Command1_Click(); };
    in.Command2->Click = [this] { Command2_Click(); };
    in.q.Option1->Click = [this] { ff::preset(ui_.inputs.q.Text7, QStringLiteral("100"), ui_.inputs.Command1); };
    in.q.Option2->Click = [this] { ff::preset(ui_.inputs.q.Text7, QStringLiteral("300"), ui_.inputs.Command1); };
    // "Αλλο" empties the box and leaves the focus where it is.
    in.q.Option3->Click = [this] {
        ui_.inputs.q.Text7->setText(QString());
        Q = 0;
    };
    in.q.Option9->Click = [this] { ui_.inputs.Command1->click(); };
    in.q.Option10->Click = [this] { ui_.inputs.Command1->click(); };
    // The disc and no-hat choices pass no box, so chooseHat skips the focus step and only shows
    // and recomputes.
    in.shapes.Option4->Click = [this] { chooseHat(Hat::Disc, nullptr); };
    in.shapes.Option5->Click = [this] { chooseHat(Hat::Gamma, ui_.Text10); };
    in.shapes.Option6->Click = [this] { chooseHat(Hat::Tee, ui_.Text11); };
    in.shapes.Option7->Click = [this] { chooseHat(Hat::Cross, ui_.Text12); };
    in.shapes.Option8->Click = [this] { chooseHat(Hat::Lambda, ui_.Text13); };
    // Option11 is the no-hat choice, which Command1_Click sends to CoilDesign.
    in.shapes.Option11->Click = [this] { chooseHat(Hat::None, nullptr); };
    // The matching coil from every picture of the section and from Label3
    // and the Τ frame's caption; the loading coil from its picture and L.
    for (rf::Control *c : std::initializer_list<rf::Control *>{u.section.shuntCoil, u.section.seriesCoil,
                                                                u.section.seriesCapacitor, u.section.Label3,
                                                                u.hats.Label6})
        c->Click = [this] { Image1_Click(); };
    // The loading coil goes out from its picture and from its L label.
    u.Image2->Click = [this] { Image2_Click(); };
    u.Label5->Click = [this] { Image2_Click(); };
}

void Form3202Hat2::Form_Load()
{
    Ui &u = ui_;
    // The defaults pass every check. 4000·18.16/50 = 1452.8, (2000·4.54/20)² · 77.18/86.26 ≈ 184
    // 400, and h1/h2 = 4.
    Freq = 1.83;
    d1 = 50;
    h1 = 18.16;
    d2 = 20;
    h2 = 4.54;
    Zo = 50;
    D = 3;
    lG = 3;
    lT = 6;
    lP = 3;
    lL = 6;
    dG = dT = dP = dL = 1.785;
    Rg = 10;
    phi = 45;
    // Each box is paired with its default and filled in the loop below. Each wire hat has a length
    // box and a wire diameter box.
    const std::pair<rf::TextBox *, double> texts[] = {
        {u.inputs.Text1, Freq}, {u.Text2, d1},     {u.Text3, h1},      {u.Text4, d2},      {u.Text5, h2},
        {u.Text6, Zo},          {u.hats.Text14, phi}, {u.inputs.Text8, Rg}, {u.Text9, D},    {u.Text10, lG},
        {u.hats.Text15, dG},    {u.Text11, lT},    {u.hats.Text16, dT}, {u.Text12, lP},    {u.hats.Text17, dP},
        {u.Text13, lL},         {u.hats.Text18, dL},
    };
    for (const auto &[box, value] : texts)
        box->setText(rf::numText(value));
    // The frames are hidden before the disc option is set, so only the frame of the chosen hat
    // shows.
    tophat::showHat(u.hats, Hat::None);
    u.inputs.shapes.Option4->setValue(true);   // the disc, a first run
    u.inputs.q.Option1->setValue(true);        // Q 100, again
    u.inputs.q.Option9->setValue(true);        // with the low-pass section
}

// Coming back to the page puts the focus in the frequency; it does not
// recompute.
void Form3202Hat2::Form_Activate() { ui_.inputs.Text1->setFocus(Qt::OtherFocusReason); }

// ---- results -------------------------------------------------------------------------------

void Form3202Hat2::Command1_Click()
{
    Ui &u = ui_;
    Freq = rf::val(u.inputs.Text1->text());
    d1 = rf::val(u.Text2->text());
    h1 = rf::val(u.Text3->text());
    d2 = rf::val(u.Text4->text());
    h2 = rf::val(u.Text5->text());
    Zo = rf::val(u.Text6->text());
    Q = rf::val(u.inputs.q.Text7->text());
    Rg = rf::val(u.inputs.Text8->text());
    D = rf::val(u.Text9->text());
    lG = rf::val(u.Text10->text());
    dG = rf::val(u.hats.Text15->text());
    lT = rf::val(u.Text11->text());
    dT = rf::val(u.hats.Text16->text());
    lP = rf::val(u.Text12->text());
    dP = rf::val(u.hats.Text17->text());
    lL = rf::val(u.Text13->text());
    dL = rf::val(u.hats.Text18->text());
    phi = rf::val(u.hats.Text14->text());

    // Every hat wire diameter must be positive, whichever hat is chosen.
    if (!rf::inputOk(Freq > 0, vm::frequency()) || !rf::inputOk(d1 > 0, vm::lowerDiameter()) ||
        !rf::inputOk(h1 > 0, vm::lowerHeight()) || !rf::inputOk(d2 > 0, vm::upperDiameter()) ||
        !rf::inputOk(h2 > 0, QStringLiteral(" Δωστε υψος ανω τμηματος μαστιγιου  H2 > 0 ")) ||
        !rf::inputOk(Zo > 0, vm::cable()) || !rf::inputOk(Q > 0, tophat::qMessage()) ||
        !rf::inputOk(Rg >= 0, vm::groundLoss()) || !rf::inputOk(D > 0, QStringLiteral(" Δωστε διαμετρο  dhat > 0 ")) ||
        !rf::inputOk(dG > 0, QStringLiteral(" Δωστε διαμετρο  d1h > 0 ")) ||
        !rf::inputOk(dT > 0, QStringLiteral(" Δωστε διαμετρο  d2h> 0 ")) ||
        !rf::inputOk(dP > 0, QStringLiteral(" Δωστε διαμετρο  d3h > 0 ")) ||
        !rf::inputOk(dL > 0, QStringLiteral(" Δωστε διαμετρο  d4h > 0 ")) || !rf::inputOk(phi < 90, tophat::angleMessage()))
        return;
    // The chosen wire hat needs a length: its capacitance takes the
    // logarithm of it.
    const Hat hat = tophat::chosenHat(u.inputs.shapes);
    // The disc and no-hat choices fall through to lL here, but they skip the length check below.
    const double wire = hat == Hat::Gamma ? lG : hat == Hat::Tee ? lT : hat == Hat::Cross ? lP : lL;
    if (hat != Hat::Disc && hat != Hat::None &&
        !rf::inputOk(wire > 0, QStringLiteral(" Δωστε μηκος συρματος χωρητικοτητας κεφαλης > 0 ")))
        return;
    // The lower section as a line: 4000·h1/d1 above 1, and above e for a
    // positive impedance; the upper section's impedance above 0; the lower
    // section not shorter than a tenth of the upper.
    const QString lowerRatio = rf::fmt(h1 / d1, QStringLiteral("####0.000000 = h1/d1"));
    const QString what = QStringLiteral("h1(m)/d1(mm)");
    if (!rf::inputOk(4000 * h1 / d1 > 1, tophat::ratioMessage(what), lowerRatio) ||
        !rf::inputOk(tophat::impedancePositive(h1, d1), tophat::impedanceRatioMessage(what), lowerRatio) ||
        !rf::inputOk(std::pow(2000 * h2 / d2, 2) * ((4 * h1 + h2) / (4 * h1 + 3 * h2)) > 1,
                     QStringLiteral(" Πρεπει ο λογος = d2(mm)/h2(m) < 2000*Sqr((4 * h1 + h2) / (4 * h1 + 3 * h2))  "
                                    "αλλαξτε αναλογως "),
                     rf::fmt(d2 / (h2 * 1000), QStringLiteral("####0.000000 = d2/h2"))) ||
        !rf::inputOk(h1 / h2 >= 0.1,
                     QStringLiteral(" Mεγαλωστε το υψος h1>=0.1h2 < λ/4 Ή χρησιμοποιειστε την εφαρμογη 1.2.12"),
                     rf::fmt(h2 * 0.1, QStringLiteral("####0.00 μετρα <= h1"))))
        return;

    const double f = Freq;
    // The section design runs only after a design returns true, and it uses the Rin kept by that
    // path.
    if (hat != Hat::None) {
        if (HatCoilDesign(f, h1, d1, h2, d2, D, lG, dG, lT, dT, lP, dP, lL, dL, phi, Q))
            MatchingNetwork(f, Zo, RinHat, Q);
    } else if (CoilDesign(f, h1, d1, h2, d2, Q)) {
        MatchingNetwork(f, Zo, RinNoHat, Q);
    }
}

// Both designs call this first. It sets the members Lamda, Z1, Z2, K1 and K2 that they read
// afterwards.
void Form3202Hat2::sections(double f, double hh1, double dd1, double hh2, double dd2)
{
    Lamda = lv::ratio(300, f);
    Z1 = Zkat(hh1, dd1);
    ui_.Label24->setCaption(rf::fmt(Z1, QStringLiteral("####0.00 Ω =Z1")));
    // The upper section's impedance depends on h1 as well as on its own height and diameter.
    Z2 = Zvnew(hh1, hh2, dd2);
    ui_.Label30->setCaption(rf::fmt(Z2, QStringLiteral("####0.00 Ω =Z2")));
    K1 = DipoleShorteningFactor(f, dd1);
    K2 = DipoleShorteningFactor(f, dd2);
}

// The quarter wave made up of the lower section θ1, the upper section θ2,
// the hat ψ (the upper section's line closed by the hat's reactance) and
// the coil θL; the coil's reactance cancels what the sections present at
// its two ends.
bool Form3202Hat2::HatCoilDesign(double f, double hh1, double dd1, double hh2, double dd2, double disc,
                                 double gammaLength, double gammaWire, double teeLength, double teeWire,
                                 double crossLength, double crossWire, double lambdaLength, double lambdaWire,
                                 double angle, double q)
{
    Ui &u = ui_;
    sections(f, hh1, dd1, hh2, dd2);
    const Hat hat = tophat::chosenHat(u.inputs.shapes);
    // C stays 0 only for no hat, which Command1_Click never sends here.
    double C = 0;
    switch (hat) {
    case Hat::Disc: {
        // A disc of diameter D at the height H over its image.
        const double H = hh1 + hh2;
        // With the default disc D = 3 m at H = 22.7 m, the arcsine is about 0.01652. The
        // denominator is then 0.98948 and C ≈ 106.10/0.98948 ≈ 107.2 pF.
        const double s = Arcsin(disc / std::sqrt(std::pow(8 * H, 2) + std::pow(disc, 2)));
        C = lv::ratio(disc * 35.367765, 1 - (2 / lv::kPi) * s);
        break;
    }
    case Hat::Gamma: C = ChatAgwgou(gammaLength, gammaWire, hh1, hh2); break;
    // Τ is two wires of half the given length. + is four wires of the given length. Λ is Τ scaled
    // by cos φ.
    case Hat::Tee: C = 2 * ChatAgwgou(teeLength / 2, teeWire, hh1, hh2); break;
    case Hat::Cross: C = 4 * ChatAgwgou(crossLength, crossWire, hh1, hh2); break;
    case Hat::Lambda: C = 2 * ChatAgwgou(lambdaLength / 2, lambdaWire, hh1, hh2) * std::cos(angle * lv::kPi / 180); break;
    case Hat::None: break;
    }
    // Both lookups are dereferenced directly, which relies on the hat not being None here.
    tophat::frameOf(u.hats, hat)->setVisible(true);
    tophat::capacitanceOf(u.hats, hat)->setCaption(rf::fmt(C, QStringLiteral("####0.00 pF")));

    const double degrees = 180 / lv::kPi;
    // Xc in Ω from f in MHz and C in pF. 107.2 pF at 1.83 MHz gives about 811 Ω.
    const double Xc = lv::ratio(1e6 / 2 / lv::kPi / f, C);
    // ψ is the electrical length the hat adds to the upper section: atan(Z2/Xc).
    const double psi = std::atan(lv::ratio(Z2, Xc));
    u.Label1->setCaption(rf::fmt(degrees * psi, QStringLiteral("####0.0 μοιρες")));
    const double theta2 = lv::kTwoPi / Lamda * hh2 / K2;
    u.Label33->setCaption(rf::fmt(degrees * theta2, QStringLiteral("####0.0 μοιρες")));
    const double theta1 = lv::kTwoPi / Lamda * hh1 / K1;
    u.Label36->setCaption(rf::fmt(degrees * theta1, QStringLiteral("####0.0 μοιρες")));
    // The coil must supply whatever the two sections and the hat leave of 90°.
    const double thetaL = lv::kHalfPi - (theta2 + theta1 + psi);
    u.Label32->setCaption(rf::fmt(degrees * thetaL, QStringLiteral("####0.0 μοιρες")));
    // A negative θL stops the design: the function returns false, so no matching section is
    // designed and no Rin is kept.
    if (thetaL < 0) {
        rf::inputMessage(QStringLiteral(" Mικρυνατε τα υψη: h1 ή h2 ή το καπελο "),
                         rf::fmt(71.25 / f, QStringLiteral("####0.00 μετρα >= h1+h2+hL+hHat")));
        return false;
    }
    // XL is the upper section's reactance, with the hat's ψ added to θ2, minus the lower section's
    // reactance, both seen at the coil. lv::finite wraps the lower term.
    const double XL = lv::ratio(Z2, std::tan(psi + theta2)) - lv::finite(Z1 * std::tan(theta1));
    return coilAndEfficiency(f, XL, q, theta1, RradHatMesiL(theta1, theta2, psi), RinHat);
}

bool Form3202Hat2::CoilDesign(double f, double hh1, double dd1, double hh2, double dd2, double q)
{
    Ui &u = ui_;
    sections(f, hh1, dd1, hh2, dd2);
    const double degrees = 180 / lv::kPi;
    const double theta2 = lv::kTwoPi / Lamda * hh2 / K2;
    u.Label33->setCaption(rf::fmt(degrees * theta2, QStringLiteral("####0.0 μοιρες")));
    const double theta1 = lv::kTwoPi / Lamda * hh1 / K1;
    u.Label36->setCaption(rf::fmt(degrees * theta1, QStringLiteral("####0.0 μοιρες")));
    // The design is the same as HatCoilDesign with ψ = 0: the coil and the two sections make up
    // 90° alone.
    const double thetaL = lv::kHalfPi - (theta2 + theta1);
    u.Label32->setCaption(rf::fmt(degrees * thetaL, QStringLiteral("####0.0 μοιρες")));
    if (thetaL < 0) {
        rf::inputMessage(QStringLiteral(" Mικρυνατε τα υψη: h1 ή h2 "),
                         rf::fmt(71.25 / f, QStringLiteral("####0.00 μετρα >= h1+h2+hL")));
        return false;
    }
    // With ψ = 0, the upper term becomes Z2/tan θ2.
    const double XL = lv::ratio(Z2, std::tan(theta2)) - lv::finite(Z1 * std::tan(theta1));
    return coilAndEfficiency(f, XL, q, theta1, RradMesiL(theta1, theta2), RinNoHat);
}

bool Form3202Hat2::coilAndEfficiency(double f, double XL, double q, double theta1, double middleRrad,
                                     double &keptRin)
{
    Ui &u = ui_;
    u.Label31->setCaption(rf::fmt(XL, QStringLiteral("####0.00 Ω=ΧL")));
    // loadingL in µH from XL in Ω and f in MHz. For example, 500 Ω at 1.83 MHz gives 43.48 µH.
    loadingL = XL / 2 / lv::kPi / f;
    u.Label5->setCaption(rf::fmt(loadingL, QStringLiteral("####0.00 μΗ")));
    // The coil's loss, referred to the base by the current ratio cos θ1.
    const double Rc = XL / q;
    // At θ1 = 60°, cos² is 0.25, so a 5 Ω coil loss counts as 1.25 Ω at the base.
    const double Rcb = std::pow(std::cos(theta1), 2) * Rc;
    // A coil no higher than h1/100 under the top counts as sitting at the top.
    Rrad = !(h1 / 100 < h2) ? RradHatAnwL(theta1) : middleRrad;
    u.results.Label8->setCaption(rf::fmt(Rrad, QStringLiteral("####0.00 Ω")));
    // Rin is the ground loss, radiation resistance and base-referred coil loss, which is the input
    // the section must match.
    const double Rin = Rg + Rrad + Rcb;
    u.results.Label25->setCaption(rf::fmt(Rin, QStringLiteral("####0.00 Ω=Rin")));
    // A coil of negative reactance has a negative loss: with a low Q the
    // input resistance can fall to zero or below, which nothing can match.
    // It is shown, but neither kept nor carried into the efficiency and the
    // matching.
    if (!rf::inputOk(Rin > 0, QStringLiteral(" Η αντισταση εισοδου βγαινει Rin <= 0 ,αλλαξτε τα δεδομενα "
                                             "(πχ αυξηστε το Q πηνιων) ")))
        return false;
    // The kept Rin is written only on success, so RinHat or RinNoHat keeps its previous value
    // after a failure.
    keptRin = Rin;
    u.results.Label4->setCaption(rf::fmt(lv::ratio(Rrad, Rin), QStringLiteral("####0.00 %")));
    return true;
}

void Form3202Hat2::MatchingNetwork(double f, double Z0, double R, double q)
{
    // matchingL changes only when tophat::design returns a coil.
    if (const std::optional<double> coil = tophat::design(ui_.section, f, Z0, R, q, tophat::chosenPass(ui_.inputs.q)))
        matchingL = *coil;
}

void Form3202Hat2::Command2_Click()
{
    Ui &u = ui_;
    // These thirteen captions are blanked. The stored values, both coils and the hat capacitance
    // stay as they were.
    for (rf::Label *l : {u.Label1, u.section.Label3, u.results.Label4, u.Label5, u.section.Label7, u.results.Label8,
                         u.results.Label25, u.Label31, u.Label32, u.Label33, u.Label36, u.section.Label34,
                         u.section.Label35})
        l->setCaption(QString());
}

// ---- options -------------------------------------------------------------------------------

void Form3202Hat2::chooseHat(Hat hat, rf::TextBox *length)
{
    tophat::showHat(ui_.hats, hat);
    // ψ and its "ή" caption are shown only when a hat is chosen.
    ui_.Label1->setVisible(hat != Hat::None);
    ui_.Label40->setVisible(hat != Hat::None);
    if (length)
        length->setFocus(Qt::OtherFocusReason);
    ui_.inputs.Command1->click();
}

// ---- coil hand-offs ------------------------------------------------------------------------

void Form3202Hat2::Image1_Click()
{
    // This passes the matching coil of the last successful section design.
    hf_verticals::handCoilToSolenoidPage(rf::numText(matchingL), QStringLiteral("2"));
}

void Form3202Hat2::Image2_Click()
{
    // This passes the loading coil from the last run that reached coilAndEfficiency, with its own
    // second argument.
    hf_verticals::handCoilToSolenoidPage(rf::numText(loadingL), QStringLiteral("2.5"));
}
