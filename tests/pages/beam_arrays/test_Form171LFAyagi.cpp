// The loop-fed-array Yagi page: the opening design, the 50 MHz two-element
// design's special lines, the counts a band shows and the count that stays
// on, the 144 MHz split over two labels, the results button, and the line
// count of every design in the table.
#include "pages/beam_arrays/Form171LFAyagi.h"
#include "tests/pages/beam_arrays/beam_arrays_cases.h"
#include "tests/support/driver.h"
#include "tests/support/page_test.h"
#include "tests/support/scripted.h"

#include <gtest/gtest.h>

using rftest::PageDriver;

namespace {

// Drives the loop-fed-array Yagi page through a PageDriver and checks the result text that
// resultLines splits out of Label1 and Label2. Band and element count are picked by clicking
// option buttons, mapped by bandOption and countOption. The tests establish several things: the
// page opens on a 144 MHz, two-element design; a count that a band hides stays selected but leaves
// the labels empty; a long design spills its closing lines into Label2. Every table design, with
// its band and count clicked in turn, yields 2N + 8 lines whose fourth-from-last line ends with
// the table's input impedance.
class Form171LFAyagiTest : public rftest::PageTest {};

using beam_arrays_cases::resultLines;
// Thin alias so each test reads the split caption of one label with a short call.
QStringList lines(PageDriver &d, const char *label) { return resultLines(d, label); }

// Any band other than 50 or 70 falls to Option3, which the tests use for 144 MHz.
const char *bandOption(int band) { return band == 50 ? "Option1" : band == 70 ? "Option2" : "Option3"; }
// Counts 2 to 9 sit on Option6 to Option13 (N + 4), and 11 jumps to Option15: N = 2 gives Option6,
// N = 9 gives Option13, N = 11 gives Option15.
QString countOption(int n) { return QStringLiteral("Option%1").arg(n == 11 ? 15 : n + 4); }

TEST_F(Form171LFAyagiTest, Opening)
{
    PageDriver d("Form171LFAyagi");
    // Option3 and Option6 are the 144 MHz band and N = 2 under the two mappings above, which is
    // the design the title and lines then show.
    EXPECT_TRUE(d.value("Option3"));
    EXPECT_TRUE(d.value("Option6"));
    // At 144 MHz every count from 2 to 11 is offered.
    for (int n : {2, 3, 4, 5, 6, 7, 8, 9, 11})
        EXPECT_TRUE(d.visible(countOption(n))) << n;
    const QStringList l = lines(d, "Label1");
    // A two-element design gives 2 · 2 + 8 = 12 lines, which is why Label2 stays empty.
    ASSERT_EQ(l.size(), 12);
    EXPECT_EQ(l[0].toStdString(), " LFA Yagi 2 στοιχείων ");
    EXPECT_EQ(l[1].toStdString(), "   Συχνοτητα f = 144.3 MHZ");
    EXPECT_EQ(l[11].toStdString(), "   Απολαβή κεραίας G = 6.2 dbi");
    EXPECT_EQ(l[7].toStdString(), "   Μηκος μικρής πλευράς πλαισίου τροφοδοσίας a = 0.16 m");
    EXPECT_EQ(d.caption("Label2").toStdString(), "");
    EXPECT_TRUE(d.text("Text1").startsWith(QStringLiteral("Πλεονεκτήματα κεραίας:\r\n1) Μεγάλος λόγος Ε/Ο\r\n")));
    EXPECT_TRUE(d.text("Text1").endsWith(QStringLiteral("6) Χαμηλός θόρυβος \r\n")));
}

TEST_F(Form171LFAyagiTest, FiftyMegahertzTwoElements)
{
    PageDriver d("Form171LFAyagi");
    d.chooseWithMouse("Option1");
    const QStringList l = lines(d, "Label1");
    ASSERT_EQ(l.size(), 12);
    EXPECT_EQ(l[1].toStdString(), "   Συχνοτητα f = 50.13 MHZ");
    EXPECT_EQ(l[3].toStdString(), "   Απόσταση  s01 = 0.416 m");
    EXPECT_EQ(l[7].toStdString(), "   Μηκος μικρής πλευράς πλαισίου τροφοδοσίας  a = 0.531 m");
    EXPECT_EQ(l[8].toStdString(), "   Αντισταση εισόδου Ζ(Ω) =65.69-j5.24");
    EXPECT_EQ(l[9].toStdString(), "   Στάσιμα στην κεραία σε γραμμή 50Ω SWR = 1.3/1");
    EXPECT_EQ(l[10].toStdString(), "   Λόγος λοβών Ε/Ο   = 11.56 db");
    EXPECT_EQ(l[11].toStdString(), "   Απολαβή κεραίας db = 6.61 dbi");
}

TEST_F(Form171LFAyagiTest, HiddenCountStaysOnAndShowsNothing)
{
    PageDriver d("Form171LFAyagi");
    // The count is chosen first on 144 MHz, so switching to 50 MHz afterwards leaves a count the
    // new band hides still selected.
    d.chooseWithMouse("Option13");   // 144 MHz, N = 9
    d.chooseWithMouse("Option1");    // 50 MHz
    for (int n : {8, 9, 11})
        EXPECT_FALSE(d.visible(countOption(n))) << n;
    EXPECT_TRUE(d.visible(countOption(7)));
    EXPECT_TRUE(d.value("Option13"));
    EXPECT_EQ(d.caption("Label1").toStdString(), "");
    EXPECT_EQ(d.caption("Label2").toStdString(), "");
    // Pressing the results button with that hidden count still selected adds nothing, so the empty
    // label is not merely waiting for a recompute.
    d.press("Command1");
    EXPECT_EQ(d.caption("Label1").toStdString(), "");
    // Any count the band shows brings the results back at once, here for 50 MHz with N = 5.
    d.chooseWithMouse("Option9");   // N = 5
    EXPECT_EQ(lines(d, "Label1")[0].toStdString(), " LFA Yagi 5 στοιχείων ");
    EXPECT_EQ(lines(d, "Label1")[1].toStdString(), "   Συχνοτητα f = 50.15 MHZ");
    EXPECT_EQ(lines(d, "Label1")[3].toStdString(), "   Απόσταση  s01 = 0.311 m");
}

TEST_F(Form171LFAyagiTest, CountStaysOnAcrossBands)
{
    PageDriver d("Form171LFAyagi");
    d.chooseWithMouse("Option1");
    d.chooseWithMouse("Option11");   // N = 7
    EXPECT_EQ(lines(d, "Label1")[1].toStdString(), "   Συχνοτητα f = 50.1 MHZ");
    // Returning to 144 MHz keeps N = 7, so the page recomputes it for the new band: 2 · 7 + 8 = 22
    // lines.
    d.chooseWithMouse("Option3");
    for (int n : {8, 9, 11})
        EXPECT_TRUE(d.visible(countOption(n))) << n;
    const QStringList l = lines(d, "Label1");
    EXPECT_EQ(l[0].toStdString(), " LFA Yagi 7 στοιχείων ");
    EXPECT_EQ(l[1].toStdString(), "   Συχνοτητα f = 144.3 MHZ");
    EXPECT_EQ(l.size(), 22);
}

TEST_F(Form171LFAyagiTest, ElevenElementsSplitOverTwoLabels)
{
    PageDriver d("Form171LFAyagi");
    d.chooseWithMouse("Option15");
    const QStringList l1 = lines(d, "Label1"), l2 = lines(d, "Label2");
    // Eleven elements need 2 · 11 + 8 = 30 lines, split as 25 in Label1 and 5 in Label2; the split
    // falls between directors k8 and k9.
    ASSERT_EQ(l1.size(), 25);
    ASSERT_EQ(l2.size(), 5);
    EXPECT_EQ(l1.back().toStdString(), "   Μηκος κατευθυντήρα k8 απο τον άξονα της δοκού k8 = 0.4275 m");
    EXPECT_EQ(l2[0].toStdString(), "  Μηκος κατευθυντήρα k9 απο τον άξονα της δοκού k9 = 0.425 m");
    EXPECT_EQ(l2[1].toStdString(), "   Αντισταση εισόδου Ζ(Ω) =54.14-j7.98");
    EXPECT_EQ(l1[2].toStdString(), "   Διαμετρος στοιχείων  d= 8. mm");
    EXPECT_EQ(l1[3].toStdString(), "   Απόσταση  s01 = 0.208 m");

    // Nine elements give 26 lines, 22 in Label1 ending at director k7 and the other 4 in Label2.
    d.chooseWithMouse("Option13");   // N = 9: the four closing lines in Label2
    EXPECT_EQ(lines(d, "Label1").size(), 22);
    EXPECT_EQ(lines(d, "Label2").size(), 4);
    EXPECT_TRUE(lines(d, "Label1").back().contains(QStringLiteral("k7 = ")));
    d.chooseWithMouse("Option12");   // any other click empties Label2 again
    EXPECT_EQ(d.caption("Label2").toStdString(), "");
}

TEST_F(Form171LFAyagiTest, CommandRepeatsWithoutClearing)
{
    PageDriver d("Form171LFAyagi");
    d.chooseWithMouse("Option15");
    // Whole captions are compared, so a second press must neither append to nor clear either
    // label.
    const QString l1 = d.caption("Label1"), l2 = d.caption("Label2");
    d.press("Command1");
    EXPECT_EQ(d.caption("Label1"), l1);
    EXPECT_EQ(d.caption("Label2"), l2);
}

// Every design of the table: 2N + 8 lines, titled with its N.
TEST_F(Form171LFAyagiTest, LineCountsOfAllDesigns)
{
    // The loop below relies on exactly these 21 designs; a new table row changes this count first.
    ASSERT_EQ(LfaDesignTable.size(), 21u);
    PageDriver d("Form171LFAyagi");
    // One driver serves every design, so each step also checks that the previous design's lines,
    // Label2's spill included, do not linger.
    for (const LfaDesign &dsn : LfaDesignTable) {
        SCOPED_TRACE(testing::Message() << dsn.band << " MHz, N = " << dsn.N);
        d.chooseWithMouse(bandOption(dsn.band));
        d.chooseWithMouse(countOption(dsn.N));
        // Joining both labels makes the count independent of where the page splits the text.
        const QStringList l = lines(d, "Label1") + lines(d, "Label2");
        EXPECT_EQ(l.size(), 2 * dsn.N + 8);
        EXPECT_EQ(l[0], QStringLiteral(" LFA Yagi %1 στοιχείων ").arg(dsn.N));
        EXPECT_EQ(l[l.size() - 4], QStringLiteral("   Αντισταση εισόδου Ζ(Ω) =") + QString::fromUtf8(dsn.Zin));
    }
}

} // namespace
