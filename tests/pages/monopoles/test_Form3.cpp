// The four-method shortening-factor page: its opening, each method at
// 144 MHz and 2 mm, the choice inside Sb, the curve method's range, the
// input messages and the click on the K frame.
#include "lib/module1.h"
#include "tests/pages/monopoles/shortening_cases.h"

using rftest::PageDriver;
using shortening_cases::expectCaptions;
using shortening_cases::expectInputMessage;
using shortening_cases::focused;
using shortening_cases::u;

namespace {

class Form3Test : public rftest::PageTest {};

// The curve method (Command4) shows this when λ/d lies outside 20 to 20000. With f = 3.6 MHz and d
// = 2 mm, λ/d = 83.33 m / 0.002 m ≈ 41667 triggers it.
const char *const kCurveMessage =
    " αλλαξτε την διαμετρο γιατι οι πειραματιστες δεν δεινουν στοιχεια,ευχαριστω ";

// These are the twelve result captions that a clear or a refused input must leave empty, Label13
// (λ) and Label14 (λ/d) among them.
const char *const kResultLabels[] = {"Label1", "Label2", "Label3", "Label4", "Label7", "Label8",
                                     "Label9", "Label10", "Label13", "Label14", "Label19", "Label20"};

// Text1 takes the frequency in MHz and Text2 the diameter in mm. Label14 = λ/d follows from both:
// 144 MHz and 2 mm give 2.083 m / 0.002 m ≈ 1042.
void typeInputs(PageDriver &d, const char *f, const char *dia)
{
    d.type("Text1", u(f));
    d.type("Text2", u(dia));
}

TEST_F(Form3Test, OpensWithTheArrlAndDl6wuResults)
{
    // Lamda is zeroed first, so the check after opening proves that the page itself stores λ =
    // 300/29.3 ≈ 10.239 m in the shared global.
    Lamda = 0;
    PageDriver d("Form3");
    EXPECT_EQ(d.form().caption(), u("1.9.5  Eυρεση του συντελεστη βραχυνσης κεραιας συναρτησει της διαμετρου της"));
    EXPECT_EQ(d.text("Text1"), u("29.3"));
    EXPECT_EQ(d.text("Text2"), u("1"));
    // The opening shows the Command1 factor. h = 0.978 · λ/4 = 0.978 · 2.5597 ≈ 2.503 m and 2h ≈
    // 5.007 m. Label14's 10239 is λ/d with d = 1 mm.
    expectCaptions(d, {{"Label13", "10.239 m"},
                       {"Label14", "10239"},
                       {"Label1", "0.978"},
                       {"Label2", "0.978023890784983"},
                       {"Label4", "0.999333333333333"},
                       {"Label7", "2.503 m=h"},
                       {"Label8", "2.503 m=h"},
                       {"Label9", "2.503 m=h"},
                       {"Label10", "5.007 m=2h"},
                       {"Label3", ""},
                       {"Label19", ""},
                       {"Label20", ""}});
    EXPECT_DOUBLE_EQ(Lamda, 300 / 29.3);
    EXPECT_EQ(focused(d), u("Text1"));
}

TEST_F(Form3Test, EachMethodAt144MHzAnd2mm)
{
    const struct {
        const char *button, *label, *factor, *h, *twoH;
    } cases[] = {
        {"Command1", "Label1", "0.970", "0.505 m=h", "1.010 m=2h"},
        {"Command4", "Label3", "0.971", "0.506 m=h", "1.012 m=2h"},
        {"Command7", "Label20", "0.959", "0.500 m=h", "0.999 m=2h"},
        {"Command6", "Label19", "0.976", "0.508 m=h", "1.017 m=2h"},
    };
    PageDriver d("Form3");
    typeInputs(d, "144", "2");
    // One driver serves all four presses, so each case also checks that the previous method's
    // factor is gone. h is the factor times λ/4 = 0.5208 m; for example 0.970 · 0.5208 ≈ 0.505 m
    // and 0.959 · 0.5208 ≈ 0.500 m.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.button);
        d.press(u(c.button));
        expectCaptions(d, {{"Label13", "2.083 m"},
                           {"Label14", "1042"},
                           {c.label, c.factor},
                           {"Label7", c.h},
                           {"Label8", c.h},
                           {"Label9", c.h},
                           {"Label10", c.twoH}});
        // Every method clears the others' results first.
        for (const char *other : {"Label1", "Label3", "Label19", "Label20"})
            if (QString::fromUtf8(other) != u(c.label)) {
                EXPECT_EQ(d.caption(u(other)), QString()) << other;
            }
        EXPECT_EQ(focused(d), u("Text1"));
    }
}

