// The monopole gamma page: its rules of thumb, the library's length limit
// for thin monopoles, its two messages in order, clearing.
#include "pages/matching_methods/Form162bb.h"
#include "tests/pages/matching_methods/matching_test_support.h"

using namespace matching_test;
using rftest::PageDriver;

namespace {

struct Shown {
    const char *lambda, *h, *rod, *S, *dg, *C;
};

// The label numbers do not follow the field order: S is Label8, dg Label7 and C Label6.
void expectShown(PageDriver &d, const Shown &s)
{
    EXPECT_EQ(cap(d, "Label2"), s.lambda);
    EXPECT_EQ(cap(d, "Label3"), s.h);
    EXPECT_EQ(cap(d, "Label4"), s.rod);
    EXPECT_EQ(cap(d, "Label8"), s.S);
    EXPECT_EQ(cap(d, "Label7"), s.dg);
    EXPECT_EQ(cap(d, "Label6"), s.C);
}

const Shown kAtOpening = {"21.11 m", "5.07 m", "1.01 m", "0.14 m", "10.0 mm", "168.9 pF"};

class Form162bbTest : public PageTest {};

TEST_F(Form162bbTest, WorkedExamples)
{
    // Each case holds a frequency, a conductor diameter and the six expected results. A null
    // frequency skips typing and pressing, so the start-up design is checked as it opens. The 5 mm
    // and 1 mm cases differ only in dg, because the element is capped at λ/2. "7,1" is expected to
    // give λ = 29980/7.1 cm ≈ 42.23 m, so a comma is taken as the decimal point.
    const struct {
        const char *what, *f, *d;
        Shown shown;
    } cases[] = {
        {"start-up", nullptr, nullptr, kAtOpening},
        // Up to 5 mm the library's element is capped at λ/2 (29980/f cm).
        {"5 mm", "14.2", "5", {"21.11 m", "5.28 m", "1.06 m", "0.15 m", "1.7 mm", "168.9 pF"}},
        {"1 mm", "14.2", "1", {"21.11 m", "5.28 m", "1.06 m", "0.15 m", "0.3 mm", "168.9 pF"}},
        {"7.1 MHz", "7,1", "40", {"42.23 m", "10.27 m", "2.05 m", "0.29 m", "13.3 mm", "337.8 pF"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Resetting before each case makes every case start from a fresh page, whose untouched
        // results are kAtOpening.
        rftest::resetPages();
        PageDriver d("Form162bb");
        if (c.f) {
            d.type("Text1", u(c.f));
            d.type("Text2", u(c.d));
            d.press("Command1");
        }
        expectShown(d, c.shown);
    }
}

// The frequency is tested first: with both at 0 only its message shows.
TEST_F(Form162bbTest, MessagesInOrderChangeNothing)
{
    // Each case names the message its press must show. The frequency is checked before d, so f = 0
    // shows only the f message even when d is 0 too. d = 0 and d = −3 both fail the d > 0 check.
    const struct {
        const char *f, *d, *message;
    } cases[] = {{"0", "0", " Δωστε f>0 "}, {"", "30", " Δωστε f>0 "}, {"14.2", "0", " Δωστε d >0 "},
                 {"14.2", "-3", " Δωστε d >0 "}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message);
        rftest::resetPages();
        PageDriver d("Form162bb");
        d.type("Text1", u(c.f));
        d.type("Text2", u(c.d));
        expectInputMessage(c.message);
        d.press("Command1");
        // A refused press writes no result, so the start-up design stays on the screen.
        expectShown(d, kAtOpening);
    }
}

TEST_F(Form162bbTest, ClearAndActivation)
{
    PageDriver d("Form162bb");
    d.press("Command2");
    expectShown(d, {"", "", "", "", "", ""});
    // Clearing blanks only the results, so activation computes the start-up design again from the
    // unchanged boxes.
    d.activate();
    expectShown(d, kAtOpening);
    EXPECT_TRUE(dynamic_cast<rf::TextBox &>(d.control("Text1")).enterMovesFocus);
    EXPECT_TRUE(dynamic_cast<rf::TextBox &>(d.control("Text2")).enterMovesFocus);
    // Only the file menu.
    ASSERT_EQ(d.form().menus().size(), 1u);
    EXPECT_EQ(d.form().menus()[0]->caption().toStdString(), "Αρχειο");
    // findMenuItem gives nullptr for a name the page's menus lack. Neither the help nor the theory
    // item exists here.
    EXPECT_EQ(d.form().findMenuItem("mnuAboutItem"), nullptr);
    EXPECT_EQ(d.form().findMenuItem("mnuTheoryItem"), nullptr);
}

} // namespace
