// The J of two 5/8 λ (Form159cc): the worked example, the spacing raised to
// three diameters, the two messages in order and their repeat at each
// activation, clearing fifteen labels, and the balun links with the last
// run's frequency.
#include "tests/pages/j_antennas/j_antenna_cases.h"

#include "lib/module1.h"
#include "platform/system.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

using rftest::PageDriver;
using namespace j_antenna_cases;

namespace {

class Form159ccTest : public ::testing::Test {
protected:
    void SetUp() override { rftest::resetPages(); }
    void TearDown() override { rftest::resetPages(); }
};

// These are the label captions as the page opens at 145 MHz with 2 mm. Some values appear in two
// labels, such as 125.59 cm in Label3 and Label26. The spacing 4.41 cm is 0.0213333 × 206.9 cm.
const Captions kOpening = {{"Label21", "2.07 m"},    {"Label27", "0.971"},     {"Label3", "125.59 cm"},
                           {"Label26", "125.59 cm"}, {"Label15", "4.41 cm"},   {"Label4", "4.41 cm"},
                           {"Label1", "48.33 cm"},   {"Label5", "48.33 cm"},   {"Label8", "12.70 cm"},
                           {"Label2", "23.66 cm"},   {"Label38", "12.4 pF"},   {"Label6", "12.4 pF"},
                           {"Label18", "8.28 cm"}};
// These are the fifteen labels clearing empties; Label6 and Label18 are not among them.
const char *const kCleared[] = {"Label1",  "Label2",  "Label3",  "Label5",  "Label8",  "Label4",  "Label15", "Label27",
                                "Label38", "Label30", "Label32", "Label31", "Label34", "Label26", "Label21"};

TEST_F(Form159ccTest, OpensWithTheWorkedExampleAndNoMenu)
{
    PageDriver d("Form159cc");
    EXPECT_EQ(d.form().caption(), u("1.2 .42   Η Κεραια J        2χ5/8λ "));
    EXPECT_TRUE(d.form().menus().empty());
    EXPECT_EQ(d.text("Text1"), "145");
    EXPECT_EQ(d.text("Text2"), "2");
    expectCaptions(d, kOpening);
    // k and P follow the library's half-wave element.
    const double k = HalfWaveElementLength(145, 2) * 2 * 100 / (300.0 / 145 * 100);
    EXPECT_EQ(d.caption("Label27"), rf::fmt(k, "##0.000"));
    // The gamma detail's value fields are filled by nothing.
    for (const char *field : {"Label30", "Label31", "Label32", "Label34"})
        EXPECT_TRUE(d.caption(u(field)).isEmpty()) << field;
    expectCaptions(d, {{"Label24", "α)   Λυση 2*5/8λ,   απολαβης 4.27 dbi"},
                       {"Label14", "Ολικο μηκος φουρκετας  ΑΒΓΔ =2λ/8"},
                       {"Label20", "Γ"},
                       {"Label12", "BalUn ρευματος"}});
    EXPECT_TRUE(rftest::messages().shown.empty());
}

TEST_F(Form159ccTest, ThickConductorsAtUhfSpaceThreeDiameters)
{
    PageDriver d("Form159cc");
    // At 435 MHz with 6 mm, three diameters give 1.80 cm. With 2 mm they would give only 0.60 cm,
    // and the spacing is 0.0213333 × 68.97 cm = 1.47 cm instead.
    compute(d, {"435", "6"});
    expectCaptions(d, {{"Label15", "1.80 cm"}, {"Label4", "1.80 cm"}, {"Label2", "7.72 cm"}});
    // A thin conductor at the same frequency keeps 0.0213333 λ.
    compute(d, {"435", "2"});
    expectCaptions(d, {{"Label15", "1.47 cm"}});
}

TEST_F(Form159ccTest, FrequencyThenDiameterMessagesKeepTheLabels)
{
    struct Case {
        const char *f, *d, *message;
    };
    const Case cases[] = {
        {"0", "0", " Δωστε συχνοτητα f > 0 "},
        {"145", "0", " Δωστε διαμετρο αγωγων και αντιβαρων  d > 0 "},
        {"145", "", " Δωστε διαμετρο αγωγων και αντιβαρων  d > 0 "},
    };
    PageDriver d("Form159cc");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message);
        // The shown list is cleared before each press, so a count of one proves the frequency
        // check stops the run before the diameter check.
        rftest::messages().shown.clear();
        expectInformation(c.message);
        compute(d, {c.f, c.d});
        EXPECT_TRUE(rftest::messages().expected.empty());
        EXPECT_EQ(rftest::messages().shown.size(), 1u);
        expectCaptions(d, kOpening);
    }
    // Each coming back with the bad input says so again.
    rftest::messages().shown.clear();
    // The last case left Text2 empty. Each activation recomputes from the boxes and shows the
    // diameter message again, once per activation.
    for (int i = 0; i < 2; ++i) {
        expectInformation(" Δωστε διαμετρο αγωγων και αντιβαρων  d > 0 ");
        d.activate();
        EXPECT_TRUE(rftest::messages().expected.empty());
    }
    EXPECT_EQ(rftest::messages().shown.size(), 2u);
}