TEST_F(Form3Test, SbTakesTheFitBelowTheTable)
{
    // (λ/2)/d = 5: Label1 shows the DL6WU factor, Label2 still the table's end.
    PageDriver d("Form3");
    // f = 1000 MHz and d = 30 mm give λ = 0.3 m, so (λ/2)/d = 0.15 m / 0.03 m = 5.
    typeInputs(d, "1000", "30");
    d.press("Command1");
    expectCaptions(d, {{"Label1", "0.757"}, {"Label2", "0.925"}});
    // Label4 holds the same factor in full: 0.7567 rounds to Label1's 0.757.
    EXPECT_NEAR(d.caption("Label4").toDouble(), 0.757, 0.0005);
    // A length of at least 15 characters shows that Label4 is not rounded to three places like
    // Label1.
    EXPECT_GE(d.caption("Label4").size(), 15);
}

TEST_F(Form3Test, CurveMethodRange)
{
    const struct {
        const char *what, *f, *dia;
        bool accepted;
    } cases[] = {
        {"x = 41667, above the curve", "3.6", "2", false},
        {"x = 20, its first point", "150", "100", true},
        {"x = 20000, its last point", "15", "1", true},
        {"x = 19.9", "150", "100.5", false},
    };
    // Here x is λ/d, and the cases bracket the accepted span 20 to 20000 at both ends. 150 MHz and
    // 100 mm give 2 m / 0.1 m = 20, while 100.5 mm gives about 19.9.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        rftest::resetPages();
        PageDriver d("Form3");
        typeInputs(d, c.f, c.dia);
        if (!c.accepted)
            expectInputMessage(kCurveMessage);
        d.press("Command4");
        // Label13 and Label14 stay filled even for refused cases, so λ and λ/d are written before
        // the range is checked.
        EXPECT_FALSE(d.caption("Label13").isEmpty());
        EXPECT_FALSE(d.caption("Label14").isEmpty());
        for (const char *l : {"Label3", "Label7", "Label8", "Label9", "Label10"})
            EXPECT_EQ(d.caption(u(l)).isEmpty(), !c.accepted) << l;
        EXPECT_EQ(focused(d), u("Text1"));
    }
}

// At λ/d ≈ 41667, which the curve method refuses, the other three methods still give a 2h. The
// range check therefore belongs to Command4 alone.
TEST_F(Form3Test, OtherMethodsComputeWhereTheCurveRefuses)
{
    PageDriver d("Form3");
    typeInputs(d, "3.6", "2");
    for (const char *button : {"Command1", "Command7", "Command6"}) {
        SCOPED_TRACE(button);
        d.press(u(button));
        EXPECT_FALSE(d.caption("Label10").isEmpty());
    }
}

TEST_F(Form3Test, InputMessagesLeaveEveryResultEmpty)
{
    const struct {
        const char *what, *f, *dia, *message;
    } cases[] = {
        {"empty frequency", "", "2", shortening_cases::kFrequencyMessage},
        {"negative frequency", "-1", "2", shortening_cases::kFrequencyMessage},
        {"empty diameter", "144", "", shortening_cases::kDiameterMessage},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Each bad input is tried on all four methods, each from a freshly opened page.
        for (const char *button : {"Command1", "Command4", "Command7", "Command6"}) {
            SCOPED_TRACE(button);
            rftest::resetPages();
            PageDriver d("Form3");
            typeInputs(d, c.f, c.dia);
            // Focus is moved to Text2 first, so the final check shows that a refusal sends focus
            // back to Text1.
            d.focus("Text2");
            expectInputMessage(c.message);
            d.press(u(button));
            for (const char *l : kResultLabels)
                EXPECT_EQ(d.caption(u(l)), QString()) << l;
            EXPECT_EQ(focused(d), u("Text1"));
        }
    }
}

TEST_F(Form3Test, ClickOnTheKFrameRecomputes)
{
    PageDriver d("Form3");
    typeInputs(d, "144", "2");
    // Command2 clears the results, Label2 included.
    d.press("Command2");
    EXPECT_EQ(d.caption("Label2"), QString());
    // Clicking Frame5 reruns the Command1 method. It gives the same 0.970 and 1.010 m as pressing
    // Command1 at 144 MHz and 2 mm, and it refills Label2.
    d.click("Frame5");
    expectCaptions(d, {{"Label1", "0.970"}, {"Label10", "1.010 m=2h"}});
    EXPECT_FALSE(d.caption("Label2").isEmpty());
}

TEST_F(Form3Test, ClearLeavesInputsAndFocus)
{
    PageDriver d("Form3");
    // A refused input sends focus to Text1, but the clear leaves it where it was.
    d.focus("Text2");
    d.press("Command2");
    for (const char *l : kResultLabels)
        EXPECT_EQ(d.caption(u(l)), QString()) << l;
    EXPECT_EQ(d.text("Text1"), u("29.3"));
    EXPECT_EQ(focused(d), u("Text2"));
}

} // namespace
