// The Π network with a prescribed phase: both designs and both pass types,
// the arrangements' Q, the phase's sign, an open position, equal
// resistances, Rp = Rπ with Rk ≠ Rπ, the refusals, clear, coil links and
// the "1" button.
#include "pages/networks_2/Form514.h"
#include "pages/networks_2/l_pi_designs.h"
#include "tests/pages/networks_2/l_pi_cases.h"

#include <cmath>
#include <complex>

using namespace t_network_test;
using namespace l_pi_test;
using rftest::PageDriver;

namespace {

// The refusal texts differ from Form513's in spacing and wording and are matched exactly.
const char *const kFrequency = " Δωστε συχνοτητα f > 0 ";
const char *const kRpi = " Δωστε 0< Rπ <10ΜΩ ";
const char *const kRk = " Δωστε 0< Rk <10MΩ 0 ";
const char *const kPhase = " Δωστε 0<|φ|<180 μοιρες ,(+φ) για Βαθυπερατο , (-φ) για Υψηπερατο";


// The phase, Q and bandwidth labels with their captions and the relation, all empty.
const std::map<std::string, std::string> kNoQuality = {{"Label16", ""}, {"Label17", ""}, {"Label8", ""},
                                                       {"Label9", ""},  {"Label18", ""}, {"Label19", ""}};
// Unlike Form513's helper, insert leaves existing keys alone, so on a shared key the first map's
// value wins. Every call here combines maps with no shared keys.
std::map<std::string, std::string> with(std::map<std::string, std::string> a, const std::map<std::string, std::string> &b)
{
    a.insert(b.begin(), b.end());
    return a;
}

} // namespace

class Form514Test : public rftest::PageTest {};

