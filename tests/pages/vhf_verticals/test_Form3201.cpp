// The λ/2 and 5/8 λ monopole page (Form3201): the worked examples, the
// diameter bounds and their range message, the base match at Z0 = R and
// without a match, the input messages, the curve methods' own messages,
// clearing, and the coil hand-off to the solenoid page Form720.
#include "pages/coils/Form720.h"
#include "pages/vhf_verticals/Form3201.h"
#include "pages/vhf_verticals/monopole_match.h"
#include "platform/numbers.h"
#include "tests/pages/vhf_verticals/simple_vertical_cases.h"

#include <cmath>
#include <gtest/gtest.h>

using rftest::PageDriver;
using namespace simple_vertical_cases;

namespace {

class Form3201Test : public ::testing::Test {
protected:
    void SetUp() override { rftest::resetPages(); }
    void TearDown() override { rftest::resetPages(); }
};

// Shown when the base-match quadratic has no real root for the given Z0.
const char *const kNoMatch = " Δεν υπαρχει κυκλωμα προσαρμογης για αυτη την Ζ0, δωστε μικροτερη Ζ0 ";
const char *const kRange =
    " Δωστε διαμετρο μαστιγιου μεταξυ : {  (Υψος 5/8 σε cm) /100 < διαμετρος σε mm < (Υψος 5/8  σε cm) /10 }";

// Gives direct access to the page object, for calling its curve methods and reading the stored
// coils.
Form3201 &page() { return rf::pages().get<Form3201>(); }

// The start values as the page shows them on opening.
const Captions kStart = {{"Label12", "6.4 mm"},   {"Label13", "64.0 mm"},   {"Label1", "511.9 cm"},
                         {"Label5", "247.5 cm"},  {"Label3", "1.02 μΗ"},    {"Label4", "24.88 pF"},
                         {"Label2", "639.9 cm"},  {"Label8", "247.5 cm"},   {"Label6", "0.53 μΗ"},
                         {"Label7", "31.80 pF"}};

TEST_F(Form3201Test, OpensWithTheWorkedExample)
{
    PageDriver d("Form3201");
    EXPECT_EQ(d.form().caption(), u("1.2.2   Κατακορυφο μονοπολο λ/2 και 5/8 λ"));
    EXPECT_EQ(d.text("Text1"), "29.3");
    EXPECT_EQ(d.text("Text2"), "25");
    EXPECT_EQ(d.text("Text3"), "50");
    expectCaptions(d, kStart);
    EXPECT_TRUE(rftest::messages().shown.empty());
}

TEST_F(Form3201Test, DesignsAndRefusals)
{
    struct Case {
        const char *what, *f, *d, *z0;
        const char *message;   // nullptr: none
        Captions captions;
    };
    // At 300 MHz λ is 1 m, so λ/2 is 50.0 cm and 5/8 λ is 62.5 cm, with bounds 62.5/100 = 0.6 mm
    // and 62.5/10 = 6.3 mm; a diameter of 6.25 sits exactly on the upper bound. Where no match
    // exists, the lengths are still written while the coil and capacitor captions of that whip are
    // emptied.
    const Case cases[] = {
        {"the largest allowed diameter: Z0 = R58 makes the 5/8 λ equation linear", "300", "6.25", "50", nullptr,
         {{"Label12", "0.6 mm"}, {"Label13", "6.3 mm"}, {"Label1", "50.0 cm"}, {"Label2", "62.5 cm"},
          {"Label5", "24.0 cm"}, {"Label8", "24.0 cm"}, {"Label3", "0.07 μΗ"}, {"Label4", "2.90 pF"},
          {"Label6", "0.04 μΗ"}, {"Label7", "3.79 pF"}}},
        {"Z0 700: no match for the 5/8 λ whip only", "29.3", "25", "700", kNoMatch,
         {{"Label1", "511.9 cm"}, {"Label3", "3.29 μΗ"}, {"Label4", "11.78 pF"}, {"Label2", "639.9 cm"},
          {"Label8", "247.5 cm"}, {"Label6", ""}, {"Label7", ""}}},
        {"Z0 2000: no match for either whip", "29.3", "25", "2000", kNoMatch,
         {{"Label1", "511.9 cm"}, {"Label5", "247.5 cm"}, {"Label2", "639.9 cm"}, {"Label3", ""}, {"Label4", ""},
          {"Label6", ""}, {"Label7", ""}}},
        {"the shown lower bound is inside: r ≈ 999.9", "29.3", "6.4", "50", nullptr,
         {{"Label5", "248.6 cm"}, {"Label3", "1.27 μΗ"}, {"Label6", "0.75 μΗ"}}},
        {"a decimal comma", "29,3", "25", "50", nullptr, {{"Label3", "1.02 μΗ"}, {"Label7", "31.80 pF"}}},
    };
    PageDriver d("Form3201");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Clearing the shown list per row lets the count below be checked for each row on its own.
        rftest::messages().shown.clear();
        if (c.message)
            expectInformation(c.message);
        compute(d, {c.f, c.d, c.z0});
        EXPECT_TRUE(rftest::messages().expected.empty());
        EXPECT_EQ(rftest::messages().shown.size(), c.message ? 1u : 0u);
        expectCaptions(d, c.captions);
    }
}

