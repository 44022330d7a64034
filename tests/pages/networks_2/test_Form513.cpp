// 3.2  T network with a prescribed phase: the worked example in both
// filters and all arrangements, the sign of φ, the refusals, the arm that
// becomes a wire, open arms, equal resistances, the exact L phase, start-up,
// activation, clear, the coil links and the pages it opens.
#include "pages/networks_2/phase_network.h"
#include "pages/networks_2/t_network_calc.h"
#include "tests/pages/networks_2/t_network_cases.h"

#include <cmath>
#include <complex>

using namespace t_network_test;
using rftest::PageDriver;

namespace {

// The refusal messages below are compared as whole strings, so their spaces and spacing must match
// what the page shows.
const char *const kPage = "Form513";
const char *const kRpMessage = " Δωστε 0 <Rπ< 10 MΩ ";
const char *const kRkMessage = " Δωστε 0 <Rκ < 10 MΩ ";
const char *const kPhaseMessage = " Δωστε 0<|φ|<180 μοιρες ,(+φ) για Βαθυπερατο , (-φ) για Υψηπερατο";

// The start values' design (f 1.85, Rπ 50, Rk 25, Xk 0, φ 60, low-pass).
const std::map<std::string, std::string> kLowPass = {
    {"Label10", "11.96 Ω = X1"}, {"Label11", "26.39 Ω = X2"}, {"Label12", "-40.82 Ω = X3"},
    {"Label5", "L1="},           {"Label2", "1.03 μΗ"},       {"Label6", "L2="},
    {"Label3", "2.27 μΗ"},       {"Label7", "C3="},           {"Label4", "2107.29 pF"}};
// The high-pass set is the low-pass set with each reactance negated, because φ = −60 flips sin φ
// and leaves cos φ. The elements are then re-derived: C1 = 1/(2π·1.85 MHz·11.96 Ω) ≈ 7194.73 pF.
const std::map<std::string, std::string> kHighPass = {
    {"Label10", "-11.96 Ω = X1"}, {"Label11", "-26.39 Ω = X2"}, {"Label12", "40.82 Ω = X3"},
    {"Label5", "C1="},            {"Label2", "7194.73 pF"},     {"Label6", "C2="},
    {"Label3", "3259.80 pF"},     {"Label7", "L3="},            {"Label4", "3.51 μΗ"}};
// From the coil links further down, Image9 and Image10 are the low-pass coils of arms 1 and 2, and
// Image11 is its capacitor. Image1 and Image2 are the high-pass capacitors and Image3 is the
// high-pass coil.
const std::vector<const char *> kLowPassShown = {"Image9", "Image10", "Image11", "Line5", "Line9", "Line12"};
const std::vector<const char *> kLowPassHidden = {"Image1", "Image2", "Image3", "Image4", "Image5"};
const std::vector<const char *> kHighPassShown = {"Image1", "Image2", "Image3"};
const std::vector<const char *> kHighPassHidden = {"Image9", "Image10", "Image11"};

// The map is taken by value and every key in more overwrites the same key, so the second map wins.
// Combining kLowPass and kStandard shares no keys and simply gives their union.
std::map<std::string, std::string> with(std::map<std::string, std::string> m,
                                        const std::map<std::string, std::string> &more)
{
    for (const auto &kv : more)
        m[kv.first] = kv.second;
    return m;
}

// Label17 shows the L network's phase, 45° for N = 50/25 = 2, and Label16 shows how φ relates to
// it. The bandwidth is f/Q in kHz: 1850/1.295 ≈ 1428.8, and in the L row 1850/1.000 = 1850.0.
const std::map<std::string, std::string> kStandard = {{"Label16", "φ >"}, {"Label17", "45.00 μοιρες"},
                                                      {"Label8", "Q="},   {"Label9", "1.295 "},
                                                      {"Label18", "Δf="}, {"Label19", "1428.8 KHZ "}};

} // namespace

class Form513Test : public rftest::PageTest {};

