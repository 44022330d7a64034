// The Bazooka (Form33314): the shortening factor as a pure function, the
// worked examples, the first refused input alone, the focus back in Text1
// after every press, clearing, the note boxes, and the balun hand-off from
// "= Μηκος χαλκοσωληνα".
#include "pages/vhf_verticals/Form33314.h"
#include "platform/numbers.h"
#include "tests/pages/vhf_verticals/drawn_design_cases.h"

#include <gtest/gtest.h>

using rftest::PageDriver;
using namespace simple_vertical_cases;

namespace {

// Each test starts from a freshly reset Form33314 at 145 MHz, 1 mm and 20 mm.
class Form33314Test : public ::testing::Test {
protected:
    void SetUp() override { rftest::resetPages(); }
    void TearDown() override { rftest::resetPages(); }
};

// The argument is wavelength over conductor diameter in the same unit. At 145 MHz, λ ≈ 2069 mm, so
// d1 = 1 mm gives 2068.9655 and d2 = 20 mm gives 103.4483.
TEST(Form33314Factor, FollowsTheLengthToDiameterRule)
{
    struct Case {
        double x, k;
    };
    const Case cases[] = {{2068.9655, 0.97461}, {103.4483, 0.95596}, {1, 0.777927}};
    for (const Case &c : cases)
        EXPECT_NEAR(Form33314::shorteningFactor(c.x), c.k, 5e-6) << c.x;
    // Thicker conductors shorten more; beyond about 33 wavelengths the factor is negative.
    EXPECT_LT(Form33314::shorteningFactor(103.4), Form33314::shorteningFactor(206.9));
    // The sign changes between a diameter of 33λ (still positive) and 34λ (negative).
    EXPECT_GT(Form33314::shorteningFactor(1.0 / 33), 0);
    EXPECT_LT(Form33314::shorteningFactor(1.0 / 34), 0);
}

// Label21 is λ/4 = 51.72 cm. Label3 and Label4 are λ/4 times 0.97461 and 0.95596. Label14 is
// Label3 + Label4 + λ/4 = 151.58 cm, and Label5 and Label6 are λ/8.
const Captions k145 = {{"Label1", "206.90 cm"}, {"Label21", "51.72 cm"}, {"Label3", "50.411 cm"},
                       {"Label4", "49.446 cm"}, {"Label5", "25.86 cm"},  {"Label6", "25.86 cm"},
                       {"Label14", "151.58 cm"}};

TEST_F(Form33314Test, WorkedExamples)
{
    PageDriver d("Form33314");
    EXPECT_EQ(d.text("Text1"), "145");
    EXPECT_EQ(d.text("Text2"), "1");
    EXPECT_EQ(d.text("Text3"), "20");
    expectCaptions(d, k145);
    compute(d, {"435", "1", "20"});
    expectCaptions(d, {{"Label1", "68.97 cm"}, {"Label3", "16.732 cm"}, {"Label4", "16.204 cm"},
                       {"Label5", "8.62 cm"}, {"Label6", "8.62 cm"}});
    // A thicker copper tube is shorter.
    compute(d, {"145", "1", "10"});
    // rf::val reads the leading number of the caption, so the 10 mm length can be compared with
    // the 20 mm one.
    const double thin = rf::val(d.caption("Label4"));
    compute(d, {"145", "1", "20"});
    EXPECT_LT(rf::val(d.caption("Label4")), thin);
    EXPECT_TRUE(rftest::messages().shown.empty());
}

TEST_F(Form33314Test, TheFirstRefusedInputAloneIsReported)
{
    struct Case {
        const char *f, *d1, *d2, *message;
    };
    // Each row makes several inputs bad, and only the message for the first one checked may
    // appear.
    const Case cases[] = {{"0", "0", "20", " Δωστε συχνοτητα f(MHZ) > 0 "},
                          {"145", "0", "0", " Δωστε διαμετρο aγωγου  d1(mm) > 0 "},
                          {"145", "1", "-2", " Δωστε διαμετρο aγωγου  d2(mm) > 0 "}};
    PageDriver d("Form33314");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message);
        // Counting the shown messages proves exactly one was added per refused press.
        const int before = int(rftest::messages().shown.size());
        expectInformation(c.message);
        d.type("Text1", u(c.f));
        d.type("Text2", u(c.d1));
        d.type("Text3", u(c.d2));
        // Focus is moved off Text1 first, so that finding it back there shows the press returned
        // it.
        d.focus("Text3");
        d.press("Command1");
        EXPECT_EQ(int(rftest::messages().shown.size()), before + 1);
        EXPECT_EQ(d.focusedControl(), "Text1");
        expectCaptions(d, k145);
    }
    // Focus also returns to Text1 after an accepted run.
    compute(d, {"145", "1", "20"});
    d.focus("Text2");
    d.press("Command1");
    EXPECT_EQ(d.focusedControl(), "Text1");
}

