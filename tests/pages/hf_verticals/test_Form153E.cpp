// The sloper: the wire length for a frequency, the frequency text mirrored
// on the drawing, the frequency check, clearing and the trap coil hand-off.
#include "pages/coils/Form11.h"
#include "platform/dispatch.h"
#include "tests/support/driver.h"
#include "tests/support/scripted.h"

#include <gtest/gtest.h>

using rftest::PageDriver;

namespace {

// Converts UTF-8 literals so that Greek captions compare exactly.
QString u(const char *s) { return QString::fromUtf8(s); }

class Form153ETest : public ::testing::Test {
protected:
    // Resetting on both sides means each test opens the page on its start-up example.
    void SetUp() override { rftest::resetPages(); }
    void TearDown() override { rftest::resetPages(); }
};

TEST_F(Form153ETest, WireLengths)
{
    PageDriver d("Form153E");
    EXPECT_EQ(d.form().caption(), u("1.1.7  Το κεκλιμενο μονοπολο λ/4 (Η κεραια Sloper)"));
    // The start-up lengths fit 71.25/f: 71.25/7.08 = 10.06 m, 71.25/3.65 = 19.52 m and 71.25/14.2
    // = 5.02 m.
    EXPECT_EQ(d.caption("Label1").toStdString(), "10.06 m");
    EXPECT_EQ(d.caption("Label13").toStdString(), "7.08");
    for (const auto &[f, length] : std::vector<std::pair<const char *, const char *>>{
             {"3.65", "19.52 m"}, {"14.2", "5.02 m"}, {"7,08", "10.06 m"}}) {
        d.type("Text1", u(f));
        EXPECT_EQ(d.caption("Label13").toStdString(), f);
        d.press("Command1");
        EXPECT_EQ(d.caption("Label1").toStdString(), length) << f;
    }
}

TEST_F(Form153ETest, FrequencyCheckAndClearing)
{
    PageDriver d("Form153E");
    // Empty, zero and non-numeric input are all refused with the same message, and each refusal
    // keeps the earlier result.
    for (const char *f : {"", "0", "abc"}) {
        d.type("Text1", u(f));
        EXPECT_EQ(d.caption("Label13").toStdString(), f);   // whatever is typed
        rftest::expectMessage(u("ΠΡΟΣΟΧΗ "), u(" Δωστε συχνοτητα f > 0 "), rf::MsgResult::OK,
                              rf::MsgIcon::Information);
        d.press("Command1");
        EXPECT_EQ(d.caption("Label1").toStdString(), "10.06 m");
    }
    d.type("Text1", "3.65");
    // Clear empties only the length. The mirrored frequency and the box keep 3.65.
    d.press("Command2");
    EXPECT_EQ(d.caption("Label1").toStdString(), "");
    EXPECT_EQ(d.caption("Label13").toStdString(), "3.65");
    EXPECT_EQ(d.text("Text1").toStdString(), "3.65");
}

// The trap's coil, 2.35 µH on a 2 cm former with 1 mm wire, whatever the
// first panel holds.
TEST_F(Form153ETest, TrapCoilHandOff)
{
    // The coil page is first filled with other values, so the asserts below show that the hand-off
    // overwrites each of them.
    rf::dispatch([] { Form11::CoilLink(QStringLiteral("10"), QStringLiteral("3"), QStringLiteral("0.5"),
                                       Form11::CoilPitch::Spaced); });
    PageDriver coil("Form11", false);
    PageDriver d("Form153E");
    // An empty frequency box shows that the hand-off does not depend on a valid frequency.
    d.type("Text1", "");
    d.press("Label18");
    EXPECT_TRUE(coil.page().isShown());
    EXPECT_EQ(coil.caption("Label23").toStdString(), "2.350");
    EXPECT_EQ(coil.text("Text5").toStdString(), "2");
    EXPECT_EQ(coil.text("Text6").toStdString(), "1");
    EXPECT_TRUE(coil.value("Option1"));
}

} // namespace
