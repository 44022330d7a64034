// The vertical antennas catalogue: the opening at 7.09 MHz with the scroll
// bar at 7085, the entries' lines, the entries that open pages of their own,
// the list's own choice of entry, the pictures and the pattern button that
// opens the pattern page without a second test.
#include "lib/module1.h"
#include "pages/wire_catalogues/Form180b.h"
#include "pages/wire_catalogues/Form181.h"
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

using Form181Test = catalogue_cases::FreshPages;

rf::Page &page(const char *name) { return PageDriver::pageNamed(QString::fromUtf8(name)); }
QString picture(PageDriver &d) { return dynamic_cast<rf::Image &>(d.control("Image1")).picture(); }
void choose(PageDriver &d, int n) { d.select("List1", n - 1); }

TEST_F(Form181Test, OpensOnEntryOneAt709)
{
    PatternIndex = 7;   // another catalogue's choice: this page neither reads nor writes it
    PageDriver d("Form181");
    EXPECT_EQ(d.form().caption(), u("1.8.1    Κατακόρυφες απλές"));
    EXPECT_EQ(d.caption("Command1"), u("ΥΠΟΛΟΓΙΣΜΟΣ"));
    EXPECT_EQ(d.caption("Command2"), u("ΚΑΘΑΡΙΣΜΟΣ"));
    EXPECT_EQ(d.caption("Label21"), u("Most patterns are elevation cuts, some are azimuth"));
    EXPECT_FALSE(dynamic_cast<rf::Label &>(d.control("Label21")).autoFillBackground());   // transparent
    EXPECT_EQ(d.form().findMenuItem("mnuFileItem")->caption(), u("Αρχείο"));
    EXPECT_EQ(d.form().findMenuItem("mnuPrintItem")->caption(), u("Εκτύπωση"));
    EXPECT_EQ(d.form().findMenuItem("mnuExitItem")->caption(), u("Εξοδος"));
    auto &list = dynamic_cast<rf::ListBox &>(d.control("List1"));
    ASSERT_EQ(list.listCount(), 14);
    EXPECT_EQ(list.list(0), u("1)   Μονόπολο λ/4"));
    EXPECT_EQ(list.list(6), u("7)   3 δίπολα λ/2 σε αξονική διάταξη"));
    EXPECT_EQ(list.list(10), u("11)  Μονόπολο J"));
    EXPECT_EQ(list.list(13), u("14)  Kεραία V/U απο Coax RG 58"));

    EXPECT_EQ(d.listIndex("List1"), 0);
    EXPECT_EQ(d.text("Text1"), u("7.09"));
    EXPECT_EQ(d.scrollValue("hsbF"), 7085);
    EXPECT_EQ(lines(d.caption("Label1")), QStringList({u("f = 7.09 MHz"), u("λ = 42.31 m"), u("A = 10.45 m")}));
    EXPECT_EQ(PatternFile.toString(), u(".\\pictures\\PV1.BMP"));
    EXPECT_EQ(PatternIndex.toInt16(), 7);
    EXPECT_FALSE(bool(d.form().surface()->onRightRelease));

    // The scroll bar opened at 7.085 MHz, not at the box's 7.09.
    d.scrollArrow("hsbF", +1);
    EXPECT_EQ(d.text("Text1"), u("7.086"));
    EXPECT_EQ(lines(d.caption("Label1")).first(), u("f = 7.086 MHz"));
    d.scrollArrow("hsbF", -1);
    d.scrollArrow("hsbF", -1);
    EXPECT_EQ(d.text("Text1"), u("7.084"));
}

