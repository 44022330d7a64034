// The Halo catalogue: its opening with the scroll bar at 1440, the results
// in mm and pF from the unrounded wavelength, the 0.1 MHz scroll steps and
// the pattern button that never shows.
#include "lib/module1.h"
#include "pages/wire_catalogues/Form183.h"
#include "tests/pages/wire_catalogues/catalogue_cases.h"
#include "tests/support/driver.h"
#include "tests/support/scripted.h"

#include <gtest/gtest.h>

using catalogue_cases::lines;
using catalogue_cases::kFrequencyMessage;
using catalogue_cases::kTitle;
using catalogue_cases::u;
using catalogue_cases::putPicture;
using rftest::PageDriver;

namespace {


using Form183Test = catalogue_cases::FreshPages;

// Builds the ten lines Label1 should hold, in this order: frequency, wavelength, the two lengths,
// the two spacings, the diameter and the capacitor, each put between its fixed Greek prefix and
// its unit, then the gain and SWR lines, which are the same for every frequency.
QStringList halo(const char *f, const char *lambda, const char *l1, const char *l2, const char *s1, const char *s2,
                 const char *d, const char *c)
{
    return {u("f = ") + u(f) + u(" MHz."),
            u("λ = ") + u(lambda) + u(" m"),
            u("Μήκος στελέχους κεραίας L1 = ") + u(l1) + u(" mm"),
            u("Μήκος ράβδου γαμμα L2 = ") + u(l2) + u(" mm"),
            u("Απόσταση S1 = ") + u(s1) + u(" mm"),
            u("Απόσταση S2 = ") + u(s2) + u(" mm"),
            u("Διαμετρος D = ") + u(d) + u(" mm"),
            u("Πυκνωτής προσαρμογής C = ") + u(c) + u(" pF"),
            u("Απολαβή G = 0 dbd "),
            u("SWR = 1 ")};
}

// Opening the page should compute at once for 144 MHz, with no press needed.
TEST_F(Form183Test, OpensWithTheHaloAt144)
{
    PageDriver d("Form183");
    EXPECT_EQ(d.form().caption(), u("1.8.3  Οριζόντιες απλές"));
    EXPECT_EQ(d.caption("Command1"), u("ΥΠΟΛΟΓΙΣΜΟΣ"));
    EXPECT_EQ(d.caption("Command2"), u("ΚΑΘΑΡΙΣΜΟΣ"));
    auto &list = dynamic_cast<rf::ListBox &>(d.control("List1"));
    ASSERT_EQ(list.listCount(), 1);
    EXPECT_EQ(list.list(0), u("1)   Κεραία στεφάνης (Halo)"));
    EXPECT_EQ(d.listIndex("List1"), 0);
    EXPECT_EQ(d.text("Text1"), u("144"));
    // The bar holds ten times the frequency, so 144 MHz sits at 1440 and one unit of the bar is
    // 0.1 MHz.
    EXPECT_EQ(d.scrollValue("hsbF"), 1440);
    // λ is shown rounded as 2.08 m (300 / 144 = 2.0833…), but the millimetre results are worked
    // out from the unrounded value.
    EXPECT_EQ(lines(d.caption("Label1")), halo("144", "2.08", "985.16", "180.03", "30.", "28.", "322.66", "14.58"));
    // The pattern file name is set here even though the pattern button stays hidden.
    EXPECT_EQ(PatternFile.toString(), u(".\\Orizonties\\PH1.jpg"));
}

TEST_F(Form183Test, ResultsAndScrollSteps)
{
    PageDriver d("Form183");
    d.type("Text1", "145");
    // The calculate button reads Text1 again, so 145 gives new results.
    d.press("Command1");
    EXPECT_EQ(lines(d.caption("Label1")),
              halo("145", "2.07", "978.36", "178.79", "29.79", "27.81", "320.44", "14.48"));
    d.press("Command2");
    // The clear button empties the whole result caption, not just some lines.
    EXPECT_EQ(d.caption("Label1"), QString());

    d.scrollArrow("hsbF", +1);   // the bar kept 1440
    // One arrow step adds one unit: 1440 + 1 = 1441, shown as 144.1, and the results are computed
    // again.
    EXPECT_EQ(d.text("Text1"), u("144.1"));
    EXPECT_EQ(lines(d.caption("Label1")).first(), u("f = 144.1 MHz."));
    // A trough click moves 100 units: 1441 + 100 = 1541, which is 154.1 MHz.
    d.scrollTrough("hsbF", +1);
    EXPECT_EQ(d.text("Text1"), u("154.1"));
    // Dragging the thumb to 1 gives 0.1 MHz, and λ = 300 / 0.1 = 3000, shown with a trailing
    // point.
    d.dragThumb("hsbF", {1});
    EXPECT_EQ(d.text("Text1"), u("0.1"));
    EXPECT_EQ(lines(d.caption("Label1")).mid(0, 2), QStringList({u("f = 0.1 MHz."), u("λ = 3000. m")}));

    // Text that is not a number brings up the frequency message, and Label1 keeps the 0.1 MHz
    // results.
    rftest::expectMessage(kTitle, kFrequencyMessage);
    d.type("Text1", "abc");
    d.press("Command1");
    EXPECT_EQ(lines(d.caption("Label1")).first(), u("f = 0.1 MHz."));
}

// The page offers no pattern, whatever pictures exist; the list click still
// enables or disables the hidden button by its test of the files.
TEST_F(Form183Test, PatternButtonNeverShows)
{
    {
        PageDriver d("Form183");
        // With no pictures on disk the button is both hidden and disabled.
        EXPECT_FALSE(d.visible("cmdPattern"));
        EXPECT_FALSE(d.enabled("cmdPattern"));
    }
    // Resetting the pages makes the next opening check the pictures put below.
    rftest::resetPages();
    putPicture("Orizonties/H1.jpg");
    putPicture("Orizonties/PH1.jpg");
    PageDriver d("Form183");
    EXPECT_FALSE(d.visible("cmdPattern"));
    // Once both pictures exist the button is enabled but is still not shown.
    EXPECT_TRUE(d.enabled("cmdPattern"));
    EXPECT_TRUE(dynamic_cast<rf::Image &>(d.control("Image1")).picture().endsWith("H1.jpg"));
}

} // namespace