TEST_F(Form513Test, DesignTable)
{
    const std::map<std::string, std::string> lowPassStandard = with(kLowPass, kStandard);
    // Each row gives a name, the boxes typed, the option clicked (or nullptr), the messages
    // expected, the captions, then the controls that must be shown and those that must be hidden.
    runRows(kPage, {
        {"start values: low-pass, standard", {}, nullptr, {}, lowPassStandard, kLowPassShown, kLowPassHidden},
        {"high-pass: the same Q, the elements of −φ", {}, "Option1", {}, with(kHighPass, kStandard),
         kHighPassShown, kHighPassHidden},
        {"non-standard: another Q and relation, the same elements", {}, "Option5", {},
         with(kLowPass, {{"Label16", "φ <"}, {"Label9", "1.056 "}, {"Label19", "1752.5 KHZ "}})},
        {"L: Q of the L network", {}, "Option3", {},
         with(kLowPass, {{"Label16", "φ ="}, {"Label9", "1.000 "}, {"Label19", "1850.0 KHZ "}})},
        {"φ −60 with low-pass gives the high-pass elements", {{"Text5", "-60"}}, nullptr, {},
         with(kHighPass, kStandard), kHighPassShown, kHighPassHidden},
        {"φ −60 with high-pass gives the low-pass elements", {{"Text5", "-60"}}, "Option1", {},
         with(kLowPass, kStandard), kLowPassShown},
        {"φ 179.9 is accepted", {{"Text5", "179.9"}}, nullptr, {}, {{"Label9", "2361.342 "}}},
        {"Rπ 9999999 is accepted", {{"Text2", "9999999"}}, nullptr, {}, {{"Label16", "φ >"}}},
        {"Rk 9999999 is accepted", {{"Text3", "9999999"}}, nullptr, {}, {{"Label16", "φ >"}}},
        {"Xk is not checked", {{"Text4", "-1000000"}}, nullptr, {}, {{"Label6", "L2="}, {"Label2", "1.03 μΗ"}}},
        // X2 = (Ro − Rk·cos φ)/sin φ is 0 but for the last digits: a wire,
        // its reactance label stays.
        {"Rπ 25, Rk 50, φ 45: arm 2 a plain wire",
         {{"Text2", "25"}, {"Text3", "50"}, {"Text5", "45"}},
         nullptr,
         {},
         {{"Label10", "25.00 Ω = X1"}, {"Label12", "-50.00 Ω = X3"}, {"Label5", "L1="}, {"Label2", "2.15 μΗ"},
          {"Label7", "C3="}, {"Label4", "1720.59 pF"}, {"Label9", "1.000 "}},
         {"Line9", "Label11", "Image9", "Image11"},
         armElement(2)},
        {"Rπ 25, Rk 50, φ 45, non-standard: Q 1", {{"Text2", "25"}, {"Text3", "50"}, {"Text5", "45"}}, "Option5", {},
         {{"Label9", "1.000 "}}},
        {"Rπ 25, Rk 50, φ 45, L: Q 1", {{"Text2", "25"}, {"Text3", "50"}, {"Text5", "45"}}, "Option3", {},
         {{"Label9", "1.000 "}}},
        {"φ 0.000001 stepping up: every arm open, the reactance labels go",
         {{"Text2", "25"}, {"Text3", "50"}, {"Text5", "0.000001"}},
         nullptr,
         {},
         {},
         {},
         concat(concat(concat(armElement(1), armElement(2)), armElement(3)),
                {"Line5", "Line9", "Line12", "Label10", "Label11", "Label12"})},
        {"φ 0.000001 stepping down: every arm open, the reactance labels keep their values",
         {{"Text5", "0.000001"}},
         nullptr,
         {},
         {{"Label10", "-839077264.30 Ω = X1"}, {"Label11", "593317223.53 Ω = X2"},
          {"Label12", "-2025711711.35 Ω = X3"}},
         {"Label10", "Label11", "Label12"},
         concat(concat(concat(armElement(1), armElement(2)), armElement(3)), {"Line5", "Line9", "Line12"})},
    });
}

// Frequency is checked first, then Rπ, then Rk, then φ. Typing zeros everywhere must raise only
// the frequency message, and the start design must stay on screen after each refusal.
TEST_F(Form513Test, RefusalsComeInOrderAndChangeNothing)
{
    const std::map<std::string, std::string> unchanged = with(kLowPass, kStandard);
    runRows(kPage, {
        {"f 0 before everything", {{"Text1", "0"}, {"Text2", "0"}, {"Text3", "0"}, {"Text5", "0"}}, nullptr,
         {" Δωστε συχνοτητα f > 0 "}, unchanged, kLowPassShown},
        {"empty frequency", {{"Text1", ""}}, nullptr, {" Δωστε συχνοτητα f > 0 "}, unchanged},
        {"Rπ 0 before Rk", {{"Text2", "0"}, {"Text3", "0"}}, nullptr, {kRpMessage}, unchanged},
        {"Rπ 10000000", {{"Text2", "10000000"}}, nullptr, {kRpMessage}, unchanged},
        {"Rk 10000000", {{"Text3", "10000000"}}, nullptr, {kRkMessage}, unchanged},
        {"Rk negative", {{"Text3", "-25"}}, nullptr, {kRkMessage}, unchanged},
        {"φ 0", {{"Text5", "0"}}, nullptr, {kPhaseMessage}, unchanged},
        {"φ 180", {{"Text5", "180"}}, nullptr, {kPhaseMessage}, unchanged},
        {"φ −180", {{"Text5", "-180"}}, nullptr, {kPhaseMessage}, unchanged},
        {"choosing high-pass with a refused φ keeps the low-pass design", {{"Text5", "0"}}, "Option1", {kPhaseMessage},
         {{"Label2", "1.03 μΗ"}}},
    });
}