TEST_F(Form514Test, DesignTable)
{
    // The numbers fit X3 = Ro·sin φ = 35.36·0.866 ≈ 30.62, X1 = −Rπ·Ro·sin φ/(Rπ − Ro·cos φ) =
    // −1530.9/32.32 ≈ −47.36 and X2 = −Rk·Ro·sin φ/(Rk − Ro·cos φ) ≈ −104.54.
    const std::map<std::string, std::string> lowPass = {
        {"Label10", "-47.36 Ω = X1"}, {"Label11", "-104.54 Ω = X2"}, {"Label12", "30.62 Ω = X3"},
        {"Label5", "C1="},            {"Label2", "1816.33 pF"},       {"Label6", "C2="},
        {"Label3", "822.95 pF"},      {"Label7", "L3="},              {"Label4", "2.63 μΗ"}};
    const std::map<std::string, std::string> highPass = {
        {"Label10", "47.36 Ω = X1"}, {"Label11", "104.54 Ω = X2"}, {"Label12", "-30.62 Ω = X3"},
        {"Label5", "L1="},           {"Label2", "4.07 μΗ"},        {"Label6", "L2="},
        {"Label3", "8.99 μΗ"},       {"Label7", "C3="},            {"Label4", "2809.72 pF"}};
    // At φ 120, cos φ changes sign: X1 = −1530.9/(50 + 17.68) ≈ −22.62, and X3 keeps 30.62 because
    // sin 120° = sin 60°. At φ 45, Rk − Ro·cos φ = 25 − 25 = 0, so position 2 is open. At 179.9°,
    // X3 shrinks to 35.36·0.00175 ≈ 0.06 Ω.
    runRows(
        "Form514",
        {
            {"start values: step down, low-pass, standard",
             {},
             nullptr,
             {},
             with(lowPass, {{"Label16", "φ >"}, {"Label17", "45.00 μοιρες"}, {"Label8", "Q="}, {"Label9", "1.295 "},
                            {"Label18", "Δf="}, {"Label19", "1428.8 KHZ "}, {"Label1", "~"}}),
             {"Image1", "Image2", "Image3", "Line5", "Line9", "Line12", "Label10", "Label11", "Label12"},
             {"Image9", "Image10", "Image11", "Image4", "Image5"}},
            {"start values, high-pass",
             {},
             "Option1",
             {},
             with(highPass, {{"Label17", "45.00 μοιρες"}, {"Label9", "1.295 "}, {"Label19", "1428.8 KHZ "}}),
             {"Image9", "Image10", "Image11"},
             {"Image1", "Image2", "Image3"}},
            {"non-standard: another Q, the same elements",
             {},
             "Option5",
             {},
             with(lowPass, {{"Label16", "φ <"}, {"Label9", "1.056 "}, {"Label19", "1752.5 KHZ "}})},
            {"L arrangement",
             {},
             "Option3",
             {},
             with(lowPass, {{"Label16", "φ ="}, {"Label9", "1.000 "}, {"Label19", "1850.0 KHZ "}})},
            {"Rπ 25, Rk 50: step up mirrors the start values",
             {{"Text2", "25"}, {"Text3", "50"}},
             nullptr,
             {},
             {{"Label10", "-104.54 Ω = X1"}, {"Label11", "-47.36 Ω = X2"}, {"Label12", "30.62 Ω = X3"},
              {"Label2", "822.95 pF"}, {"Label3", "1816.33 pF"}, {"Label9", "1.295 "}}},
            {"φ 120 stays low-pass",
             {{"Text5", "120"}},
             nullptr,
             {},
             {{"Label9", "3.604 "}, {"Label19", "513.3 KHZ "}, {"Label10", "-22.62 Ω = X1"},
              {"Label11", "-17.94 Ω = X2"}, {"Label12", "30.62 Ω = X3"}, {"Label2", "3803.10 pF"},
              {"Label3", "4796.49 pF"}, {"Label4", "2.63 μΗ"}}},
            {"φ 45 = φL: position 2 open",
             {{"Text5", "45"}},
             nullptr,
             {},
             {{"Label9", "1.000 "}, {"Label10", "-50.00 Ω = X1"}, {"Label2", "1720.59 pF"},
              {"Label12", "25.00 Ω = X3"}, {"Label4", "2.15 μΗ"}},
             {"Image1", "Image3", "Line12"},
             position(2)},
            {"φ -60 with low-pass gives the high-pass network", {{"Text5", "-60"}}, nullptr, {}, with(highPass, {{"Label9", "1.295 "}})},
            {"φ -60 with high-pass gives the low-pass network", {{"Text5", "-60"}}, "Option1", {}, lowPass},
            {"Rπ = Rk = 50, Xk 30: one series capacitor",
             {{"Text3", "50"}, {"Text4", "30"}},
             nullptr,
             {},
             with(kNoQuality, {{"Label12", "-30.00 Ω = Χ3"}, {"Label7", "C3="}, {"Label4", "2867.66 pF"}}),
             {"Image11", "Line12", "Label12", "Image5"},
             plus(plus(position(1), position(2)), {"Image3", "Image4"})},
            {"Rπ = Rk = 50, Xk -30: one series coil",
             {{"Text3", "50"}, {"Text4", "-30"}},
             nullptr,
             {},
             with(kNoQuality, {{"Label12", "30.00 Ω = Χ3"}, {"Label7", "L3="}, {"Label4", "2.58 μΗ"}}),
             {"Image3", "Line12", "Image4"},
             plus(plus(position(1), position(2)), {"Image11", "Image5"})},
            {"Rπ = Rk, Xk 0: the top wire only",
             {{"Text3", "50"}},
             nullptr,
             {},
             kNoQuality,
             {"Line12"},
             plus(plus(position(1), position(2)), {"Image3", "Image11", "Label7", "Label4", "Label12", "Image4", "Image5"})},
            // Rp = Rπ = 50 with Rk 25: only Xp = 50 is left, cancelled across the antenna side.
            {"Rp = Rπ with Rk ≠ Rπ: only Xp is cancelled",
             {{"Text4", "25"}},
             nullptr,
             {},
             with(kNoQuality, {{"Label11", "-50.00 Ω = X2"}, {"Label6", "C2="}, {"Label3", "1720.59 pF"},
                               {"Label12", "0.00 Ω = X3"}}),
             {"Image2", "Line9", "Label11", "Line12", "Label12", "Image5"},
             plus(position(1), {"Image10", "Image3", "Image11", "Label7", "Label4", "Image4"})},
            {"frequency 0 refused, the design stays", {{"Text1", "0"}, {"Text5", "120"}}, nullptr, {kFrequency}, lowPass},
            {"an empty frequency refused", {{"Text1", ""}}, nullptr, {kFrequency}, lowPass},
            {"Rπ 10,000,000 refused", {{"Text2", "10000000"}}, nullptr, {kRpi}, lowPass},
            {"Rk 10,000,000 refused", {{"Text3", "10000000"}}, nullptr, {kRk}, lowPass},
            {"φ 0 refused", {{"Text5", "0"}}, nullptr, {kPhase}, lowPass},
            {"φ 180 refused", {{"Text5", "180"}}, nullptr, {kPhase}, lowPass},
            {"φ -200 refused", {{"Text5", "-200"}}, nullptr, {kPhase}, lowPass},
            {"φ 179.9 accepted", {{"Text5", "179.9"}}, nullptr, {}, {{"Label17", "45.00 μοιρες"}, {"Label12", "0.06 Ω = X3"}}},
        });
}

