// The directional antennas catalogue: the opening at 7.09 MHz, every
// entry's lines (the full stop after "MHz" of some, one rounding per value
// and later values from the rounded ones), entry 3's picture page, and the
// pattern button without a second test.
#include "lib/module1.h"
#include "pages/wire_catalogues/Form180b.h"
#include "pages/wire_catalogues/Form182.h"
#include "tests/pages/wire_catalogues/catalogue_cases.h"
#include "tests/support/driver.h"
#include "tests/support/scripted.h"

#include <gtest/gtest.h>

using catalogue_cases::kFrequencyMessage;
using catalogue_cases::kTitle;
using catalogue_cases::lines;
using catalogue_cases::putPicture;
using catalogue_cases::removeFile;
using catalogue_cases::u;
using rftest::PageDriver;

namespace {

using Form182Test = catalogue_cases::FreshPages;

// Looks a page up by name, loaded or not, so a test can ask whether the catalogue opened it.
rf::Page &page(const char *name) { return PageDriver::pageNamed(QString::fromUtf8(name)); }
// Takes the 1-based entry number shown in the list captions and selects the 0-based list index.
void choose(PageDriver &d, int n) { d.select("List1", n - 1); }

// Lines shared by several entries; kBlank, a single space, separates the blocks of one entry's
// results.
const QString kWire = u("Διατομή αγωγών κεραίας = 1.5 mm^2");
const QString kBlank = u(" ");

TEST_F(Form182Test, OpensOnTheTwoElementYagiAt709)
{
    PageDriver d("Form182");
    EXPECT_EQ(d.form().caption(), u("1.8.2    Κατευθυνόμενες  απλές"));
    EXPECT_EQ(d.caption("Command1"), u("ΥΠΟΛΟΓΙΣΜΟΣ"));
    EXPECT_EQ(d.caption("Command2"), u("ΚΑΘΑΡΙΣΜΟΣ"));
    EXPECT_EQ(d.caption("Label21"), u("Most patterns are elevation cuts, some are azimuth"));
    EXPECT_TRUE(dynamic_cast<rf::Label &>(d.control("Label21")).autoFillBackground());   // not transparent
    EXPECT_EQ(d.form().findMenuItem("mnuFileItem")->caption(), u("Αρχείο"));
    EXPECT_EQ(d.form().findMenuItem("mnuPrintItem")->caption(), u("Εκτύπωση"));
    auto &list = dynamic_cast<rf::ListBox &>(d.control("List1"));
    // The directional catalogue has ten entries, against fourteen in the vertical one.
    ASSERT_EQ(list.listCount(), 10);
    EXPECT_EQ(list.list(2), u("3)   2-Στοιχείων 3 ζωνών συρμάτινη Yagi"));
    EXPECT_EQ(list.list(9), u("10)  2-Στοιχείων συρμάτινη με διπλη προσαρμογή Γάμμα (HB9CV)"));
    EXPECT_EQ(d.text("Text1"), u("7.09"));
    // The scroll bar counts thousandths of a MHz, so 7085 is 7.085 MHz, slightly below the box's
    // 7.09.
    EXPECT_EQ(d.scrollValue("hsbF"), 7085);
    // Entry 1 is computed as the page opens; both arrangements reuse the same S = 5.4 m, and the
    // frequency line ends in a full stop.
    EXPECT_EQ(lines(d.caption("Label1")),
              QStringList({u("f = 7.09 MHz."), u("λ = 42.31 m"), kWire, kBlank,
                           u(" * ΔΙΑΤΑΞΗ ΔΙΠΟΛΟΥ ΑΝΑΚΛΑΣΤΗΡΑ *"),
                           u("Οδηγό στοιχείο με ανακλαστήρα = 19.93 m."), u("Ανακλαστήρας = 21.44 m."),
                           u("Απόσταση S = 5.4 m."), u("Απολαβή Gδιπ.+ανακ. = 4.16 dbd "), u("SWR = 1.3 "), kBlank,
                           u(" * ΔΙΑΤΑΞΗ ΔΙΠΟΛΟΥ ΚΑΤΕΥΘΥΝΤΗΡΑ *"),
                           u("Οδηγό στοιχείο με κατευθυντήρα = 20.79 m."), u("Κατευθυντήρας = 19.02 m."),
                           u("Απόσταση S = 5.4 m."), u("Απολαβή Gδιπ.+κατευθ. = 3.04 dbd "), u("SWR = 1.03 ")}));
    // The opening computation also stores entry 1's pattern path, in backslash form, in the shared
    // PatternFile.
    EXPECT_EQ(PatternFile.toString(), u(".\\pictures\\PB1.BMP"));
    // The arrow steps from the scroll bar's 7085, not from the typed 7.09, so one step down writes
    // 7.084.
    d.scrollArrow("hsbF", -1);
    EXPECT_EQ(d.text("Text1"), u("7.084"));
}

TEST_F(Form182Test, EntryLinesAt709)
{
    // Fixed lines printed by both gamma-matched entries 9 and 10, which also share h = 21.66 cm.
    const QString hb9 = u("Διαμετρος αγωγών ανακλαστήρα- Οδηγού στοιχ. = στην ευχέρεια του κατασκευαστή");
    const QString boom = u("Διαστάσεις δοκού στηρίξεως  = στην ευχέρεια του κατασκευαστή");
    const QString phasing = u("Διαμετρος αγωγών γραμμής φασικής μετατόπισης = 2,5 mm^2 μονόκλωνο καλώδιο ηλεκτρολογικό");
    // Entries 2, 9 and 10 end the frequency line with a full stop, the others not; loop sides are
    // a quarter of the rounded totals, e.g. 43.21 / 4 = 10.8025 → 10.8 and 43.55 / 4 → 10.89.
    const struct {
        int entry;
        const char *first;
        QStringList own;
    } cases[] = {
        {2, "f = 7.09 MHz.",
         {kWire, kBlank, u("Οδηγό στοιχείο = 20.43 m."), u("Ανακλαστήρας = 21.22 m."), u("Κατευθυντήρας = 19.5 m."),
          u("Απόσταση S1 = 6.09 m."), u("Απόσταση S2 = 6.43 m."), u("Απολαβή G = 5.2 dbd "), u("SWR = 1.5 ")}},
        // the loop from the frequency; its side from the rounded loop
        {4, "f = 7.09 MHz",
         {kWire, kBlank, u("Ολικο μήκος Οδηγού στοιχείου = 43.21 m."), u("Πλευρά Οδηγού στοιχείου = 10.8 m."),
          u("Κατευθυντήρας = 20.36 m. "), u("Απόσταση S = 6.77 m."), u("Απολαβή G = 5.3 dbd "), u("SWR = 1.14 ")}},
        {5, "f = 7.09 MHz",
         {u("A = 18.7 m."), u("S = 5.07 m. "), u("Γραμμή φασικής μετατόπισης = 12.68 m."),
          u("Τα στοιχεία της κεραίας ως και η Γραμμή φασικής μετατόπισης, που συνδέει τα στοιχεία της κεραίας, "
            "είναι απο ανοιχτή γραμμή 300Ω"),
          u("Απολαβή G = 4.2 dbd "), u("SWR = Ρυθμιση μέσω Tuner ")}},
        {6, "f = 7.09 MHz",
         {kWire, kBlank, u(" * ΔΙΑΤΑΞΗ ΑΝΑΚΛΑΣΤΗΡΑ - ΟΔΗΓΟΥ ΣΤΟΙΧ.*"), u("Ολικο μήκος Οδηγού στοιχείου = 44 m."),
          u("Πλευρά Οδηγού στοιχείου = 11 m."), u("Ολικό μήκος κατευθυντήρα = 41.92 m."),
          u("Πλευρά κατευθυντήρα = 10.48 m."), u("Απόσταση S = 5.5 m."), u("Απολαβή G = 4.4 dbd "), u("SWR = 1.1 "),
          kBlank, u(" * ΔΙΑΤΑΞΗ ΚΑΤΕΥΘΥΝΤΗΡΑ - ΕΝΕΡΓΟΥ ΣΤΟΙΧ. *"), u("Ολικο μήκος Οδηγού στοιχείου = 42.8 m."),
          u("Πλευρά Οδηγού στοιχείου = 10.7 m."), u("Ολικό μήκος κατευθυντήρα = 43.55 m."),
          u("Πλευρά κατευθυντήρα = 10.89 m."), u("Απόσταση S = 5.64 m."), u("Απολαβή G = 5.75 dbd "),
          u("SWR = 1.12 ")}},
        {7, "f = 7.09 MHz",
         {kWire, kBlank, u("Ολικο μήκος Οδηγού στοιχείου = 43.04 m."), u("Πλευρά Οδηγού στοιχείου = 10.76 m."),
          u("Ολικό μήκος Ανακλαστήρα = 43.54 m."), u("Πλευρά Ανακλαστήρα = 10.89 m."),
          u("Ολικό μήκος Κατευθυντήρα = 40.96 m."), u("Πλευρά Κατευθυντήρα = 10.24 m."), u("Απόσταση Sr = 5 m."),
          u("Απόσταση Sd = 7.61 m."), u("Απολαβή G = 6.8 dbd "), u("SWR = 1.48 ")}},
        // C from 300 / f, not from the rounded 42.31 (which gives 338.48)
        {8, "f = 7.09 MHz",
         {u("Μήκος οδηγού στοιχείου = 20.21 m."), u("A = 2.02 m."), u("D1 = 5.08 cm."), u("D2 = 1.69 cm."),
          u("B = 28.87 cm."), u("C = 338.5 pF")}},
        {9, "f = 7.09 MHz.",
         {hb9, boom, phasing, u("Απόσταση γραμμής φασικής μετατόπισης - δοκού στηρίξεως/στοιχ. h = 21.66 cm."),
          kBlank, u("Οδηγό στοιχείο μήκους = 19.46 m."), u("Ανακλαστήρας = 21.16 m."), u("Απόσταση S = 5.29 m."),
          u("Απόσταση L1 = 3.05 m."), u("Απόσταση L2 = 3.22 m."), u("Απόσταση h = 21.66 cm."),
          u("Πυκνωτής προσαρμογής C = 296.17 pF"), u("Απολαβή G = 4.2 dbd "), u("SWR = 1 ")}},
        {10, "f = 7.09 MHz.",
         {hb9, boom, phasing, u("Απόσταση γραμμής φασικής μετατόπισης - στοιχ. h = 21.66 cm."), kBlank,
          u("Κατευθυντήρας μήκους = 19.46 m."), u("Ανακλαστήρας = 21.16 m."), u("Απόσταση S = 5.29 m."),
          u("Απόσταση L1 = 1.21 m."), u("Απόσταση L2 = 2.67 m."), u("Απόσταση h = 21.66 cm."), u("Μήκος D = 5.29 m."),
          u("Μήκος E = 4.39 m."), u("Απολαβή G = 4.2 dbd "), u("SWR = 1 ")}},
    };
    PageDriver d("Form182");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.entry);
        choose(d, c.entry);
        // Every entry's second line is the same rounded λ = 300 / 7.09 ≈ 42.31 m.
        const QStringList expected = QStringList({u(c.first), u("λ = 42.31 m")}) + c.own;
        EXPECT_EQ(lines(d.caption("Label1")), expected);
        // Clearing and pressing Command1 must reproduce exactly what the list click wrote.
        d.press("Command2");
        EXPECT_EQ(d.caption("Label1"), QString());
        d.press("Command1");
        EXPECT_EQ(lines(d.caption("Label1")), expected);
    }
}

