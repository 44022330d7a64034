// Complex arithmetic: the five worked examples, each calculator's check and
// edge cases, the clear buttons (tiny ones included) and Enter in Text3…Text6.
#include "pages/maths/Form40.h"
#include "tests/pages/maths/maths_test_support.h"

using namespace maths_test;
using rftest::PageDriver;

namespace {

class Form40Test : public rftest::PageTest {};

// Product labels: Z1 polar 5 at 53.13°, Z2 polar 5 at -126.87°, then (3+j4)(-3-j4) = 7-j24, which
// is 25 at -73.74°.
const std::initializer_list<const char *> kProduct = {"Label26", "Label18", "Label27", "Label28",
                                                      "Label17", "Label16", "Label15", "Label14"};
// Quotient labels. Text3/Text4 hold the divisor: the opening -3-j4 divides 3+j4 to give -1+j0,
// which is 1 at 180°.
const std::initializer_list<const char *> kQuotient = {"Label24", "Label23", "Label7",  "Label12",
                                                       "Label22", "Label21", "Label20", "Label19"};
const std::initializer_list<const char *> kReciprocal = {"Label30", "Label31", "Label32", "Label33", "Label34", "Label35"};

TEST_F(Form40Test, LoadsWithTheFiveResults)
{
    openFromIndex(4);
    PageDriver d("Form40", false);
    ASSERT_TRUE(d.page().isShown());
    EXPECT_EQ(captions(d, {"Label11", "Label13"}), "5.  | 53.13 μοιρες");
    EXPECT_EQ(captions(d, {"Label6", "Label8"}), "8.66  | 5. ");
    EXPECT_EQ(captions(d, kProduct),
              "5.  | 53.13 μοιρες | 5.  | -126.87 μοιρες | 7.  | -24.  | 25.  | -73.74 μοιρες");
    EXPECT_EQ(captions(d, {"Label22", "Label21", "Label20", "Label19"}), "-1.  | 0.  | 1.  | 180. μοιρες");
    EXPECT_EQ(captions(d, kReciprocal), "5.  | 53.13 μοιρες | 0.12  | -0.16  | 0.2  | -53.13 μοιρες");
    // Command11 is one of the tiny clear buttons, so its 9×13 size is part of the check.
    EXPECT_EQ(d.control("Command11").widget()->width(), 9);
    EXPECT_EQ(d.control("Command11").widget()->height(), 13);
    EXPECT_EQ(d.caption("Label37"), u("1"));
}

TEST_F(Form40Test, OpensFromTheMathematicsMenu)
{
    PageDriver main("Form1");
    main.menu("mnuMathItem", 6);
    EXPECT_TRUE(PageDriver::pageNamed("Form40").isShown());
}

TEST_F(Form40Test, RectangularToPolar)
{
    const struct {
        const char *r, *x, *result;
    } cases[] = {
        {"0.2", "0", "0.2  | 0. μοιρες"},
        {"0", "-1", "1.  | -90. μοιρες"},
        {"-2", "0", "2.  | 180. μοιρες"},
    };
    PageDriver d("Form40");
    for (const auto &c : cases) {
        d.type("Text7", u(c.r));
        d.type("Text8", u(c.x));
        d.press("Command10");
        EXPECT_EQ(captions(d, {"Label11", "Label13"}), c.result) << c.r << " " << c.x;
    }
    d.type("Text7", u("0"));
    d.type("Text8", u("0"));
    expectInputMessage(" Δωστε  r ή χ  ή και τα δυο <> 0  ");
    d.press("Command10");
    // 0+j0 is refused, and the last result, -2 as 2 at 180°, remains.
    EXPECT_EQ(captions(d, {"Label11", "Label13"}), "2.  | 180. μοιρες");
}

TEST_F(Form40Test, PolarToRectangular)
{
    PageDriver d("Form40");
    d.type("Text1", u("-5"));
    expectInputMessage(" Δωστε το μετρο μιγαδικου αριθμου > 0  ");
    d.press("Command3");
    EXPECT_EQ(captions(d, {"Label6", "Label8"}), "8.66  | 5. ");
    // A magnitude of 0 is accepted and yields 0+j0. Only the negative value before it was refused.
    d.type("Text1", u("0"));
    d.press("Command3");
    EXPECT_EQ(captions(d, {"Label6", "Label8"}), "0.  | 0. ");
    d.type("Text1", u("7"));
    d.type("Text2", u("90"));
    d.press("Command3");
    EXPECT_EQ(captions(d, {"Label6", "Label8"}), "0.  | 7. ");
}

TEST_F(Form40Test, Quotient)
{
    PageDriver d("Form40");
    // Text3/Text4 form the divisor, so zeroing both is refused and Label19 keeps its 180° angle.
    d.type("Text3", u("0"));
    d.type("Text4", u("0"));
    expectInputMessage(" Δωστε  r2 ή χ2 διαφορο του 0  ");
    d.press("Command7");
    EXPECT_EQ(d.caption("Label19"), u("180. μοιρες"));
    // Dividend 0+j0 over divisor 1+j0 gives zero in all four results.
    d.type("Text3", u("1"));
    d.type("Text5", u("0"));
    d.type("Text6", u("0"));
    d.press("Command7");
    EXPECT_EQ(captions(d, {"Label22", "Label21", "Label20", "Label19"}), "0.  | 0.  | 0.  | 0. μοιρες");
}

TEST_F(Form40Test, Reciprocal)
{
    PageDriver d("Form40");
    d.type("Text13", u("0"));
    d.type("Text14", u("2"));
    d.press("Command17");
    // 1/(j2) = -j0.5, which is 0.5 at -90°.
    EXPECT_EQ(captions(d, kReciprocal), "2.  | 90. μοιρες | 0.  | -0.5  | 0.5  | -90. μοιρες");
    d.type("Text14", u("0"));
    expectInputMessage(" Δωστε  r ή χ διαφορο του 0  ");
    d.press("Command17");
    EXPECT_EQ(d.caption("Label33"), u("-0.5 "));
}

TEST_F(Form40Test, ClearButtons)
{
    PageDriver d("Form40");
    // Command13 clears only the product results and leaves Text9 at 3. Together, Command12 and
    // Command11 also empty the four product boxes.
    d.press("Command13");
    EXPECT_EQ(captions(d, kProduct), " |  |  |  |  |  |  | ");
    EXPECT_EQ(d.text("Text9"), u("3"));
    d.press("Command12");
    d.press("Command11");
    EXPECT_EQ(captions(d, kProduct), " |  |  |  |  |  |  | ");
    for (const char *b : {"Text9", "Text10", "Text11", "Text12"})
        EXPECT_TRUE(d.text(u(b)).isEmpty()) << b;

    d.press("Command8");
    EXPECT_EQ(captions(d, kQuotient), " |  |  |  |  |  |  | ");
    EXPECT_EQ(d.text("Text3"), u("-3"));
    // Command7 refills the quotient results first, so Command1 is seen blanking both results and
    // boxes.
    d.press("Command7");
    d.press("Command1");
    EXPECT_EQ(captions(d, kQuotient), " |  |  |  |  |  |  | ");
    for (const char *b : {"Text3", "Text4", "Text5", "Text6"})
        EXPECT_TRUE(d.text(u(b)).isEmpty()) << b;

    d.press("Command16");
    EXPECT_EQ(captions(d, kReciprocal), " |  |  |  |  | ");
    EXPECT_EQ(d.text("Text13"), u("3"));

    d.press("Command2");
    EXPECT_TRUE(d.text("Text1").isEmpty());
    EXPECT_EQ(captions(d, {"Label6", "Label8"}), " | ");
    // With Text1 emptied, Command3 computes 0+j0, so an empty box reads as zero.
    d.press("Command3");
    EXPECT_EQ(captions(d, {"Label6", "Label8"}), "0.  | 0. ");

    d.press("Command5");
    EXPECT_TRUE(d.text("Text7").isEmpty());
    EXPECT_EQ(captions(d, {"Label11", "Label13"}), " | ");
    // Text7 is empty after Command5, so Command10 meets the both-zero check and raises its
    // message.
    expectInputMessage(" Δωστε  r ή χ  ή και τα δυο <> 0  ");
    d.press("Command10");
}

TEST_F(Form40Test, EnterMovesOnlyInTheQuotientBoxes)
{
    PageDriver d("Form40");
    d.focus("Text5");
    // Enter moves the focus on from the quotient box Text5 but leaves it in the product box Text9.
    d.key("Text5", 13);
    EXPECT_NE(d.focusedControl(), u("Text5"));
    d.focus("Text9");
    d.key("Text9", 13);
    EXPECT_EQ(d.focusedControl(), u("Text9"));
}

} // namespace
