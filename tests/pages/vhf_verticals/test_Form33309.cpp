// The discone (Form33309): the worked example at 145 MHz, the frequency
// message that keeps the results, clearing and refilling on activation, and
// the drawing with its values and fixed texts.
#include "tests/pages/vhf_verticals/simple_vertical_cases.h"

#include <gtest/gtest.h>

using rftest::PageDriver;
using namespace simple_vertical_cases;

namespace {

// Resetting the pages before and after each test gives every test a fresh page at 145 MHz.
class Form33309Test : public ::testing::Test {
protected:
    void SetUp() override { rftest::resetPages(); }
    void TearDown() override { rftest::resetPages(); }
};

// At 145 MHz, λ is 206.9 cm. The other lengths are fixed multiples of it (0.4λ, 0.6λ, 0.7λ), and
// Label13 is √0.4·λ ≈ 130.9 cm. The band edges are f/2 and 1.5·f.
const Captions k145 = {{"Label11", "206.9 cm"},   {"Label3", "82.8 cm"},    {"Label2", "124.1 cm"},
                       {"Label5", "1.0 cm"},      {"Label4", "144.8 cm"},   {"Label8", "72.5 MHZ"},
                       {"Label9", "217.5 MHZ"},   {"Label12", "25.4 μοιρες"}, {"Label13", "130.9 cm"}};

TEST_F(Form33309Test, OpensWithTheWorkedExample)
{
    PageDriver d("Form33309");
    EXPECT_EQ(d.text("Text1"), "145");
    expectCaptions(d, k145);
    // Every length is a multiple of λ: the angle stays, the height is √0.4 · λ.
    compute(d, {"300"});
    expectCaptions(d, {{"Label11", "100.0 cm"}, {"Label12", "25.4 μοιρες"}, {"Label13", "63.2 cm"},
                       {"Label8", "150.0 MHZ"}, {"Label9", "450.0 MHZ"}});
}

TEST_F(Form33309Test, TheFrequencyMessageKeepsTheResults)
{
    PageDriver d("Form33309");
    // An empty, zero or negative frequency each get the same message, with its double space before
    // "σε".
    for (const char *f : {"", "0", "-1"}) {
        SCOPED_TRACE(f);
        expectInformation(" Δωστε συχνοτητα f > 0  σε ΜΗΖ");
        compute(d, {f});
        EXPECT_TRUE(rftest::messages().expected.empty());
        expectCaptions(d, k145);
    }
}

TEST_F(Form33309Test, ClearEmptiesNineLabelsAndActivationRefillsThem)
{
    PageDriver d("Form33309");
    // Clearing empties the nine result labels but keeps the typed 145 and the fixed Label10 text.
    d.press("Command2");
    for (const auto &[label, caption] : k145)
        EXPECT_TRUE(d.caption(u(label)).isEmpty()) << label;
    EXPECT_EQ(d.text("Text1"), "145");
    EXPECT_EQ(d.caption("Label10"), u("λμ="));
    // Activating the page computes again from Text1 and refills all nine labels.
    d.activate();
    expectCaptions(d, k145);
}

TEST_F(Form33309Test, TheDrawingAndItsTexts)
{
    PageDriver d("Form33309");
    EXPECT_TRUE(d.visible("Shape1"));
    EXPECT_TRUE(d.visible("Line1"));
    EXPECT_EQ(d.caption("Label1"), u("Coaxial 50Ω"));
    EXPECT_EQ(d.caption("Label14"), u("Μονωτηρας"));
    EXPECT_EQ(d.caption("Label15"), u("Απολαβη κεραιας ~ = 1,8 dbi"));
    EXPECT_EQ(d.form().findMenuItem("mnuPrintItem")->caption(), u("Eκτυπωση"));
    // The values stand on the drawing's frame.
    for (const char *label : {"Label3", "Label5", "Label4", "Label2", "Label13", "Label12"})
        EXPECT_EQ(d.control(u(label)).widget()->parentWidget(), d.control("Frame1").widget()) << label;
}

TEST_F(Form33309Test, OpensFromTheChapterIndex)
{
    PageDriver index("Form1002");
    index.select("List1", 24);   // "1.2.25)"
    // The index selection opens the page, which already shows its 145 MHz results.
    PageDriver d("Form33309", false);
    EXPECT_TRUE(d.page().isShown());
    EXPECT_EQ(d.caption("Label11").toStdString(), "206.9 cm");
}

} // namespace
