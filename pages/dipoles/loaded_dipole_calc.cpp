/*
 * Computes and shows the results of the short dipole loaded by two coils, and lays out the ruled
 * table those results go into. lengthsOk and groundInputsOk check the inputs, stopping at the
 * first failure. From a coil reactance XL, coilAndResults fills the inductance and winding labels,
 * then runs RAktinoboliasM, RapwlBasews, Apodosis and Stasima in that order. Each of these reads
 * the member the one before it set (RAKM, then RapwlB, then Reisodu). layout::build creates the
 * labels these operations write into and wires both pitch options to Command1, so a change of
 * pitch recomputes.
 */
#include "pages/dipoles/loaded_dipole_calc.h"

#include "app/input_check.h"
#include "lib/module1.h"
#include "pages/dipoles/dipole_page.h"
#include "platform/numbers.h"

#include <cmath>
#include <limits>

namespace loaded_dipole {

double freeSpaceCoilLimit(double f)
{
    // 71.32 / f is 0.2377 of λ = 300 / f; at 7 MHz it is 10.19 m.
    return 71.32 / f;
}

double FNXP(double f, double a, double b, double d)
{
    const double C = freeSpaceCoilLimit(f);
    // At 7 MHz, T ≈ 407.9.
    const double T = 2855 / f;
    // Each wire section contributes (ln(2000·l/d) − 1)·((l/C)² − 1)/l, l in m
    // and d in mm; the inner section is seen from the far end of the limit C.
    const double inner = C - b;
    const double outer = a - b;
    // Worked: f = 7, A = 5, B = 2, d = 2 gives inner 8.189, first ≈ −0.346, second ≈ −2.133, so XL
    // ≈ 407.9 × 1.787 ≈ 728.7 Ω.
    const double first = (std::log(2000 * inner / d) - 1) * ((inner / C) * (inner / C) - 1) / inner;
    const double second = (std::log(2000 * outer / d) - 1) * ((outer / C) * (outer / C) - 1) / outer;
    return T * (first - second);
}

GroundSections coilReactanceAboveGround(double lamda, double A, double B, double d, double Y)
{
    GroundSections s{};
    // ZoB belongs to the inner wire (length B), ZoA to the outer one (length A − B); the open stub
    // also gets A and B, the shorted one only its own length.
    s.ZoB = WireImpedanceAboveGround(B, d, Y);
    s.ZoA = WireImpedanceAboveGround(A - B, d, Y);
    s.XShort = ShortedStubReactance(s.ZoB, B, lamda);
    s.XOpen = OpenStubReactance(s.ZoA, A, B, lamda);
    s.XL = s.XOpen - s.XShort;
    return s;
}

double coilInductance(double f, double XL)
{
    // Ω and MHz give µH directly because the 10⁶ of f and of L cancel: 728.7 Ω at 7 MHz is 728.7 /
    // 43.98 ≈ 16.57 µH.
    return XL / (f * kTwoPi);
}

double twoBandCoilDistance(double f2)
{
    const double lamda2 = 300 / f2;
    // For f2 = 14 MHz: λ2 = 21.43 m, B ≈ 5.089 m.
    return lamda2 * 0.95 / 4;
}

double RAktinoboliasM(double lamda, double h1, double h2)
{
    // Worked at 7 MHz (λ = 42.857), h1 = 2, h2 = 3: 1 − 0.9048 + 0.2890 = 0.3842; squared and
    // times 36.6 this is ≈ 5.40 Ω per half, 10.8 Ω shown for the dipole.
    const double shape = 1 - std::sin(kPi / 2 - kTwoPi * h2 / lamda) + std::sin(kTwoPi * h1 / lamda);
    return 36.6 * shape * shape;
}

double coilQ(int p)
{
    // Any pitch above 1, including the 2 the page reads from Option2, counts as spaced.
    return p <= 1 ? 100 : 300;
}

double RapwlBasews(double lamda, double h1, int p, double XL)
{
    const double c = std::cos(kTwoPi * h1 / lamda);
    // Worked with XL = 728.7, p = 1, h1 = 2, λ = 42.857: cos² ≈ 0.9165, so RapwlB ≈ 7.287 × 0.9165
    // ≈ 6.68 Ω.
    return XL / coilQ(p) * c * c;
}

std::optional<double> efficiency(double RAKM, double Reisodu)
{
    // Only an exact zero is refused; any other Reisodu, negative included, gives a percentage.
    if (Reisodu == 0)
        return std::nullopt;
    // With RAKM = 5.40 and Reisodu = 5.40 + 6.68 = 12.08: about 44.7 %.
    return 100 * RAKM / Reisodu;
}

std::optional<double> Stasima(double Reisodu)
{
    // R is the whole dipole's input resistance, twice that of one half.
    const double R = 2 * Reisodu;
    if (R <= 0)
        return std::nullopt;
    // The ratio is never below 1: R = 24.16 gives 50 / 24.16 ≈ 2.07, and R = 75 gives 1.5.
    return R < 50 ? 50 / R : R / 50;
}

QString resultText(double value)
{
    return rf::numText(Round1(value));
}

// ---- the page operations ------------------------------------------------------------------

void PageOperations::RAktinoboliasM(double lamda, double h1, double h2)
{
    RAKM = loaded_dipole::RAktinoboliasM(lamda, h1, h2);
    // The label shows the whole dipole, twice the half kept in RAKM.
    controls_.Label33->setCaption(resultText(2 * RAKM));
}

void PageOperations::RapwlBasews(double lamda, double h1, int16_t p, double XL)
{
    RapwlB = loaded_dipole::RapwlBasews(lamda, h1, p, XL);
}

void PageOperations::Apodosis(double rakm, double rapwlB)
{
    const layout::Controls &labels = controls_;
    Reisodu = rakm + rapwlB;
    // Label34 likewise shows the whole dipole, twice Reisodu.
    labels.Label34->setCaption(resultText(2 * Reisodu));
    // A coil whose negative loss cancels the radiation resistance leaves no
    // input resistance to divide by: no efficiency, and Stasima says why.
    const std::optional<double> eta = efficiency(rakm, Reisodu);
    labels.Label36->setCaption(eta ? resultText(*eta) : QString());
}

void PageOperations::Stasima(double reisodu)
{
    const std::optional<double> vswr = loaded_dipole::Stasima(reisodu);
    // On refusal Label35 is left as it was, still showing the VSWR of the last accepted input.
    if (!rf::inputOk(vswr.has_value(), QStringLiteral("Αρνητικη αντισταση εισοδου δεν εχει νοημα "),
                     QStringLiteral("ΠΡΟΣΟΧΗ")))
        return;
    controls_.Label35->setCaption(resultText(*vswr));
}

namespace {
// The winding library leaves CoilN, CoilLength and CoilWireLength as they
// were when the quadratic for the turns has no real root (a small negative
// inductance). A NaN placed in CoilN beforehand tells that refusal apart from
// every winding it can compute; CoilN gets its old value back either way.
class WindingWatch {
public:
    // CoilN is saved and seeded with NaN; the winding call must run while the watch is alive.
    WindingWatch() : previous_(CoilN) { CoilN = std::numeric_limits<double>::quiet_NaN(); }
    ~WindingWatch()
    {
        // Only a NaN left behind is replaced, so a computed turn count stays in CoilN for the
        // labels.
        if (std::isnan(CoilN))
            CoilN = previous_;
    }
    WindingWatch(const WindingWatch &) = delete;
    WindingWatch &operator=(const WindingWatch &) = delete;
    bool refused() const { return std::isnan(CoilN); }

private:
    double previous_;
};
} // namespace

void PageOperations::coilAndResults(double f, double lamda, double A, double B, double XL, double D, double dw,
                                    int16_t p)
{
    const layout::Controls &labels = controls_;
    XLoad = XL;
    CoilL = coilInductance(f, XL);
    labels.Label29->setCaption(resultText(CoilL));

    bool wound = false;
    {
        WindingWatch watch;
        CoilTurnsWheeler(CoilL, double(D), dw, p);   // a copy: the library widens D by dw/10
        // Read inside the block: once the watch is destroyed, CoilN holds its old value again and
        // a refusal can no longer be told apart.
        wound = !watch.refused();
    }
    if (wound) {
        labels.Label30->setCaption(resultText(CoilN));
        labels.Label31->setCaption(resultText(CoilLength));
        labels.Label32->setCaption(resultText(CoilWireLength));
    } else {
        // No winding for this coil: leave no other coil's winding beside it.
        for (rf::Label *l : {labels.Label30, labels.Label31, labels.Label32})
            l->setCaption(QString());
    }

    // h1 = B is the inner wire and h2 = A − B the outer one. The four calls must stay in this
    // order because each reads the member the one before it set.
    RAktinoboliasM(lamda, B, A - B);
    RapwlBasews(lamda, B, p, XL);
    Apodosis(RAKM, RapwlB);
    Stasima(Reisodu);
}

void PageOperations::open(std::initializer_list<const char *> texts)
{
    size_t i = 0;
    // at() throws std::out_of_range when more texts are given than the page has input rows; fewer
    // texts leave the later boxes unchanged.
    for (const char *t : texts)
        controls_.inputs.at(i++).box->setText(QString::fromUtf8(t));
    // The pitch is set before the press, so the opening results use p = 1.
    controls_.Option1->setValue(true);
    controls_.Command1->click();
}

void PageOperations::readInputs()
{
    for (const layout::Controls::Input &in : controls_.inputs)
        *in.value = rf::val(in.box->text());
    // Option2 is the only other choice, so anything but Option1 means pitch 2.
    Pitch = controls_.Option1->value() ? 1 : 2;
    f_ = Freq;
}

void PageOperations::balunHandOff() const
{
    dipoles::balunOnPipe(f_);
}

void PageOperations::coilAboveGround(double f, double lamda, double A, double B, double d, double Y, double D,
                                     double dw, int16_t p)
{
    const GroundSections s = coilReactanceAboveGround(lamda, A, B, d, Y);
    ZoB = s.ZoB;
    ZoA = s.ZoA;
    XShort = s.XShort;
    XOpen = s.XOpen;
    coilAndResults(f, lamda, A, B, s.XL, D, dw, p);
}

bool lengthsOk(double f, double A, double B)
{
    // && stops at the first failing check, so at most one message is shown. A < 75 / f is the same
    // as A < λ/4, since λ/4 = 300 / (4f).
    return rf::inputOk(f > 0, QStringLiteral(" Δωσε Συχνοτητα > 0 ")) &&
           rf::inputOk(A < 75 / f, QStringLiteral(" Δωσε Α < λ/4 ")) &&
           rf::inputOk(B < A, QStringLiteral(" Δωσε Β < Α ")) && rf::inputOk(B > 0, QStringLiteral(" Δωσε Β > 0 "));
}

bool groundInputsOk(double d, double Y, double D, double dw)
{
    // Same short-circuit: the first failing value is the only one reported.
    return rf::inputOk(d > 0, QStringLiteral(" Δωσε διαμετρο συρματος κεραιας > 0 ")) &&
           rf::inputOk(Y > 0, QStringLiteral(" Δωσε Υψος κεραιας > 0 ")) &&
           rf::inputOk(D > 0, QStringLiteral(" Δωσε διαμετρο πηνιων > 0 ")) &&
           rf::inputOk(dw > 0, QStringLiteral(" Δωσε διαμετρο συρματος πηνιου > 0 "));
}

// ---- the page layout -------------------------------------------------------------------------

namespace layout {
namespace {
const QColor kHeadingBack = rf::bgr(0xC0FFFF);
const QColor kResultFore = rf::bgr(0x800000);
constexpr double kWindingHeight = 840;
constexpr double kButtonsTop = 7440;   // the buttons under the results
// The second button starts 3900 after Command1, which is 3660 wide, leaving 240 twips between
// them.
constexpr double kButtonWidth = 3660, kButtonStep = 3900;

rf::Label *cell(rf::Form &f, const QString &name, double l, double t, double w, const QString &caption)
{
    // Every cell is one row (kRow = 360) high, so rows and cells tile without gaps.
    rf::Label *c = f.label(name, l, t, w, kRow, caption);
    c->setBorder(true);
    c->setBackColor(rf::bgr(0xFFFFFF));
    c->QLabel::setAlignment(Qt::AlignLeft | Qt::AlignVCenter);   // a table cell: text mid-row
    return c;
}

rf::Label *headingCell(rf::Form &f, const QString &name, double l, double w, const QString &caption)
{
    rf::Label *c = cell(f, name, l, kHeadingTop, w, caption);
    // Headings override the left alignment and white background that cell gives.
    c->QLabel::setAlignment(Qt::AlignCenter);
    c->setFontBold(true);
    c->setBackColor(kHeadingBack);
    return c;
}

// The winding pitch under the inputs, from `top`: Frame1 holding the
// explaining Label8 and the options "p=1" (selected) and "p=2".
void windingChoice(rf::Form &f, Controls &u, double top)
{
    // The frame spans the whole input table, 5280 + 1920 = 7200 twips.
    u.Frame1 = f.frame(QStringLiteral("Frame1"), kInputsLeft, top, kTableWidth, kWindingHeight);
    // The two ways of winding, one to a line; the choice beside them.
    u.Label8 = f.label(QStringLiteral("Label8"), 120, 150, 5160, 600,
                       QStringLiteral("Τυλιγμα  πηνιου με κολλητες σπειρες  (p=1) :\n"
                                      "Τυλιγμα  πηνιου με κενο μιας διαμετρου συρματος (p=2) :"),
                       u.Frame1);
    u.Label8->setWordWrap(true);
    // Option1 starts selected, matching the p = 1 that open sets.
    u.Option1 = f.option(QStringLiteral("Option1"), 5400, 240, 840, 285, QStringLiteral("p=1"), true, u.Frame1);
    u.Option2 = f.option(QStringLiteral("Option2"), 6300, 240, 840, 285, QStringLiteral("p=2"), false, u.Frame1);
}

// The result half: heading Label10 "ΑΠΟΤΕΛΕΣΜΑΤΑ", captions Label21 to
// Label28 and the values Label29 to Label36, empty until computed.
void resultTable(rf::Form &f, Controls &u)
{
    static const char *const kCaptions[8] = {
        "Συντελεστης αυτεπαγωγης πηνιου σε (μΗ ) L=",
        "Αριθμος σπειρων καθε πηνιου Ν= ",
        "Μηκος πηνιου σε (cm) =",
        "Μηκος συρματος πηνιου σε (m) =",
        "Αντισταση ακτινοβολιας κεραιας σε (Ω) =",
        "Αντισταση εισοδου κεραιας σε (Ω) =",
        "Λογος στασιμων κυματων VSWR =",
        "Βαθμος αποδοσεως κεραιας (%)  η =",
    };
    // Pointers to the members let one loop fill captions Label21–28 and values Label29–36 in row
    // order.
    rf::Label **const captions[8] = {&u.Label21, &u.Label22, &u.Label23, &u.Label24,
                                     &u.Label25, &u.Label26, &u.Label27, &u.Label28};
    rf::Label **const values[8] = {&u.Label29, &u.Label30, &u.Label31, &u.Label32,
                                   &u.Label33, &u.Label34, &u.Label35, &u.Label36};
    u.Label10 = headingCell(f, QStringLiteral("Label10"), kResultsLeft, kResultCaptionWidth + kResultWidth,
                            QStringLiteral("ΑΠΟΤΕΛΕΣΜΑΤΑ"));
    // Result row i lines up with input row i, both placed by rowTop; row 0 is at 3960 + 360 =
    // 4320.
    for (int i = 0; i < 8; ++i) {
        *captions[i] = cell(f, QStringLiteral("Label%1").arg(21 + i), kResultsLeft, rowTop(i), kResultCaptionWidth,
                            QString::fromUtf8(kCaptions[i]));
        rf::Label *v = cell(f, QStringLiteral("Label%1").arg(29 + i), kResultsLeft + kResultCaptionWidth, rowTop(i),
                            kResultWidth, QString());
        v->setFontBold(true);
        v->setForeColor(kResultFore);
        v->QLabel::setAlignment(Qt::AlignCenter);
        *values[i] = v;
    }
}
} // namespace

void build(rf::Form &f, Controls &u, const QString &picture, std::initializer_list<InputRow> rows,
           const QString &command1)
{
    u.Image1 = f.image(QStringLiteral("Image1"), 120, 120, 15000, 3720, picture);

    u.Label9 = headingCell(f, QStringLiteral("Label9"), kInputsLeft, kTableWidth, QStringLiteral("ΔΕΔΟΜΕΝΑ"));
    // Emptied first so that a new build numbers its rows from 0 again.
    u.inputs.clear();
    for (const InputRow &r : rows) {
        // The row index is the count of rows placed so far.
        const double top = rowTop(int(u.inputs.size()));
        *r.caption = cell(f, QString::fromUtf8(r.captionName), kInputsLeft, top, kInputCaptionWidth,
                          QString::fromUtf8(r.captionText));
        *r.box = f.textBox(QString::fromUtf8(r.boxName), kInputsLeft + kInputCaptionWidth, top, r.boxWidth, kRow);
        u.inputs.push_back({*r.box, r.value});
    }
    // The pitch frame takes the first row after the last input.
    windingChoice(f, u, rowTop(int(u.inputs.size())));

    resultTable(f, u);
    u.Command1 = f.button(QStringLiteral("Command1"), kResultsLeft, kButtonsTop, kButtonWidth, 495, command1);

    // Only the button pointer is captured, so either option's Click presses Command1 and
    // recomputes with the newly chosen pitch.
    rf::CommandButton *compute = u.Command1;
    u.Option1->Click = [compute] { compute->click(); };
    u.Option2->Click = [compute] { compute->click(); };
}

rf::CommandButton *secondButton(rf::Form &f, const QString &name, const QString &caption)
{
    // Same row and size as Command1, one step to its right.
    return f.button(name, kResultsLeft + kButtonStep, kButtonsTop, kButtonWidth, 495, caption);
}
} // namespace layout

} // namespace loaded_dipole