// With Rπ equal to Rk, no transformation is needed, so only arm 1 remains, cancelling the antenna
// reactance (X1 = −Xk).
TEST_F(Form513Test, EqualResistancesCancelXkInArmOne)
{
    const std::vector<const char *> quality = {"Label16", "Label17", "Label8", "Label9", "Label18", "Label19"};
    // Equal resistances blank all six phase, Q and bandwidth labels, so each expectation starts
    // from these empties.
    std::map<std::string, std::string> emptied;
    for (const char *l : quality)
        emptied[l] = "";
    // Arms 2 and 3, their lines and their reactance labels must all be hidden in each
    // equal-resistance case.
    const std::vector<const char *> otherArms =
        concat(concat(armElement(2), armElement(3)), {"Line12", "Label11", "Label12"});
    runRows(kPage, {
        {"Xk 30: a series capacitor",
         {{"Text3", "50"}, {"Text4", "30"}},
         nullptr,
         {},
         with(emptied, {{"Label5", "C1="}, {"Label2", "2867.66 pF"}, {"Label10", "-30.00 Ω = X1"}}),
         {"Image1", "Label10", "Line5", "Line9", "Image5"},
         concat(otherArms, {"Image9", "Image4"})},
        {"Xk −30: a series coil",
         {{"Text3", "50"}, {"Text4", "-30"}},
         nullptr,
         {},
         with(emptied, {{"Label5", "L1="}, {"Label2", "2.58 μΗ"}, {"Label10", "30.00 Ω = X1"}}),
         {"Image9", "Label10", "Line5", "Line9", "Image4"},
         concat(otherArms, {"Image1", "Image5"})},
        {"Xk 0: a straight wire, X1 = −Xk written behind its hidden label",
         {{"Text3", "50"}},
         nullptr,
         {},
         with(emptied, {{"Label10", "0.00 Ω = X1"}}),
         {"Line5", "Line9"},
         concat(concat(otherArms, armElement(1)), {"Label10", "Image4", "Image5"})},
    });

    // The next run with unequal resistances brings every caption back.
    PageDriver d(u(kPage));
    // The equal-resistance design is made first, so that the press after restoring Rk 25 and Xk 0
    // has to bring back captions that were blanked.
    d.type("Text3", "50");
    d.type("Text4", "30");
    d.press("Command1");
    d.type("Text3", "25");
    d.type("Text4", "0");
    d.press("Command1");
    // Restoring Rk 25 and Xk 0 gives the start inputs again, so the start design and its quality
    // captions are expected exactly.
    expectShows(d, {"back to unequal", {}, nullptr, {}, with(kLowPass, kStandard), kLowPassShown, {}});
}

// A design phase exactly at the L network's phase leaves c without a value.
// No round input reaches it: common resistances, phases in half degrees,
// converted as the page converts them.
TEST_F(Form513Test, NoRoundInputMeetsTheLPhase)
{
    // Thirty-eight resistances give 38·37 ordered unequal pairs, which the final count checks.
    const double R[] = {1,   2,   5,   10,  12.5, 15,  20,  25,  30,   35,   36,   40,   45,   50,
                        60,  70,  75,  80,  90,   100, 120, 150, 200,  250,  300,  400,  450,  500,
                        600, 800, 1000, 1200, 1500, 2000, 2500, 3000, 5000, 10000};
    int pairs = 0;
    for (double a : R)
        for (double b : R) {
            // Equal resistances take the separate arm-1 path and have no ratio to test.
            if (a == b)
                continue;
            // The ratio N is always taken as at least 1, whichever side is larger.
            const double N = a > b ? a / b : b / a;
            for (int k = -359; k <= 359; ++k) {
                // Zero phase is refused by the page, so it is not a design to check.
                if (k == 0)
                    continue;
                // k runs over half degrees, from −179.5° to 179.5°. The conversion uses the same π
                // constant the page uses, so an exact hit would show up here.
                const double phi = k * 0.5 * phase_network::kPi / 180;
                const t_network::Normalised n = t_network::normalised(N, phi);
                ASSERT_TRUE(std::isfinite(n.a) && std::isfinite(n.c)) << a << " " << b << " " << k * 0.5;
            }
            ++pairs;
        }
    EXPECT_EQ(pairs, 38 * 37);
}

