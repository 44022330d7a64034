/*
 * Closed-form impedances of lines on boards and of wires, plus four board structures handled
 * through tables: surface and embedded microstrip, centred and dual stripline. firstFailure walks
 * the structure's list of checks and returns the message of the first one that fails; compute
 * evaluates the structure's Zo, Co and Tpd without checking anything; accuracy picks text bands
 * from the ratios W/H and W/(H − T). kChecks, kBands and compute's switch are all selected by the
 * same Structure value.
 */
#include "pages/line_calculators/board_lines.h"

#include "platform/numbers.h"

#include <cmath>
#include <limits>

namespace board_lines {

namespace {
const double kPi = 4.0 * std::atan(1.0);
constexpr double kInf = std::numeric_limits<double>::infinity();
} // namespace

// For example, w/h = 1 and εr = 4 give 376.991118 / (2 · √6) ≈ 76.95.
double stripOnBoard(double w, double h, double er)
{
    return 376.991118 / ((w / h + 1) * std::sqrt(er + std::sqrt(er)));
}

// The logarithm is positive only when 4h exceeds d; h = d = 1 with εr = 1 gives 60 · ln 4 ≈ 83.2.
double wireOverPlane(double h, double d, double er)
{
    return 60 / std::sqrt(er) * std::log(4 * h / d);
}

// Gives the spacing for a wanted Z; Z = 120 gives d · cosh 1 ≈ 1.543 · d.
double twoWireSpacing(double Z, double d)
{
    return d * std::cosh(Z / 120);
}

// For example, fMHz = 100 gives 3000.
double taperMinimumLength(double fMHz)
{
    return 300000 / fMHz;
}

// ---- the structures' checks ----------------------------------------------------------

QString messageText(Message m)
{
    // Every Message value has a case, so the empty string after the switch is returned only for a
    // value outside the enum.
    switch (m) {
    case Message::h: return QStringLiteral(" Δωστε παχος διηλεκτρικου h > 0 ");
    case Message::h1: return QStringLiteral(" Δωστε παχος διηλεκτρικου Η1 > 0 ");
    case Message::t: return QStringLiteral(" Δωστε Παχος νησιδας T > 0 ");
    case Message::th: return QStringLiteral(" Δωστε Παχος νησιδας T > 0 και T/H<0.25");
    case Message::w: return QStringLiteral(" Δωστε πλατος W > 0 ");
    case Message::c: return QStringLiteral(" Δωστε αποσταση c > 0 ");
    case Message::er: return QStringLiteral(" Δωστε σχετικη διηλεκτρικη σταθερα υλικου μεταξυ   1<εr<15 ");
    case Message::wh: return QStringLiteral(" Δωστε τα W και H ωστε να ειναι W/H  μεταξυ   0.1< (W/H) <3  ");
    case Message::wht: return QStringLiteral(" Δωστε τα W , H  και Τ ωστε να ειναι W/(H-Τ)<0,35 ");
    case Message::thick: return QStringLiteral(" Δωστε τα W , H  και Τ ωστε να ειναι 0.8*W+T < 5.98*H ");
    }
    return {};
}

// For the W/H message the title shows the largest W allowed, e.g. H = 1.6 gives "4.80 mm > W".
QString messageTitle(Message m, const BoardInputs &in)
{
    if (m == Message::wh)
        return rf::fmt(3 * in.H, QStringLiteral("####0.00 mm > W"));
    return QStringLiteral("ΠΡΟΣΟΧΗ ");
}

namespace {

// A test and the message shown when it fails; a list of these is read in order.
struct Check {
    bool (*ok)(const BoardInputs &);
    Message message;
};

bool hPositive(const BoardInputs &in) { return in.H > 0; }
bool h1Positive(const BoardInputs &in) { return in.H1 > 0; }
bool tPositive(const BoardInputs &in) { return in.T > 0; }
// T must also be positive; H = 1 with T = 0.3 fails because 0.3 is not below 0.25.
bool tThin(const BoardInputs &in) { return in.T > 0 && in.T / in.H < 0.25; }
bool wPositive(const BoardInputs &in) { return in.W > 0; }
bool wBelow3H(const BoardInputs &in) { return in.W > 0 && in.W < 3 * in.H; }
bool cPositive(const BoardInputs &in) { return in.C > 0; }
// Both limits are strict, so εr of exactly 1 or 15 fails.
bool erRange(const BoardInputs &in) { return in.er > 1 && in.er < 15; }
bool whRange(const BoardInputs &in) { return in.W / in.H > 0.1 && in.W / in.H < 3; }
bool whtRange(const BoardInputs &in) { return in.W / (in.H - in.T) < 0.35; }
// Keeps 5.98·H / (0.8·W + T) above 1, so microstripLog is positive.
bool notThick(const BoardInputs &in) { return 0.8 * in.W + in.T < 5.98 * in.H; }

// One list per structure, indexed by the Structure's integer value, so the four lists must stay in
// enum order; the order within a list decides which message appears first.
const std::vector<Check> kChecks[4] = {
    {{hPositive, Message::h}, {tPositive, Message::t}, {wBelow3H, Message::wh}, {erRange, Message::er},
     {whRange, Message::wh}, {notThick, Message::thick}},
    {{h1Positive, Message::h1}, {hPositive, Message::wh}, {tPositive, Message::t}, {wBelow3H, Message::wh},
     {erRange, Message::er}, {whRange, Message::wh}, {notThick, Message::thick}},
    {{hPositive, Message::h}, {tThin, Message::th}, {wPositive, Message::w}, {erRange, Message::er},
     {whtRange, Message::wht}},
    {{hPositive, Message::h}, {cPositive, Message::c}, {tThin, Message::th}, {wPositive, Message::w},
     {erRange, Message::er}, {whtRange, Message::wht}},
};

// ---- the accuracy bands --------------------------------------------------------------

// The ratio a band tests: N = B = W/H, A = W/(H − T).
enum class Ratio { None, N, A };

// A band: lo1 < v1 < hi1 and, when v2 is given, lo2 < v2 < hi2.
struct Band {
    Ratio v1;
    double lo1, hi1;
    Ratio v2;
    double lo2, hi2;
    const char *text;
};

struct Bands {
    std::vector<Band> zo, co;
};

// For each structure a Zo list and a Co list; ±kInf leave one side of a band open, and a second
// ratio narrows a band, as in "A above 0.05 and N below 0.08".
const Bands kBands[4] = {
    {{{Ratio::N, 0.1, 0.2, Ratio::None, 0, 0, "+/-5%"},
      {Ratio::N, 0.2, 1.5, Ratio::None, 0, 0, "+/-2%"},
      {Ratio::N, 1.5, 2, Ratio::None, 0, 0, "+/-5%"},
      {Ratio::N, 2, 2.7, Ratio::None, 0, 0, "+/-10%"},
      {Ratio::N, 2.7, 3, Ratio::None, 0, 0, "+/-15%"}},
     {{Ratio::N, 0.1, 0.2, Ratio::None, 0, 0, "+/-10%"},
      {Ratio::N, 0.2, 1.2, Ratio::None, 0, 0, "+/-5%"},
      {Ratio::N, 1.2, 2, Ratio::None, 0, 0, "+/-10%"},
      {Ratio::N, 2, 3, Ratio::None, 0, 0, "+/-5%"}}},
    {{{Ratio::N, 0.1, 1, Ratio::None, 0, 0, "+/-20%"}, {Ratio::N, 1, 3, Ratio::None, 0, 0, "+/-30%"}},
     {{Ratio::N, 0.1, 1, Ratio::None, 0, 0, "+/-5%"},
      {Ratio::N, 1, 2.2, Ratio::None, 0, 0, "+/-20%"},
      {Ratio::N, 2.2, 3, Ratio::None, 0, 0, "+/-30%"}}},
    {{{Ratio::A, -kInf, 0.05, Ratio::None, 0, 0, "+/-30%"},
      {Ratio::A, 0.05, kInf, Ratio::N, -kInf, 0.08, "+/-2%"},
      {Ratio::N, 0.08, 0.32, Ratio::None, 0, 0, "+/-1%"},
      {Ratio::A, 0.32, 0.35, Ratio::None, 0, 0, "+/-2%"}},
     {{Ratio::A, -kInf, 0.05, Ratio::None, 0, 0, "+/-100%"},
      {Ratio::A, 0.05, 0.08, Ratio::None, 0, 0, "+/-2%"},
      {Ratio::N, 0.08, 0.32, Ratio::None, 0, 0, "+/-1%"},
      {Ratio::A, 0.32, 0.35, Ratio::None, 0, 0, "+/-2%"}}},
    {{{Ratio::A, -kInf, 0.04, Ratio::None, 0, 0, "+/-30%"},
      {Ratio::A, 0.04, kInf, Ratio::N, -kInf, 0.08, "+/-5%"},
      {Ratio::N, 0.08, 0.35, Ratio::None, 0, 0, "+/-1%"}},
     {{Ratio::A, -kInf, 0.04, Ratio::None, 0, 0, "+/-80%"},
      {Ratio::A, 0.04, 0.08, Ratio::None, 0, 0, "+/-5%"},
      {Ratio::N, 0.08, 0.27, Ratio::None, 0, 0, "+/-10%"},
      {Ratio::A, 0.27, 0.35, Ratio::None, 0, 0, "+/-12%"}}},
};

double ratio(Ratio r, const BoardInputs &in)
{
    // Any ratio other than N is computed as A; Ratio::None does not reach here because inside
    // returns before calling this.
    return r == Ratio::N ? in.W / in.H : in.W / (in.H - in.T);
}

bool inside(Ratio r, double lo, double hi, const BoardInputs &in)
{
    if (r == Ratio::None)
        return true;
    const double x = ratio(r, in);
    return x > lo && x < hi;
}

// Every band is tested and the last match wins; with no match, or a ratio exactly on a limit, the
// text stays empty. For stripline, H = 1, T = 0.1, W = 0.1 gives N = 0.1 and A ≈ 0.111: only the N
// band 0.08–0.32 matches, giving "+/-1%".
QString chooseBand(const std::vector<Band> &bands, const BoardInputs &in)
{
    QString text;
    for (const Band &b : bands)
        if (inside(b.v1, b.lo1, b.hi1, in) && inside(b.v2, b.lo2, b.hi2, in))
            text = QString::fromUtf8(b.text);
    return text;
}

// ln(5.98·H / (0.8·W + T)) of the two microstrips, and the Zo they share.
double microstripLog(const BoardInputs &in)
{
    return std::log(5.98 * in.H / (0.8 * in.W + in.T));
}

double microstripZo(const BoardInputs &in)
{
    return 87 / std::sqrt(in.er + 1.41) * microstripLog(in);
}

// The effective diameter of a flat strip, 0.67·π·(0.8·W + T).
double stripDiameter(const BoardInputs &in)
{
    return 0.67 * kPi * (0.8 * in.W + in.T);
}

} // namespace

// Returns nothing when every check of the structure passes.
std::optional<Message> firstFailure(Structure s, const BoardInputs &in)
{
    for (const Check &c : kChecks[static_cast<int>(s)])
        if (!c.ok(in))
            return c.message;
    return std::nullopt;
}

// Each case fills Zo, Co and Tpd. Surface microstrip gets Tpd from Co·Zo; the other structures get
// Co from Tpd/Zo.
BoardResults compute(Structure s, const BoardInputs &in)
{
    BoardResults r;
    switch (s) {
    case Structure::SurfaceMicrostrip:
        r.Zo = microstripZo(in);
        r.Co = 0.2638 * (in.er + 1.41) / microstripLog(in);
        r.Tpd = r.Co * r.Zo;
        break;
    case Structure::EmbeddedMicrostrip:
        // The dielectric above the strip slows the wave (through H1) but is
        // left out of Zo.
        r.Zo = microstripZo(in);
        // As H1 grows the exponential tends to 0 and the factor under the root tends to 0.475·εr +
        // 0.67; with H1 = 0 it is 0.95·εr + 0.67.
        r.Tpd = 33.366 * std::sqrt(0.475 * in.er * (1 + std::exp(-1.55 * in.H1 / in.H)) + 0.67);
        r.Co = r.Tpd / r.Zo;
        break;
    case Structure::CentredStripline:
        r.Zo = 60 / std::sqrt(in.er) * std::log(4 * (2 * in.H + in.T) / stripDiameter(in));
        r.Tpd = 33.37 * std::sqrt(in.er);
        r.Co = r.Tpd / r.Zo;
        break;
    case Structure::DualStripline: {
        const double k = 60 / std::sqrt(in.er);
        const double D = stripDiameter(in);
        // The average of two logarithmic terms, one using H and one using H + C.
        r.Zo = 0.5 * (k * std::log(8 * in.H / D) + k * std::log(8 * (in.H + in.C) / D));
        r.Tpd = 33.37 * std::sqrt(in.er);
        r.Co = r.Tpd / r.Zo;
        break;
    }
    }
    return r;
}

// Either text can be empty when no band of its list matches.
Accuracy accuracy(Structure s, const BoardInputs &in)
{
    const Bands &b = kBands[static_cast<int>(s)];
    return {chooseBand(b.zo, in), chooseBand(b.co, in)};
}

} // namespace board_lines
