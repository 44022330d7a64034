// The meter range page (Form742b): both halves at the first activation, the
// shunt with converted units, the refusals of each half in their order, the
// unit options that recompute, each half's clear, the option captions with
// their Greek and Latin A, and the opening from the chapter 10 index.
#include "tests/support/driver.h"
#include "tests/support/scripted.h"

#include <gtest/gtest.h>

using rftest::PageDriver;

namespace {

class Form742bTest : public ::testing::Test {
protected:
    void SetUp() override { rftest::resetPages(); }
    void TearDown() override { rftest::resetPages(); }
};

const QString kTitle = QStringLiteral("ΠΡΟΣΟΧΗ ");

void expectMessage(const char *text)
{
    rftest::expectMessage(kTitle, QString::fromUtf8(text), rf::MsgResult::OK, rf::MsgIcon::Information);
}

void expectShunt(PageDriver &d, const char *r2, const char *n)
{
    EXPECT_EQ(d.caption("Label1"), QString::fromUtf8(r2));
    EXPECT_EQ(d.caption("Label5"), QString::fromUtf8(n));
    EXPECT_EQ(d.caption("Label8"), QString::fromUtf8(n));
}

void expectVoltmeter(PageDriver &d, const char *r4, const char *m)
{
    EXPECT_EQ(d.caption("Label12"), QString::fromUtf8(r4));
    EXPECT_EQ(d.caption("Label14"), QString::fromUtf8(m));
    EXPECT_EQ(d.caption("Label17"), QString::fromUtf8(m));
}

TEST_F(Form742bTest, DefaultsAtTheFirstActivation)
{
    PageDriver d("Form742b");
    EXPECT_EQ(d.form().caption(), QStringLiteral("10.6  Επεκταση περιοχης μετρησεως μικροAμπερομετρου και μετατροπη "
                                                 "μA  σε βολτομετρο"));
    // Defaults: imax 1 mA, R1 12.5 and Io 100 mA give n = 100 and R2 = 12.5 / 99 = 0.126262626. I
    // 1 mA with Uo 30 gives 30 / 0.001 - 10 = 29990 Ω, which is 29.99 KΩ.
    expectShunt(d, "0.126262626 Ω", "100.00");
    expectVoltmeter(d, "29.99 KΩ", "30.00");
    EXPECT_TRUE(d.value("Option5"));
    EXPECT_TRUE(d.value("Option2"));
    EXPECT_TRUE(d.value("Option8"));
    d.focus("Command4");
    d.activate();
    // Activation moves the focus to Text1 even from a button, and computes without any message.
    EXPECT_EQ(d.focusedControl(), "Text1");
    EXPECT_TRUE(rftest::messages().shown.empty());
}

TEST_F(Form742bTest, OptionCaptionsKeepTheirGreekAndLatinA)
{
    PageDriver d("Form742b");
    // 0x0391 is the Greek capital alpha; Option7 and the mA options use the Latin A instead.
    const QString greekA = QString(QChar(0x0391));
    EXPECT_EQ(d.caption("Option4"), QStringLiteral("μ") + greekA);
    EXPECT_EQ(d.caption("Option1"), QStringLiteral("μ") + greekA);
    EXPECT_EQ(d.caption("Option6"), greekA);
    EXPECT_EQ(d.caption("Option3"), greekA);
    for (const char *o : {"Option5", "Option2", "Option8"})
        EXPECT_EQ(d.caption(o), QLatin1String("mA")) << o;
    EXPECT_EQ(d.caption("Option7"), QStringLiteral("μ") + QLatin1String("A"));
}

TEST_F(Form742bTest, ShuntWithUnitConversions)
{
    struct Case {
        const char *imaxUnit, *imax, *r1, *ioUnit, *io, *r2, *n;
    };
    const Case cases[] = {
        {"Option4", "50", "2000", "Option2", "1", "105.263157895 Ω", "20.00"},
        {"Option4", "50", "2000", "Option3", "0.001", "105.263157895 Ω", "20.00"},
        {"Option6", "0.00005", "2000", "Option1", "1000", "105.263157895 Ω", "20.00"},
        {"Option5", "1", "12,5", "Option3", "0.1", "0.126262626 Ω", "100.00"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.imaxUnit) + " " + c.ioUnit + " " + c.io);
        rftest::resetPages();
        PageDriver d("Form742b");
        d.type("Text1", "0.000000000001");   // no refusal while the units change
        d.chooseWithMouse(c.imaxUnit);
        d.chooseWithMouse(c.ioUnit);
        d.type("Text1", c.imax);
        d.type("Text2", c.r1);
        d.type("Text3", c.io);
        d.press("Command1");
        expectShunt(d, c.r2, c.n);
    }
    EXPECT_TRUE(rftest::messages().shown.empty());
}

