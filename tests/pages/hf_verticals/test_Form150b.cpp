// The short helical vertical: the worked example at start-up, the checks in
// their order (the line impedance up to 5 Ω refused), the tube ratio at its
// limit, clearing, the two pages it opens and the matching-coil hand-off.
#include "pages/coils/Form11.h"
#include "pages/hf_verticals/Form150b.h"
#include "pages/hf_verticals/helical_calc.h"
#include "platform/dispatch.h"
#include "platform/numbers.h"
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
const char *const kResults[] = {"Label1", "Label2", "Label11", "Label10", "Label3",
                                "Label9", "Label7", "Label6",  "Label8"};

class Form150bTest : public ::testing::Test {
protected:
    void SetUp() override { rftest::resetPages(); }
    void TearDown() override { rftest::resetPages(); }
};

const Captions kAtStart = {
    {"Label1", "2.13 m"},   {"Label2", "15.79 mm"},  {"Label11", "21.28 m"},
    {"Label10", "134.8"},   {"Label3", "2.23 m τουλαχιστον"}, {"Label9", "69.3 cm"},
    {"Label7", "1505.0 pF"}, {"Label6", "1354.5 pF"}, {"Label8", "0.68 μΗ"},
};

TEST_F(Form150bTest, OpensWithTheWorkedExample)
{
    PageDriver d("Form150b");
    EXPECT_EQ(d.form().caption(), u("1.2.21   Κοντη καθετη ελικοειδης κεραια για τα HF        "));
    EXPECT_EQ(d.text("Text1").toStdString(), "7.05");
    EXPECT_EQ(d.text("Text2").toStdString(), "50");
    EXPECT_EQ(d.text("Text3").toStdString(), "50");
    expectCaptions(d, kAtStart);
    const QStringList lines = d.text("Text4").split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 8);
    EXPECT_EQ(lines[0], u("ΣΥΝΤΟΝΙΣΜΟΣ ΚΕΡΑΙΑΣ:                                  "));
    EXPECT_EQ(lines[6], u("συχνοτητα λειτουργιας την κεραια μας ."));
    EXPECT_TRUE(rftest::messages().shown.empty());
}

// The ratio of wavelength to tube diameter may be 400 exactly.
TEST_F(Form150bTest, TubeRatioAtItsLimit)
{
    PageDriver d("Form150b");
    d.type("Text1", "7.5");
    d.type("Text2", "100");
    d.press("Command1");
    EXPECT_TRUE(rftest::messages().shown.empty());
    EXPECT_EQ(d.caption("Label1").toStdString(), "2.00 m");

    d.type("Text2", "100.1");
    rftest::expectMessage(u(kTitle), u(" Μικρυνατε την διαμετρο του σωληνα d ωστε λ/d>=400 "), rf::MsgResult::OK,
                          rf::MsgIcon::Information);
    d.press("Command1");
    EXPECT_EQ(d.caption("Label1").toStdString(), "2.00 m");
}

// Each check in its order; no result changes. A line of 5 Ω or less passes
// Z0 > 0 but cannot be matched with the antenna's fixed 5 Ω: refused.
TEST_F(Form150bTest, ChecksInTheirOrder)
{
    const char *const z0 = " Δωστε την κυματικη αντισταση της γραμμης μεταφορας Ζο (πχ Ζο=50Ω) ";
    const char *const z0AboveFive = " Δωστε την κυματικη αντισταση της γραμμης μεταφορας Ζο > 5Ω (πχ Ζο=50Ω) ";
    const struct {
        const char *what;
        Captions typed;
        const char *message;
    } cases[] = {
        {"f = 0", {{"Text1", "0"}, {"Text2", "0"}}, " Δωστε συχνοτητα f > 0 "},
        {"d empty", {{"Text2", ""}, {"Text3", "0"}}, " Δωστε διαμετρο του σωληνα  d > 0 "},
        {"Z0 empty", {{"Text3", ""}}, z0},
        {"Z0 negative", {{"Text3", "-50"}}, z0},
        {"Z0 5", {{"Text3", "5"}}, z0AboveFive},
        {"Z0 2", {{"Text3", "2"}}, z0AboveFive},
        {"Z0 5 before the tube", {{"Text3", "5"}, {"Text2", "500"}}, z0AboveFive},
        {"tube too thick", {{"Text2", "110"}}, " Μικρυνατε την διαμετρο του σωληνα d ωστε λ/d>=400 "},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        rftest::resetPages();
        PageDriver d("Form150b");
        for (const auto &[box, text] : c.typed)
            d.type(u(box), u(text));
        rftest::expectMessage(u(kTitle), u(c.message), rf::MsgResult::OK, rf::MsgIcon::Information);
        d.press("Command1");
        expectCaptions(d, kAtStart);
    }
}

