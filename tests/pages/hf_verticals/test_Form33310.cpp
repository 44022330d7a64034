// The inverted-L (Γ) vertical: the worked example at load and with a typed
// ground loss, the radial count (rounding, range, 16-bit overflow), the
// input and height checks with their titles, the three ranges of the L
// network, the radials panel, clearing, the coil hand-offs to the solenoid
// page and the opening from the chapter 1.2 index.
#include "lib/module1.h"
#include "pages/coils/Form11.h"
#include "pages/hf_verticals/Form33310.h"
#include "pages/hf_verticals/l_network_50.h"
#include "platform/dispatch.h"
#include "platform/numbers.h"
#include "tests/support/captions.h"
#include "tests/support/driver.h"
#include "tests/support/scripted.h"

#include <QLineEdit>
#include <gtest/gtest.h>

using caption_checks::Captions;
using caption_checks::expectCaptions;
using rftest::PageDriver;

namespace {

QString u(const char *s) { return QString::fromUtf8(s); }

const char *const kTitle = "ΠΡΟΣΟΧΗ ";
const char *const kRadials = " Δωστε πληθος αντιβαρων λ/4,μεταξυ 4 και 120   ";
const char *const kNetworkFrames[] = {"Frame6", "Frame10", "Frame16", "Frame17"};

class Form33310Test : public ::testing::Test {
protected:
    void SetUp() override { rftest::resetPages(); }
    void TearDown() override { rftest::resetPages(); }
};

// Only `shown` of the four network frames is visible (none when null).
void expectNetworkFrame(PageDriver &d, const char *shown)
{
    for (const char *f : kNetworkFrames)
        EXPECT_EQ(d.visible(u(f)), shown && QByteArray(f) == shown) << f;
}

const std::vector<std::pair<const char *, const char *>> kAtLoad = {
    {"Label1", "162.60 m"},      {"Label12", "40.65 m"},       {"Label19", "0.974=σβκ"},
    {"Label18", "0.979=σβο"},    {"Label10", "6.7 Ω"},          {"Label4", "30.15 m"},
    {"Label7", "12.6 Ω"},        {"Label11", "53.1 %"},         {"Label24", "-2.09 db"},
    {"Label5", "1.87 μH"},       {"Label6", "2970.71 pF"},      {"Label21", "2.50 μH"},
    {"Label20", "3970.71 pF"},   {"Label33", "7.8 Ω =Rakt"},
};

TEST_F(Form33310Test, OpensWithTheWorkedExample)
{
    PageDriver d("Form33310");
    EXPECT_EQ(d.form().caption(), u("1.2.26  Κατακορυφη κεραια Γ  "));
    expectCaptions(d, kAtLoad);
    EXPECT_EQ(d.text("Text5").toStdString(), "5.90");
    EXPECT_EQ(d.text("Text6").toStdString(), "64");
    EXPECT_TRUE(d.value("Option1"));
    EXPECT_TRUE(d.value("Option4"));
    EXPECT_TRUE(d.visible("Frame13"));
    EXPECT_FALSE(d.visible("Frame12"));
    EXPECT_FALSE(d.value("Check1"));
    expectNetworkFrame(d, "Frame6");
    EXPECT_TRUE(rftest::messages().shown.empty());
    // The upper-range labels were never written.
    EXPECT_EQ(d.caption("Label25").toStdString(), "Label25");
}

TEST_F(Form33310Test, TypedGroundLossAndTheHighPassNetwork)
{
    PageDriver d("Form33310");
    d.choose("Option3");
    EXPECT_FALSE(d.visible("Frame13"));
    // The last computed ground loss stays in the box as the typed value.
    EXPECT_EQ(d.text("Text5").toStdString(), "5.90");
    expectCaptions(d, {{"Label7", "12.6 Ω"}});
    d.type("Text5", "2");
    d.press("Command1");
    expectCaptions(d, {{"Label7", "8.7 Ω"}, {"Label11", "77.0 %"}, {"Label24", "-0.90 db"}});
    EXPECT_EQ(d.text("Text5").toStdString(), "2");
    d.choose("Option2");
    expectNetworkFrame(d, "Frame10");
    d.choose("Option4");   // back to the radials: 5.90 Ω again
    EXPECT_TRUE(d.visible("Frame13"));
    EXPECT_EQ(d.text("Text5").toStdString(), "5.90");
    expectCaptions(d, {{"Label21", "2.50 μH"}, {"Label20", "3970.71 pF"}});
    expectNetworkFrame(d, "Frame10");
}

// N is rounded half to even and written back as an integer; the ground loss
// follows the curve of the radials.
TEST_F(Form33310Test, RadialCount)
{
    const struct {
        const char *typed, *shown, *groundLoss;
    } cases[] = {
        {"64.5", "64", "5.90"}, {"65.5", "66", "5.84"}, {"4", "4", "31.80"},
        {"120", "120", "4.10"}, {"3.5", "4", "31.80"},  {"120,4", "120", "4.10"},
        {"4.5", "4", "31.80"},  {"120.5", "120", "4.10"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        rftest::resetPages();
        PageDriver d("Form33310");
        d.type("Text6", u(c.typed));
        d.press("Command1");
        EXPECT_EQ(d.text("Text6").toStdString(), c.shown);
        EXPECT_EQ(d.text("Text5").toStdString(), c.groundLoss);
    }
}

// Rg and N are checked whichever ground-loss source is chosen: a bad count
// in the hidden box still stops the results. A count beyond the 16-bit
// range gets the same message rather than an overflow fault.
TEST_F(Form33310Test, GroundLossAndRadialCountCheckedWhicheverOption)
{
    const struct {
        const char *box, *typed, *message;
    } cases[] = {
        {"Text6", "3", kRadials},      {"Text6", "121", kRadials},  {"Text6", "2.5", kRadials},
        {"Text6", "", kRadials},       {"Text6", "-4", kRadials},   {"Text6", "40000", kRadials},
        {"Text6", "-40000", kRadials}, {"Text6", "1e300", kRadials}, {"Text6", "120.6", kRadials},
        {"Text5", "-0.1", " Δωστε Rγης(m) >= 0 "},
    };
    for (const char *option : {"Option4", "Option3"}) {
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(option) + " " + c.box + " = " + c.typed);
            rftest::resetPages();
            PageDriver d("Form33310");
            d.choose(u(option));
            d.press("Command2");
            d.type(u(c.box), u(c.typed));
            rftest::expectMessage(u(kTitle), u(c.message), rf::MsgResult::OK, rf::MsgIcon::Information);
            d.press("Command1");
            EXPECT_EQ(d.text(u(c.box)).toStdString(), c.typed);   // not rewritten
            EXPECT_EQ(d.caption("Label1").toStdString(), "");      // nothing computed
            expectNetworkFrame(d, nullptr);
        }
    }
}

