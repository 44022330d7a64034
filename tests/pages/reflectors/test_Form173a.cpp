// The 4:1 U-balun page: the loop for the worked examples, the frequency and
// velocity-factor messages, clear, the shared Freq, and a second hand-off
// from the trough page onto the open page with its own velocity factor.
#include "lib/module1.h"
#include "pages/reflectors/Form173a.h"
#include "tests/support/page_test.h"
#include "tests/support/scripted.h"

#include <gtest/gtest.h>

using rftest::PageDriver;

namespace {

QString u(const char *s) { return QString::fromUtf8(s); }

// kFMessage is expected when the frequency box holds zero, a negative number or nothing.
// kVfMessage is expected when the velocity factor is zero, above 1 or empty.
const char *const kFMessage = " Δωστε συχνοτητα f > 0 ";
const char *const kVfMessage = " Δωστε Δωστε τον συντελεστη βραχυνσης του RG  πχ 0.66 ";

class Form173aTest : public rftest::PageTest {};

TEST_F(Form173aTest, OpensAtTwoMetres)
{
    PageDriver d("Form173a");
    EXPECT_EQ(d.form().caption(), u("Υπολογισμος του BalUn 1/4"));
    EXPECT_EQ(d.text(u("Text1")), u("145"));
    EXPECT_EQ(d.text(u("Text3")), u("0.66"));
    EXPECT_EQ(d.caption(u("Label7")), u("68.23 cm"));
    EXPECT_DOUBLE_EQ(Freq, 145);
    EXPECT_TRUE(d.form().menus().empty());
}

TEST_F(Form173aTest, LoopLengthsAndMessages)
{
    // Every row reuses the same page, so a refused run leaves Label7 at the last accepted loop,
    // which is 22.90 cm from the 432 MHz row. The loop scales as vf/f: 103.38 cm at 145 MHz and vf
    // 1 gives 103.38 × 0.66 × 145/432 = 22.90 cm. A refused frequency still lands in Freq (0 for
    // the empty box, -2 for "-2"). A refused factor leaves Freq at 145. The comma in 0,66 is read
    // as a decimal point and gives 68.23 cm.
    PageDriver d("Form173a");
    const struct {
        const char *f, *vf, *message, *loop;
        double freq;
    } cases[] = {
        {"145", "1", nullptr, "103.38 cm", 145},   {"432", "0.66", nullptr, "22.90 cm", 432},
        {"145", "0", kVfMessage, "22.90 cm", 145}, {"145", "1.01", kVfMessage, "22.90 cm", 145},
        {"145", "", kVfMessage, "22.90 cm", 145},  {"", "0.66", kFMessage, "22.90 cm", 0},
        {"-2", "5", kFMessage, "22.90 cm", -2},    {"145", "0,66", nullptr, "68.23 cm", 145},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.f) + " / " + c.vf);
        d.type(u("Text1"), u(c.f));
        d.type(u("Text3"), u(c.vf));
        // The message is scripted before the press, since the page raises it while Command1 runs.
        if (c.message)
            rftest::expectMessage(u("ΠΡΟΣΟΧΗ "), u(c.message), rf::MsgResult::OK, rf::MsgIcon::Information);
        d.press(u("Command1"));
        EXPECT_EQ(d.caption(u("Label7")), u(c.loop));
        EXPECT_DOUBLE_EQ(Freq, c.freq);
    }
}

TEST_F(Form173aTest, ClearEmptiesTheLoopOnly)
{
    PageDriver d("Form173a");
    // Focus goes to Command2 first, so the later check shows that clear hands focus back to Text1
    // while Text1 keeps its text.
    d.focus(u("Command2"));
    d.press(u("Command2"));
    EXPECT_EQ(d.caption(u("Label7")), QString());
    EXPECT_EQ(d.text(u("Text1")), u("145"));
    EXPECT_EQ(d.focusedControl(), u("Text1"));
}

// The open page keeps the velocity factor the user typed.
TEST_F(Form173aTest, SecondHandOffKeepsTheTypedVelocityFactor)
{
    PageDriver trough("Form173");
    trough.click(u("Label17"));
    // The page opened by the first click keeps its typed factor 0.8. The second click overwrites
    // only the frequency with the trough's 2442 and recomputes: 103.38 × 0.8 × 145/2442 = 4.91 cm.
    PageDriver d("Form173a", false);
    d.type(u("Text3"), u("0.8"));
    d.type(u("Text1"), u("100"));
    trough.activate();
    trough.click(u("Label17"));
    EXPECT_EQ(d.text(u("Text1")), u("2442"));
    EXPECT_EQ(d.caption(u("Label7")), u("4.91 cm"));
    EXPECT_DOUBLE_EQ(Freq, 2442);
}

// A refused frequency on the trough page is handed over and reported here.
TEST_F(Form173aTest, RefusedFrequencyOfTheTroughIsReported)
{
    PageDriver trough("Form173");
    // The trough page refuses 0 with its own message, then hands the 0 over on the Label17 click.
    // This page then raises kFMessage and leaves Label7 empty.
    trough.type(u("Text1"), u("0"));
    rftest::expectMessage(u("ΠΡΟΣΟΧΗ "), u(" Δωστε συχνοτητα σε MHZ > 0 "), rf::MsgResult::OK,
                          rf::MsgIcon::Information);
    trough.press(u("Command1"));
    rftest::expectMessage(u("ΠΡΟΣΟΧΗ "), u(kFMessage), rf::MsgResult::OK, rf::MsgIcon::Information);
    trough.click(u("Label17"));
    PageDriver d("Form173a", false);
    EXPECT_EQ(d.text(u("Text1")), u("0"));
    EXPECT_EQ(d.caption(u("Label7")), QString());
}

} // namespace