// k / f feet in metres, each rounded; entry 7 from the rounded λ; the fixed
// lines of entries 7, 8 and 9; entry 11 through its thousands mask.
TEST_F(Form181Test, EntryLinesAt709)
{
    const struct {
        int entry;
        QStringList own;
    } cases[] = {
        {2, {u("A = 20.89 m")}},
        {3, {u("A = 25.71 m")}},
        {4, {u("A = 31.34 m")}},
        {5, {u("A = 10.45 m"), u("Αντίβαρα = 10.58 m")}},
        {6, {u("Στοιχείο (A) = 10.45 m"), u("Κύπελο (B) = 10.58 m")}},
        {7, {u("A = 20.52 m"), u("B = 10.26 m"), u("C = 10.26 m"), u("D = 0.28 m"), u("Απολαβή = 3,2dbd")}},
        {8, {u("A = 10.45 m"), u("B = 21.15 m"), u("C = 8.46 m"), u("D = 16.92 m"),
             u("Γιά αφρώδες coax (με VF = 0.8)")}},
        {9, {u("A = 20.89 m"), u("B = 10.45 m"), u("L = 28 μH μεταβλητό"), u("C = 250 pF μεταβλητός")}},
        {10, {u("A = 10.45 m"), u("B = 20.89 m")}},
        {11, {u("A = 10.45 m"), u("B = 19.88 m")}},
    };
    PageDriver d("Form181");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.entry);
        choose(d, c.entry);
        const QStringList expected = QStringList({u("f = 7.09 MHz"), u("λ = 42.31 m")}) + c.own;
        EXPECT_EQ(lines(d.caption("Label1")), expected);
        d.press("Command2");   // clear
        EXPECT_EQ(d.caption("Label1"), QString());
        d.press("Command1");   // compute again
        EXPECT_EQ(lines(d.caption("Label1")), expected);
    }
}

// At the scroll bar's lowest frequency the J monopole's lengths pass a
// thousand metres: the thousands mask rounds them to two decimals all the
// same, its separator not taken for a decimal comma.
TEST_F(Form181Test, EntryElevenAboveAThousandMetres)
{
    PageDriver d("Form181");
    choose(d, 11);
    d.dragThumb("hsbF", {50});
    EXPECT_EQ(lines(d.caption("Label1")),
              QStringList({u("f = 0.05 MHz"), u("λ = 6000 m"), u("A = 1481.33 m"), u("B = 2819.28 m")}));
}

TEST_F(Form181Test, TypedFrequencyAndEntryNineStable)
{
    PageDriver d("Form181");
    d.type("Text1", "14.2");
    d.press("Command1");
    EXPECT_EQ(lines(d.caption("Label1")), QStringList({u("f = 14.2 MHz"), u("λ = 21.13 m"), u("A = 5.22 m")}));
    EXPECT_EQ(d.scrollValue("hsbF"), 7085);   // typing moves no scroll bar

    d.type("Text1", "7.09");
    choose(d, 9);
    const QString nine = d.caption("Label1");
    for (int other = 1; other <= 11; ++other) {
        SCOPED_TRACE(other);
        choose(d, other);
        choose(d, 9);
        EXPECT_EQ(d.caption("Label1"), nine);
        d.press("Command1");
        d.press("Command1");
        EXPECT_EQ(d.caption("Label1"), nine);
    }
}

// Entries 12 to 14 open their page, writing nothing, at every computation
// while chosen: the list click, the results button, a scroll-bar move.
TEST_F(Form181Test, PageEntriesOpenTheirPageAtEveryComputation)
{
    const struct {
        int entry;
        const char *target;
    } cases[] = {{12, "Form181a"}, {13, "Form181CB"}, {14, "Form36"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.target);
        rftest::resetPages();
        PageDriver d("Form181");
        choose(d, c.entry);
        EXPECT_EQ(d.caption("Label1"), QString());
        rf::Page &target = page(c.target);
        EXPECT_TRUE(target.isShown());
        target.mnuExitItem_Click();
        d.press("Command1");
        EXPECT_TRUE(target.isShown());
        EXPECT_EQ(d.caption("Label1"), QString());
        target.mnuExitItem_Click();
        d.scrollArrow("hsbF", +1);
        EXPECT_TRUE(target.isShown());
        EXPECT_EQ(d.caption("Label1"), QString());
    }
}

// "ΥΠΟΛΟΓΙΣΜΟΣ" with entry 12 chosen brings the open page forward; its
// own results are its own.
TEST_F(Form181Test, ResultsButtonBringsTheCShapedPageForward)
{
    PageDriver d("Form181");
    choose(d, 12);
    PageDriver c("Form181a", false);
    ASSERT_TRUE(c.page().isShown());
    EXPECT_EQ(lines(c.caption("Label1")).first(), u("f = 29.3 MHz."));
    d.press("Command1");
    EXPECT_TRUE(c.page().isShown());
    EXPECT_EQ(d.caption("Label1"), QString());
}

