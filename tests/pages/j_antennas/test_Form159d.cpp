// The Slim Jim page (Form159d): the single antenna and the pair for the 8 mm
// reference, the diameter correction, B kept in LengthB, the checks, clearing
// and the photograph over the drawing.
#include "tests/pages/j_antennas/j_antenna_cases.h"

#include "lib/module1.h"
#include "pages/vhf_verticals/simple_vertical_page.h"

#include <gtest/gtest.h>

using rftest::PageDriver;
using namespace j_antenna_cases;

namespace {

class Form159dTest : public ::testing::Test {
protected:
    void SetUp() override { rftest::resetPages(); }
    void TearDown() override { rftest::resetPages(); }
};

// These are the single-antenna lines with 8 mm at 145 MHz. At 8 mm the wavelength stays 30000 /
// 145 = 206.9 cm, and B = 0.239 × 206.9 = 49.45 cm.
const QStringList kSingle8mm = {
    u("  Συχνοτητα    f = 145 MHz."),
    u("   Μηκος κύματος λ = 206.9 cm"),
    u("   Μηκος λ/2 = 103.45 cm"),
    u("   Μηκος λ/4 = 51.72 cm"),
    u(""),
    u("    A = 101.59 cm"),
    u("    As = 99. cm"),
    u("    B = 49.45 cm"),
    u("    C = 6.53 cm ρυθμ.άνω-κάτω"),
    u("    G = 42.92 cm"),
    u("    H = 151.03 cm"),
    u("    K = 2.54 cm"),
    u("    E = 4.45 cm"),
    u("    Ολικο μήκος σύρμ. = 308.43 cm"),
    u(""),
    u("   Απολαβή = 4.13 dbi /10 μοιρες "),
};
// These are the pair's lines for the same input. M equals the single antenna's λ / 4 of 51.72 cm,
// and the gain is shown as "?".
const QStringList kPair8mm = {
    u("  Συχνοτητα    f = 145 MHz."),
    u("   Μηκος κύματος λ = 206.9 cm"),
    u(""),
    u("    A = 101.59 cm"),
    u("    As = 99. cm"),
    u("    B = 49.45 cm"),
    u("    C = 6.53 cm ρυθμ.άνω-κάτω"),
    u("    G = 42.92 cm"),
    u("    Y = 252.62 cm"),
    u("    K = 2.54 cm"),
    u("    E = 4.45 cm"),
    u("    M = 51.72 cm"),
    u("    N = 2.54 cm"),
    u("    A1 = 99.05 cm"),
    u("    Ολικο μήκος σύρμ. = 515.32 cm"),
    u(""),
    u("   Απολαβή = ?"),
};

TEST_F(Form159dTest, TheEightMillimetreReferenceAndItsPair)
{
    PageDriver d("Form159d");
    // The 8 mm reference needs Text3 typed, because the page opens at 10 mm.
    d.type("Text3", "8");
    d.press("Command1");
    EXPECT_EQ(lines(d, "Label1"), kSingle8mm);
    EXPECT_EQ(lines(d, "Label8"), kPair8mm);
}

TEST_F(Form159dTest, OpensAt145MHzAnd10mmScaledByTheShorteningFactors)
{
    PageDriver d("Form159d");
    EXPECT_EQ(d.form().caption(), u("1.2.33d    H Κεραία  Slim Jim "));
    EXPECT_EQ(d.text("Text1"), "145");
    EXPECT_EQ(d.text("Text3"), "10");
    EXPECT_EQ(d.scrollValue("hsbF"), 1450);
    EXPECT_FALSE(d.visible("Frame12"));
    // At 10 mm, designWavelength is below the free-space 30000 / 145 cm. B and H are 0.239 and
    // 0.73 of it, with up to two decimals.
    const double L = simple_verticals::designWavelength(145, 10);
    EXPECT_LT(L, 30000 / 145.0);
    EXPECT_EQ(lines(d, "Label1").value(7), u("    B = ") + rf::fmt(0.239 * L, "####0.## cm"));
    EXPECT_EQ(lines(d, "Label1").value(10), u("    H = ") + rf::fmt(0.73 * L, "####0.## cm"));
    EXPECT_TRUE(rftest::messages().shown.empty());
}

TEST_F(Form159dTest, BIsWrittenToTheSharedLengthBeforeItIsRead)
{
    PageDriver d("Form159d");
    d.type("Text3", "8");
    // LengthB is shared with other pages, and setting it to 1000 first tests the order of steps.
    // The lines still match the reference and LengthB ends at 0.239 × 30000 / 145, so Command1
    // writes B before reading it.
    LengthB = 1000;   // another page's value
    d.press("Command1");
    EXPECT_EQ(lines(d, "Label1"), kSingle8mm);
    EXPECT_NEAR(LengthB, 0.239 * 30000 / 145, 1e-9);
}

TEST_F(Form159dTest, TheLowestBarFrequencyComputesWithoutAMessage)
{
    PageDriver d("Form159d");
    // The bar counts tenths of a megahertz: thumb position 1 means 0.1 MHz and λ = 30000 / 0.1 =
    // 300000 cm, with no message.
    d.dragThumb("hsbF", {1});
    EXPECT_EQ(lines(d, "Label1").value(1), u("   Μηκος κύματος λ = 300000. cm"));
    EXPECT_TRUE(rftest::messages().shown.empty());
}

TEST_F(Form159dTest, ChecksLeaveBothResults)
{
    struct Case {
        const char *f, *dia, *message;
    };
    const Case cases[] = {
        {"", "10", " Δωστε συχνοτητα f > 0 "},
        {"0", "0", " Δωστε συχνοτητα f > 0 "},
        {"145", "", " Δωστε διαμετρο κεραιας  d > 0 "},
        {"145", "-8", " Δωστε διαμετρο κεραιας  d > 0 "},
    };
    PageDriver d("Form159d");
    // A valid 8 mm run first fills both results, so each refused case can show they stay.
    d.type("Text3", "8");
    d.press("Command1");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message);
        d.type("Text1", u(c.f));
        d.type("Text3", u(c.dia));
        expectInformation(c.message);
        d.press("Command1");
        EXPECT_TRUE(rftest::messages().expected.empty());
        EXPECT_EQ(lines(d, "Label1"), kSingle8mm);
        EXPECT_EQ(lines(d, "Label8"), kPair8mm);
    }
    // Letters after the number are no error.
    d.type("Text1", "145MHz");
    d.type("Text3", "8");
    d.press("Command1");
    EXPECT_EQ(lines(d, "Label1"), kSingle8mm);
}

