// The extended X-Q page (Form4): the worked examples at 7.05 (opening),
// 14.2 and 144 MHz, the frequency message leaving the results, clearing, and
// the opening from the chapter 1.3 index.
#include "tests/support/driver.h"
#include "tests/support/scripted.h"

#include <gtest/gtest.h>

using rftest::PageDriver;

namespace {

// Drives Form4 through PageDriver: each test types a frequency into Text1, presses Command1 and
// reads the five labels in kResults through expectResults. The fixture resets pages before and
// after each test, so every test opens the page with its 7.05 MHz results already shown. Refused
// inputs are queued with rftest::expectMessage before the press, and the queue must be empty
// afterwards.
class Form4Test : public ::testing::Test {
protected:
    void SetUp() override { rftest::resetPages(); }
    void TearDown() override { rftest::resetPages(); }
};

const char *const kResults[] = {"Label15", "Label5", "Label6", "Label7", "Label17"};

// Compares each label in kResults with the expected caption at the same index, naming the label on
// failure.
void expectResults(PageDriver &d, const std::array<const char *, 5> &expected)
{
    for (size_t k = 0; k < expected.size(); ++k)
        EXPECT_EQ(d.caption(QString::fromUtf8(kResults[k])).toStdString(), expected[k]) << kResults[k];
}

TEST_F(Form4Test, WorkedExamples)
{
    struct Case {
        const char *f;
        std::array<const char *, 5> results;   // λ, width, height, section, total
    };
    // The last case is typed with a comma and must give the same results as the 7.05 shown on
    // opening. So a comma is read as the decimal point, and the page ends where it began.
    const Case cases[] = {
        {"14.2", {"21.13 m", "10.31 m", "10.31 m", "4.98 m", "41.24 m"}},
        {"144", {"2.08 m", "1.02 m", "1.02 m", "0.49 m", "4.07 m"}},
        {"7,05", {"42.55 m", "20.77 m", "20.77 m", "10.03 m", "83.06 m"}},
    };
    PageDriver d("Form4");
    EXPECT_EQ(d.form().caption(), QStringLiteral("1.3.7  Εκτεταμενη  κεραια Χ-Q , απολαβης 4,5dbd"));
    EXPECT_EQ(d.text("Text1"), "7.05");
    expectResults(d, {"42.55 m", "20.77 m", "20.77 m", "10.03 m", "83.06 m"});
    for (const Case &c : cases) {
        SCOPED_TRACE(c.f);
        d.type("Text1", c.f);
        d.press("Command1");
        expectResults(d, c.results);
    }
    EXPECT_TRUE(rftest::messages().shown.empty());
}

TEST_F(Form4Test, FrequencyNotAboveZeroLeavesTheResults)
{
    PageDriver d("Form4");
    // A letter is refused in the same way as an empty box, zero or a negative number.
    for (const char *f : {"", "0", "-3", "x"}) {
        SCOPED_TRACE(f);
        d.type("Text1", f);
        rftest::expectMessage(QStringLiteral("ΠΡΟΣΟΧΗ "), QStringLiteral(" Δωστε συχνοτητα f > 0 "),
                              rf::MsgResult::OK, rf::MsgIcon::Information);
        d.press("Command1");
        EXPECT_TRUE(rftest::messages().expected.empty());
        // Every refused press leaves the opening results unchanged.
        expectResults(d, {"42.55 m", "20.77 m", "20.77 m", "10.03 m", "83.06 m"});
    }
}

TEST_F(Form4Test, ClearingEmptiesTheFiveResults)
{
    PageDriver d("Form4");
    d.press("Command2");
    expectResults(d, {"", "", "", "", ""});
    // Clearing keeps the frequency typed in Text1.
    EXPECT_EQ(d.text("Text1"), "7.05");
    // The drawing's captions stay.
    EXPECT_EQ(d.caption("Label14"), "= λ/2 * 0,976");
    EXPECT_EQ(d.caption("Label12"), "= λ/4 * 0,943");
}

TEST_F(Form4Test, OpensFromTheChapterIndex)
{
    PageDriver index("Form1003");
    // Position 6 in List1 of Form1003 must open this page.
    index.select("List1", 6);   // "1.3.7)   Εκτεταμένη κεραία X - Q"
    EXPECT_TRUE(PageDriver::pageNamed("Form4").isShown());
}

} // namespace