TEST_F(Form3201Test, LineEqualToResistanceUsesTheLimitOfTheRoot)
{
    // Z0 = R: the root of the quadratic as A → 0 is −C/B.
    const auto m = monopole_match::baseMatch(50, 50, -140);
    ASSERT_TRUE(m);
    EXPECT_NEAR(m->Xp, 78.92857, 1e-5);
    // Moving Z0 a millionth away from R must give almost the same Xp, so the special case joins
    // smoothly to the general root.
    const auto nearby = monopole_match::baseMatch(50 + 1e-6, 50, -140);
    ASSERT_TRUE(nearby);
    EXPECT_NEAR(nearby->Xp, m->Xp, 1e-5);
    // No real root when R² + X² < Z0·R.
    EXPECT_FALSE(monopole_match::baseMatch(2000, 502.39, -501.79));
}

TEST_F(Form3201Test, DiameterOutsideTheBoundsShowsTheNewBounds)
{
    PageDriver d("Form3201");
    struct Case {
        const char *f, *d, *lower, *upper;
    };
    // The shown upper bound 64.0 lies just outside (r ≈ 99.99); at 144 MHz the bounds move.
    const Case cases[] = {{"29.3", "64", "6.4 mm", "64.0 mm"},
                          {"144", "64", "1.3 mm", "13.0 mm"},
                          {"144", "1.29", "1.3 mm", "13.0 mm"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.f) + " / " + c.d);
        expectInformation(kRange);
        compute(d, {c.f, c.d, "50"});
        EXPECT_TRUE(rftest::messages().expected.empty());
        // Only the bounds follow the new frequency, while the other results keep the opening
        // design.
        expectCaptions(d, {{"Label12", c.lower}, {"Label13", c.upper}, {"Label1", "511.9 cm"},
                           {"Label3", "1.02 μΗ"}, {"Label7", "31.80 pF"}});
    }
}

TEST_F(Form3201Test, InputMessagesInTheirOrder)
{
    struct Case {
        const char *f, *d, *z0, *message;
    };
    // The order is frequency, then diameter, then Z0. An empty diameter and a non-numeric Z0 are
    // refused like zero.
    const Case cases[] = {
        {"0", "0", "0", " Δωστε συχνοτητα f > 0 "},
        {"-1", "25", "50", " Δωστε συχνοτητα f > 0 "},
        {"29.3", "", "0", " Δωστε διαμετρο μαστιγιου  > 0 "},
        {"29.3", "25", "x", " Δωστε κυματικη αντισταση καλωδιου Ζ0 > 0 "},
    };
    PageDriver d("Form3201");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message);
        expectInformation(c.message);
        compute(d, {c.f, c.d, c.z0});
        EXPECT_TRUE(rftest::messages().expected.empty());
        expectCaptions(d, kStart);
    }
}