TEST_F(Form742bTest, ShuntRefusals)
{
    struct Case {
        const char *imax, *r1, *io, *message;
    };
    // The checks run in the order imax, R1, Io, and each row clears the earlier fault so that the
    // next refusal shows; an Io equal to imax is refused like a smaller one.
    const Case cases[] = {
        {"0", "0", "0", " Δωστε imax οργανου > 0 "},
        {"1000", "0", "0", " Δωστε R1>0 "},
        {"1000", "12.5", "1", " Δωστε  ολικο ρευμα Iο >Imax οργανου "},   // 1 mA is 1000 μΑ
        {"1000", "12.5", "0.5", " Δωστε  ολικο ρευμα Iο >Imax οργανου "},
    };
    PageDriver d("Form742b");
    d.chooseWithMouse("Option4");   // imax in μΑ; Io stays in mA
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message);
        d.type("Text1", c.imax);
        d.type("Text2", c.r1);
        d.type("Text3", c.io);
        expectMessage(c.message);
        d.press("Command1");
        // The queued message was used, so the expected refusal was shown.
        EXPECT_TRUE(rftest::messages().expected.empty());
    }
    // Refusals in the shunt half leave the voltmeter results alone.
    expectVoltmeter(d, "29.99 KΩ", "30.00");
}

TEST_F(Form742bTest, Voltmeter)
{
    PageDriver d("Form742b");
    d.chooseWithMouse("Option7");
    d.type("Text4", "50");
    d.type("Text5", "2000");
    d.type("Text6", "10");
    d.press("Command3");
    expectVoltmeter(d, "198.00 KΩ", "0.20");
    expectShunt(d, "0.126262626 Ω", "100.00");
    EXPECT_TRUE(rftest::messages().shown.empty());
    // The message names mA whatever the unit.
    d.type("Text4", "0");
    expectMessage(" Δωστε I mA > 0 ");
    d.press("Command3");
    EXPECT_TRUE(rftest::messages().expected.empty());
    expectVoltmeter(d, "198.00 KΩ", "0.20");
}

TEST_F(Form742bTest, VoltmeterRefusals)
{
    struct Case {
        const char *i, *r3, *uo, *message;
    };
    const Case cases[] = {
        {"0", "0", "0", " Δωστε I mA > 0 "},
        {"1", "0", "0", " Δωστε R mA >0 "},
        {"1", "12.5", "0", " Δωστε Uo>0 "},
        {"1", "12.5", "0.01", " Μεγαλωστε την ταση Uο "},   // 10 Ω in all
        {"1", "10", "0.01", " Μεγαλωστε την ταση Uο "},     // equal to the meter's own
    };
    PageDriver d("Form742b");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message);
        d.type("Text4", c.i);
        d.type("Text5", c.r3);
        d.type("Text6", c.uo);
        expectMessage(c.message);
        d.press("Command3");
        EXPECT_TRUE(rftest::messages().expected.empty());
        expectVoltmeter(d, "29.99 KΩ", "30.00");
    }
}

TEST_F(Form742bTest, UnitOptionsRecompute)
{
    PageDriver d("Form742b");
    // Io 100 is now in A, so n = 100 / 0.001 = 100000 and R2 = 12.5 / 99999.
    d.chooseWithMouse("Option3");   // Io 100 Α
    expectShunt(d, "0.000125001 Ω", "100000.00");
    d.chooseWithMouse("Option4");   // imax 1 μΑ
    // n = 100 / 1e-6 = 1e8, and R2 = 12.5 / (1e8 - 1).
    expectShunt(d, "0.000000125 Ω", "100000000.00");
    d.chooseWithMouse("Option7");   // i 1 μA
    // 30 / 1e-6 - 10 = 29999990 Ω.
    expectVoltmeter(d, "29999.99 KΩ", "30.00");
    d.chooseWithMouse("Option8");
    expectVoltmeter(d, "29.99 KΩ", "30.00");
    EXPECT_TRUE(rftest::messages().shown.empty());
}

TEST_F(Form742bTest, EachClearEmptiesItsOwnHalf)
{
    PageDriver d("Form742b");
    // Command2 clears only the shunt results and Command4 only the voltmeter ones; the inputs
    // stay, so the next activation recomputes both halves.
    d.press("Command2");
    expectShunt(d, "", "");
    expectVoltmeter(d, "29.99 KΩ", "30.00");
    d.press("Command4");
    expectVoltmeter(d, "", "");
    EXPECT_EQ(d.text("Text1"), "1");
    EXPECT_EQ(d.text("Text6"), "30");
    d.activate();
    expectShunt(d, "0.126262626 Ω", "100.00");
    expectVoltmeter(d, "29.99 KΩ", "30.00");
}

TEST_F(Form742bTest, OpensFromTheChapterIndex)
{
    PageDriver index("Form10020");
    // Entry 5 of the chapter index list opens this page.
    index.select("List1", 5);
    EXPECT_TRUE(PageDriver::pageNamed("Form742b").isShown());
}

} // namespace
