// RF suppression on a long ground lead: the voltage across the capacitor at
// the upper end of the RG8 lead, its checks in order, the keys.
#include "tests/support/driver.h"
#include "tests/support/scripted.h"

#include <gtest/gtest.h>

namespace {

using rftest::PageDriver;

// Checks the page for a capacitor at the top of a long RG8 ground lead: the computed voltage line
// in Label1, the ordered frequency, power and capacitance checks that each leave the default line,
// clear and activation, the Enter-key moves and the File menu items. Each case starts from reset
// pages, and the fixture resets them again around every test.
QString u(const char *s) { return QString::fromUtf8(s); }

const char *const kPrefix = "Ταση στα ορια του πυκνωτή U  = ";
const char *const kDefault = "Ταση στα ορια του πυκνωτή U  = 9.3 V";
const char *const kNeedF = " Δωστε συχνοτητα f > 0 ";
const char *const kNeedP = " Δωστε Ισχυ πομπου σε Watt";
const char *const kNeedC = " Δωστε τιμή πυκνωτή σε nF";

class Form44aTest : public ::testing::Test {
protected:
    void SetUp() override { rftest::resetPages(); }
    void TearDown() override { rftest::resetPages(); }
};

TEST_F(Form44aTest, VoltageAndChecksInOrder)
{
    struct Case {
        const char *f, *P, *C;
        const char *message;   // null: computes
        const char *voltage;   // after the prefix; null: the default line stays
    };
    // The expected voltages fit U = √(P · Xc): 100 W and 0.8654 Ω give 9.30 V, ten times Xc gives
    // 29.42 V, and 0.628 W with 1 nF at 1 MHz (Xc ≈ 159.2 Ω) gives about 10 V. Trailing letters
    // after the number are ignored.
    const Case cases[] = {
        {"1.84", "100", "100", nullptr, "9.3 V"},   // Xc = 0.8654 Ω
        {"1.84", "100", "10", nullptr, "29.42 V"},
        {"1.84", "100", "1", nullptr, "93.03 V"},
        {"1", "0.628", "1", nullptr, "10. V"},      // the mask keeps its point
        {"1.84ab", "100", "100", nullptr, "9.3 V"},
        {"1,84", "100", "100", nullptr, "9.3 V"},    // the comma reads as a point
        {"", "", "", kNeedF, nullptr},
        {"0", "0", "0", kNeedF, nullptr},
        {"-3", "100", "100", kNeedF, nullptr},
        {"1.84", "", "0", kNeedP, nullptr},
        {"1.84", "-1", "100", kNeedP, nullptr},
        {"1.84", "100", "", kNeedC, nullptr},
        {"1.84", "100", "-5", kNeedC, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.f) + " / " + c.P + " / " + c.C);
        rftest::resetPages();
        PageDriver d("Form44a");
        // Every case starts from the default line, so a refused press must leave exactly that
        // line.
        ASSERT_EQ(d.caption("Label1").toStdString(), kDefault);
        d.type("Text1", u(c.f));
        d.type("Text2", u(c.P));
        d.type("Text3", u(c.C));
        if (c.message)
            rftest::expectMessage(QStringLiteral("ΠΡΟΣΟΧΗ "), u(c.message), rf::MsgResult::OK,
                                  rf::MsgIcon::Information);
        d.press("Command1");
        // Every queued message was shown, and no unexpected one slipped in.
        EXPECT_TRUE(rftest::messages().expected.empty());
        EXPECT_EQ(d.caption("Label1").toStdString(),
                  c.voltage ? std::string(kPrefix) + c.voltage : std::string(kDefault));
    }
}

TEST_F(Form44aTest, ClearThenActivationComputesFromTheBoxes)
{
    PageDriver d("Form44a");
    // Activating first and then clearing shows that a second activation computes again from the
    // boxes as they are, with C = 10 giving 29.42 V.
    d.activate();
    d.type("Text3", "10");
    d.click("Command2");
    EXPECT_EQ(d.caption("Label1"), QString());
    EXPECT_EQ(d.text("Text3"), u("10"));
    EXPECT_EQ(d.focusedControl(), u("Text1"));
    d.activate();
    EXPECT_EQ(d.caption("Label1").toStdString(), std::string(kPrefix) + "29.42 V");
    d.close();
    // Closing and reopening reloads the defaults, so the typed 10 nF is gone.
    d.open();   // the defaults again
    EXPECT_EQ(d.text("Text3"), u("100"));
    EXPECT_EQ(d.caption("Label1").toStdString(), kDefault);
}

TEST_F(Form44aTest, EnterMovesOnlyFromFrequencyAndPowerInTabOrder)
{
    PageDriver d("Form44a");
    d.focus("Text1");
    // Key 13 is Enter: it moves from frequency to power and from power to the compute button, but
    // does nothing in the capacitance box.
    d.key("Text1", 13);
    EXPECT_EQ(d.focusedControl(), u("Text2"));
    d.key("Text2", 13);
    EXPECT_EQ(d.focusedControl(), u("Command1"));
    d.focus("Text3");
    d.key("Text3", 13);
    EXPECT_EQ(d.focusedControl(), u("Text3"));
    // From the compute button, Tab visits clear, then the capacitance box, then Text4.
    const char *order[] = {"Command2", "Text3", "Text4"};
    d.focus("Command1");
    for (const char *next : order) {
        d.tab();
        EXPECT_EQ(d.focusedControl(), u(next));
    }
}

TEST_F(Form44aTest, FileMenuHasItsTwoSeparators)
{
    PageDriver d("Form44a");
    rf::MenuItem *file = d.form().findMenuItem(QStringLiteral("mnuFileItem"));
    ASSERT_NE(file, nullptr);
    for (const char *item : {"mnuTipota1Item", "mnuPrintItem", "mnuTipota2Item", "mnuExitItem"})
        EXPECT_NE(d.form().findMenuItem(u(item)), nullptr) << item;
}

} // namespace