TEST_F(Form3201Test, CurveMethodsOwnMessagesOffTheCurves)
{
    struct Case {
        // A pointer to member lets one table drive all four curve methods through the same call.
        double (Form3201::*method)(double, double);
        double f, d;   // x = 300/f·1000/2/d or 300/f·625/d
        const char *message;
        double value;
    };
    // For λ/2 at 300 MHz x = 500/d, so d 200 gives x = 2.5, below the first point at 4, and d 0.4
    // gives 1250, past the last at 1000. For 5/8 λ x = 625/d, so d 0.5 gives 1250.
    const Case cases[] = {
        {&Form3201::Rin12, 300, 200, " Μειωστε την διαμετρο της κεραιας λ/2,  R ", 0},
        {&Form3201::Rin12, 300, 0.4, " Αυξηστε την διαμετρο της κεραιας λ/2,  R ", 0},
        {&Form3201::Xin12, 300, 200, " Μειωστε την διαμετρο της κεραιας λ/2 ,Χ ", 0},
        {&Form3201::Xin12, 300, 0.4, " Αυξηστε την διαμετρο της κεραιας λ/2 , Χ  ", 0},
        {&Form3201::Rin58, 300, 200, " Μειωστε την διαμετρο της κεραιας 5/8*λ ,R  ", 0},
        {&Form3201::Rin58, 300, 0.5, " Αυξηστε την διαμετρο της κεραιας 5/8*λ ,R ", 0},
        {&Form3201::Xin58, 300, 200, " Μειωστε την διαμετρο της κεραιας 5/8*λ ,Χ  ", 0},
        {&Form3201::Xin58, 300, 0.5, " Αυξηστε την διαμετρο της κεραιας 5/8*λ ,Χ  ", 0},
        {&Form3201::Rin12, 300, 0.5, nullptr, 900},     // x = 1000, the last point
        {&Form3201::Xin58, 300, 0.625, nullptr, -300},  // x = 1000
        {&Form3201::Rin58, 300, 6.25, nullptr, 50},     // x = 100
        {&Form3201::Xin12, 300, 6.25, nullptr, -330},   // x = 80
        {&Form3201::Rin12, 300, 125, nullptr, 4},       // x = 4, the first point
    };
    Form3201 &p = page();
    // The page is loaded before its methods are called directly, without a driver.
    p.load();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message ? c.message : "on the curve");
        rftest::messages().shown.clear();
        if (c.message)
            expectInformation(c.message);
        double got = 0;
        rf::dispatch([&] { got = (p.*c.method)(c.f, c.d); });
        EXPECT_TRUE(rftest::messages().expected.empty());
        EXPECT_EQ(rftest::messages().shown.size(), c.message ? 1u : 0u);
        // Off the curve each method returns 0 after its message; on it, the value is the curve's
        // own point.
        EXPECT_DOUBLE_EQ(got, c.value);
    }
}