TEST_F(Form181Test, EntryThirteenTwiceOpensOnePage)
{
    PageDriver d("Form181");
    choose(d, 13);
    rf::Page &cb = page("Form181CB");
    ASSERT_TRUE(cb.isShown());
    const rf::Form *window = cb.loadedForm();
    d.press("Command1");
    EXPECT_EQ(cb.loadedForm(), window);
    choose(d, 1);
    choose(d, 13);
    EXPECT_EQ(cb.loadedForm(), window);
    EXPECT_TRUE(cb.isShown());
}

TEST_F(Form181Test, BadFrequencyOpensNoPage)
{
    PageDriver d("Form181");
    for (const char *bad : {"0", "abc", "-7"}) {
        SCOPED_TRACE(bad);
        d.type("Text1", u(bad));
        for (int entry : {12, 13, 14}) {
            rftest::expectMessage(kTitle, kFrequencyMessage, rf::MsgResult::OK, rf::MsgIcon::Information);
            choose(d, entry);
            EXPECT_EQ(d.caption("Label1"), QString());
            rftest::expectMessage(kTitle, kFrequencyMessage);
            d.press("Command1");
        }
        rftest::expectMessage(kTitle, kFrequencyMessage);
        choose(d, 1);   // so the next round's entry 12 is a change
    }
    for (const char *name : {"Form181a", "Form181CB", "Form36"})
        EXPECT_FALSE(page(name).isLoaded()) << name;
}

// With no entry chosen the results button writes nothing and opens nothing.
TEST_F(Form181Test, NoEntryChosenWritesNothing)
{
    PageDriver d("Form181");
    auto &list = dynamic_cast<rf::ListBox &>(d.control("List1"));
    list.setListIndex(-1);
    ASSERT_EQ(d.listIndex("List1"), -1);
    const QString before = d.caption("Label1");
    d.type("Text1", "14.2");
    d.press("Command1");
    EXPECT_EQ(d.caption("Label1"), before);
    d.scrollArrow("hsbF", +1);
    EXPECT_EQ(d.caption("Label1"), before);
}

// A missing entry picture leaves the blank frame and disables the pattern
// button; the button opens the pattern page without a second test, with
// the pattern of the entry chosen now, also on an open pattern page.
TEST_F(Form181Test, PicturesAndThePatternButton)
{
    for (const char *name : {"Pictures/V1.BMP", "pictures/PV1.BMP", "Pictures/V2.BMP", "Pictures/PV2.BMP",
                             "Pictures/V3.BMP", "Pictures/PV4.BMP"})
        putPicture(u(name));
    PageDriver d("Form181");
    EXPECT_TRUE(picture(d).endsWith("V1.BMP"));
    EXPECT_TRUE(d.enabled("cmdPattern"));

    choose(d, 3);   // V3 present, PV3 missing
    EXPECT_TRUE(picture(d).endsWith("V3.BMP"));
    EXPECT_FALSE(d.enabled("cmdPattern"));
    choose(d, 4);   // V4 missing: the blank frame, not V3
    EXPECT_EQ(picture(d), QString());
    EXPECT_FALSE(d.enabled("cmdPattern"));

    auto &patterns = rf::pages().get<Form180b>();
    choose(d, 1);
    d.press("cmdPattern");
    ASSERT_TRUE(patterns.isShown());
    EXPECT_TRUE(patterns.shownPattern().endsWith("PV1.BMP"));
    choose(d, 2);
    d.press("cmdPattern");   // already open: it takes entry 2's pattern
    EXPECT_TRUE(patterns.shownPattern().endsWith("PV2.BMP"));

    // The file removed since the list click: the page opens empty, no message.
    removeFile("Pictures/PV2.BMP");
    patterns.unload();
    ASSERT_TRUE(d.enabled("cmdPattern"));
    d.press("cmdPattern");
    EXPECT_TRUE(patterns.isShown());
    EXPECT_EQ(patterns.shownPattern(), QString());
    // An open pattern page with the file gone shows nothing of the old one.
    putPicture("Pictures/PV2.BMP");
    choose(d, 1);
    d.press("cmdPattern");
    EXPECT_TRUE(patterns.shownPattern().endsWith("PV1.BMP"));
    choose(d, 2);
    removeFile("Pictures/PV2.BMP");
    d.press("cmdPattern");
    EXPECT_EQ(patterns.shownPattern(), QString());
    EXPECT_FALSE(patterns.loadedForm()->surface()->hasBackgroundPicture());
}

} // namespace
