// The simple wire antennas catalogue: the opening, every kind of entry line
// at 3.69 MHz, the scroll bar's moves, the frequency message, the entries
// that open pages of their own, the pictures and the pattern page.
#include "lib/module1.h"
#include "pages/wire_catalogues/Form180.h"
#include "pages/wire_catalogues/Form180b.h"
#include "tests/pages/wire_catalogues/catalogue_cases.h"
#include "tests/support/driver.h"
#include "tests/support/scripted.h"

#include <gtest/gtest.h>

using catalogue_cases::lines;
using catalogue_cases::kFrequencyMessage;
using catalogue_cases::kTitle;
using catalogue_cases::u;
using catalogue_cases::putGarbage;
using catalogue_cases::putPicture;
using catalogue_cases::removeFile;
using rftest::PageDriver;

namespace {


using Form180Test = catalogue_cases::FreshPages;

rf::Page &page(const char *name) { return PageDriver::pageNamed(QString::fromUtf8(name)); }
QString picture(PageDriver &d) { return dynamic_cast<rf::Image &>(d.control("Image1")).picture(); }

// Entry n of the list (n from 1), as a click chooses it.
void choose(PageDriver &d, int n) { d.select("List1", n - 1); }

TEST_F(Form180Test, OpensOnEntryOneAt369)
{
    PageDriver d("Form180");
    EXPECT_EQ(d.form().caption(), u("1.8.4  Συρματινες απλές  κεραιες"));
    EXPECT_EQ(d.caption("Command2"), u("ΥΠΟΛΟΓΙΣΜΟΣ"));
    EXPECT_EQ(d.caption("Command1"), u("Καθαρισμός"));
    EXPECT_EQ(d.caption("cmdPattern"), u("Λοβός ακτινοβολίας κεραίας"));
    EXPECT_EQ(d.caption("Label2"), u("Επιλεξτε τον τύπο της κεραίας με απλό κλικ"));
    EXPECT_EQ(d.caption("Label4"), u("Επιλέξτε την συχνότητα λειτουργίας   f ( ΜΗΖ)"));
    EXPECT_EQ(d.caption("Label5"), u("f(MHZ) ="));
    EXPECT_EQ(d.caption("Label3"), u("Αποτελέσματα υπολογισμών"));
    auto &list = dynamic_cast<rf::ListBox &>(d.control("List1"));
    ASSERT_EQ(list.listCount(), 28);
    EXPECT_EQ(list.list(0), u("1)   Δίπολο λ/2"));
    EXPECT_EQ(list.list(14), u("15)  Τερματισμένο Ακροτροφοδοτούμενο δίπολο Λ "));
    EXPECT_EQ(list.list(27), u("28)  Ακροτροφοδοτουμενες Πολυζωνικαες  λ/2 με προσαρμογή απο UnUn 64/1"));

    EXPECT_EQ(d.listIndex("List1"), 0);
    EXPECT_EQ(PatternIndex.toInt16(), 0);
    EXPECT_EQ(d.text("Text1"), u("3.69"));
    EXPECT_EQ(d.scrollValue("hsbF"), 3690);
    EXPECT_EQ(d.caption("Label1"), u("f = 3.69 MHz\r\nλ = 81.3 m\r\nA = 38.66 m\r\nB = 19.33 m"));
}

// The entries' own lines after "f = … MHz" and "λ = … m": which value a
// formula rounds first, "A > ", the blanks before the units and after "=".
TEST_F(Form180Test, EntryLines)
{
    const struct {
        int entry;
        const char *f, *lambda;
        QStringList own;
    } cases[] = {
        {1, "3.69", "81.3", {u("A = 38.66 m"), u("B = 19.33 m")}},
        {2, "3.69", "81.3", {u("A = 20.57 m")}},
        {3, "3.69", "81.3", {u("A = 39.65 m")}},
        {5, "3.69", "81.3", {u("A = 39.65 m")}},
        {6, "3.69", "81.3", {u("A = 13.98 m"), u("B = 38.82 m")}},
        {7, "3.69", "81.3", {u("A = 39.92 m"), u("B = 19.96 m"), u("Απολαβή = 1.9 dbd")}},
        {8, "3.69", "81.3", {u("A = 46.74 m"), u("C = 500 pF μεταβλητός")}},
        {9, "3.69", "81.3", {u("A = 10.16 m")}},
        {10, "3.69", "81.3", {u("Κάθε πλευρά = 10.16 m"), u("L = 15.96 μH")}},
        {11, "3.69", "81.3", {u("A = 27.67 m"), u("B = 13.84 m"), u("Ολικό μηκος =83.01 m")}},
        {12, "3.69", "81.3", {u("A = 40.06 m")}},
        {13, "3.69", "81.3", {u("Καθε στοιχείο = 50.46 m")}},
        {14, "18.1", "16.57", {u("A = 8.04 m"), u("B = 4.02 m"), u("C = 0.11 m"), u("Απολαβή = 4.3 dbd")}},
        {15, "3.69", "81.3", {u("A > 81.28 m"), u("R = 300 Ω")}},
        {17, "3.69", "81.3", {u("A = 38.82 m"), u("B = 19.41 m"), u("S = 40.06 m")}},
        {18, "3.69", "81.3", {u("A = 38.82 m"), u("B = 19.41 m")}},
        {19, "3.69", "81.3", {u("A > 162.56 m"), u("B = 20.32 m"), u("R = 600 Ω")}},
        {20, "3.69", "81.3", {u("A > 162.56 m"), u("R = 280 Ω")}},
        {21, "3.69", "81.3", {u("A > 162.56m"), u("R = 500 Ω")}},
        {22, "3.69", "81.3", {u("A > 162.56 m"), u("R = 600 Ω ")}},
        {23, "3.69", "81.3", {u("A = 27.67 m"), u("B = 13.84 m"), u("Ολικό μηκος = 83.01 m")}},
        {24, "10.1", "29.7", {u("A = 7.58 m"), u("B = 3.79 m"), u("Ολικό μηκος = 30.33 m")}},
        {25, "3.69", "81.3", {u("Αντίβαρα = 19.71 m"), u("Yψος λ/4 = 19.31 m")}},
        {26, "18.1", "16.57", {u("A = 8.04 m"), u("B = 4.02 m"), u("C = 0.11 m"), u("Απολαβή = 3,2 dbd")}},
        // λ rounds to 0 at such a frequency: zero lengths, kept
        {7, "100000", "0", {u("A = 0 m"), u("B = 0 m"), u("Απολαβή = 1.9 dbd")}},
        {1, "100000", "0", {u("A = 0 m"), u("B = 0 m")}},
    };
    PageDriver d("Form180");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.entry);
        choose(d, c.entry == 1 ? 2 : 1);   // a change of entry, so the click runs
        d.type("Text1", QString::fromUtf8(c.f));
        choose(d, c.entry);                // computes for the typed frequency
        QStringList expected = {u("f = ") + u(c.f) + u(" MHz"), u("λ = ") + u(c.lambda) + u(" m")};
        expected << c.own;
        EXPECT_EQ(lines(d.caption("Label1")), expected);
        d.press("Command1");   // clear
        EXPECT_EQ(d.caption("Label1"), QString());
        d.press("Command2");   // and compute again
        EXPECT_EQ(lines(d.caption("Label1")), expected);
    }
}