TEST_F(Form33310Test, InputChecksInTheirOrder)
{
    const struct {
        const char *what;
        std::vector<std::pair<const char *, const char *>> typed;
        const char *message;
    } cases[] = {
        {"empty f", {{"Text1", ""}}, " Δωστε συχνοτητα f(MHZ) > 0 "},
        {"f before every other box", {{"Text1", "0"}, {"Text3", "0"}, {"Text6", "1"}}, " Δωστε συχνοτητα f(MHZ) > 0 "},
        {"dk", {{"Text3", "0"}, {"Text4", "0"}}, " Δωστε dk(m) > 0 "},
        {"do", {{"Text4", "-5"}, {"Text5", "-1"}}, " Δωστε do(m) > 0 "},
        {"Rg before N", {{"Text5", "-1"}, {"Text6", "1"}}, " Δωστε Rγης(m) >= 0 "},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        rftest::resetPages();
        PageDriver d("Form33310");
        for (const auto &[box, text] : c.typed)
            d.type(u(box), u(text));
        rftest::expectMessage(u(kTitle), u(c.message), rf::MsgResult::OK, rf::MsgIcon::Information);
        d.press("Command1");
        expectCaptions(d, kAtLoad);   // every label as it was
        expectNetworkFrame(d, nullptr);
    }
}