TEST_F(Form150bTest, LineImpedanceJustAboveFiveOhm)
{
    PageDriver d("Form150b");
    d.type("Text3", "6");
    d.press("Command1");
    EXPECT_TRUE(rftest::messages().shown.empty());
    const auto h = hf_verticals::helicalVertical(7.05, 50, 6);
    EXPECT_EQ(d.caption("Label6"), rf::fmt(h.C2, QStringLiteral("####0.0 pF")));
    EXPECT_EQ(d.caption("Label8"), rf::fmt(h.Lm, QStringLiteral("####0.00 μΗ")));
    // 6 Ω: Xp = 6·√5, Xs = 30/Xp + 15.
    EXPECT_NEAR(h.Xp, 6 * std::sqrt(5.0), 1e-12);
    EXPECT_NEAR(h.Lm, (30 / (6 * std::sqrt(5.0)) + 15) / (6.28318530717958 * 7.05), 1e-12);
}

TEST_F(Form150bTest, ClearLeavesPromptsAndBoxes)
{
    PageDriver d("Form150b");
    d.press("Command2");
    for (const char *l : kResults)
        EXPECT_EQ(d.caption(u(l)).toStdString(), "") << l;
    EXPECT_EQ(d.caption("Label4"), u("f(ΜΗΖ)="));
    EXPECT_EQ(d.caption("Label5"), u("Zo(Ω)="));
    EXPECT_EQ(d.text("Text1").toStdString(), "7.05");
    d.activate();   // every return recomputes
    expectCaptions(d, kAtStart);
}

// Command3 and Command4 open their pages; a second press only brings the
// open page forward: its boxes keep the user's values and its activation
// recomputes.
TEST_F(Form150bTest, OpensTheOtherTwoPages)
{
    PageDriver d("Form150b");
    d.press("Command3");
    EXPECT_TRUE(PageDriver::pageNamed("Form150c").isShown());
    d.press("Command4");
    PageDriver variable("Form150D", false);
    EXPECT_TRUE(variable.page().isShown());
    EXPECT_EQ(variable.caption("Label8").toStdString(), "1.89 m");
    variable.type("Text1", "14.51");
    d.press("Command4");
    EXPECT_EQ(variable.text("Text1").toStdString(), "14.51");
    EXPECT_EQ(variable.caption("Label8").toStdString(), "1.76 m");
}

// The matching coil Lm, not the helix, unformatted, on a 5 cm former with
// 1 mm wire, close-wound; from the picture, the label and the menu.
TEST_F(Form150bTest, MatchingCoilHandOff)
{
    for (const char *trigger : {"Image2", "Label8", "mnuLItem"}) {
        SCOPED_TRACE(trigger);
        rftest::resetPages();
        rf::dispatch([] { Form11::CoilLink(QStringLiteral("10"), QStringLiteral("3"), QStringLiteral("0.5"),
                                           Form11::CoilPitch::Spaced); });
        PageDriver coil("Form11", false);
        PageDriver d("Form150b");
        d.type("Text1", "3.65");
        d.press("Command1");
        const double Lm = rf::pages().get<Form150b>().matchingCoil();
        EXPECT_DOUBLE_EQ(Lm, hf_verticals::helicalVertical(3.65, 50, 50).Lm);
        d.press("Command2");
        if (QByteArray(trigger).startsWith("mnu"))
            d.menu(u(trigger));
        else
            d.press(u(trigger));
        EXPECT_TRUE(coil.page().isShown());
        EXPECT_EQ(coil.caption("Label23"), rf::fmt(Lm, QStringLiteral("####0.000")));
        EXPECT_EQ(coil.text("Text5").toStdString(), "5");
        EXPECT_EQ(coil.text("Text6").toStdString(), "1");
        EXPECT_TRUE(coil.value("Option1"));
    }
}

TEST_F(Form150bTest, OpensFromTheChapterIndex)
{
    PageDriver index("Form1002");
    index.select("List1", 20);   // "1.2.21)   Κοντή κάθετη ελικοειδής κεραία για για τα HF"
    EXPECT_TRUE(PageDriver::pageNamed("Form150b").isShown());
}

} // namespace
