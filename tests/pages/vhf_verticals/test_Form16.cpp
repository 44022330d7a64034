// The coaxial collinear entry page (Form16): the eleven-line result at
// opening, the plain frequency text, the velocity-factor range, the
// frequency message first, clear and compute again, no activation, and the
// chain of collinear pages it starts from the chapter 1.2 index.
#include "tests/pages/vhf_verticals/collinear_cases.h"

#include <gtest/gtest.h>

using rftest::PageDriver;
using namespace simple_vertical_cases;

namespace {

class Form16Test : public ::testing::Test {
protected:
    void SetUp() override { rftest::resetPages(); }
    void TearDown() override { rftest::resetPages(); }
};

// The text asks for vf > 0, yet the same message also answers a factor above 1.
const char *const kFactor = " Δωστε συντελεστη ταχυτητος καλωδιου vf > 0 ";

// The eleven lines for a frequency text, λ, C, B and A.
QString resultText(const char *f, const char *lambda, const char *C, const char *B, const char *A)
{
    // Worked for 145 MHz and vf 0.66: λ = 30000/145 = 206.9 cm, C = λ·vf/2 = 68.28, B = λ·vf/4 =
    // 34.14, and A = λ/4 = 51.72. C, B and A each appear twice, once under their letters and once
    // as fractions of λc or λo.
    return u("  Συχνοτητα    f = ") + u(f) + u(" MHz.\r\n   Μηκος κύματος στον αερα λ = ") + u(lambda)
           + u(" cm\r\n   Απολαβη G= 6.dbi\r\n\r\n   Μήκος τμηματων C= ") + u(C) + u(" cm\r\n   Μήκος τμηματων B=D= ")
           + u(B) + u(" cm\r\n   Μήκος τμηματων A=E= ") + u(A) + u(" cm\r\n\r\n   Μήκος τμηματων 1/2*λc = ") + u(C)
           + u(" cm\r\n   Μήκος τμηματων 1/4*λc= ") + u(B) + u(" cm\r\n   Μήκος τμηματων 1/4*λo= ") + u(A) + u(" cm");
}

TEST_F(Form16Test, OpensWithTheElevenLineResult)
{
    PageDriver d("Form16");
    EXPECT_EQ(d.form().caption(), u("1.2.6  Γραμμικη στοιχειοκεραια απο ομοαξονικη γραμμη "));
    EXPECT_EQ(d.text("Text1"), "145");
    EXPECT_EQ(d.text("Text2"), "0.66");
    const QString result = d.caption("Label1");
    EXPECT_EQ(result, resultText("145", "206.9", "68.28", "34.14", "51.72"));
    // The lines are split on CR LF, so a change to the separator or an added line fails here.
    const QStringList lines = result.split(u("\r\n"));
    ASSERT_EQ(lines.size(), 11);
    EXPECT_EQ(lines[2], u("   Απολαβη G= 6.dbi"));
    EXPECT_TRUE(rftest::messages().shown.empty());
}

TEST_F(Form16Test, ComputesOnItsButton)
{
    struct Case {
        const char *f, *vf;
        QString result;
    };
    // Numbers are echoed with two decimals at most and trailing zeros dropped, so "144.7250" shows
    // as 144.725 and 34.20 as 34.2. A decimal comma is read as a point, and at vf 1 C = λ/2 =
    // 103.45 while B and A both equal λ/4.
    const Case cases[] = {
        {"144.7250", "0.66", resultText("144.725", "207.29", "68.41", "34.2", "51.82")},
        {"145", "1", resultText("145", "206.9", "103.45", "51.72", "51.72")},
        {"7,05", "0,8", resultText("7.05", "4255.32", "1702.13", "851.06", "1063.83")},
    };
    PageDriver d("Form16");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.f);
        d.type("Text1", u(c.f));
        d.type("Text2", u(c.vf));
        d.press("Command1");
        EXPECT_EQ(d.caption("Label1"), c.result);
    }
    EXPECT_TRUE(rftest::messages().shown.empty());
}