// The height checks show their limit in the title; λ, λ/4 and the two
// shortening factors are already written, the rest stays.
TEST_F(Form33310Test, HeightChecks)
{
    const char *const tooHigh = " Πρεπει μεγιστο Υψος hk(m)<=0.25 *λ ";
    const struct {
        const char *f, *hk, *title, *text, *lambda;
    } cases[] = {
        {"1.845", "2.1", "2.11 m >= ... ΠΡΟΣΟΧΗ ...", " Πρεπει ελαχιστο Υψος hk(m)>=0.013 *λ ", "162.60 m"},
        {"1.845", "0", "2.11 m >= ... ΠΡΟΣΟΧΗ ...", " Πρεπει ελαχιστο Υψος hk(m)>=0.013 *λ ", "162.60 m"},
        {"1.845", "40", "39.59 m =< ... ΠΡΟΣΟΧΗ ...", tooHigh, "162.60 m"},     // electrical height
        {"1.845", "41", "39.59 m =< ... ΠΡΟΣΟΧΗ ...", tooHigh, "162.60 m"},     // beyond λ/4 itself
        {"3.6", "20.4", "20.24 m =< ... ΠΡΟΣΟΧΗ ...", tooHigh, "83.33 m"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.f) + " MHz, " + c.hk + " m");
        rftest::resetPages();
        PageDriver d("Form33310");
        d.type("Text1", u(c.f));
        d.type("Text2", u(c.hk));
        rftest::expectMessage(u(c.title), u(c.text), rf::MsgResult::OK, rf::MsgIcon::Information);
        d.press("Command1");
        EXPECT_EQ(d.caption("Label1").toStdString(), c.lambda);
        EXPECT_EQ(d.caption("Label10").toStdString(), "6.7 Ω");
        EXPECT_EQ(d.caption("Label33").toStdString(), "7.8 Ω =Rakt");
        expectNetworkFrame(d, nullptr);
    }
}

// The lowest accepted height starts the curve; the highest ends it with no
// horizontal conductor left.
TEST_F(Form33310Test, HeightLimitsAccepted)
{
    PageDriver d("Form33310");
    d.type("Text1", "3");      // λ = 100 m: 0.013·λ = 1.3 m
    d.type("Text2", "1.3");
    d.press("Command1");
    EXPECT_EQ(d.caption("Label10").toStdString(), "0.4 Ω");
    EXPECT_TRUE(rftest::messages().shown.empty());

    // Just under the electrical quarter wave 0.25·λ·σβκ.
    const double highest = 0.25 * 100 * DipoleShorteningFactor(3, 50);
    d.type("Text2", rf::numText(highest * (1 - 1e-9)));
    d.press("Command1");
    EXPECT_EQ(d.caption("Label10").toStdString(), "38.9 Ω");
    EXPECT_EQ(d.caption("Label4").toStdString(), "0.00 m");
    EXPECT_TRUE(rftest::messages().shown.empty());
}

TEST_F(Form33310Test, RadiationResistanceCurve)
{
    const struct {
        double x, R;
    } cases[] = {
        {0.0129, 0},  {0.013, 0.38}, {0.0135, 0.41}, {0.02, 0.87}, {0.0225, 1.105}, {0.060624, 6.692304},
        {0.1, 15.0}, {0.245, 38.6}, {0.25, 38.9},   {0.2501, 0},  {-1, 0},
    };
    for (const auto &c : cases)
        EXPECT_NEAR(Form33310::RinGamma(c.x), c.R, 1e-9) << c.x;
}

// The network by the input resistance: below 49.5, within the matched band
// (no frame, the labels keep their texts), from 50.5 on.
TEST_F(Form33310Test, NetworkRanges)
{
    PageDriver d("Form33310");
    Form33310 &page = rf::pages().get<Form33310>();
    d.choose("Option3");
    d.type("Text5", "44");   // Rin = 50.7
    d.press("Command1");
    expectCaptions(d, {{"Label7", "50.7 Ω"}, {"Label25", "0.51 μH"}, {"Label26", "200.03 pF"},
                       {"Label28", "37.13 μH"}, {"Label27", "14648.44 pF"}});
    // The lower-range labels keep the values of the load.
    expectCaptions(d, {{"Label5", "1.87 μH"}, {"Label21", "2.50 μH"}});
    expectNetworkFrame(d, "Frame16");
    d.choose("Option2");
    expectNetworkFrame(d, "Frame17");
    const double Lse = page.seriesCoil(), Lsh = page.shuntCoil();

    d.type("Text5", "43.3");   // Rin = 49.99: matched, nothing computed
    d.press("Command1");
    expectCaptions(d, {{"Label7", "50.0 Ω"}, {"Label25", "0.51 μH"}, {"Label28", "37.13 μH"},
                       {"Label5", "1.87 μH"}, {"Label21", "2.50 μH"}});
    expectNetworkFrame(d, nullptr);
    d.choose("Option1");
    expectNetworkFrame(d, nullptr);
    EXPECT_EQ(page.seriesCoil(), Lse);
    EXPECT_EQ(page.shuntCoil(), Lsh);

    d.type("Text5", "42.7");   // Rin = 49.39
    d.press("Command1");
    EXPECT_EQ(d.caption("Label7").toStdString(), "49.4 Ω");
    expectNetworkFrame(d, "Frame6");
    EXPECT_NE(page.seriesCoil(), Lse);
}

