// The λ/4 ground plane and Cobra page (Form33313): the Cobra's two lengths,
// the frequency message, clearing only the two results, the fixed designs,
// and the balun label that hands the frequency of the last run, also a
// refused one.
#include "tests/pages/vhf_verticals/drawn_design_cases.h"

#include "platform/system.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

using rftest::PageDriver;
using namespace simple_vertical_cases;

namespace {

// Resetting the pages around each test makes Form33313 open at 145 MHz with both Cobra lengths
// filled.
class Form33313Test : public ::testing::Test {
protected:
    void SetUp() override { rftest::resetPages(); }
    void TearDown() override { rftest::resetPages(); }
};

TEST_F(Form33313Test, CobraLengths)
{
    struct Case {
        const char *f, *upper, *lower;
    };
    // The upper length follows Label26's 6820/f cm: 6820/145 ≈ 47.0 cm, 6820/435 ≈ 15.7 cm,
    // 6820/28 ≈ 243.6 cm. The lower one is slightly shorter.
    const Case cases[] = {{"145", "0.47 m", "0.46 m"}, {"435", "0.16 m", "0.15 m"}, {"28", "2.44 m", "2.38 m"}};
    PageDriver d("Form33313");
    EXPECT_EQ(d.text("Text1"), "145");
    expectCaptions(d, {{"Label23", "0.47 m"}, {"Label24", "0.46 m"}});
    for (const Case &c : cases) {
        SCOPED_TRACE(c.f);
        compute(d, {c.f});
        expectCaptions(d, {{"Label23", c.upper}, {"Label24", c.lower}});
    }
    EXPECT_TRUE(rftest::messages().shown.empty());
}

TEST_F(Form33313Test, ClearLeavesTheFixedDesigns)
{
    PageDriver d("Form33313");
    d.press("Command2");
    // Clearing touches only Label23 and Label24; the fixed design captions stay.
    expectCaptions(d, {{"Label23", ""}, {"Label24", ""}, {"Label1", "49.5 cm"}, {"Label2", "33 cm"},
                       {"Label7", "4 αντιβαρα V 51.7 cm"}, {"Label16", "47 cm"}, {"Label26", "6820/f σε  cm"},
                       {"Label22", "γ) Κεραια Cοbra οιασδηποτε συχνοτητας"}, {"Label11", "BalUn Ρευματος"}});
    EXPECT_EQ(d.caption("Command1"), u("Υπολογισμος"));
    EXPECT_EQ(d.caption("Command2"), u("Καθαρισμος"));
}

TEST_F(Form33313Test, ARefusedFrequencyIsHandedToTheBalun)
{
    PageDriver d("Form33313");
    // A zero frequency is refused, and the previous lengths stay shown.
    expectInformation(" Δωστε συχνοτητα f > 0 ");
    compute(d, {"0"});
    expectCaptions(d, {{"Label23", "0.47 m"}, {"Label24", "0.46 m"}});
    expectInformation(" Δωστε συχνοτητα f  > 0 ");   // the balun page's own message
    // The balun page gets the refused "0" from the last run, not the last accepted value, and
    // shows its own message with a different spacing.
    d.click("Label11");
    EXPECT_TRUE(rftest::messages().expected.empty());
    PageDriver balun("Form6005", false);
    EXPECT_EQ(balun.text("Text1"), "0");
    EXPECT_EQ(balun.text("Text2"), "15");
}

TEST_F(Form33313Test, BalunLinkHandsTheFrequencyOfTheLastRun)
{
    {
        // The pointer picture is read from the program's pictures.
        rf::setProgramFolder(QCoreApplication::applicationDirPath());
        PageDriver d("Form33313");
        rf::setProgramFolder(rftest::tempProgramFolder());
        EXPECT_TRUE(d.control("Label11").hasMouseIcon());
        EXPECT_EQ(d.control("Label11").widget()->toolTip(), u("Πατειστε εδω για να υπολογισετε το ΒalUn ρευματος"));
    }
    drawn_design_cases::expectBalunHandOff("Form33313", "Label11");
}

TEST_F(Form33313Test, OpensFromTheChapterIndex)
{
    PageDriver index("Form1002");
    // Row 28 of the chapter index is the 1.2.29 entry, which opens this page.
    index.select("List1", 28);   // "1.2.29)"
    PageDriver d("Form33313", false);
    EXPECT_TRUE(d.page().isShown());
    EXPECT_EQ(d.caption("Label23").toStdString(), "0.47 m");
}

} // namespace
