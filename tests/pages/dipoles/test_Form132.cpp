// The low folded dipole page: worked examples, the frequency range and its
// message, clearing and activation.
#include "tests/support/driver.h"
#include "tests/support/scripted.h"

#include <gtest/gtest.h>

using rftest::PageDriver;

namespace {

// Converts UTF-8 literals so the Greek title and message compare equal to the QStrings the page
// shows.
QString u(const char *s) { return QString::fromUtf8(s); }

// Both texts keep their leading and trailing spaces, because the expected message must match them
// exactly.
const char *const kTitle = "ΠΡΟΣΟΧΗ ";
const char *const kMessage = " Δωστε συχνοτητα f > 0 και μικροτερη των 8 MHZ";

// Resetting the pages before and after each test keeps one page's state from reaching the next
// test.
class Form132Test : public ::testing::Test {
protected:
    void SetUp() override { rftest::resetPages(); }
    void TearDown() override { rftest::resetPages(); }
};

// Length 142.5 / f and height 0.05 · 300 / f, by hand.
TEST_F(Form132Test, WorkedExamples)
{
    // A null f means the page as it opens. For example, at 7.05 MHz the length is 142.5/7.05 =
    // 20.21 m and the height is 15/7.05 = 2.13 m.
    const struct {
        const char *what, *f, *length, *height;
    } cases[] = {
        {"at opening, 7.05 MHz", nullptr, "20.21 m", "2.13 m"},
        {"just below 8 MHz", "7.999", "17.81 m", "1.88 m"},
        {"decimal comma", "7,1", "20.07 m", "2.11 m"},
        {"160 m band", "1.83", "77.87 m", "8.20 m"},
        {"80 m band", "3.7", "38.51 m", "4.05 m"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case reopens a fresh page, so the 7.05 default is checked every time.
        rftest::resetPages();
        PageDriver d("Form132");
        EXPECT_EQ(d.text("Text1").toStdString(), "7.05");
        if (c.f) {
            d.type("Text1", u(c.f));
            d.press("Command1");
        }
        EXPECT_EQ(d.caption("Label1").toStdString(), c.length);
        EXPECT_EQ(d.caption("Label2").toStdString(), c.height);
    }
}

// 8 MHz itself is out of range, as is everything from there up and
// everything not above 0; the results of the last computation stay.
TEST_F(Form132Test, FrequencyOutOfRange)
{
    // The 8 MHz limit is strict. Empty and non-numeric text are refused like 0.
    for (const char *f : {"8", "8.0001", "14.2", "1e300", "0", "", "abc", "-3.7"}) {
        SCOPED_TRACE(f);
        rftest::resetPages();
        PageDriver d("Form132");
        d.type("Text1", u(f));
        // The message is registered before the press so that the scripted box answers it.
        rftest::expectMessage(u(kTitle), u(kMessage), rf::MsgResult::OK, rf::MsgIcon::Information);
        d.press("Command1");
        EXPECT_EQ(d.caption("Label1").toStdString(), "20.21 m");
        EXPECT_EQ(d.caption("Label2").toStdString(), "2.13 m");
    }
}

TEST_F(Form132Test, ClearThenActivationRecomputes)
{
    PageDriver d("Form132");
    d.type("Text1", "3.7");
    // Clearing empties only the two results and keeps the typed frequency.
    d.press("Command2");
    EXPECT_EQ(d.caption("Label1").toStdString(), "");
    EXPECT_EQ(d.caption("Label2").toStdString(), "");
    EXPECT_EQ(d.text("Text1").toStdString(), "3.7");
    // Activation computes from Text1: 142.5/3.7 = 38.51 m and 15/3.7 = 4.05 m.
    d.activate();
    EXPECT_EQ(d.caption("Label1").toStdString(), "38.51 m");
    EXPECT_EQ(d.caption("Label2").toStdString(), "4.05 m");
    d.type("Text1", "8");
    rftest::expectMessage(u(kTitle), u(kMessage));
    // An out-of-range value at activation shows the same message and keeps 38.51 m.
    d.activate();
    EXPECT_EQ(d.caption("Label1").toStdString(), "38.51 m");
}

} // namespace
