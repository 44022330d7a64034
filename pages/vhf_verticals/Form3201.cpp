/*
 * Computes a λ/2 and a 5/8 λ vertical monopole, each with a capacitor and coil matching it to the
 * line, and hands either coil to the solenoid page. curveValue reads an antenna's input resistance
 * or reactance curve through monopole_match and warns when the reading lies off the curve; Rin12,
 * Xin12, Rin58 and Xin58 wrap it. Command1_Click checks the inputs and the whip's
 * height-to-diameter ratio, shows each antenna's results through show, and keeps the coils in L12
 * and L58. The coil menu items, coil pictures and coil labels pass those members to handCoil.
 */
#include "pages/vhf_verticals/Form3201.h"

#include "app/input_check.h"
#include "app/line_drawing.h"
#include "pages/coils/Form720.h"
#include "pages/vhf_verticals/monopole_match.h"
#include "pages/vhf_verticals/simple_vertical_page.h"
#include "platform/numbers.h"

#include <tuple>

namespace form3201 {

using monopole_match::Curve;

// The curve methods: each curve with its messages before and beyond its points.
struct CurveMethod {
    Curve curve;
    const char *tooThick, *tooThin;
};
// Indexed by the Curve value cast to int in curveValue, so the rows must stay in the order of the
// Curve values.
const CurveMethod kCurveMethods[] = {
    {Curve::Rin12, " Μειωστε την διαμετρο της κεραιας λ/2,  R ", " Αυξηστε την διαμετρο της κεραιας λ/2,  R "},
    {Curve::Xin12, " Μειωστε την διαμετρο της κεραιας λ/2 ,Χ ", " Αυξηστε την διαμετρο της κεραιας λ/2 , Χ  "},
    {Curve::Rin58, " Μειωστε την διαμετρο της κεραιας 5/8*λ ,R  ", " Αυξηστε την διαμετρο της κεραιας 5/8*λ ,R "},
    {Curve::Xin58, " Μειωστε την διαμετρο της κεραιας 5/8*λ ,Χ  ", " Αυξηστε την διαμετρο της κεραιας 5/8*λ ,Χ  "},
};

// A curve method: the curve read at its own x, with its message off either end.
double curveValue(Curve curve, double f, double d)
{
    const CurveMethod &m = kCurveMethods[static_cast<int>(curve)];
    // curveX turns f and d into the curve's own x; readCurve returns the value and whether that x
    // lies before or beyond the curve's points.
    const monopole_match::CurveReading r = monopole_match::readCurve(curve, monopole_match::curveX(curve, f, d));
    // A reading off either end only shows the message. Its value is still returned and the
    // computation goes on.
    if (r.reach == monopole_match::Reach::TooThick)
        rf::inputMessage(QString::fromUtf8(m.tooThick));
    else if (r.reach == monopole_match::Reach::TooThin)
        rf::inputMessage(QString::fromUtf8(m.tooThin));
    return r.value;
}

// One whip's results into its four labels; false when it has no match, its
// coil and capacitor then emptied.
bool show(const monopole_match::Antenna &a, rf::Label *height, rf::Label *radial, rf::Label *coil,
          rf::Label *capacitor)
{
    // Height and radial are written even when there is no match.
    height->setCaption(rf::fmt(a.height, QStringLiteral("####0.0 cm")));
    radial->setCaption(rf::fmt(a.radial, QStringLiteral("####0.0 cm")));
    // When there is a coil, the capacitor is read as present too.
    if (!a.coil) {
        simple_verticals::clear({coil, capacitor});
        return false;
    }
    capacitor->setCaption(rf::fmt(*a.capacitor, QStringLiteral("####0.00 pF")));
    coil->setCaption(rf::fmt(*a.coil, QStringLiteral("####0.00 μΗ")));
    return true;
}

} // namespace form3201

double Form3201::Rin12(double f, double d) { return form3201::curveValue(monopole_match::Curve::Rin12, f, d); }
double Form3201::Xin12(double f, double d) { return form3201::curveValue(monopole_match::Curve::Xin12, f, d); }
double Form3201::Rin58(double f, double d) { return form3201::curveValue(monopole_match::Curve::Rin58, f, d); }
double Form3201::Xin58(double f, double d) { return form3201::curveValue(monopole_match::Curve::Xin58, f, d); }

