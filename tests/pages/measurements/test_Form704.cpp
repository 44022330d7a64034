// The VSWR-from-return-loss page (Form704): VSWR from RL at load and for
// other losses, RL from VSWR including the matched load, the checks in their
// order with the hidden box still read, the arrows, the activation's focus,
// clearing, and the opening from the chapter 10 index.
#include "tests/support/driver.h"
#include "tests/support/scripted.h"

#include <gtest/gtest.h>

using rftest::PageDriver;

namespace {

class Form704Test : public ::testing::Test {
protected:
    void SetUp() override { rftest::resetPages(); }
    void TearDown() override { rftest::resetPages(); }
};

const QString kTitle = QStringLiteral("ΠΡΟΣΟΧΗ ");
// Both refusal texts must match exactly, including their leading blank.
const QString kRlMessage =
    QStringLiteral(" Δωστε Τις απωλειες αποπροσαρμογης Return Loss σε db < 0 ,δηλαδη με αρνητικο προσημο");
const QString kSwrMessage = QStringLiteral(" Δωστε Τα στασιμα SWR >=1 ");

void expectMessage(const QString &text)
{
    rftest::expectMessage(kTitle, text, rf::MsgResult::OK, rf::MsgIcon::Information);
}

TEST_F(Form704Test, VswrFromReturnLoss)
{
    struct Case {
        const char *rl, *rho, *vswr;
    };
    // ρ = 10^(RL/20) and VSWR = (1+ρ)/(1−ρ). −20 db gives ρ = 0.1 and 1.1/0.9 = 1.222. −3 db gives
    // ρ = 0.708 and 1.708/0.292 = 5.848.
    const Case cases[] = {
        {"-20", "0.100", "1.222 /1"},
        {"-3", "0.708", "5.848 /1"},
        {"-40", "0.010", "1.020 /1"},
    };
    PageDriver d("Form704");
    EXPECT_EQ(d.form().caption(), QStringLiteral("10.9  Ευρεση των στασιμων VSWR, οταν γνωριζουμε τις απωλειες "
                                                 "αποπροσαρμογης RL(db)  (Return Loss σε db) και αντιστροφα"));
    EXPECT_TRUE(d.value("Option1"));
    // The default RL of −40 db gives ρ = 0.010 and VSWR 1.020.
    EXPECT_EQ(d.caption("Label3"), "0.010");
    EXPECT_EQ(d.caption("Label2"), "1.020 /1");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.rl);
        d.type("Text1", c.rl);
        d.press("Command1");
        EXPECT_EQ(d.caption("Label3"), QString::fromUtf8(c.rho));
        EXPECT_EQ(d.caption("Label2"), QString::fromUtf8(c.vswr));
        // Solving for VSWR never rewrites the VSWR box, which keeps its default of 2.
        EXPECT_EQ(d.text("Text2"), "2");
    }
    EXPECT_TRUE(rftest::messages().shown.empty());
}

TEST_F(Form704Test, ReturnLossFromVswr)
{
    struct Case {
        const char *vswr, *rho, *rl;
    };
    // ρ = (S−1)/(S+1) and RL = 20·log10(ρ). S = 2 gives 1/3 and −9.542 db, and S = 100 gives
    // 99/101 = 0.980 and −0.174 db. S = 1 gives ρ = 0, which has no finite logarithm, so a text
    // takes the number's place.
    const Case cases[] = {
        {"2", "0.333", "-9.542 db"},
        {"1.5", "0.200", "-13.979 db"},
        {"1", "0.000", "- απειρα db"},
        {"100", "0.980", "-0.174 db"},
    };
    PageDriver d("Form704");
    d.chooseWithMouse("Option2");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.vswr);
        d.type("Text2", c.vswr);
        d.press("Command1");
        EXPECT_EQ(d.caption("Label3"), QString::fromUtf8(c.rho));
        EXPECT_EQ(d.caption("Label1"), QString::fromUtf8(c.rl));
        EXPECT_EQ(d.text("Text1"), "-40");
    }
    EXPECT_TRUE(rftest::messages().shown.empty());
}

