#include "pages/dipoles/loaded_dipole_calc.h"

#include "lib/module1.h"
#include "platform/messages.h"
#include "platform/numbers.h"

#include <cmath>
#include <limits>

namespace loaded_dipole {

double freeSpaceCoilLimit(double f)
{
    return 71.32 / f;
}

double FNXP(double f, double a, double b, double d)
{
    const double C = freeSpaceCoilLimit(f);
    const double T = 2855 / f;
    // Each wire section contributes (ln(2000·l/d) − 1)·((l/C)² − 1)/l, l in m
    // and d in mm; the inner section is seen from the far end of the limit C.
    const double inner = C - b;
    const double outer = a - b;
    const double first = (std::log(2000 * inner / d) - 1) * ((inner / C) * (inner / C) - 1) / inner;
    const double second = (std::log(2000 * outer / d) - 1) * ((outer / C) * (outer / C) - 1) / outer;
    return T * (first - second);
}

GroundSections coilReactanceAboveGround(double lamda, double A, double B, double d, double Y)
{
    GroundSections s{};
    s.ZoB = WireImpedanceAboveGround(B, d, Y);
    s.ZoA = WireImpedanceAboveGround(A - B, d, Y);
    s.XShort = ShortedStubReactance(s.ZoB, B, lamda);
    s.XOpen = OpenStubReactance(s.ZoA, A, B, lamda);
    s.XL = s.XOpen - s.XShort;
    return s;
}

double coilInductance(double f, double XL)
{
    return XL / (f * kTwoPi);
}

double twoBandCoilDistance(double f2)
{
    const double lamda2 = 300 / f2;
    return lamda2 * 0.95 / 4;
}

double RAktinoboliasM(double lamda, double h1, double h2)
{
    const double shape = 1 - std::sin(kPi / 2 - kTwoPi * h2 / lamda) + std::sin(kTwoPi * h1 / lamda);
    return 36.6 * shape * shape;
}

double coilQ(int p)
{
    return p <= 1 ? 100 : 300;
}

double RapwlBasews(double lamda, double h1, int p, double XL)
{
    const double c = std::cos(kTwoPi * h1 / lamda);
    return XL / coilQ(p) * c * c;
}

std::optional<double> efficiency(double RAKM, double Reisodu)
{
    if (Reisodu == 0)
        return std::nullopt;
    return 100 * RAKM / Reisodu;
}

std::optional<double> Stasima(double Reisodu)
{
    const double R = 2 * Reisodu;
    if (R <= 0)
        return std::nullopt;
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
    resultLabels().Label33->setCaption(resultText(2 * RAKM));
}

void PageOperations::RapwlBasews(double lamda, double h1, int16_t p, double XL)
{
    RapwlB = loaded_dipole::RapwlBasews(lamda, h1, p, XL);
}

void PageOperations::Apodosis(double rakm, double rapwlB)
{
    const ResultLabels labels = resultLabels();
    Reisodu = rakm + rapwlB;
    labels.Label34->setCaption(resultText(2 * Reisodu));
    // A coil whose negative loss cancels the radiation resistance leaves no
    // input resistance to divide by: no efficiency, and Stasima says why.
    const std::optional<double> eta = efficiency(rakm, Reisodu);
    labels.Label36->setCaption(eta ? resultText(*eta) : QString());
}

void PageOperations::Stasima(double reisodu)
{
    const std::optional<double> vswr = loaded_dipole::Stasima(reisodu);
    if (!vswr) {
        rf::msgBox(QStringLiteral("Αρνητικη αντισταση εισοδου δεν εχει νοημα "), rf::Information | rf::OKOnly,
                   QStringLiteral("ΠΡΟΣΟΧΗ"));
        return;
    }
    resultLabels().Label35->setCaption(resultText(*vswr));
}

namespace {
// The winding library leaves CoilN, CoilLength and CoilWireLength as they
// were when the quadratic for the turns has no real root (a small negative
// inductance). A NaN placed in CoilN beforehand tells that refusal apart from
// every winding it can compute; CoilN gets its old value back either way.
class WindingWatch {
public:
    WindingWatch() : previous_(CoilN) { CoilN = std::numeric_limits<double>::quiet_NaN(); }
    ~WindingWatch()
    {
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
    const ResultLabels labels = resultLabels();
    XLoad = XL;
    CoilL = coilInductance(f, XL);
    labels.Label29->setCaption(resultText(CoilL));

    bool wound = false;
    {
        WindingWatch watch;
        CoilTurnsWheeler(CoilL, double(D), dw, p);   // a copy: the library widens D by dw/10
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

    RAktinoboliasM(lamda, B, A - B);
    RapwlBasews(lamda, B, p, XL);
    Apodosis(RAKM, RapwlB);
    Stasima(Reisodu);
}

// ---- the page layout -------------------------------------------------------------------------

namespace layout {
namespace {
const QColor kHeadingBack = rf::bgr(0xC0FFFF);
const QColor kResultFore = rf::bgr(0x800000);

rf::Label *cell(rf::Form &f, const QString &name, double l, double t, double w, const QString &caption)
{
    rf::Label *c = f.label(name, l, t, w, kRow, caption);
    c->setBorder(true);
    c->setBackColor(rf::bgr(0xFFFFFF));
    c->QLabel::setAlignment(Qt::AlignLeft | Qt::AlignVCenter);   // a table cell: text mid-row
    return c;
}

rf::Label *headingCell(rf::Form &f, const QString &name, double l, double w, const QString &caption)
{
    rf::Label *c = cell(f, name, l, kHeadingTop, w, caption);
    c->QLabel::setAlignment(Qt::AlignCenter);
    c->setFontBold(true);
    c->setBackColor(kHeadingBack);
    return c;
}
} // namespace

rf::Label *inputsHeading(rf::Form &f)
{
    return headingCell(f, QStringLiteral("Label9"), kInputsLeft, kTableWidth, QStringLiteral("ΔΕΔΟΜΕΝΑ"));
}

rf::Label *inputCaption(rf::Form &f, const QString &name, int row, const QString &caption)
{
    return cell(f, name, kInputsLeft, rowTop(row), kInputCaptionWidth, caption);
}

rf::TextBox *inputBox(rf::Form &f, const QString &name, int row, double width)
{
    return f.textBox(name, kInputsLeft + kInputCaptionWidth, rowTop(row), width, kRow);
}

WindingChoice windingChoice(rf::Form &f, double top)
{
    WindingChoice w{};
    w.Frame1 = f.frame(QStringLiteral("Frame1"), kInputsLeft, top, kTableWidth, kWindingHeight);
    // The two ways of winding, one to a line; the choice beside them.
    w.Label8 = f.label(QStringLiteral("Label8"), 120, 150, 5160, 600,
                       QStringLiteral("Τυλιγμα  πηνιου με κολλητες σπειρες  (p=1) :\n"
                                      "Τυλιγμα  πηνιου με κενο μιας διαμετρου συρματος (p=2) :"),
                       w.Frame1);
    w.Label8->setWordWrap(true);
    w.Option1 = f.option(QStringLiteral("Option1"), 5400, 240, 840, 285, QStringLiteral("p=1"), true, w.Frame1);
    w.Option2 = f.option(QStringLiteral("Option2"), 6300, 240, 840, 285, QStringLiteral("p=2"), false, w.Frame1);
    return w;
}

ResultTable resultTable(rf::Form &f)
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
    ResultTable t{};
    t.Label10 = headingCell(f, QStringLiteral("Label10"), kResultsLeft, kResultCaptionWidth + kResultWidth,
                            QStringLiteral("ΑΠΟΤΕΛΕΣΜΑΤΑ"));
    for (int i = 0; i < 8; ++i) {
        t.captions[size_t(i)] = cell(f, QStringLiteral("Label%1").arg(21 + i), kResultsLeft, rowTop(i),
                                     kResultCaptionWidth, QString::fromUtf8(kCaptions[i]));
        rf::Label *v = cell(f, QStringLiteral("Label%1").arg(29 + i), kResultsLeft + kResultCaptionWidth, rowTop(i),
                            kResultWidth, QString());
        v->setFontBold(true);
        v->setForeColor(kResultFore);
        v->QLabel::setAlignment(Qt::AlignCenter);
        t.values[size_t(i)] = v;
    }
    return t;
}
} // namespace layout

} // namespace loaded_dipole