void Form3201::build(rf::Form &form)
{
    using rf::px;
    using simple_verticals::framedResult;
    using simple_verticals::inputBox;
    using simple_verticals::mark;
    simple_verticals::pageWindow(*this, form, QStringLiteral("1.2.2   Κατακορυφο μονοπολο λ/2 και 5/8 λ"), 1000,
                                 680, QStringLiteral("mnuTipota1Item"));
    rf::MenuItem *coils = form.menu(QStringLiteral("mnuPinioItem"), QStringLiteral("Υπολογισμος Πηνιων"));
    // The lambda reads L12 when clicked, not when built, so the menu sends the coil from the
    // latest computation.
    coils->add(QStringLiteral("mnul12Item"), QStringLiteral("Σπειρες Πηνιου κεραιας λ/2"))->Click = [this] {
        handCoil(L12);
    };
    coils->add(QStringLiteral("mnuTipota3Item"), QStringLiteral("-"));
    coils->add(QStringLiteral("mnu58Item"), QStringLiteral("Σπειρες Πηνιου κεραιας 5/8 λ"))->Click = [this] {
        handCoil(L58);
    };
    addHelpMenu();
    Ui &u = ui_;

    // ---- inputs: frequency, the diameter between its bounds, the line ------------------------
    std::tie(u.Frame1, u.Text1) = inputBox(form, "Frame1", "Συχνοτητα (ΜΗΖ)", "Text1", 8, 8, 170);
    // Labels for the lowest and highest diameter, placed on either side of the diameter box with a
    // "<" between. Command1_Click fills them.
    auto bound = [&](const char *name, double x) {
        rf::Label *l = simple_verticals::value(form, name, x, 32, 66);
        return l;
    };
    u.Label12 = bound("Label12", 190);
    u.Label14 = mark(form, "Label14", 260, 32, 14, QStringLiteral("<"));
    std::tie(u.Frame2, u.Text2) = inputBox(form, "Frame2", "Διαμετρος μαστιγιου (mm)", "Text2", 276, 8, 210);
    u.Label11 = mark(form, "Label11", 492, 32, 14, QStringLiteral("<"));
    u.Label13 = bound("Label13", 506);
    std::tie(u.Frame11, u.Text3) = inputBox(form, "Frame11", "Κυματικη αντισταση γραμμης (Ω)", "Text3", 590, 8, 250);
    std::tie(u.Command1, u.Command2) = simple_verticals::buttons(form, 336, 66, 160);
    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };

    // ---- the two antennas, λ/2 on the left, 5/8 λ on the right ------------------------------
    auto title = [&](const char *name, double x, const char *text) {
        rf::Label *l = mark(form, name, x, 112, 200, QString::fromUtf8(text), 22);
        l->setFontBold(true);
        l->setFontSize(12);
        return l;
    };
    u.Label10 = title("Label10", 30, "Κεραια λ/2");
    u.Label9 = title("Label9", 530, "Κεραια 5/8 λ");
    // Every symbol, result frame and line of both antennas is placed relative to its whip base
    // (bx, by).
    const double by = 470;   // the whip bases
    const double bx12 = 260, bx58 = 760;
    const QString tip = QStringLiteral("Καντε κλικ εδω για να υπολογισετε τις σπειρες του πηνιου");
    // The coil stands upright under the base, its 70 px height reaching the hub that drawAntenna
    // puts at by + 70. The capacitor lies from 130 to 50 px left of the base.
    auto symbols = [&](double bx, const char *coilName, const char *capacitorName) {
        rf::Image *coil = form.image(QString::fromUtf8(coilName), px(bx - 15), px(by), px(30), px(70),
                                     QStringLiteral("Network_CoilUpright.svg"));
        rf::Image *capacitor = form.image(QString::fromUtf8(capacitorName), px(bx - 130), px(by - 15), px(80), px(30),
                                          QStringLiteral("Network_CapacitorLying.svg"));
        simple_verticals::markLink(coil, tip);
        return std::pair{coil, capacitor};
    };
    std::tie(u.Image1, u.Image3) = symbols(bx12, "Image1", "Image3");
    std::tie(u.Image2, u.Image5) = symbols(bx58, "Image2", "Image5");
    std::tie(u.Frame3, u.Label1) = framedResult(form, "Frame3", "Υψος μαστιγιου λ/2", "Label1", bx12 + 24, by - 190, 180);
    std::tie(u.Frame6, u.Label4) = framedResult(form, "Frame6", "Πυκνωτης", "Label4", bx12 - 240, by - 76, 150);
    std::tie(u.Frame5, u.Label3) = framedResult(form, "Frame5", "Πηνιο", "Label3", bx12 + 28, by + 6, 150);
    std::tie(u.Frame7, u.Label5) =
        framedResult(form, "Frame7", "Μηκος καθε αντιβαρου", "Label5", bx12 - 100, by + 150, 200);
    std::tie(u.Frame4, u.Label2) =
        framedResult(form, "Frame4", "Υψος μαστιγιου 5/8 λ", "Label2", bx58 + 24, by - 230, 180);
    std::tie(u.Frame9, u.Label7) = framedResult(form, "Frame9", "Πυκνωτης", "Label7", bx58 - 240, by - 76, 150);
    std::tie(u.Frame8, u.Label6) = framedResult(form, "Frame8", "Πηνιο", "Label6", bx58 + 28, by + 6, 150);
    std::tie(u.Frame10, u.Label8) =
        framedResult(form, "Frame10", "Μηκος καθε αντιβαρου", "Label8", bx58 - 100, by + 150, 200);
    for (rf::Label *coil : {u.Label3, u.Label6})
        simple_verticals::markLink(coil, tip);
    u.Image1->Click = [this] { handCoil(L12); };
    u.Label3->Click = [this] { handCoil(L12); };
    u.Image2->Click = [this] { handCoil(L58); };
    u.Label6->Click = [this] { handCoil(L58); };

    // Drawing indices 1 to 8 draw the λ/2 antenna, 9 to 16 the 5/8 λ one, and 17 the divider.
    // Whips of 300 and 375 px keep the 0.5 : 0.625 ratio of the two heights.
    drawAntenna(form, 1, bx12, by, 300);
    drawAntenna(form, 9, bx58, by, 375);
    rf::LineDrawing(form, 17)(px(505), px(104), px(505), px(670), QColor(160, 160, 160));
}