TEST_F(Form704Test, OptionsSwapBoxesResultsAndArrows)
{
    PageDriver d("Form704");
    EXPECT_TRUE(d.visible("Text1"));
    EXPECT_TRUE(d.visible("Label2"));
    EXPECT_TRUE(d.visible("Frame7"));
    // Under Option1 only the RL box, the VSWR result and Frame7 show; Option2 swaps all three.
    for (const char *hidden : {"Text2", "Label1", "Frame8"})
        EXPECT_FALSE(d.visible(hidden)) << hidden;
    d.chooseWithMouse("Option2");
    EXPECT_EQ(d.caption("Label1"), "-9.542 db");   // pressed by the option
    for (const char *shown : {"Text2", "Label1", "Frame8"})
        EXPECT_TRUE(d.visible(shown)) << shown;
    for (const char *hidden : {"Text1", "Label2", "Frame7"})
        EXPECT_FALSE(d.visible(hidden)) << hidden;
}

TEST_F(Form704Test, ChecksInTheirOrderReadTheHiddenBox)
{
    struct Case {
        const char *option, *rl, *vswr;
        QString message;
    };
    // The RL check comes first under either option: zero, positive or empty RL is refused even
    // when the VSWR is also bad. The VSWR box is checked even while hidden, refusing values below
    // 1 and empty text.
    const Case cases[] = {
        {"Option1", "0", "0.9", kRlMessage},
        {"Option1", "5", "2", kRlMessage},
        {"Option1", "", "2", kRlMessage},
        {"Option1", "-20", "0.9", kSwrMessage},   // the hidden VSWR box
        {"Option1", "-20", "", kSwrMessage},
        {"Option2", "3", "2", kRlMessage},        // the hidden RL box
        {"Option2", "-20", "0.9", kSwrMessage},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.option) + " " + c.rl + " / " + c.vswr);
        rftest::resetPages();
        PageDriver d("Form704");
        // Choosing Option2 computes with the defaults, so "before" holds that option's own ρ.
        if (!d.value(c.option))
            d.chooseWithMouse(c.option);
        const QString before = d.caption("Label3");
        d.type("Text1", c.rl);
        d.type("Text2", c.vswr);
        expectMessage(c.message);
        d.press("Command1");
        EXPECT_TRUE(rftest::messages().expected.empty());
        // A refused press leaves the reflection coefficient as it was.
        EXPECT_EQ(d.caption("Label3"), before);
    }
}

TEST_F(Form704Test, ActivationWhileSolvingForReturnLoss)
{
    PageDriver d("Form704");
    d.chooseWithMouse("Option2");
    d.press("Command2");
    // Activation after clearing recomputes the RL result and focuses Text2, the visible box under
    // Option2.
    d.activate();
    EXPECT_EQ(d.caption("Label1"), "-9.542 db");
    EXPECT_EQ(d.focusedControl(), "Text2");
    d.chooseWithMouse("Option1");
    d.activate();
    EXPECT_EQ(d.focusedControl(), "Text1");
}

TEST_F(Form704Test, ClearEmptiesTheThreeResults)
{
    PageDriver d("Form704");
    d.press("Command2");
    for (const char *l : {"Label1", "Label2", "Label3"})
        EXPECT_EQ(d.caption(l), "") << l;
    // Clearing keeps the boxes and the selected option.
    EXPECT_EQ(d.text("Text1"), "-40");
    EXPECT_TRUE(d.value("Option1"));
}

TEST_F(Form704Test, OpensFromTheChapterIndex)
{
    PageDriver index("Form10020");
    // Row 8 of the chapter 10 index list opens this page.
    index.select("List1", 8);
    EXPECT_TRUE(PageDriver::pageNamed("Form704").isShown());
}

} // namespace
