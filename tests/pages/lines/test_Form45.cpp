// SWR of a load on a line: the worked examples, total reflection shown as
// "oo", the two checks in their order, the decimal comma, clearing.
#include "pages/lines/Form45.h"
#include "tests/pages/lines/lines_test_support.h"

using namespace lines_test;
using rftest::PageDriver;

namespace {

class Form45Test : public rftest::PageTest {};

struct Load {
    const char *Zo, *Rk, *Xk;
    const char *swr, *gamma, *phi, *zk, *theta;
};

// Label1 SWR, Label2 |Γ|, Label3 φ, Label11 |Zk|, Label13 Θ.
void expectResults(PageDriver &d, const Load &c)
{
    EXPECT_EQ(d.caption("Label1"), u(c.swr));
    EXPECT_EQ(d.caption("Label2"), u(c.gamma));
    EXPECT_EQ(d.caption("Label3"), u(c.phi));
    EXPECT_EQ(d.caption("Label11"), u(c.zk));
    EXPECT_EQ(d.caption("Label13"), u(c.theta));
}

TEST_F(Form45Test, OpensFromTheIndexWithTheWorkedExample)
{
    openFromIndex(24);
    PageDriver d("Form45", false);
    ASSERT_TRUE(d.page().isShown());
    EXPECT_EQ(d.text("Text1"), u("50"));
    EXPECT_EQ(d.text("Text2"), u("73"));
    EXPECT_EQ(d.text("Text3"), u("42.5"));
    expectResults(d, {"", "", "", "2.18 /1", "0.371 ", "42.52", "84.47 ", "30.21"});
    EXPECT_EQ(d.control("Label9").widget()->toolTip(),
              u("Η φαση σε μοιρες  του συντελεστη ανακλασης στην εισοδο της κεραιας "));
}

TEST_F(Form45Test, Loads)
{
    const Load cases[] = {
        {"50", "73", "-42.5", "2.18 /1", "0.371 ", "-42.52", "84.47 ", "-30.21"},
        {"50", "50", "0", "1.00 /1", "0.000 ", "0.00", "50.00 ", "0.00"},
        {"50", "0", "42.5", "oo", "1.000 ", "99.27", "42.50 ", "90.00"},
        {"50", "0", "0", "oo", "1.000 ", "180.00", "0.00 ", "0.00"},
        {"50", "25", "0", "2.00 /1", "0.333 ", "180.00", "25.00 ", "0.00"},
        {"50", "100", "0", "2.00 /1", "0.333 ", "0.00", "100.00 ", "0.00"},
        {"50", "50", "50", "2.62 /1", "0.447 ", "63.43", "70.71 ", "45.00"},
        // The decimal comma reads as a point.
        {"50", "73", "42,5", "2.18 /1", "0.371 ", "42.52", "84.47 ", "30.21"},
    };
    PageDriver d("Form45");
    for (const Load &c : cases) {
        SCOPED_TRACE(std::string(c.Zo) + " " + c.Rk + " " + c.Xk);
        d.type("Text1", u(c.Zo));
        d.type("Text2", u(c.Rk));
        d.type("Text3", u(c.Xk));
        d.press("Command1");
        expectResults(d, c);
    }

    // A tiny resistance: |Γ| shows 1, but only a total reflection is "oo";
    // the ratio is large and finite (about Zo/Rk).
    d.type("Text1", u("50"));
    d.type("Text2", u("1e-9"));
    d.type("Text3", u("0"));
    d.press("Command1");
    EXPECT_EQ(d.caption("Label2"), u("1.000 "));
    const QString swr = d.caption("Label1");
    ASSERT_TRUE(swr.endsWith(u(" /1"))) << swr.toStdString();
    EXPECT_NEAR(swr.chopped(3).toDouble(), 5e10, 5e10 * 1e-6) << swr.toStdString();
}

TEST_F(Form45Test, ChecksInTheirOrderKeepTheResults)
{
    PageDriver d("Form45");
    const struct {
        const char *Zo, *Rk, *message;
    } cases[] = {
        {"", "-1", " Δωστε Ζ0 γραμμης Ζ0 > 0 "},
        {"0", "73", " Δωστε Ζ0 γραμμης Ζ0 > 0 "},
        {"-50", "-1", " Δωστε Ζ0 γραμμης Ζ0 > 0 "},
        {"50", "-1", " Δωστε Rk κεραιας Rk> 0 "},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.Zo) + " " + c.Rk);
        d.type("Text1", u(c.Zo));
        d.type("Text2", u(c.Rk));
        expectInputMessage(c.message);
        d.press("Command1");
        EXPECT_EQ(d.caption("Label1"), u("2.18 /1"));
        EXPECT_EQ(d.caption("Label11"), u("84.47 "));
    }
    // Squares beyond a double: a fault message, the labels as they were.
    d.type("Text1", u("1e-200"));
    d.type("Text2", u("1e200"));
    rftest::messages().strict = false;
    d.press("Command1");
    EXPECT_EQ(rftest::messages().shown.size(), 5u);
    EXPECT_EQ(d.caption("Label1"), u("2.18 /1"));
}

TEST_F(Form45Test, ClearEmptiesTheResultsUntilTheNextComputation)
{
    PageDriver d("Form45");
    d.press("Command2");
    expectResults(d, {"", "", "", "", "", "", "", ""});
    EXPECT_EQ(d.text("Text3"), u("42.5"));
    d.press("Command1");
    expectResults(d, {"", "", "", "2.18 /1", "0.371 ", "42.52", "84.47 ", "30.21"});
}

} // namespace
