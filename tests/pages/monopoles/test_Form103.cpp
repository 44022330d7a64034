// The tower as a low-band vertical (Form103) and its picture page Form103b:
// the start-up and 160 m designs, the capacitors at their reactance at f, a
// tower too tall for the gamma feed, the checks in order, the clear, the coil
// hand-off from the label and from the menu bar, and "Αλλη διαταξη".
#include "platform/numbers.h"
#include "tests/pages/monopoles/base_match_cases.h"
#include "tests/support/driver.h"
#include "tests/support/page_test.h"
#include "tests/support/scripted.h"

#include <gtest/gtest.h>

#include <algorithm>

using rftest::PageDriver;

namespace {

QString u(const char *s) { return QString::fromUtf8(s); }

class Form103Test : public rftest::PageTest {};

// T network C1, C2, L1, S; gamma C1, S, d, A; the completing wire.
const char *const kResults[] = {"Label1", "Label2", "Label3", "Label14", "Label10",
                                "Label4", "Label5", "Label6", "Label12"};
using Results = std::array<const char *, 9>;

void expectResults(PageDriver &d, const Results &expected)
{
    for (size_t k = 0; k < expected.size(); ++k)
        EXPECT_EQ(d.caption(u(kResults[k])).toStdString(), expected[k]) << kResults[k];
}

const Results kStartUp = {"140 pF", "187 pF", "17 μΗ", "0.60 m", "476 pF", "0.60 m", "0.12 m", "3.17 m", "6.39 m"};

TEST_F(Form103Test, TheDesignsOfTheTower)
{
    struct Case {
        const char *name, *f, *D, *h;
        Results results;
    };
    const Case cases[] = {
        {"160 m", "1.83", "0.4", "14",
         {"290 pF", "387 pF", "35 μΗ", "1.23 m", "984 pF", "1.23 m", "0.12 m", "6.56 m", "27.46 m"}},
        // Just under λ/4 = 19.84 m: a short completing wire.
        {"a 19.8 m tower on 80 m", "3.78", "0.4", "19.8",
         {"140 pF", "187 pF", "17 μΗ", "0.60 m", "476 pF", "0.60 m", "0.12 m", "3.17 m", "0.82 m"}},
        {"decimal commas", "3,78", "0,4", "14", kStartUp},
    };
    PageDriver d("Form103");
    EXPECT_EQ(d.form().caption().toStdString(), "1.9.4  Συντονιστε τον πυργο σας στα 160/80/40 μετρα ");
    EXPECT_EQ(d.text("Text1"), "3.78");
    EXPECT_EQ(d.text("Text2"), "0.4");
    EXPECT_EQ(d.text("Text3"), "14");
    expectResults(d, kStartUp);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        d.type("Text1", u(c.f));
        d.type("Text2", u(c.D));
        d.type("Text3", u(c.h));
        d.press("Command1");
        expectResults(d, c.results);
    }
    EXPECT_TRUE(rftest::messages().shown.empty());
}

TEST_F(Form103Test, ChecksInTheirOrderLeaveTheResults)
{
    struct Case {
        const char *f, *D, *h, *message;
    };
    const Case cases[] = {
        {"", "", "", " Δωστε συχνοτητα f > 0 "},
        {"0", "0", "0", " Δωστε συχνοτητα f > 0 "},
        {"3.78", "0", "0", " Δωστε πλευρα πυργου D > 0 "},
        {"3.78", "x", "14", " Δωστε πλευρα πυργου D > 0 "},
        {"3.78", "0.4", "0", " Δωστε υψος πυργου h>0 "},
        {"3.78", "0.4", "-2", " Δωστε υψος πυργου h>0 "},
    };
    PageDriver d("Form103");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message);
        d.type("Text1", u(c.f));
        d.type("Text2", u(c.D));
        d.type("Text3", u(c.h));
        rftest::expectMessage(u("ΠΡΟΣΟΧΗ "), u(c.message), rf::MsgResult::OK, rf::MsgIcon::Information);
        d.press("Command1");
        EXPECT_TRUE(rftest::messages().expected.empty());
        expectResults(d, kStartUp);
    }
}