TEST_F(Form159ccTest, ClearKeepsTheCapacitorAndTheBaseDistanceAndActivationRefills)
{
    PageDriver d("Form159cc");
    // Clearing empties the fifteen labels but keeps the capacitor and base-distance labels and the
    // frequency box. Activation then recomputes the opening values.
    d.press("Command2");
    for (const char *label : kCleared)
        EXPECT_TRUE(d.caption(u(label)).isEmpty()) << label;
    expectCaptions(d, {{"Label6", "12.4 pF"}, {"Label18", "8.28 cm"}});
    EXPECT_EQ(d.text("Text1"), "145");
    d.activate();
    expectCaptions(d, kOpening);
}

TEST_F(Form159ccTest, BalunLinksHandTheLastComputedFrequency)
{
    // Each pass resets and opens the balun page first with Option2 chosen. That shows the link
    // fills only the frequency and keeps the user's choice.
    for (const char *link : {"Label12", "Label20"}) {
        SCOPED_TRACE(link);
        rftest::resetPages();
        PageDriver balun("Form6005");
        balun.chooseWithMouse("Option2");   // the user's cable stays
        PageDriver d("Form159cc");
        compute(d, {"435", "2"});
        // 50 is typed after the 435 MHz run, yet the link hands on 435, the last computed
        // frequency. The balun's Text2 shows 15.
        d.type("Text1", "50");   // typed, not computed: not passed
        d.click(u(link));
        EXPECT_TRUE(balun.page().isShown());
        EXPECT_EQ(balun.text("Text1"), "435");
        EXPECT_EQ(balun.text("Text2"), "15");
        EXPECT_TRUE(balun.value("Option2"));
        EXPECT_FALSE(balun.caption("Label1").isEmpty());
    }
}

TEST_F(Form159ccTest, TheBalunCaptionHasItsOwnPointerAndTip)
{
    // The pointer picture is read from the program's pictures.
    rf::setProgramFolder(QCoreApplication::applicationDirPath());
    PageDriver d("Form159cc");
    rf::setProgramFolder(rftest::tempProgramFolder());
    EXPECT_TRUE(d.control("Label12").hasMouseIcon());
    EXPECT_EQ(d.control("Label12").widget()->toolTip(), u("Πατειστε εδω για να υπολογισετε το ΒalUn ρευματος"));
}

TEST_F(Form159ccTest, TheBalunOpensFreshWithTheFrequencyOfARefusedRun)
{
    PageDriver d("Form159cc");
    // A refused run at 0 still hands 0 and the balun's 15 on through Label12.
    expectRefusedZeroHandedOn(d, [&] { d.click("Label12"); }, "15");
}

TEST_F(Form159ccTest, OpensFromTheChapterIndex)
{
    PageDriver index("Form1002");
    // Index 41 of List1, the entry quoted beside it, opens the page.
    index.select("List1", 41);   // "1.2.42)   H κεραία J 2χ5/8λ "
    EXPECT_TRUE(PageDriver::pageNamed("Form159cc").isShown());
}

} // namespace