TEST_F(Form3201Test, ClearEmptiesTheEightResultsOnly)
{
    PageDriver d("Form3201");
    d.press("Command2");
    for (const char *l : {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label7", "Label8"})
        EXPECT_EQ(d.caption(u(l)), "") << l;
    // Clear keeps the diameter bounds, the headings and the inputs.
    expectCaptions(d, {{"Label12", "6.4 mm"}, {"Label13", "64.0 mm"}, {"Label10", "Κεραια λ/2"},
                       {"Label9", "Κεραια 5/8 λ"}});
    EXPECT_EQ(d.text("Text1"), "29.3");
}

// ---- the coil hand-off --------------------------------------------------------------------

void expectHandedTo720(double L)
{
    // The hand-off puts the inductance, formatted by rf::numText, into Text5, sets Option2 and
    // Option4, and clears Check1.
    auto &coil = rf::pages().get<Form720>();
    ASSERT_TRUE(coil.isShown());
    EXPECT_EQ(coil.ui().Text5->text(), rf::numText(L));
    EXPECT_TRUE(coil.ui().Option2->value());
    EXPECT_TRUE(coil.ui().Option4->value());
    EXPECT_EQ(coil.ui().Check1->value(), 0);
}

TEST_F(Form3201Test, EveryCoilLinkHandsItsInductanceToAClosedSolenoidPage)
{
    struct Case {
        const char *control;
        bool menu, fiveEighths;
    };
    // Each whip has three links to its coil: a picture, its inductance caption and a menu item.
    const Case cases[] = {{"Image1", false, false}, {"Label3", false, false}, {"mnul12Item", true, false},
                          {"Image2", false, true},  {"Label6", false, true},  {"mnu58Item", true, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.control);
        // The pages are reset in every row so each hand-off finds Form720 closed, as the next
        // check requires.
        rftest::resetPages();
        PageDriver d("Form3201");
        EXPECT_FALSE(PageDriver::pageNamed("Form720").isLoaded());
        if (c.menu)
            d.menu(u(c.control));
        else
            d.click(u(c.control));
        const double L = *(c.fiveEighths ? page().coil58() : page().coil12());
        // The stored coils are 1.01593 μH for λ/2 and 0.53360 μH for 5/8 λ, which show as 1.02 and
        // 0.53 μH.
        EXPECT_NEAR(L, c.fiveEighths ? 0.53360 : 1.01593, 1e-5);
        expectHandedTo720(L);
        // A fresh solenoid page winds it on its own 5 cm former with 1 mm wire.
        PageDriver coil("Form720", false);
        EXPECT_EQ(coil.text("Text2"), "5");
        EXPECT_EQ(coil.text("Text4"), "1");
        EXPECT_TRUE(coil.text("Text1").endsWith(u("σπειρες")));
    }
    PageDriver d("Form3201", false);
    for (const char *link : {"Label3", "Label6", "Image1", "Image2"}) {
        rf::Control &c = d.control(u(link));
        EXPECT_EQ(c.widget()->cursor().shape(), Qt::PointingHandCursor) << link;
        EXPECT_EQ(c.widget()->toolTip(), u("Καντε κλικ εδω για να υπολογισετε τις σπειρες του πηνιου")) << link;
    }
}

TEST_F(Form3201Test, OpenSolenoidPageKeepsItsDiametersAndClearKeepsTheCoil)
{
    // The solenoid page is opened first, with its own former and wire diameters typed in.
    PageDriver coil("Form720");
    coil.type("Text2", "8");
    coil.type("Text4", "2");
    PageDriver d("Form3201");
    // Clear empties the captions, but the clicked link still hands over the coil stored by the
    // last computation.
    d.press("Command2");
    d.click("Label3");
    expectHandedTo720(*page().coil12());
    EXPECT_EQ(coil.text("Text2"), "8");
    EXPECT_EQ(coil.text("Text4"), "2");
}

TEST_F(Form3201Test, NoCoilIsHandedWhenThereIsNoMatch)
{
    // Clicks every picture and caption link, then both menu items, for both whips.
    auto clickEveryCoilLink = [](PageDriver &d) {
        for (const char *link : {"Image1", "Label3", "Image2", "Label6"})
            d.click(u(link));
        d.menu(u("mnul12Item"));
        d.menu(u("mnu58Item"));
    };
    PageDriver d("Form3201");
    expectInformation(kNoMatch);
    compute(d, {"29.3", "25", "2000"});
    EXPECT_TRUE(rftest::messages().expected.empty());
    // With no match, neither coil is stored.
    EXPECT_FALSE(page().coil12());
    EXPECT_FALSE(page().coil58());
    // The clicks may bring the page back to the front, which computes (and
    // says so) again.
    rftest::messages().strict = false;
    // A closed solenoid page stays closed.
    clickEveryCoilLink(d);
    EXPECT_FALSE(PageDriver::pageNamed("Form720").isLoaded());
    // An open one keeps its own choice (turns known) and inductance.
    PageDriver coil("Form720");
    const QString inductance = coil.text("Text5");
    clickEveryCoilLink(d);
    // The open solenoid page stays on its turns-known option and keeps its inductance.
    EXPECT_TRUE(coil.value("Option1"));
    EXPECT_FALSE(coil.value("Option2"));
    EXPECT_EQ(coil.text("Text5"), inductance);
    // Any message shown during the clicks comes from recomputing on reactivation, so it can only
    // be the no-match text.
    for (const auto &m : rftest::messages().shown)
        EXPECT_EQ(m.text, u(kNoMatch));
    // A later run with a match brings the coil back.
    compute(d, {"29.3", "25", "50"});
    d.click("Label3");
    expectHandedTo720(*page().coil12());
}

TEST_F(Form3201Test, OpensFromTheChapterIndex)
{
    PageDriver index("Form1002");
    // Row 1 is the second entry, 1.2.2.
    index.select("List1", 1);   // "1.2.2)     Κεραίες λ/2 και 5/8 λ"
    EXPECT_TRUE(PageDriver::pageNamed("Form3201").isShown());
}

} // namespace