// Entry 3 opens the three-band Yagi page at every computation, writing
// nothing; with 0 in the box the message comes instead and nothing opens.
TEST_F(Form182Test, EntryThreeOpensTheThreeBandYagiPage)
{
    {
        // The first driver lives in its own block so it is gone before the pages are reset.
        PageDriver d("Form182");
        d.type("Text1", "0");
        // Selecting an entry computes at once, so the bad frequency's message already comes on the
        // list click.
        rftest::expectMessage(kTitle, kFrequencyMessage, rf::MsgResult::OK, rf::MsgIcon::Information);
        choose(d, 3);
        EXPECT_EQ(d.caption("Label1"), QString());
        rftest::expectMessage(kTitle, kFrequencyMessage);
        d.press("Command1");
        // Neither the refused list click nor the refused button press may load the three-band
        // page.
        EXPECT_FALSE(page("Form182b").isLoaded());
    }
    rftest::resetPages();
    PageDriver d("Form182");
    choose(d, 3);
    rf::Page &yagi = page("Form182b");
    ASSERT_TRUE(yagi.isShown());
    EXPECT_EQ(d.caption("Label1"), QString());
    // The loaded window is kept to prove the button reuses it rather than building a new one.
    const rf::Form *window = yagi.loadedForm();
    d.press("Command1");
    EXPECT_EQ(yagi.loadedForm(), window);   // brought forward, not made again
    // After the page is unloaded, a scroll move is also a computation and opens it again.
    yagi.unload();
    d.scrollArrow("hsbF", +1);
    EXPECT_TRUE(yagi.isShown());
    EXPECT_EQ(d.caption("Label1"), QString());
    d.press("Command2");
    // Entry 1 computes from the box, which the earlier scroll step set to 7.086.
    choose(d, 1);
    EXPECT_EQ(lines(d.caption("Label1")).first(), u("f = 7.086 MHz."));
}

