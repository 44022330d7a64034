/*
 * Designs a pyramidal horn for a requested gain on a rectangular waveguide. Command1_Click reads
 * the frequency, the guide sides a and b, the efficiency, the gain in dBi and the probe value, and
 * checks them. It then derives every result as a FaultTrap step, and each step lists the earlier
 * quantities it dereferences. The gain becomes G0, which f() and RTBIS() read from the members, so
 * G0, a, b and lamda must be set before the bisection runs. The root χ gives the radii, aperture,
 * depths and angles, and the shared helpers fill the pattern link, beamwidths and waveguide
 * results.
 */
#include "pages/horns/Form205.h"

#include "app/input_check.h"
#include "lib/module1.h"
#include "pages/horns/Form205a.h"
#include "platform/numbers.h"

#include <cmath>

namespace form205 {
// Captions handed to buildHorn for the shared pyramidal-horn layout; Form205a passes its own set
// to the same builder.
const horns::PyramidHornTexts kTexts = {
    "1.6.7  Κεραια   πυραμιδοειδους χοανης ",
    "Πλευρα a(cm)>1,25λ/2 =",
    "Πλευρα b(cm) <=a /2",
    "Απολαβη κυματοδηγου =",
    "Γωνιες λοβου κυματοδηγου  (-3db)=",
    "Αναπτυγμα  χοανης ",
};
} // namespace form205

void Form205::build(rf::Form &form)
{
    Ui &u = ui_;
    // The first callback fills the input slots and the second the result slots. Here gain is an
    // input box and width, height and depth are result labels, the reverse of Form205a.
    buildHorn(
        form, u, form205::kTexts, [&](const Slots &s) { u.Text3 = slotBox(form, s.gain, "Text3"); },
        [&](const Slots &s) {
            u.Label28 = slotLabel(form, s.width, "Label28");
            u.Label27 = slotLabel(form, s.height, "Label27");
            u.Label22 = slotLabel(form, s.depth, "Label22");
        });
    u.Label55 = warningLabel(form, "Label55");
    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
    u.Option2->Click = [this] { Option2_Click(); };
    // The flat-pattern menu item shows whatever pattern_ holds from the last run that produced a
    // link.
    form.findMenuItem(QStringLiteral("mnuAnaptigmaItem"))->Click = [this] { pattern_.show(); };
}

void Form205::Form_Load()
{
    CenterForm();
    Ui &u = ui_;
    // Start-up example values; Option1 is marked to show this page is the design choice.
    u.Text1->setText(rf::numText(5.6));
    u.Text2->setText(rf::numText(4));
    u.Text6->setText(rf::numText(2));
    u.Text3->setText(rf::numText(22.6));
    u.Text4->setText(rf::numText(1));
    u.Text5->setText(rf::numText(3));
    u.Option1->setValue(true);
}

double Form205::f(double chi) const
{
    const double pi = 4 * std::atan(1.0);
    // Reads b, lamda and G0 from the members, so Command1_Click must set them first; χ must be
    // positive because of √(2χ) and 1/√χ.
    const double s = std::sqrt(2 * chi) - b / lamda;
    const double t = (G0 / (2 * pi)) * std::sqrt(3 / (2 * pi)) * (1 / std::sqrt(chi)) - a / lamda;
    return (2 * chi - 1) * s * s - t * t * (G0 * G0 / (6 * pi * pi * pi * chi) - 1);
}

std::optional<double> Form205::RTBIS(double x1, double x2, double tol, int16_t jmax)
{
    // On failure the message is shown here and the empty result is passed on, so callers only need
    // to stop.
    const std::optional<double> root = horns::bisectRoot([this](double x) { return f(x); }, x1, x2, tol, jmax);
    if (!root)
        rf::inputMessage(QStringLiteral(" ***** ΣΦΑΛΜΑ ***** Αλλαξτε δεδομενα "));
    return root;
}

