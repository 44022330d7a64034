// The repeater trumpet page (Form150PubAntA): the eight result lines with the
// two diameter texts as they are, the frequency message, clearing, and the
// 2 m drawing that Command3 shows and hides.
#include "tests/pages/j_antennas/j_antenna_cases.h"

#include <gtest/gtest.h>

using rftest::PageDriver;
using namespace j_antenna_cases;

namespace {

// Each test starts and ends with resetPages, so a page opened by one test and any messages left
// over do not reach the next.
class Form150PubAntATest : public ::testing::Test {
protected:
    void SetUp() override { rftest::resetPages(); }
    void TearDown() override { rftest::resetPages(); }
};

// These are the eight lines for 145 MHz, joined with CR LF. The wavelength line is 30000 / 145 =
// 206.9 cm. The two diameter lines are fixed texts that do not change with frequency.
const QStringList kAt145 = {
    u("   f = 145 MHz."),
    u("   λ = 206.9 cm"),
    u("   Μήκος χαλκοσωλήνα  A  = 49.31 cm"),
    u("   Μήκος ακτινοβολητή Β = 98.62 cm"),
    u("   Υψος σημείου τροφοδοσίας C = 9.66 cm"),
    u("   Διάμετρος χαλκοσωλήνα d1 = 32/30 mm"),
    u("   Διάμετρος ακτινοβολητή d2 = 8/6 mm"),
    u("   Ολικό ύψος κεραίας Η = 147.93 cm"),
};

TEST_F(Form150PubAntATest, OpensWithTheResultsFor145MHz)
{
    PageDriver d("Form150PubAntA");
    EXPECT_EQ(d.form().caption(), u("1.2.34    Κεραίες αναμεταδοτών (κεραία τύπου τρόμπας)"));
    EXPECT_EQ(d.text("Text1"), "145");
    EXPECT_EQ(d.scrollValue("hsbF"), 1450);
    EXPECT_EQ(d.caption("Label1"), kAt145.join(QStringLiteral("\r\n")));
    EXPECT_FALSE(d.visible("Frame3"));
    EXPECT_TRUE(rftest::messages().shown.empty());
}

TEST_F(Form150PubAntATest, WholeResultsKeepTheirPoint)
{
    PageDriver d("Form150PubAntA");
    d.type("Text1", "150");
    d.press("Command1");
    // At 150 MHz the wavelength is exactly 200 cm and the total height comes out whole. Both keep
    // the trailing point, "200." and "143.", instead of dropping it.
    EXPECT_EQ(lines(d, "Label1"),
              QStringList({u("   f = 150 MHz."), u("   λ = 200. cm"), u("   Μήκος χαλκοσωλήνα  A  = 47.67 cm"),
                           u("   Μήκος ακτινοβολητή Β = 95.33 cm"), u("   Υψος σημείου τροφοδοσίας C = 9.33 cm"),
                           u("   Διάμετρος χαλκοσωλήνα d1 = 32/30 mm"), u("   Διάμετρος ακτινοβολητή d2 = 8/6 mm"),
                           u("   Ολικό ύψος κεραίας Η = 143. cm")}));
    // Text after the leading number is ignored, so "145abc" computes as 145 and gives the opening
    // lines back.
    d.type("Text1", "145abc");
    d.press("Command1");
    EXPECT_EQ(lines(d, "Label1"), kAt145);
}

TEST_F(Form150PubAntATest, AFrequencyNotAboveZeroLeavesTheResults)
{
    PageDriver d("Form150PubAntA");
    // Zero, letters, empty text and a negative value all count as not above zero. Each press must
    // use up the one scripted message and leave the 145 MHz lines.
    for (const char *text : {"0", "abc", "", "-145"}) {
        SCOPED_TRACE(text);
        expectInformation(" Δωστε συχνοτητα f > 0 ");
        d.type("Text1", u(text));
        d.press("Command1");
        EXPECT_TRUE(rftest::messages().expected.empty());
        EXPECT_EQ(lines(d, "Label1"), kAt145);
    }
}

TEST_F(Form150PubAntATest, ClearingEmptiesOnlyTheResults)
{
    PageDriver d("Form150PubAntA");
    d.press("Command2");
    EXPECT_EQ(d.caption("Label1"), "");
    EXPECT_EQ(d.text("Text1"), "145");
    EXPECT_EQ(d.scrollValue("hsbF"), 1450);
    d.press("Command1");
    EXPECT_EQ(lines(d, "Label1"), kAt145);
}

TEST_F(Form150PubAntATest, Command3ShowsAndHidesThe2mDrawingAndReopeningHidesIt)
{
    PageDriver d("Form150PubAntA");
    // Command3 toggles Frame3. The drawing is left shown before closing, so reopening proves the
    // page starts with it hidden, and not merely that it was last hidden.
    d.press("Command3");
    EXPECT_TRUE(d.visible("Frame3"));
    d.press("Command3");
    EXPECT_FALSE(d.visible("Frame3"));
    d.press("Command3");
    d.close();
    d.open();
    EXPECT_FALSE(d.visible("Frame3"));
    d.press("Command3");
    EXPECT_TRUE(d.visible("Frame3"));
}

TEST_F(Form150PubAntATest, ActivationComputesNothing)
{
    PageDriver d("Form150PubAntA");
    // Activating with 150 typed must not recompute, so the lines stay at 145 MHz.
    d.type("Text1", "150");
    d.activate();
    EXPECT_EQ(lines(d, "Label1"), kAt145);
}

} // namespace