TEST_F(Form182Test, PatternButtonOpensWithoutASecondTest)
{
    // Entries 1 and 2 get both picture and pattern; entry 4 gets neither.
    for (const char *name : {"pictures/B1.BMP", "pictures/PB1.BMP", "Pictures/B2.BMP", "Pictures/PB2.BMP"})
        putPicture(u(name));
    PageDriver d("Form182");
    // The pattern button is enabled because entry 1's pattern file is present at opening.
    ASSERT_TRUE(d.enabled("cmdPattern"));
    choose(d, 4);   // neither picture
    EXPECT_FALSE(d.enabled("cmdPattern"));
    choose(d, 2);
    ASSERT_TRUE(d.enabled("cmdPattern"));
    // The file disappears after the list click enabled the button; the press does not look again,
    // so the pattern page opens empty and no message is expected.
    removeFile("Pictures/PB2.BMP");
    d.press("cmdPattern");   // no message
    auto &patterns = rf::pages().get<Form180b>();
    EXPECT_TRUE(patterns.isShown());
    EXPECT_EQ(patterns.shownPattern(), QString());
    // On an already open pattern page, choosing entry 1 and pressing again shows its pattern.
    choose(d, 1);
    d.press("cmdPattern");
    EXPECT_TRUE(patterns.shownPattern().endsWith("PB1.BMP"));
}

} // namespace