// The Rp = Rπ case: what the page shows matches the antenna. (25 + j25) in
// parallel with the shown −j50 is 50 Ω, the transmitter's resistance.
TEST_F(Form514Test, RpEqualToRpiLeavesOnlyXpToCancel)
{
    // The series antenna 25 + j25 in parallel form has Rp = Xp = (25² + 25²)/25 = 50, so Rp
    // already equals Rπ 50.
    const phase_network::ParallelAntenna a = phase_network::parallelAntenna(25, 25);
    EXPECT_DOUBLE_EQ(a.Rp, 50);
    EXPECT_DOUBLE_EQ(a.Xp, 50);
    const std::complex<double> antenna(25, 25), shunt(0, -a.Xp);
    // This is the parallel combination of the antenna and a −j50 shunt: the reactive parts cancel
    // and leave 50 Ω real.
    const std::complex<double> z = antenna * shunt / (antenna + shunt);
    EXPECT_NEAR(z.real(), 50, 1e-9);
    EXPECT_NEAR(z.imag(), 0, 1e-9);

    // Coming from the start-up design, nothing of it stays on screen.
    PageDriver d(QStringLiteral("Form514"));
    // This is the same Xk 25 row as the design table, run directly after start-up to show that no
    // control of the start design stays visible.
    d.type(QStringLiteral("Text4"), QStringLiteral("25"));
    d.press(QStringLiteral("Command1"));
    EXPECT_EQ(d.caption(QStringLiteral("Label11")), u("-50.00 Ω = X2"));
    EXPECT_FALSE(d.visible(QStringLiteral("Image1")));
    EXPECT_FALSE(d.visible(QStringLiteral("Label10")));
    EXPECT_FALSE(d.visible(QStringLiteral("Image3")));
    EXPECT_EQ(d.caption(QStringLiteral("Label9")), QString());
}

// A design phase exactly at the L network's phase divides by zero (the
// general fault rule); no round input reaches it: every common pair of
// resistances at every half degree gives finite reactances.
TEST(Form514Designs, NoRoundInputHitsTheLPhaseExactly)
{
    // Twenty-eight resistances give 28·27 = 756 unequal pairs, times 718 half-degree phases, which
    // is 542,808 designs. That is why the final check is above 500,000.
    const double resistances[] = {5, 10, 12.5, 20, 25, 30, 35, 36, 40, 50, 60, 70, 72, 75, 100, 110, 150,
                                  200, 225, 250, 300, 400, 450, 500, 600, 800, 1000, 2000};
    int designs = 0;
    for (double rpi : resistances)
        for (double rp : resistances) {
            if (rpi == rp)
                continue;
            // N is at least 1, and R0 is the geometric mean of the two resistances. Step-up is
            // chosen when the antenna side is the larger.
            const double N = rpi < rp ? rp / rpi : rpi / rp, R0 = std::sqrt(rpi * rp);
            for (int half = -359; half <= 359; ++half) {
                if (half == 0)
                    continue;
                const double phi = half * 0.5 * phase_network::kPi / 180;
                const phase_network::Reactances x = rpi < rp ? phase_network::PiStepUp(N, phi, R0, phase_network::kAbsent)
                                                             : phase_network::PiStepDown(N, phi, R0, phase_network::kAbsent);
                // Each of the three reactances must be finite; a division by zero at the L phase
                // would give an infinity or NaN here.
                for (double X : x)
                    ASSERT_TRUE(std::isfinite(X)) << rpi << " " << rp << " " << half * 0.5;
                ++designs;
            }
        }
    EXPECT_GT(designs, 500000);
}