// A typed phase that does meet it (N = 1.5) is an arithmetic fault: the
// message, phase and Q of the new values, and the arms of the last design.
TEST_F(Form513Test, AnExactLPhaseStopsWithTheFaultMessage)
{
    PageDriver d(u(kPage));
    d.type("Text2", "75");
    d.type("Text3", "50");
    d.type("Text5", "35.26438968275468");
    // The fault message is registered as expected before the press that raises it.
    rftest::expectMessage(QString::fromUtf8(rf::kFaultTitle), QString::fromUtf8(rf::kFaultText));
    d.press("Command1");
    // The phase label shows the new inputs' L phase, 35.26°, while the arm captions keep the start
    // design. The typed φ is arctan √(N−1) for N = 75/50 = 1.5.
    expectShows(d, {"fault", {}, nullptr, {}, with(kLowPass, {{"Label17", "35.26 μοιρες"}}), kLowPassShown, {}});
}

// The designs themselves: the closed forms of the arms, and the T matching
// the antenna to Rπ at the input with the phase shift asked for.
TEST_F(Form513Test, TheTMatchesWithThePhaseAskedFor)
{
    const struct {
        double Rp, Rk, Xk, deg;
    } cases[] = {{50, 25, 0, 60}, {50, 25, 0, -60}, {25, 50, 0, 60}, {25, 50, 30, 120}, {50, 12.5, -40, -150},
                 {75, 300, 10, 80}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.Rp << " " << c.Rk << " " << c.Xk << " " << c.deg);
        // For the first case, Ro = √(50·25) ≈ 35.36. Then X1 = (35.36 − 25)/0.866 ≈ 11.96, X2 =
        // (35.36 − 12.5)/0.866 ≈ 26.39 and X3 = −35.36/0.866 ≈ −40.82, which are the kLowPass
        // values.
        const double phi = c.deg * phase_network::kPi / 180, Ro = std::sqrt(c.Rp * c.Rk);
        // Step-up is chosen when the antenna resistance is the larger one. Either branch receives
        // the ratio as a value of at least 1.
        const t_network::Arms x = c.Rp < c.Rk ? t_network::TStepUp(c.Rk / c.Rp, phi, Ro, c.Xk)
                                              : t_network::TStepDown(c.Rp / c.Rk, phi, Ro, c.Xk);
        EXPECT_NEAR(x.X1, (Ro - c.Rp * std::cos(phi)) / std::sin(phi), 1e-9);
        // The antenna's own reactance Xk is subtracted from arm 2, so the arm and the antenna
        // together give the closed-form reactance.
        EXPECT_NEAR(x.X2, (Ro - c.Rk * std::cos(phi)) / std::sin(phi) - c.Xk, 1e-9);
        EXPECT_NEAR(x.X3, -Ro / std::sin(phi), 1e-9);
        // A correct T makes the input look purely resistive at Rπ, whatever Xk is.
        const TResponse r = tResponse(x, c.Rk, c.Xk);
        EXPECT_NEAR(r.input.real(), c.Rp, 1e-9);
        EXPECT_NEAR(r.input.imag(), 0, 1e-9);
        // The current into the antenna lags the input current by φ
        // (a low-pass for φ > 0).
        EXPECT_NEAR(std::arg(r.currentRatio), -phi, 1e-9);
    }
}

TEST_F(Form513Test, StartUpAndActivation)
{
    PageDriver d(u(kPage));
    EXPECT_EQ(d.form().caption().toStdString(), "3.2  Δικτυωματα Προσαρμογης τυπου  Τ");
    // Start-up values in order: f 1.85, Rπ 50, Rk 25, Xk 0, φ 60.
    expectStartUp(d, {"1.85", "50", "25", "0", "60"});
    EXPECT_TRUE(d.value("Option4"));
    EXPECT_TRUE(d.value("Option2"));
    for (const char *o : {"Option1", "Option5", "Option3"})
        EXPECT_FALSE(d.value(o)) << o;
    expectShows(d, {"start", {}, nullptr, {}, with(kLowPass, kStandard), kLowPassShown, kLowPassHidden});
    EXPECT_EQ(d.control("Text4").widget()->toolTip(), phase_network::kAntennaXTip);
    EXPECT_EQ(d.control("Image9").widget()->toolTip(), phase_network::kCoilTip);

    // Coming back to the page computes what the boxes hold.
    d.type("Text2", "25");
    d.type("Text3", "50");
    d.type("Text5", "45");
    // Focus is left on another box before activation; after activation it must be on Text1.
    d.focus("Text3");
    d.activate();
    // 1720.59 pF is C3 of the Rπ 25, Rk 50, φ 45 design, so activation recomputed from the boxes
    // rather than keeping the start design.
    EXPECT_EQ(d.caption("Label4").toStdString(), "1720.59 pF");
    EXPECT_EQ(d.focusedControl().toStdString(), "Text1");

    // Closed and opened again: the start values.
    d.close();
    // Reopening restores the start boxes and the start design, not the values typed before
    // closing.
    d.open();
    EXPECT_EQ(d.text("Text2").toStdString(), "50");
    EXPECT_EQ(d.caption("Label4").toStdString(), "2107.29 pF");
}