TEST_F(Form180Test, ScrollBarWritesItsFrequencyAndComputes)
{
    PageDriver d("Form180");
    d.scrollArrow("hsbF", +1);
    EXPECT_EQ(d.text("Text1"), u("3.691"));
    EXPECT_EQ(lines(d.caption("Label1")).mid(0, 2), QStringList({u("f = 3.691 MHz"), u("λ = 81.28 m")}));
    d.scrollArrow("hsbF", -1);
    d.scrollArrow("hsbF", -1);
    EXPECT_EQ(d.text("Text1"), u("3.689"));
    d.scrollTrough("hsbF", +1);
    EXPECT_EQ(d.text("Text1"), u("3.789"));

    // A typed frequency moves nothing and computes nothing until the button.
    const QString before = d.caption("Label1");
    d.type("Text1", "14.2");
    EXPECT_EQ(d.scrollValue("hsbF"), 3789);
    EXPECT_EQ(d.caption("Label1"), before);
    d.press("Command2");
    EXPECT_EQ(lines(d.caption("Label1")).mid(0, 3),
              QStringList({u("f = 14.2 MHz"), u("λ = 21.13 m"), u("A = 10.05 m")}));
    // The scroll bar kept its own position.
    d.scrollArrow("hsbF", +1);
    EXPECT_EQ(d.text("Text1"), u("3.79"));
    EXPECT_EQ(lines(d.caption("Label1")).first(), u("f = 3.79 MHz"));

    d.dragThumb("hsbF", {50});
    EXPECT_EQ(d.text("Text1"), u("0.05"));
    EXPECT_EQ(lines(d.caption("Label1")), QStringList({u("f = 0.05 MHz"), u("λ = 6000 m"), u("A = 2852.93 m"),
                                                       u("B = 1426.46 m")}));
    d.dragThumb("hsbF", {32767});
    EXPECT_EQ(d.text("Text1"), u("32.767"));
}

