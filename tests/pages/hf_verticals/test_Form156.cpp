// The folded Marconi antenna: the worked example, the fixed feeders chosen
// with the mouse (also the one already chosen) and with the keyboard, a
// typed factor under a fixed feeder, "Αλλη" with its own factor (above 1
// refused), the checks, clearing and the shared wavelength.
#include "lib/module1.h"
#include "tests/support/captions.h"
#include "tests/support/driver.h"
#include "tests/support/scripted.h"

#include <gtest/gtest.h>

using caption_checks::Captions;
using caption_checks::expectCaptions;
using rftest::PageDriver;

namespace {

QString u(const char *s) { return QString::fromUtf8(s); }
const char *const kTitle = "ΠΡΟΣΟΧΗ ";
const char *const kFactorMessage = " Δωστε συντελεστη βραχυνσης γραμμης > 0 ";

class Form156Test : public ::testing::Test {
protected:
    void SetUp() override { rftest::resetPages(); }
    void TearDown() override { rftest::resetPages(); }
};

const Captions kAtStart = {
    {"Label2", "16.69 m"}, {"Label3", "2.49 m"}, {"Label4", "9.18 m"}, {"Label5", "7.51 m"}, {"Label6", "20.27 m"}};

TEST_F(Form156Test, OpensWithTheWorkedExample)
{
    PageDriver d("Form156");
    EXPECT_EQ(d.form().caption(), u("1.2.12  Η αναδιπλωμενη κεραια του Marconi"));
    EXPECT_TRUE(d.value("Option1"));
    EXPECT_EQ(d.text("Text1").toStdString(), "3.7");
    EXPECT_EQ(d.text("Text2").toStdString(), "0.87");
    expectCaptions(d, kAtStart);
    EXPECT_DOUBLE_EQ(Lamda, 300 / 3.7);
}

// A fixed feeder chosen with the mouse writes its factor and recomputes;
// chosen with the keyboard it only writes its factor.
TEST_F(Form156Test, FixedFeedersChosenWithTheMouse)
{
    const struct {
        const char *option, *factor, *line, *wire;
    } cases[] = {
        {"Option2", "0.9", "17.27 m", "1.92 m"},
        {"Option3", "0.943", "18.10 m", "1.09 m"},
        {"Option4", "0.977", "18.75 m", "0.44 m"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.option);
        rftest::resetPages();
        PageDriver d("Form156");
        d.chooseWithKeyboard(u(c.option));
        EXPECT_EQ(d.text("Text2").toStdString(), c.factor);
        expectCaptions(d, kAtStart);   // not yet computed
        d.chooseWithMouse(u(c.option));
        expectCaptions(d, {{"Label2", c.line}, {"Label3", c.wire}});
    }
}

// The mouse over the option already chosen presses the results again, with
// the option's factor whatever the box holds.
TEST_F(Form156Test, MouseOverTheChosenFeederRecomputes)
{
    PageDriver d("Form156");
    d.type("Text1", "7.1");
    d.type("Text2", "0.5");
    d.chooseWithMouse("Option1");
    EXPECT_EQ(d.text("Text2").toStdString(), "0.5");   // no Click: already chosen
    expectCaptions(d, {{"Label2", "8.70 m"}, {"Label3", "1.30 m"}, {"Label6", "10.56 m"}});
    d.press("Command1");
    expectCaptions(d, {{"Label2", "8.70 m"}});
}

TEST_F(Form156Test, OwnFactorOfAnotherLine)
{
    PageDriver d("Form156");
    d.chooseWithMouse("Option5");
    EXPECT_EQ(d.text("Text2").toStdString(), "");
    expectCaptions(d, kAtStart);
    rftest::expectMessage(u(kTitle), u(kFactorMessage), rf::MsgResult::OK, rf::MsgIcon::Information);
    d.press("Command1");
    d.type("Text2", "1");
    d.press("Command1");
    expectCaptions(d, {{"Label2", "19.19 m"}, {"Label3", "0.00 m"}});
    d.type("Text2", "0.8");
    d.press("Command1");
    expectCaptions(d, {{"Label2", "15.35 m"}, {"Label3", "3.84 m"}});
}

// A factor above 1 would give a negative single wire: refused, whichever
// feeder is chosen (the box is checked as the other check does).
TEST_F(Form156Test, FactorAboveOneRefused)
{
    for (const char *option : {"Option5", "Option1"}) {
        SCOPED_TRACE(option);
        rftest::resetPages();
        PageDriver d("Form156");
        d.choose(u(option));
        for (const char *factor : {"1.01", "1.1"}) {
            d.type("Text2", u(factor));
            rftest::expectMessage(u(kTitle), u(" Δωστε συντελεστη βραχυνσης γραμμης <= 1 "), rf::MsgResult::OK,
                                  rf::MsgIcon::Information);
            d.press("Command1");
            expectCaptions(d, kAtStart);
        }
    }
}

TEST_F(Form156Test, ChecksInTheirOrder)
{
    const struct {
        const char *f, *factor, *message;
    } cases[] = {
        {"", "0.87", " Δωστε συχνοτητα f > 0 "},
        {"0", "", " Δωστε συχνοτητα f > 0 "},
        {"3.7", "", kFactorMessage},
        {"3.7", "-0.9", kFactorMessage},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.f) + " / " + c.factor);
        rftest::resetPages();
        PageDriver d("Form156");
        d.type("Text1", u(c.f));
        d.type("Text2", u(c.factor));
        rftest::expectMessage(u(kTitle), u(c.message), rf::MsgResult::OK, rf::MsgIcon::Information);
        d.press("Command1");
        expectCaptions(d, kAtStart);
    }
}

TEST_F(Form156Test, ClearKeepsTheRadials)
{
    PageDriver d("Form156");
    d.press("Command2");
    for (const char *l : {"Label2", "Label3", "Label4", "Label5"})
        EXPECT_EQ(d.caption(u(l)).toStdString(), "") << l;
    EXPECT_EQ(d.caption("Label6").toStdString(), "20.27 m");
}

} // namespace
