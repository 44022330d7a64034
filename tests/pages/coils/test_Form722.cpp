// Printed VHF/UHF inductors: the strip and the wire over a plane.
#include "tests/support/driver.h"
#include "tests/support/scripted.h"

#include <gtest/gtest.h>

namespace {

// Converts a UTF-8 literal to QString for the Greek captions and messages.
QString u(const char *s) { return QString::fromUtf8(s); }

// Each case edits one box on a freshly opened page, presses Command1, and names the single message
// expected, or nullptr when the results are recomputed.
struct Case {
    const char *what;
    const char *box, *typed;
    const char *message;              // null when it computes
    // In every failing case both captions keep their defaults, so a failed check writes neither
    // the strip result nor the wire result.
    const char *strip, *wire;         // Label1, Label2 afterwards
};

const Case kCases[] = {
    {"the defaults", "Text1", "40", nullptr, "0.032 μΗ", "0.064 μΗ"},
    // One button validates both, the wire's inputs first.
    {"empty h2 blocks the strip too", "Text1", "", " Δωστε h2 ", "0.032 μΗ", "0.064 μΗ"},
    {"empty b2", "Text2", "", " Δωστε b2 ", "0.032 μΗ", "0.064 μΗ"},
    {"zero d2", "Text3", "0", " Δωστε d2 ", "0.032 μΗ", "0.064 μΗ"},
    {"empty h1", "Text4", "", " Δωστε h1 ", "0.032 μΗ", "0.064 μΗ"},
    {"negative w1", "Text5", "-5", " Δωστε w1 ", "0.032 μΗ", "0.064 μΗ"},
    {"empty b1", "Text6", "", " Δωστε b1 ", "0.032 μΗ", "0.064 μΗ"},
    // Letters end the number: h2 = 1.5 (independently 0.0109576 µH).
    {"number followed by letters", "Text1", "1.5mm", nullptr, "0.032 μΗ", "0.011 μΗ"},
};

class Form722Test : public ::testing::Test {
protected:
    void SetUp() override { rftest::resetPages(); }
    void TearDown() override { rftest::resetPages(); }
};

TEST_F(Form722Test, DefaultsAndChecks)
{
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.what);
        rftest::resetPages();
        rftest::PageDriver d("Form722");   // activation computes at once
        // ASSERT rather than EXPECT: if activation had not filled in the defaults, the case's own
        // checks would prove nothing.
        ASSERT_EQ(d.caption(QStringLiteral("Label1")), QStringLiteral("0.032 μΗ"));
        ASSERT_EQ(d.caption(QStringLiteral("Label2")), QStringLiteral("0.064 μΗ"));
        d.type(u(c.box), u(c.typed));
        if (c.message)
            rftest::expectMessage(QStringLiteral("ΠΡΟΣΟΧΗ "), u(c.message), rf::MsgResult::OK,
                                  rf::MsgIcon::Information);
        d.press(QStringLiteral("Command1"));
        EXPECT_TRUE(rftest::messages().expected.empty());
        EXPECT_EQ(d.caption(QStringLiteral("Label1")), u(c.strip));
        EXPECT_EQ(d.caption(QStringLiteral("Label2")), u(c.wire));
    }
}

TEST_F(Form722Test, ClearThenComingBackFillsAgain)
{
    // With false the page is created but not activated, so Label1 still has its design caption
    // until open().
    rftest::PageDriver d("Form722", false);
    EXPECT_EQ(d.caption(QStringLiteral("Label1")), QStringLiteral("Label1"));   // design text until activated
    d.open();
    // Command2 blanks both results but leaves the inputs alone, as Text3 keeping 4.42 shows.
    // Activation then recomputes both results.
    d.press(QStringLiteral("Command2"));
    EXPECT_EQ(d.caption(QStringLiteral("Label1")), QString());
    EXPECT_EQ(d.caption(QStringLiteral("Label2")), QString());
    EXPECT_EQ(d.text(QStringLiteral("Text3")), QStringLiteral("4.42"));
    d.activate();
    EXPECT_EQ(d.caption(QStringLiteral("Label1")), QStringLiteral("0.032 μΗ"));
    EXPECT_EQ(d.caption(QStringLiteral("Label2")), QStringLiteral("0.064 μΗ"));
}

} // namespace
