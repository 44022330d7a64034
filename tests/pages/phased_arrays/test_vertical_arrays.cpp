// What the three vertical-array pages share: the example each opens with,
// the two input checks and their order, clearing and recomputing at
// activation, the chapter 1.5 index, and a frequency too small to compute.
#include "app/index_page.h"
#include "tests/pages/phased_arrays/vertical_array_cases.h"

using rftest::PageDriver;

namespace {

using dipole_cases::kTitle;
using vertical_array_cases::ArrayPage;
using vertical_array_cases::computeAt;
using vertical_array_cases::expectCaptions;
using vertical_array_cases::expectOpeningResults;
using vertical_array_cases::kArrayPages;
using vertical_array_cases::u;

const char *const kFrequencyMessage = " Δωστε f>0 ";
const char *const kDiameterMessage = " Δωστε d >0 ";

using VerticalArrays = rftest::PageTest;

TEST_F(VerticalArrays, EachOpensWithItsExample)
{
    for (const ArrayPage *page : kArrayPages) {
        SCOPED_TRACE(page->name);
        rftest::resetPages();
        PageDriver d(u(page->name));
        expectOpeningResults(d, *page);
    }
}

// The frequency is checked first: with both refused only its message shows.
// A message leaves every label as it was.
TEST_F(VerticalArrays, RefusedInputsChangeNoLabel)
{
    const struct {
        const char *what, *f, *d, *message;
    } cases[] = {
        {"frequency 0, diameter valid", "0", "30", kFrequencyMessage},
        {"frequency empty", "", "30", kFrequencyMessage},
        {"frequency not a number", "abc", "30", kFrequencyMessage},
        {"frequency negative", "-7", "30", kFrequencyMessage},
        {"frequency valid, diameter 0", "14.2", "0", kDiameterMessage},
        {"frequency valid, diameter empty", "14.2", "", kDiameterMessage},
        {"frequency valid, diameter negative", "14.2", "-5", kDiameterMessage},
        {"both 0: only the frequency message", "0", "0", kFrequencyMessage},
    };
    for (const ArrayPage *page : kArrayPages)
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(page->name) + ": " + c.what);
            rftest::resetPages();
            PageDriver d(u(page->name));
            d.type("Text1", u(c.f));
            d.type("Text2", u(c.d));
            rftest::expectMessage(u(kTitle), u(c.message), rf::MsgResult::OK, rf::MsgIcon::Information);
            const std::size_t before = rftest::messages().shown.size();
            d.press("Command1");
            EXPECT_EQ(rftest::messages().shown.size() - before, 1u);
            expectCaptions(d, page->opening);
        }
}

// Clear empties the results only; the inputs, the drawing's fixed texts and
// the focus in Text1 stay; coming back to the page computes them again.
TEST_F(VerticalArrays, ClearThenComingBackRecomputes)
{
    for (const ArrayPage *page : kArrayPages) {
        SCOPED_TRACE(page->name);
        rftest::resetPages();
        PageDriver d(u(page->name));
        d.focus("Text2");
        d.press("Command2");
        for (const auto &[label, value] : page->opening)
            EXPECT_EQ(d.caption(u(label)), QString()) << label;
        expectCaptions(d, page->fixed);
        EXPECT_EQ(d.text("Text1"), u(page->f));
        EXPECT_EQ(d.text("Text2"), u(page->d));
        EXPECT_EQ(d.focusedControl(), "Text1");

        PageDriver other("Form176");
        d.activate();
        expectOpeningResults(d, *page);
    }
}

// Activation computes what the boxes hold, also after a typed change.
TEST_F(VerticalArrays, ComingBackComputesTheTypedInputs)
{
    PageDriver d("Form179");
    d.type("Text1", "14.2");
    d.activate();
    EXPECT_EQ(d.caption("Label4"), "21.13 m");
}

TEST_F(VerticalArrays, ChapterIndexOpensTheLazyHAndTwoArrays)
{
    const rf::IndexPageData *index = rf::findIndexPage(QStringLiteral("Form1005"));
    ASSERT_NE(index, nullptr);
    const char *const opened[] = {"Form176", "Form178", "Form179"};
    ASSERT_EQ(index->entries.size(), std::size(opened));
    for (std::size_t i = 0; i < std::size(opened); ++i) {
        SCOPED_TRACE(opened[i]);
        rftest::resetPages();
        EXPECT_TRUE(rf::pages().isBuilt(u(opened[i])));
        PageDriver chapter("Form1005");
        chapter.select("List1", int(i));
        EXPECT_TRUE(PageDriver::pageNamed(u(opened[i])).isShown());
    }
}

TEST_F(VerticalArrays, TooSmallAFrequencyFaultsOnceAndChangesNothing)
{
    for (const ArrayPage *page : kArrayPages) {
        SCOPED_TRACE(page->name);
        dipole_cases::tinyFrequencyFaultsOnce(page->name);
    }
}

} // namespace