TEST_F(Form33314Test, AVeryThickTubeShowsANegativeLength)
{
    PageDriver d("Form33314");
    // 100000 mm / 2069 mm ≈ 48 wavelengths, past the 33λ sign change. The length is shown negative
    // with no message.
    compute(d, {"145", "1", "100000"});   // about 48 wavelengths
    EXPECT_TRUE(d.caption("Label4").startsWith(QLatin1Char('-')));
    EXPECT_TRUE(rftest::messages().shown.empty());
}

TEST_F(Form33314Test, ClearEmptiesSevenResults)
{
    PageDriver d("Form33314");
    d.press("Command2");
    // Only the seven result labels in k145 are emptied; the fixed texts and Text3 stay.
    for (const auto &[label, caption] : k145)
        EXPECT_TRUE(d.caption(u(label)).isEmpty()) << label;
    expectCaptions(d, {{"Label10", "= Μηκος ψυχας RG"}, {"Label11", "= Μηκος χαλκοσωληνα"}, {"Label17", "h1"}});
    EXPECT_EQ(d.text("Text3"), "20");
}

TEST_F(Form33314Test, TheNoteBoxesAreReadOnly)
{
    PageDriver d("Form33314");
    auto *improve = d.form().find<rf::TextBox>("Text4");
    auto *advantages = d.form().find<rf::TextBox>("Text5");
    ASSERT_TRUE(improve && advantages);
    EXPECT_TRUE(improve->multiLine() && advantages->multiLine());
    EXPECT_TRUE(improve->locked() && advantages->locked());
    EXPECT_TRUE(d.text("Text4").startsWith(u("ΒΕΛΤΙΩΣΗ:\r\n")));
    const QStringList items = d.text("Text5").split(QStringLiteral("\r\n"));
    // There are nine lines: the heading and eight numbered items, whose numbering goes from 4)
    // straight to 6).
    ASSERT_EQ(items.size(), 9);
    EXPECT_EQ(items[0], u("ΠΛΕΟΝΕΚΤΗΜΑΤΑ:"));
    const char *numbers[] = {"1)", "2)", "3)", "4)", "6)", "7)", "8)", "9)"};
    for (int i = 0; i < 8; ++i)
        EXPECT_TRUE(items[i + 1].startsWith(u(numbers[i]))) << numbers[i];
}

TEST_F(Form33314Test, CopperTubeTextHandsTheFrequencyToTheBalun)
{
    drawn_design_cases::expectBalunHandOff("Form33314", "Label11");
}

TEST_F(Form33314Test, OpensFromTheChapterIndex)
{
    PageDriver index("Form1002");
    // Row 29 of the chapter index opens this page with its Label14 total already computed.
    index.select("List1", 29);   // "1.2.30)"
    PageDriver d("Form33314", false);
    EXPECT_TRUE(d.page().isShown());
    EXPECT_EQ(d.caption("Label14").toStdString(), "151.58 cm");
}

} // namespace