TEST_F(Form33310Test, RadialsPanelAndClearing)
{
    PageDriver d("Form33310");
    d.check("Check1", 1);
    EXPECT_TRUE(d.visible("Frame12"));
    d.check("Check1", 0);
    EXPECT_FALSE(d.visible("Frame12"));
    d.check("Check1", 1);
    d.close();
    d.open();   // every load starts with the panel hidden and unchecked
    EXPECT_FALSE(d.visible("Frame12"));
    EXPECT_FALSE(d.value("Check1"));
    d.check("Check1", 1);
    EXPECT_TRUE(d.visible("Frame12"));

    d.press("Command2");
    for (const char *l : {"Label1", "Label11", "Label10", "Label18", "Label12", "Label19", "Label4", "Label20",
                          "Label7", "Label5", "Label6", "Label21", "Label24", "Label33", "Label25", "Label26",
                          "Label27", "Label28"})
        EXPECT_EQ(d.caption(u(l)).toStdString(), "") << l;
    // Boxes, frames and the panel stay.
    EXPECT_EQ(d.text("Text1").toStdString(), "1.845");
    expectNetworkFrame(d, "Frame6");
    EXPECT_TRUE(d.visible("Frame12"));
    EXPECT_EQ(d.form().focusWidget(), static_cast<QWidget *>(dynamic_cast<rf::TextBox &>(d.control("Text1")).lineEdit()));
}

// L1 from Image2 or Label5, L2 from Image6 or Label21: the kept value, not
// the label's two decimals, on a 2 cm former with 1 mm wire, close-wound,
// whatever an earlier caller left on the solenoid page.
TEST_F(Form33310Test, CoilHandOffs)
{
    const struct {
        const char *trigger;
        bool shunt;
    } cases[] = {{"Image2", false}, {"Label5", false}, {"Image6", true}, {"Label21", true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.trigger);
        rftest::resetPages();
        rf::dispatch([] { Form11::CoilLink(QStringLiteral("10"), QStringLiteral("3"), QStringLiteral("0.5"),
                                           Form11::CoilPitch::Spaced); });
        PageDriver coil("Form11", false);
        PageDriver d("Form33310");
        Form33310 &page = rf::pages().get<Form33310>();
        d.choose("Option3");
        d.type("Text5", "7");   // L1 1.921… (label 1.92), L2 2.646… (label 2.65)
        d.choose(c.shunt ? "Option2" : "Option1");
        d.press("Command1");
        const double L = c.shunt ? page.shuntCoil() : page.seriesCoil();
        const QString label = d.caption(c.shunt ? "Label21" : "Label5");
        // The case tells the kept value from the label's.
        ASSERT_NE(rf::fmt(L, QStringLiteral("####0.000")), rf::fmt(rf::val(label), QStringLiteral("####0.000")));
        d.press("Command2");
        d.press(u(c.trigger));
        EXPECT_TRUE(coil.page().isShown());
        EXPECT_EQ(coil.caption("Label23"), rf::fmt(L, QStringLiteral("####0.000")));
        EXPECT_EQ(coil.text("Text5").toStdString(), "2");
        EXPECT_EQ(coil.text("Text6").toStdString(), "1");
        EXPECT_TRUE(coil.value("Option1"));
    }
}

TEST_F(Form33310Test, OpensFromTheChapterIndex)
{
    PageDriver index("Form1002");
    index.select("List1", 25);   // "1.2.26)   Η κεραία Γ"
    rf::Page &page = PageDriver::pageNamed("Form33310");
    EXPECT_TRUE(page.isShown());
    EXPECT_EQ(page.form().caption(), u("1.2.26  Κατακορυφη κεραια Γ  "));
}

} // namespace