// Equal resistances empty the relation too; a later press writes "Q=" and
// "Δf=" again, the relation only when an arrangement is clicked.
TEST_F(Form514Test, RelationReturnsOnlyWithAnArrangement)
{
    PageDriver d(QStringLiteral("Form514"));
    // Equal resistances are designed first, which blanks the quality labels. The unequal press
    // afterwards must then restore Q= and Δf= but leave Label16 empty.
    d.type(QStringLiteral("Text3"), QStringLiteral("50"));
    d.type(QStringLiteral("Text4"), QStringLiteral("30"));
    d.press(QStringLiteral("Command1"));
    d.type(QStringLiteral("Text3"), QStringLiteral("25"));
    d.type(QStringLiteral("Text4"), QStringLiteral("0"));
    d.press(QStringLiteral("Command1"));
    EXPECT_EQ(d.caption(QStringLiteral("Label8")), u("Q="));
    EXPECT_EQ(d.caption(QStringLiteral("Label18")), u("Δf="));
    EXPECT_EQ(d.caption(QStringLiteral("Label9")), u("1.295 "));
    EXPECT_EQ(d.caption(QStringLiteral("Label16")), QString());
    // Clicking an arrangement is what writes the relation back, here the non-standard "φ <" with
    // its own Q.
    d.chooseWithMouse(QStringLiteral("Option5"));
    EXPECT_EQ(d.caption(QStringLiteral("Label16")), u("φ <"));
    EXPECT_EQ(d.caption(QStringLiteral("Label9")), u("1.056 "));
}

// Start-up: standard and low-pass chosen, the purple phase frame.
TEST_F(Form514Test, StartUp)
{
    PageDriver d(QStringLiteral("Form514"));
    EXPECT_TRUE(d.value(QStringLiteral("Option4")));
    EXPECT_TRUE(d.value(QStringLiteral("Option2")));
    EXPECT_FALSE(d.value(QStringLiteral("Option1")));
    EXPECT_EQ(d.text(QStringLiteral("Text5")), QStringLiteral("60"));
    EXPECT_EQ(d.control(QStringLiteral("Frame5")).backColor(), QColor(192, 0, 192));
    EXPECT_EQ(d.control(QStringLiteral("Label16")).backColor(), QColor(255, 255, 0));
}

TEST_F(Form514Test, ClearBlanksTheTildeUntilReload) { expectClearBlanksTheTildeUntilReload("Form514", "1816.33 pF"); }

TEST_F(Form514Test, CoilLinks)
{
    PageDriver d(QStringLiteral("Form514"));
    d.click(QStringLiteral("Image3"));
    expectCoil("2.634");

    // Form11 is reopened with other values before each click, so each expected coil shows that the
    // link overwrote them. The clear before Image10 must not change L2 8.993.
    d.chooseWithMouse(QStringLiteral("Option1"));
    openForm11WithOtherValues();
    d.click(QStringLiteral("Image9"));
    expectCoil("4.075");
    d.press(QStringLiteral("Command2"));
    openForm11WithOtherValues();
    d.click(QStringLiteral("Image10"));
    expectCoil("8.993");

    // Equal resistances, Xk −30: the series coil.
    d.type(QStringLiteral("Text3"), QStringLiteral("50"));
    d.type(QStringLiteral("Text4"), QStringLiteral("-30"));
    d.press(QStringLiteral("Command1"));
    d.click(QStringLiteral("Image3"));
    // With equal resistances and Xk −30, the series coil is 30/(2π·1.85 MHz) ≈ 2.581 μH.
    expectCoil("2.581");
}

TEST_F(Form514Test, AntennaReactancePictureFollowsText4) { expectAntennaPictureFollowsText4("Form514"); }

TEST_F(Form514Test, OneButtonOpensForm503)
{
    // Messages from Form503's own start-up are tolerated here.
    rftest::messages().strict = false;   // Form503's own start-up is not in question
    PageDriver d(QStringLiteral("Form514"));
    d.press(QStringLiteral("Command3"));
    EXPECT_TRUE(PageDriver::pageNamed(QStringLiteral("Form503")).isShown());
}

TEST_F(Form514Test, OpensFromTheChapter3Index)
{
    expectOpensFromChapter3Index(2, "Form514", "3.3  Δικτυωματα τυπου  Π", "1816.33 pF");
}