// Eight lines: the whip, the line's inner conductor to the capacitor, the
// capacitor to the whip base, the line's braid to the foot of the coil, and
// the four radials from there (the two nearer ones in perspective).
void Form3201::drawAntenna(rf::Form &form, int firstLine, double bx, double by, double whip)
{
    using rf::px;
    using simple_verticals::kFeed;
    using simple_verticals::kWire;
    rf::LineDrawing d(form, firstLine);
    const double hub = by + 70;
    d(px(bx), px(by - whip), px(bx), px(by), kWire, 3);
    // The inner conductor stops at bx - 130, the capacitor's left edge, and the next line starts
    // at its right edge, bx - 50.
    d(px(bx - 220), px(by), px(bx - 130), px(by), kFeed, 2);
    d(px(bx - 50), px(by), px(bx), px(by), kFeed, 2);
    d(px(bx - 220), px(hub), px(bx), px(hub), kFeed, 2);
    // The outer radials reach 210 px out and 60 px down; the nearer pair reaches 70 px out and is
    // drawn thinner.
    d(px(bx), px(hub), px(bx - 210), px(hub + 60), kWire, 2);
    d(px(bx), px(hub), px(bx + 210), px(hub + 60), kWire, 2);
    d(px(bx), px(hub), px(bx - 70), px(hub + 62), kWire, 1);
    d(px(bx), px(hub), px(bx + 70), px(hub + 62), kWire, 1);
}

void Form3201::Form_Load()
{
    // Defaults are 29.3 MHz, 25 mm and 50 Ω; nothing is computed until the button is pressed.
    ui_.Text1->setText(rf::numText(29.3));
    ui_.Text2->setText(rf::numText(25));
    ui_.Text3->setText(rf::numText(50));
}

