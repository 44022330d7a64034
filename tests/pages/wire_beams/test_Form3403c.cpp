// The four-element Moxon page: opening at 144 MHz / 8 mm, worked examples,
// the thickness message, refused inputs, clearing and the balun hand-off.
#include "pages/wire_beams/Form3403c.h"
#include "tests/pages/wire_beams/moxon_cases.h"

using rftest::PageDriver;

namespace {
using namespace moxon_cases;

using Form3403cTest = PageTest;

// These are the start-up results at 144 MHz and 8 mm, with λ = 300 / 144 = 2.083 m. The blank line
// separates the A to D+A+D lines from the B1 lines. B1+A+B1 = 0.745 + 2 × 0.088 = 0.921 m, and
// E+Eo+E1 is 3 × 0.417 ≈ 1.25 m.
const QStringList kAt144 = lines({"   λ = 2.083 m μηκος κυμ", "    A  = 0.745 m", "    B = 0.112 m", "    C = 0.16 m",
                                  "    D = 0.144 m", "    E = 0.417 m", "    B+A+B = 0.969 m", "    D+A+D = 1.034 m",
                                  "", "    B1 = 0.088 m", "    C1 = 0.241 m", "    D1 = 0.088 m", "    E1 = 0.417 m",
                                  "    Eo = 0.417 m", "    E+Eo+E1 >= 1.25 m", "    B1+A+B1 = 0.921 m",
                                  "    D1+A+D1 = 0.921 m", "    Απολαβη = 9. dbi", "    SWR = 1.2 /1",
                                  "    F/B = -20. db"});

// Opened by the two-element page's button, at its start-up values.
TEST_F(Form3403cTest, OpensAt144MHz)
{
    // The page is reached through Form3403b's Command4 button, which shows it with its start-up
    // inputs.
    PageDriver b("Form3403b");
    b.press("Command4");
    PageDriver d("Form3403c", false);
    ASSERT_TRUE(d.page().isShown());
    EXPECT_EQ(d.form().caption(), u("1.4.4c    H Αναδιπλουμενη κατευθυνομενη  κεραια 4 στοιχειων"));
    EXPECT_EQ(d.text("Text1"), u("144"));
    EXPECT_EQ(d.text("Text2"), u("8"));
    // Label2 is λ in millimetres over the diameter: 2083.3 / 8 = 260.4.
    EXPECT_EQ(d.caption("Label2"), u("260.4"));
    EXPECT_EQ(linesOf(d, "Label1"), kAt144);
}

TEST_F(Form3403cTest, WorkedExamples)
{
    // thick marks a conductor above λ/100. At 432 MHz λ is 694 mm, so 8 mm exceeds 6.94 mm and the
    // thickness message is expected. At 144 MHz λ/100 is 20.8 mm, so 8 mm brings no message.
    const struct {
        const char *f, *d;
        bool thick;
        QStringList expected;
    } cases[] = {
        {"144", "8", false, kAt144},
        {"29.3", "2", false,
         lines({"   λ = 10.239 m μηκος κυμ", "    A  = 3.714 m", "    B = 0.657 m", "    C = 0.693 m",
                "    D = 0.698 m", "    E = 2.048 m", "    B+A+B = 5.027 m", "    D+A+D = 5.11 m", "",
                "    B1 = 0.531 m", "    C1 = 0.986 m", "    D1 = 0.531 m", "    E1 = 2.048 m", "    Eo = 2.048 m",
                "    E+Eo+E1 >= 6.143 m", "    B1+A+B1 = 4.776 m", "    D1+A+D1 = 4.776 m",
                "    Απολαβη = 9. dbi", "    SWR = 1.2 /1", "    F/B = -20. db"})},
        {"432", "8", true,
         lines({"   λ = 0.694 m μηκος κυμ", "    A  = 0.247 m", "    B = 0.034 m", "    C = 0.057 m",
                "    D = 0.049 m", "    E = 0.139 m", "    B+A+B = 0.315 m", "    D+A+D = 0.345 m", "",
                "    B1 = 0.026 m", "    C1 = 0.087 m", "    D1 = 0.026 m", "    E1 = 0.139 m", "    Eo = 0.139 m",
                "    E+Eo+E1 >= 0.417 m", "    B1+A+B1 = 0.299 m", "    D1+A+D1 = 0.299 m",
                "    Απολαβη = 9. dbi", "    SWR = 1.2 /1", "    F/B = -20. db"})},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.f);
        rftest::resetPages();
        PageDriver d("Form3403c");
        if (c.thick)
            expectNotice(kThicknessMessage);
        compute(d, c.f, c.d);
        EXPECT_EQ(linesOf(d, "Label1"), c.expected);
    }
}

TEST_F(Form3403cTest, RefusedInputsKeepTheResults)
{
    // A frequency of 0 is refused just like text or an empty field, so f must be above zero. A
    // negative diameter gets the curve-diameter message instead.
    const struct {
        const char *f, *d, *message;
    } cases[] = {
        {"", "8", kFrequencyMessage},
        {"abc", "8", kFrequencyMessage},
        {"0", "8", kFrequencyMessage},
        {"144", "-1", kCurveDiameterMessage},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "'" << c.f << "', '" << c.d << "'");
        rftest::resetPages();
        PageDriver d("Form3403c");
        expectNotice(c.message);
        compute(d, c.f, c.d);
        // Every refusal leaves the start-up ratio and results on show.
        EXPECT_EQ(d.caption("Label2"), u("260.4"));
        EXPECT_EQ(linesOf(d, "Label1"), kAt144);
    }
}

TEST_F(Form3403cTest, ClearEmptiesTheResultsOnly)
{
    PageDriver d("Form3403c");
    compute(d, "29.3", "2");
    // Clearing empties only the two result labels and keeps the inputs. The next activation
    // recomputes from those inputs, giving B = 0.657 m at 29.3 MHz and 2 mm.
    d.press("Command2");
    EXPECT_EQ(d.caption("Label1"), QString());
    EXPECT_EQ(d.caption("Label2"), QString());
    EXPECT_EQ(d.text("Text1"), u("29.3"));
    EXPECT_EQ(d.text("Text2"), u("2"));
    d.activate();
    EXPECT_EQ(linesOf(d, "Label1").value(2), u("    B = 0.657 m"));
}

TEST_F(Form3403cTest, BalunPassesTheFrequencyLastRead)
{
    PageDriver d("Form3403c");
    EXPECT_EQ(d.form().findMenuItem(u("mnuCurrentBalUnItem"))->caption(), u("BalUn ρεύματος"));
    // Before any computation, the hand-off passes the start-up 144.
    d.menu("mnuCurrentBalUnItem");
    expectBalun("144");
    expectNotice(kFrequencyMessage);
    // The refused -3 is still what the hand-off passes, after the balun frequency message, so the
    // frequency is kept even when its check refuses it.
    compute(d, "-3", nullptr);
    expectNotice(kBalunFrequencyMessage);
    d.menu("mnuCurrentBalUnItem");
    expectBalun("-3");
}

} // namespace
