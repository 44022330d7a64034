// Monopoles of arbitrary length (Form102): the three networks at 3.78 and
// 7 MHz, each part at its reactance at f; the frequency message leaving the
// labels; the coil labels handing their unrounded coil to Form11 (closed or
// open, also after a clear); the random-length C1 label handing f (even a
// refused one) to the current-balun page; the opening from the index.
#include "tests/pages/monopoles/base_match_cases.h"
#include "tests/support/driver.h"
#include "tests/support/page_test.h"
#include "tests/support/scripted.h"

#include <gtest/gtest.h>

using rftest::PageDriver;

namespace {

// Turns UTF-8 literals, the Greek messages among them, into QString so they compare equal to the
// page's texts.
QString u(const char *s) { return QString::fromUtf8(s); }

class Form102Test : public rftest::PageTest {};

// Label1 … Label9 in their order.
using Results = std::array<const char *, 9>;

// Compares the nine result captions in order: element k of `expected` belongs to Label(k + 1), and
// a failure names that label.
void expectResults(PageDriver &d, const Results &expected)
{
    for (size_t k = 0; k < expected.size(); ++k) {
        const QString label = QStringLiteral("Label%1").arg(k + 1);
        EXPECT_EQ(d.caption(label).toStdString(), expected[k]) << label.toStdString();
    }
}

// The results at the start-up frequency of 3.78 MHz, which the page shows on opening. The two
// lengths are 75/f and 150/f: 75/3.78 = 19.84 m and 150/3.78 = 39.68 m.
const Results kAt378 = {"187 pF", "20 μΗ", "88 pF", "20 μΗ", "187 pF", "140 pF", "17 μΗ", "19.84 m", "39.68 m"};

TEST_F(Form102Test, EachPartBelongsToItsReactanceAtTheFrequency)
{
    struct Case {
        const char *f;
        Results results;
    };
    // All rows run on one page, so each result depends only on its f. At 7 MHz the lengths are
    // 75/7 = 10.71 m and 150/7 = 21.43 m. The 3.78 row comes last and brings the page back to its
    // start-up results.
    const Case cases[] = {
        {"7", {"101 pF", "11 μΗ", "47 pF", "11 μΗ", "101 pF", "76 pF", "9 μΗ", "10.71 m", "21.43 m"}},
        {"1,83", {"387 pF", "42 μΗ", "181 pF", "42 μΗ", "387 pF", "290 pF", "35 μΗ", "40.98 m", "81.97 m"}},
        // Above about 127 MHz the T's coil shows 0 μΗ.
        {"150", {"5 pF", "1 μΗ", "2 pF", "1 μΗ", "5 pF", "4 pF", "0 μΗ", "0.50 m", "1.00 m"}},
        {"3.78", kAt378},
    };
    PageDriver d("Form102");
    EXPECT_EQ(d.form().caption().toStdString(), "1.9.3  Μονοπολα  τυχαιου μηκους");
    EXPECT_EQ(d.text("Text1"), "3.78");
    expectResults(d, kAt378);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.f);
        d.type("Text1", u(c.f));
        d.press("Command1");
        expectResults(d, c.results);
    }
    // None of these frequencies, the decimal comma included, raises a message.
    EXPECT_TRUE(rftest::messages().shown.empty());
}

TEST_F(Form102Test, ARefusedFrequencyKeepsTheLabels)
{
    PageDriver d("Form102");
    // Zero, empty, negative and non-numeric input all get the same message, queued before the
    // press. The labels keep the start-up results.
    for (const char *f : {"0", "", "-3", "x"}) {
        SCOPED_TRACE(f);
        d.type("Text1", u(f));
        rftest::expectMessage(u("ΠΡΟΣΟΧΗ "), u(" Δωστε συχνοτητα f > 0 "), rf::MsgResult::OK,
                              rf::MsgIcon::Information);
        d.press("Command1");
        // An empty queue shows that the expected message was shown.
        EXPECT_TRUE(rftest::messages().expected.empty());
        expectResults(d, kAt378);
    }
}

TEST_F(Form102Test, ClearEmptiesTheNineLabelsAndKeepsTheFrequency)
{
    PageDriver d("Form102");
    d.type("Text1", "7");
    // The clear empties only the results. Computing again uses the kept 7 MHz and gives the same 9
    // μΗ T coil as the 7 MHz row above.
    d.press("Command2");
    expectResults(d, {"", "", "", "", "", "", "", "", ""});
    EXPECT_EQ(d.text("Text1"), "7");
    d.press("Command1");
    EXPECT_EQ(d.caption("Label7").toStdString(), "9 μΗ");
}