// The gamma feed is for a tower shorter than λ/4 = 75/f m, whose top wire
// makes up the quarter wave: on 40 m the 14 m tower would need a wire of
// −2.75 m. A tower of λ/4 or more is refused after the T network, which
// serves a tower of any height; the gamma results keep what they showed.
TEST_F(Form103Test, ATowerOfAQuarterWaveOrMoreHasNoGammaFeed)
{
    struct Case {
        const char *name, *f, *h;
        std::array<const char *, 4> tNetwork;
    };
    const Case cases[] = {
        {"14 m on 40 m", "7.05", "14", {"75 pF", "100 pF", "9 μΗ", "0.32 m"}},
        {"30 m on 80 m", "3.78", "30", {"140 pF", "187 pF", "17 μΗ", "0.60 m"}},
        {"exactly λ/4 on 80 m", "3.75", "20", {"141 pF", "189 pF", "17 μΗ", "0.60 m"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const double f = rf::val(u(c.f)), h = rf::val(u(c.h));
        EXPECT_GE(h, 75 / f);   // λ/4 in m
        rftest::resetPages();
        PageDriver d("Form103");
        d.type("Text1", u(c.f));
        d.type("Text3", u(c.h));
        rftest::expectMessage(u("ΠΡΟΣΟΧΗ "), u(" Δωστε υψος πυργου h<λ/4 "), rf::MsgResult::OK,
                              rf::MsgIcon::Information);
        d.press("Command1");
        EXPECT_TRUE(rftest::messages().expected.empty());
        Results expected = kStartUp;
        std::copy(c.tNetwork.begin(), c.tNetwork.end(), expected.begin());
        expectResults(d, expected);
    }
}

TEST_F(Form103Test, ClearEmptiesTheNineResultsAndKeepsTheBoxes)
{
    PageDriver d("Form103");
    d.press("Command2");
    expectResults(d, {"", "", "", "", "", "", "", "", ""});
    EXPECT_EQ(d.text("Text1"), "3.78");
    EXPECT_EQ(d.text("Text3"), "14");
    EXPECT_EQ(d.caption("Label13"), "S=");
    EXPECT_EQ(d.caption("Label11"), "C1=");
    d.activate();
    expectResults(d, kStartUp);
}

TEST_F(Form103Test, TheCoilLabelAndTheMenuHandTheSameCoil)
{
    base_match_test::runCoilCases("Form103", {
        {"label, Form11 closed", "Label3", false, false, false, "3.78", "16.842"},   // 400/(2π·3.78)
        {"menu, Form11 closed", "mnuPinioItem", true, false, false, "3.78", "16.842"},
        {"label after a clear, Form11 open", "Label3", false, true, true, "1.83", "34.788"},
        {"menu after a clear, Form11 open", "mnuPinioItem", true, true, true, "1.83", "34.788"},
    });
    rftest::resetPages();
    base_match_test::expectPictures("Form103", "Image4", {"Label3"}, {"Label1", "Label2", "Label14", "Label12"});
    EXPECT_EQ(PageDriver::pageNamed("Form103").form().findMenuItem(u("mnuPinioItem"))->caption().toStdString(),
              "Υπολογισμος Πηνιου L1");
}

TEST_F(Form103Test, AnotherArrangementOpensThePicturePage)
{
    PageDriver d("Form103");
    EXPECT_EQ(d.caption("Command3"), "Αλλη διαταξη");
    d.press("Command3");
    rf::Page &picture = PageDriver::pageNamed("Form103b");
    ASSERT_TRUE(picture.isShown());
    EXPECT_EQ(picture.form().caption().toStdString(), "1.5.4.β   Εκπομπη  πυργου με την βοηθεια του  επιτονου");
    EXPECT_NE(picture.form().findMenuItem(u("mnuPrintItem")), nullptr);
    EXPECT_NE(picture.form().findMenuItem(u("mnuExitItem")), nullptr);
    // The page itself is left as it was.
    expectResults(d, kStartUp);
}

TEST_F(Form103Test, OpensFromTheChapterIndex)
{
    PageDriver index("Form1009");
    index.select("List1", 3);   // "1.9.4)     Συντονιστε τον πύργο σας στα 160/80/40 μέτρα"
    ASSERT_TRUE(PageDriver::pageNamed("Form103").isShown());
    PageDriver d("Form103", false);
    expectResults(d, kStartUp);
}

} // namespace