void Form205::Command1_Click()
{
    using horns::kCm;
    using rf::Quantity;
    const double pi = 4 * std::atan(1.0), deg = 180 / pi;
    // The root is searched within ±50 % of the first guess: χ1 ≈ 11.55 gives about 5.8 … 17.3.
    constexpr double kBracket = 0.5;
    Ui &u = ui_;
    fr = rf::val(u.Text1->text());
    a = rf::val(u.Text2->text());
    b = rf::val(u.Text6->text());
    eta = rf::val(u.Text4->text());
    G = rf::val(u.Text3->text());
    d = rf::val(u.Text5->text());
    // The checks short-circuit in order, so only the first failing input is reported and nothing
    // is computed.
    if (!checkWaveguide(fr, a, b,
                        " Δωστε μεγαλη πλευρα <<a>> κυματοδηγου μεταξυ: (1.15* λ/2 < a < 0.85*λ και  a>=b ) ",
                        " Δωστε μικρη πλευρα b κυματοδηγου : 1.15*λ/4 =< b <=a (επιθυμιτο να ισχυει: b= περιπου "
                        "a/2 )  ",
                        lamda) ||
        !checkEfficiency(eta) || !rf::inputOk(G > 0, QStringLiteral(" Δωστε Απολαβη χοανης σε dbi > 0 ")) ||
        !checkProbe(d))
        return;

    rf::FaultTrap trap(QString::fromUtf8(horns::kTrapText));
    const Waveguide w = waveguideSteps(trap, fr, a, b, d, lamda);
    // G is in dBi: G0 = 10^(G/10)/η, so G = 22.6 and η = 1 give G0 ≈ 182. The value is also stored
    // for f().
    const Quantity g0 = trap.step({}, [&] { return std::pow(10.0, G / 10) / eta; });
    if (g0)
        G0 = *g0;
    // χ1 = G0/(2π√(2π)) is the starting guess. With G0 ≈ 182 and 2π√(2π) ≈ 15.75, χ1 ≈ 11.55.
    const Quantity chi1 = trap.step({g0}, [&] { return *g0 / (2 * pi * std::sqrt(2 * pi)); });
    Quantity chi;
    if (chi1) {
        bool bracketed = true;
        chi = trap.step({}, [&] {
            const std::optional<double> root =
                RTBIS(*chi1 - kBracket * *chi1, *chi1 + kBracket * *chi1, 1e-6, 40);
            // The step itself returns 0 on failure, so bracketed records the real outcome. The
            // handler then returns after RTBIS has already shown its message.
            bracketed = root.has_value();
            return root.value_or(0);
        });
        if (!bracketed)
            return;
    }
    // The E-plane radius is ρe = χλ and the H-plane radius is ρh = λG0²/(8π³χ). The depth and
    // angle steps below use both.
    const Quantity rhoe = trap.step({chi}, [&] { return *chi * lamda; });
    const Quantity rhoh = trap.step({g0, chi}, [&] { return lamda * *g0 * *g0 / (8 * pi * pi * pi * *chi); });
    const Quantity A = trap.show(u.Label28, kCm, {g0, chi},
                                 [&] { return lamda * (*g0 / (2 * pi)) * std::sqrt(3 / (2 * pi * *chi)); });
    const Quantity B = trap.show(u.Label27, kCm, {chi}, [&] { return std::sqrt(2 * *chi) * lamda; });
    // The E-plane depth is (B − b)√((ρe/B)² − 1/4). L, the same form in the H plane, is what the
    // flat pattern receives.
    trap.show(u.Label21, kCm, {B, rhoe},
              [&] { return (*B - b) * std::sqrt((*rhoe / *B) * (*rhoe / *B) - 0.25); });
    const Quantity L = trap.show(u.Label22, kCm, {A, rhoh},
                                 [&] { return (*A - a) * std::sqrt((*rhoh / *A) * (*rhoh / *A) - 0.25); });
    // Half flare angles from sin = B/(2ρe) and A/(2ρh), converted to degrees.
    trap.show(u.Label24, horns::kDegrees2, {B, rhoe}, [&] { return Arcsin(*B / (2 * *rhoe)) * deg; });
    trap.show(u.Label23, horns::kDegrees2, {A, rhoh}, [&] { return Arcsin(*A / (2 * *rhoh)) * deg; });
    // pattern_ keeps its previous link when fromHorn yields none.
    if (const auto link = horns::PyramidPatternLink::fromHorn(trap, u.Label39, a, b, A, B, L))
        pattern_ = *link;
    hornBeamwidths(trap, lamda, A, B);
    guideSteps(trap, u.Label55, fr, a, b, eta, lamda, w);
}

void Form205::Command2_Click()
{
    // clearCommon empties the shared results; this page's own three result labels are cleared
    // here.
    clearCommon();
    for (rf::Label *l : {ui_.Label22, ui_.Label27, ui_.Label28})
        l->setCaption(QString());
}

void Form205::Option2_Click()
{
    // Loads and shows the analysis page and marks its Option2; this page is not unloaded here.
    auto &analysis = rf::pages().get<Form205a>();
    analysis.load();
    analysis.show();
    analysis.ui().Option2->setValue(true);
}

RF_REGISTER_PAGE(Form205);