TEST_F(Form159dTest, ClearingEmptiesBothResults)
{
    PageDriver d("Form159d");
    d.type("Text3", "8");
    d.focus("Command2");
    d.press("Command2");
    EXPECT_EQ(d.caption("Label1"), "");
    EXPECT_EQ(d.caption("Label8"), "");
    EXPECT_EQ(d.focusedControl(), "Text1");
    d.press("Command1");
    EXPECT_EQ(lines(d, "Label8"), kPair8mm);
}

TEST_F(Form159dTest, TheLeftArrowShowsAndHidesThePhotograph)
{
    PageDriver d("Form159d");
    // Image4 toggles Frame12, while Image3 leaves it as it is. The photograph is left shown before
    // closing, so reopening proves it starts hidden.
    d.click("Image4");
    EXPECT_TRUE(d.visible("Frame12"));
    d.click("Image3");
    EXPECT_TRUE(d.visible("Frame12"));
    d.click("Image4");
    EXPECT_FALSE(d.visible("Frame12"));
    d.click("Image4");
    d.close();
    d.open();
    EXPECT_FALSE(d.visible("Frame12"));
    d.click("Image4");
    EXPECT_TRUE(d.visible("Frame12"));
}

TEST_F(Form159dTest, ActivationComputesNothing)
{
    PageDriver d("Form159d");
    // Activation with 150 typed must leave Label1 as it was.
    const QString before = d.caption("Label1");
    d.type("Text1", "150");
    d.activate();
    EXPECT_EQ(d.caption("Label1"), before);
}

} // namespace