void Form3201::Command1_Click()
{
    Ui &u = ui_;
    f = rf::val(u.Text1->text());
    d = rf::val(u.Text2->text());
    Z0 = rf::val(u.Text3->text());
    if (!rf::inputOk(f > 0, QStringLiteral(" Δωστε συχνοτητα f > 0 ")) ||
        !rf::inputOk(d > 0, QStringLiteral(" Δωστε διαμετρο μαστιγιου  > 0 ")) ||
        !rf::inputOk(Z0 > 0, QStringLiteral(" Δωστε κυματικη αντισταση καλωδιου Ζ0 > 0 ")))
        return;
    // H58 is 5/8 λ in cm. For f = 29.3, 300 / 29.3 ≈ 10.24 m = 1023.9 cm, and times 0.625 gives ≈
    // 639.9 cm.
    H58 = 300 / f * 100 * 0.625;
    // The bounds are written before the ratio test, so they show even when the diameter is
    // refused. A height of 639.9 cm gives 6.4 mm and 64.0 mm.
    u.Label12->setCaption(rf::fmt(H58 / 100, QStringLiteral("####0.0 mm")));
    u.Label13->setCaption(rf::fmt(H58 / 10, QStringLiteral("####0.0 mm")));
    // d in mm is divided by 10 to give cm, so r = 10·H58/d. The test 100 ≤ r ≤ 1000 equals H58/100
    // ≤ d ≤ H58/10 with both ends allowed; the default 25 mm gives r ≈ 256.
    const double r = H58 / (d / 10);
    if (!rf::inputOk(r >= 100 && r <= 1000,
                     QStringLiteral(" Δωστε διαμετρο μαστιγιου μεταξυ : {  (Υψος 5/8 σε cm) /100 < διαμετρος σε mm "
                                    "< (Υψος 5/8  σε cm) /10 }")))
        return;
    R12 = Rin12(f, d);
    X12 = Xin12(f, d);
    const bool matched12 = HalfWaveResults(f, d, Z0, R12, X12);
    R58 = Rin58(f, d);
    X58 = Xin58(f, d);
    const bool matched58 = FiveEighthsResults(f, d, Z0, R58, X58);
    // An antenna without a match brings one shared message after both antennas are shown; the
    // matched one keeps its results.
    if (!matched12 || !matched58)
        rf::inputMessage(QStringLiteral(" Δεν υπαρχει κυκλωμα προσαρμογης για αυτη την Ζ0, δωστε μικροτερη Ζ0 "));
}

bool Form3201::HalfWaveResults(double f, double d, double Z0, double R, double X)
{
    const monopole_match::Antenna a = monopole_match::halfWave(f, d, Z0, R, X);
    // L12 keeps the coil as an optional for handCoil; C12 takes 0 when there is no capacitor.
    L12 = a.coil;
    C12 = a.capacitor.value_or(0);
    return form3201::show(a, ui_.Label1, ui_.Label5, ui_.Label3, ui_.Label4);
}

bool Form3201::FiveEighthsResults(double f, double d, double Z0, double R, double X)
{
    const monopole_match::Antenna a = monopole_match::fiveEighths(f, d, Z0, R, X);
    L58 = a.coil;
    C58 = a.capacitor.value_or(0);
    return form3201::show(a, ui_.Label2, ui_.Label8, ui_.Label6, ui_.Label7);
}

void Form3201::Command2_Click()
{
    Ui &u = ui_;
    // The bounds labels and the stored L12 and L58 stay, so the coil links still send the last
    // computed coil.
    simple_verticals::clear({u.Label1, u.Label2, u.Label3, u.Label4, u.Label5, u.Label6, u.Label7, u.Label8});
}

// The coil to the solenoid page: the inductance at full precision, inductance
// known, pitch p = 2, length from the pitch; then shown, and its activation
// computes the winding. Nothing without a coil.
void Form3201::handCoil(const std::optional<double> &L)
{
    // There is no coil before the first computation or after a failed match, and then a click does
    // nothing.
    if (!L)
        return;
    auto &coil = rf::pages().get<Form720>();
    coil.ui().Text5->setText(rf::numText(*L));
    coil.ui().Option2->setValue(true);
    coil.ui().Option4->setValue(true);
    coil.ui().Check1->setValue(0);
    // The fields are set before load() and show(), so the page starts from this inductance.
    coil.load();
    coil.show();
}

RF_REGISTER_PAGE(Form3201);