TEST_F(Form180Test, DraggedThumbComputesOnlyWhenReleased)
{
    PageDriver d("Form180");
    int writes = 0;
    dynamic_cast<rf::TextBox &>(d.control("Text1")).Change = [&] { ++writes; };
    d.dragThumb("hsbF", {4000, 4500, 5000});
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(d.text("Text1"), u("5"));
    EXPECT_EQ(lines(d.caption("Label1")).first(), u("f = 5 MHz"));
}

TEST_F(Form180Test, BadFrequencyGivesTheMessageAndOpensNothing)
{
    PageDriver d("Form180");
    for (const char *bad : {"0", "abc", "-3"}) {
        SCOPED_TRACE(bad);
        choose(d, 1);
        const QString results = d.caption("Label1");
        d.type("Text1", u(bad));
        rftest::expectMessage(kTitle, kFrequencyMessage, rf::MsgResult::OK, rf::MsgIcon::Information);
        d.press("Command2");
        EXPECT_EQ(d.caption("Label1"), results);
        rftest::expectMessage(kTitle, kFrequencyMessage);
        choose(d, 2);
        EXPECT_EQ(d.caption("Label1"), QString());
        for (int entry : {4, 27, 28}) {
            rftest::expectMessage(kTitle, kFrequencyMessage);
            choose(d, entry);
        }
        d.type("Text1", "3.69");
    }
    for (const char *name : {"Form130b", "Form180_26", "Form44"})
        EXPECT_FALSE(page(name).isLoaded()) << name;
}

// Entries 4, 27 and 28 open their page at every computation while chosen.
TEST_F(Form180Test, PageEntriesOpenTheirPageAtEveryComputation)
{
    const struct {
        int entry;
        const char *target;
    } cases[] = {{4, "Form130b"}, {27, "Form180_26"}, {28, "Form44"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.target);
        rftest::resetPages();
        PageDriver d("Form180");
        choose(d, c.entry);
        EXPECT_EQ(d.caption("Label1"), QString());
        rf::Page &target = page(c.target);
        EXPECT_TRUE(target.isShown());
        target.mnuExitItem_Click();
        d.press("Command2");
        EXPECT_TRUE(target.isShown());
        EXPECT_EQ(d.caption("Label1"), QString());
        target.mnuExitItem_Click();
        d.scrollArrow("hsbF", +1);
        EXPECT_TRUE(target.isShown());
        choose(d, 1);   // another entry leaves it open
        EXPECT_TRUE(target.isShown());
        EXPECT_EQ(lines(d.caption("Label1")).first(), u("f = 3.691 MHz"));
    }
}