TEST_F(Form16Test, RefusedInputsGiveTheirMessageAndLeaveTheResult)
{
    const collinear_cases::Refusal cases[] = {
        {"0", "5", nullptr, " Δωστε συχνοτητα σε  ΜΗΖ f > 0 "},
        {"", "0.66", nullptr, " Δωστε συχνοτητα σε  ΜΗΖ f > 0 "},
        {"145", "1.01", nullptr, kFactor},   // the same text answers a factor above 1
        {"145", "0", nullptr, kFactor},
        {"145", "abc", nullptr, kFactor},
    };
    PageDriver d("Form16");
    // The result at opening is captured so each refusal can be checked against it.
    const QString before = d.caption("Label1");
    collinear_cases::expectRefusals(d, cases, [&](PageDriver &p) { EXPECT_EQ(p.caption("Label1"), before); });
}

TEST_F(Form16Test, ClearingEmptiesTheResultUntilTheNextComputation)
{
    PageDriver d("Form16");
    const QString before = d.caption("Label1");
    // Focus is put on Text2 first to show that Clear moves it back to Text1.
    d.focus("Text2");
    d.press("Command2");
    EXPECT_EQ(d.caption("Label1"), "");
    EXPECT_EQ(d.focusedControl(), "Text1");
    // Coming back from another page computes nothing.
    PageDriver other("Form158");
    d.form().onActivated();
    EXPECT_EQ(d.caption("Label1"), "");
    d.press("Command1");
    // Computing again restores exactly the opening text, since the inputs were not changed.
    EXPECT_EQ(d.caption("Label1"), before);
}

TEST_F(Form16Test, ActivationChangesNothing)
{
    PageDriver d("Form16");
    const QString before = d.caption("Label1");
    // Text1 is set to 0 but never computed, and neither activation path raises the frequency
    // message.
    d.type("Text1", "0");
    PageDriver other("Form159");
    d.form().onActivated();
    d.activate();
    EXPECT_EQ(d.caption("Label1"), before);
    EXPECT_TRUE(rftest::messages().shown.empty());
}

TEST_F(Form16Test, TheCollinearChainFromTheIndex)
{
    PageDriver index("Form1002");
    // Row 5 is the sixth entry, 1.2.6.
    index.select("List1", 5);   // "1.2.6)     Κεραία απο ομοαξονική γραμμή Coax-Coax antenna "
    PageDriver entry("Form16", false);
    ASSERT_TRUE(entry.page().isShown());
    // The entry page has no help menu, and its "Ν" button leads on to the next page of the chain.
    EXPECT_EQ(entry.form().findMenuItem("mnuHelpItem"), nullptr);
    EXPECT_EQ(entry.caption("Command3"), u("Ν"));

    entry.press("Command3");
    PageDriver three("Form3203c", false);
    ASSERT_TRUE(three.page().isShown());
    // Form3203c opens with its own defaults: 300/144.725/2 · 0.66 = 0.684 m.
    EXPECT_EQ(three.caption("Label2"), u("0.684 m = vfRG.λ/2"));   // its own defaults

    three.press("Command4");
    PageDriver six("Form3203", false);
    ASSERT_TRUE(six.page().isShown());
    EXPECT_EQ(six.caption("Label3"), u("0.684 m = vf.λ/2"));

    six.press("Command3");
    PageDriver construction("Form3203b", false);
    ASSERT_TRUE(construction.page().isShown());
    EXPECT_EQ(construction.caption("Label1"), u("γ)  Λυση με κυπελο χαλκου (λ/4)*0,95"));

    // Opening an open page keeps what was typed there.
    three.type("Text1", "145");
    // Showing the already open Form3203c again keeps the typed 145 and recomputes from it:
    // 300/145/2 · 0.66 = 0.683 m.
    entry.press("Command3");
    EXPECT_EQ(three.text("Text1"), "145");
    EXPECT_EQ(three.caption("Label2"), u("0.683 m = vfRG.λ/2"));
    EXPECT_TRUE(rftest::messages().shown.empty());
}

TEST_F(Form16Test, ConstructionPageHasOnlyTheFileMenu)
{
    PageDriver d("Form3203b");
    EXPECT_EQ(d.form().findMenuItem("mnuFileItem")->caption(), u("Αρχειο"));
    EXPECT_EQ(d.form().findMenuItem("mnuPrintItem")->caption(), u("Εκτυπωση"));
    EXPECT_EQ(d.form().findMenuItem("mnuExitItem")->caption(), u("Εξοδος"));
    EXPECT_EQ(d.form().findMenuItem("mnuHelpItem"), nullptr);
    // All seven construction pictures must be visible.
    for (const char *image : {"Image1", "Image2", "Image3", "Image4", "Image5", "Image6", "Image7"})
        EXPECT_TRUE(d.visible(u(image))) << image;
}

} // namespace