TEST_F(Form513Test, OpensFromTheChapterThreeIndex)
{
    PageDriver index(QStringLiteral("Form10011"));
    index.select(QStringLiteral("List1"), 1);
    EXPECT_TRUE(PageDriver::pageNamed(u(kPage)).isShown());
}

TEST_F(Form513Test, AntennaReactancePictureFollowsTheBox)
{
    PageDriver d(u(kPage));
    const struct {
        const char *typed;
        bool capacitor, coil;
    } steps[] = {{"", false, false}, {"-", false, false}, {"-5", true, false}, {"5", false, true}, {"0", false, false}};
    for (const auto &s : steps) {
        SCOPED_TRACE(s.typed);
        d.type("Text4", u(s.typed));
        EXPECT_EQ(d.visible("Image4"), s.capacitor);
        EXPECT_EQ(d.visible("Image5"), s.coil);
    }
}

TEST_F(Form513Test, ClearEmptiesTheValuesAndTheTilde)
{
    PageDriver d(u(kPage));
    // Command2 clears the values, the element captions and Label1; the element names and the
    // quality captions stay.
    d.press("Command2");
    for (const char *l : {"Label1", "Label2", "Label3", "Label4", "Label10", "Label11", "Label12"})
        EXPECT_TRUE(d.caption(l).isEmpty()) << l;
    expectShows(d, {"kept", {}, nullptr, {}, with(kStandard, {{"Label5", "L1="}, {"Label7", "C3="}}), kLowPassShown});
    d.press("Command1");
    // A new computation after clearing fills the values again, but Label1 stays empty.
    expectShows(d, {"again", {}, nullptr, {}, with(kLowPass, {{"Label1", ""}})});
}

TEST_F(Form513Test, CoilPicturesHandTheirCoilsToForm11)
{
    // The passed values are the coils in μH to three decimals: L1 1.029, L2 2.270, and high-pass
    // L3 3.512 (3.51 on the page).
    runCoilCases(kPage, {
        {"arm 1, Form11 closed", false, nullptr, "Image9", "1.029"},
        {"arm 2, Form11 open", true, nullptr, "Image10", "2.270"},
        {"arm 3 of the high-pass, Form11 open", true, "Option1", "Image3", "3.512"},
        {"arm 3 of the high-pass, Form11 closed", false, "Option1", "Image3", "3.512"},
    });
}

TEST_F(Form513Test, CoilLinksPassTheLastComputedCoil)
{
    PageDriver d(u(kPage));
    // Neither a clear nor a refused press changes what the link passes.
    d.press("Command2");
    // The frequency-0 press is refused, so the link must still pass L1 of the start design
    // computed before the clear.
    d.type("Text1", "0");
    rftest::expectMessage(u("ΠΡΟΣΟΧΗ "), u(" Δωστε συχνοτητα f > 0 "));
    d.press("Command1");
    d.click("Image9");
    expectCoil("1.029");

    // A capacitor has no link.
    rftest::resetPages();
    PageDriver again(u(kPage));
    again.click("Image11");
    EXPECT_FALSE(PageDriver::pageNamed("Form11").isShown());
}

TEST_F(Form513Test, ButtonOneOpensForm512WithItsOwnValues)
{
    PageDriver d(u(kPage));
    // Rk 30 is typed here, but Form512 opens with its own Text3 of 10, so no value is carried
    // across.
    d.type("Text3", "30");
    d.press("Command5");
    rf::Page &t = PageDriver::pageNamed("Form512");
    ASSERT_TRUE(t.isShown());
    EXPECT_EQ(t.form().caption().toStdString(), "3.2c  Δικτυωματα Προσαρμογης τυπου  Τ");
    PageDriver q(QStringLiteral("Form512"), false);
    EXPECT_EQ(q.text("Text3").toStdString(), "10");
}