// Pictures are taken from the program's folder in any letter case. A missing
// entry picture shows the blank frame (never the entry chosen before) and
// disables the pattern button, as a missing pattern picture does.
TEST_F(Form180Test, EntryPicturesAndThePatternButton)
{
    putPicture("Pictures/W1.BMP");
    putPicture("Pictures/APW1.BMP");
    putPicture("Pictures/APW3.BMP");
    putPicture("Pictures/W4.BMP");
    putPicture("pictures/w5.bmp");
    putPicture("PICTURES/apw5.BMP");
    PageDriver d("Form180");
    EXPECT_TRUE(picture(d).endsWith("W1.BMP"));
    EXPECT_TRUE(d.enabled("cmdPattern"));

    choose(d, 3);   // W3 missing, APW3 present
    EXPECT_EQ(picture(d), QString());
    EXPECT_FALSE(d.enabled("cmdPattern"));
    EXPECT_EQ(PatternFile.toString(), u(".\\Pictures\\APW3.BMP"));
    EXPECT_EQ(lines(d.caption("Label1")).last(), u("A = 39.65 m"));   // results all the same

    choose(d, 4);   // W4 present, APW4 missing
    EXPECT_TRUE(picture(d).endsWith("W4.BMP"));
    EXPECT_FALSE(d.enabled("cmdPattern"));

    choose(d, 5);
    EXPECT_TRUE(picture(d).endsWith("w5.bmp"));
    EXPECT_TRUE(d.enabled("cmdPattern"));

    choose(d, 2);   // neither
    EXPECT_EQ(picture(d), QString());
    EXPECT_FALSE(d.enabled("cmdPattern"));
}

TEST_F(Form180Test, PatternButtonTestsTheFileAgain)
{
    putPicture("Pictures/W1.BMP");
    putPicture("Pictures/APW1.BMP");
    PageDriver d("Form180");
    ASSERT_TRUE(d.enabled("cmdPattern"));
    removeFile("Pictures/APW1.BMP");
    rftest::expectMessage(u("Λοβός ακτινοβολίας"),
                          u("Λυπούμε δεν έχω ακόμα χαράξει τον λοβό ακτινοβολίας της κεραίας"), rf::MsgResult::OK,
                          rf::MsgIcon::None);
    d.press("cmdPattern");
    EXPECT_FALSE(page("Form180b").isLoaded());
}

// Whenever the catalogue brings the pattern page up, it shows the pattern
// of the entry chosen now, also when the page was open already.
TEST_F(Form180Test, PatternPageShowsTheCurrentEntrysPattern)
{
    for (const char *name : {"Pictures/W1.BMP", "Pictures/APW1.BMP", "Pictures/W2.BMP", "Pictures/APW2.BMP",
                             "Pictures/W6.BMP"})
        putPicture(u(name));
    putGarbage("Pictures/APW6.BMP");
    PageDriver d("Form180");
    auto &patterns = rf::pages().get<Form180b>();
    d.press("cmdPattern");
    ASSERT_TRUE(patterns.isShown());
    EXPECT_TRUE(patterns.shownPattern().endsWith("APW1.BMP"));
    EXPECT_TRUE(patterns.loadedForm()->surface()->hasBackgroundPicture());

    choose(d, 2);
    d.press("cmdPattern");
    EXPECT_TRUE(patterns.shownPattern().endsWith("APW2.BMP"));

    // A file that opens but holds no picture: the page, empty, no message.
    choose(d, 6);
    EXPECT_TRUE(d.enabled("cmdPattern"));
    d.press("cmdPattern");
    EXPECT_TRUE(patterns.isShown());
    EXPECT_EQ(patterns.shownPattern(), QString());
    EXPECT_FALSE(patterns.loadedForm()->surface()->hasBackgroundPicture());

    PageDriver closing("Form180b", false);
    EXPECT_EQ(closing.caption("Command1"), u("Κλείσιμο"));
    closing.press("Command1");
    EXPECT_FALSE(patterns.isLoaded());
    choose(d, 1);
    d.press("cmdPattern");
    EXPECT_TRUE(patterns.shownPattern().endsWith("APW1.BMP"));
}

} // namespace