TEST_F(Form102Test, CoilLabelsHandTheirUnroundedCoilToForm11)
{
    // Each row gives the name, the label clicked, menu = false, Form11 open, cleared first, f and
    // the L expected in Form11. For example 400/(2π·7) = 9.095. The rows after a clear still hand
    // on the exact coil, so the hand-off does not depend on the label's caption.
    base_match_test::runCoilCases("Form102", {
        {"λ/4 coil, Form11 closed", "Label2", false, false, false, "3.78", "20.210"},   // 480/(2π·3.78)
        {"λ/2 coil, Form11 open", "Label4", false, true, false, "3.78", "20.210"},
        {"T coil, Form11 closed", "Label7", false, false, false, "3.78", "16.842"},     // 400/(2π·3.78)
        {"T coil after a clear, Form11 open", "Label7", false, true, true, "7", "9.095"},
        {"λ/4 coil after a clear", "Label2", false, false, true, "7", "10.913"},
        // The label shows 0 μΗ, the hand-off the exact coil.
        {"T coil at 150 MHz", "Label7", false, false, false, "150", "0.424"},
    });
}

TEST_F(Form102Test, TheTransceiverPlaysAndOnlyTheCoilLabelsShowTheCoilPointer)
{
    // Image2 is the transceiver. Only the three coil labels show the coil pointer, and the six
    // other results show none.
    base_match_test::expectPictures("Form102", "Image2", {"Label2", "Label4", "Label7"},
                                        {"Label1", "Label3", "Label5", "Label6", "Label8", "Label9"});
}

TEST_F(Form102Test, NetworkLabelsCarryTheirNetworksColour)
{
    struct Case {
        std::array<const char *, 3> labels;
        QColor back;
    };
    // Three groups of three labels, each group with one back colour.
    const Case cases[] = {
        {{"Label1", "Label2", "Label8"}, QColor(128, 255, 128)},
        {{"Label3", "Label4", "Label9"}, QColor(255, 255, 0)},
        {{"Label5", "Label6", "Label7"}, QColor(255, 128, 0)},
    };
    PageDriver d("Form102");
    for (const Case &c : cases)
        for (const char *label : c.labels)
            EXPECT_EQ(d.control(u(label)).backColor(), c.back) << label;
}

TEST_F(Form102Test, RandomLengthC1HandsTheFrequencyToTheBalunPage)
{
    PageDriver d("Form102");
    // The frequency typed with a comma reaches the balun page with a point, and that page's Text2
    // shows 15.
    d.type("Text1", "7,05");
    d.press("Command1");
    d.click("Label5");
    PageDriver balun("Form6005", false);
    ASSERT_TRUE(balun.page().isShown());
    EXPECT_EQ(balun.text("Text1"), "7.05");
    EXPECT_EQ(balun.text("Text2"), "15");
}

TEST_F(Form102Test, ARefusedFrequencyIsHandedOnAndTheBalunPageReportsIt)
{
    PageDriver d("Form102");
    d.type("Text1", "0");
    // Two messages are queued in order: Form102's refusal, then the balun page's own, whose text
    // has a second space before "> 0". The refused 0 is still handed on.
    rftest::expectMessage(u("ΠΡΟΣΟΧΗ "), u(" Δωστε συχνοτητα f > 0 "));
    d.press("Command1");
    rftest::expectMessage(u("ΠΡΟΣΟΧΗ "), u(" Δωστε συχνοτητα f  > 0 "));
    d.click("Label5");
    EXPECT_TRUE(rftest::messages().expected.empty());
    PageDriver balun("Form6005", false);
    EXPECT_EQ(balun.text("Text1"), "0");
    EXPECT_EQ(balun.text("Text2"), "15");
}

TEST_F(Form102Test, OpensFromTheChapterIndexWithItsFileMenu)
{
    PageDriver index("Form1009");
    index.select("List1", 2);   // "1.9.3)     Μονόπολο τυχαίου μήκους"
    rf::Page &page = PageDriver::pageNamed("Form102");
    ASSERT_TRUE(page.isShown());
    const auto &menus = page.form().menus();
    // The page has exactly one top-level menu, titled Αρχειο, which holds the print and exit
    // items.
    ASSERT_EQ(menus.size(), 1u);
    EXPECT_EQ(menus[0]->caption().toStdString(), "Αρχειο");
    EXPECT_NE(page.form().findMenuItem(u("mnuPrintItem")), nullptr);
    EXPECT_NE(page.form().findMenuItem(u("mnuExitItem")), nullptr);
}

} // namespace
