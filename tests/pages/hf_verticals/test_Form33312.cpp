// The short vertical with linear loading: the worked example at load, the
// frequency on the transceiver, the checks in their order (the thick
// radiator and the negative ground loss refused), what a failing check
// leaves, the L network ranges, the intermediate-results panel, clearing,
// the coil hand-offs and the opening from the chapter 1.2 index.
#include "pages/coils/Form11.h"
#include "pages/hf_verticals/Form33312.h"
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
const char *const kNetworkFrames[] = {"Frame6", "Frame10", "Frame16", "Frame17"};
class Form33312Test : public ::testing::Test {
protected:
    void SetUp() override { rftest::resetPages(); }
    void TearDown() override { rftest::resetPages(); }
};

void expectNetworkFrame(PageDriver &d, const char *shown)
{
    for (const char *f : kNetworkFrames)
        EXPECT_EQ(d.visible(u(f)), shown && QByteArray(f) == shown) << f;
}

// Steps 4 to 21 (written before the Q check) and the rest.
const Captions kBeforeQ = {
    {"Label1", "166.7 m"},          {"Label13", "0.971=σβarrl"},     {"Label14", "0.984=σβdl6wu"},
    {"Label4", "534.5 pF=Ck"},      {"Label7", "165.4 Ω=Xk"},         {"Label9", "13.1 Ω =Rμ"},
    {"Label10", "-171.5 Ω =Xμ"},    {"Label12", "389.72 Ω =Zo"},      {"Label2", "10.38 m"},
    {"Label3", "280 mm"},           {"Label18", "62.3 μρς =he"},      {"Label19", "27.7 μρς =Δhe"},
    {"Label22", "13.9 μρς =h1e"},   {"Label40", "6.42 m=hg"},         {"Label23", "0.971 A =Ib"},
    {"Label24", "0.885 A =Ic"},     {"Label29", "0.748 A =Id"},       {"Label35", "25.7 μρς =htop"},
    {"Label36", "12.1 μρς =hbottom"}, {"Label37", "37.9 μρς =htotal"}, {"Label38", "17.53 m =ht"},
    {"Label39", "16.04 Ω =Rrad"},   {"Label8", "13.4 Ω=Rk"},
};
const Captions kAfterQ = {
    {"Label41", "0.6 db"},     {"Label45", "14.63 μΗ"},    {"Label47", "-0.9 db"},
    {"Label48", "24.6 Ω=Rin"}, {"Label5", "2.21 μH"},       {"Label6", "1792.24 pF"},
    {"Label21", "4.35 μH"},    {"Label20", "3533.70 pF"},
};

void expectAtLoad(PageDriver &d)
{
    expectCaptions(d, kBeforeQ);
    expectCaptions(d, kAfterQ);
}

TEST_F(Form33312Test, OpensWithTheWorkedExample)
{
    PageDriver d("Form33312");
    EXPECT_EQ(d.form().caption(), u("1.2.28  Κοντη καθετη κεραια με γραμμικο πηνιο φορτισης "));
    expectAtLoad(d);
    EXPECT_EQ(d.caption("Label17").toStdString(), "1.80 MHZ");
    EXPECT_TRUE(d.value("Option1"));
    expectNetworkFrame(d, "Frame6");
    EXPECT_FALSE(d.visible("Frame8"));
    EXPECT_EQ(d.caption("Frame12"), u(",,,,,,,,,,,,,,,,,,,,,,  ΣΥΓΚΡΙΣΕΙΣ ,,,,,,,,,,,,,,,,,,,,,,"));
    for (const char *box : {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7"})
        EXPECT_FALSE(d.text(u(box)).isEmpty()) << box;
    EXPECT_EQ(d.text("Text6").toStdString(), "8.6");
    EXPECT_TRUE(rftest::messages().shown.empty());

    d.choose("Option2");
    expectNetworkFrame(d, "Frame10");
    expectCaptions(d, {{"Label21", "4.35 μH"}, {"Label20", "3533.70 pF"}});
}

// The frequency shows on the transceiver at every change of the box, before
// any computation.
TEST_F(Form33312Test, FrequencyOnTheTransceiver)
{
    PageDriver d("Form33312");
    for (const auto &[typed, shown] : Captions{{"3.65", "3.65 MHZ"}, {"7,1", "7.10 MHZ"}, {"", "0.00 MHZ"},
                                               {"14.2xyz", "14.20 MHZ"}}) {
        d.type("Text1", u(typed));
        EXPECT_EQ(d.caption("Label17").toStdString(), shown);
        EXPECT_EQ(d.caption("Label1").toStdString(), "166.7 m");
    }
    d.press("Command2");   // the clear leaves it
    EXPECT_EQ(d.caption("Label17").toStdString(), "14.20 MHZ");
}

// Each check in its order; nothing after it changes and no network frame
// shows. The thick radiator (2000·h/d up to e, where the capacitance formula
// turns negative or divides by zero) gets the height/diameter message.
TEST_F(Form33312Test, InputChecksInTheirOrder)
{
    const char *const heightDiameter = " Αυξηστε το υψος h ή μικρυνατε την διαμετρο d > 0  σε mm";
    const char *const d1Message = " Δωστε διαμετρο d1 > 0 και d1 < s  σε mm";
    const struct {
        const char *what;
        Captions typed;
        const char *title, *message, *lambda;
    } cases[] = {
        {"f = 0", {{"Text1", "0"}, {"Text2", "0"}}, kTitle, " Δωστε συχνοτητα f > 0  σε ΜΗΖ", "166.7 m"},
        {"empty f", {{"Text1", ""}}, kTitle, " Δωστε συχνοτητα f > 0  σε ΜΗΖ", "166.7 m"},
        {"h = λ/4", {{"Text2", "41.6666666666667"}}, "41.67 m >= h ... ΠΡΟΣΟΧΗ ...",
         " Δωστε υψος h > 0 και < λ/4 σε m", "166.7 m"},
        {"h above λ/4 at 3.6 MHz", {{"Text1", "3.6"}}, "20.83 m >= h ... ΠΡΟΣΟΧΗ ...",
         " Δωστε υψος h > 0 και < λ/4 σε m", "83.3 m"},
        {"h = 0", {{"Text2", "0"}, {"Text3", "0"}}, "41.67 m >= h ... ΠΡΟΣΟΧΗ ...",
         " Δωστε υψος h > 0 και < λ/4 σε m", "166.7 m"},
        {"d = 0", {{"Text3", "0"}, {"Text4", "0"}}, kTitle, " Δωστε διαμετρο d > 0  σε mm", "166.7 m"},
        {"2000·h/d = 1", {{"Text2", "0.1"}, {"Text3", "200"}}, kTitle, heightDiameter, "166.7 m"},
        {"thick radiator: 2000·h/d = 2", {{"Text2", "0.1"}, {"Text3", "100"}}, kTitle, heightDiameter, "166.7 m"},
        {"thick radiator: 2000·h/d = 2.7", {{"Text2", "0.135"}, {"Text3", "100"}}, kTitle, heightDiameter,
         "166.7 m"},
        {"s = 0", {{"Text4", "0"}, {"Text5", "0"}}, kTitle, " Δωστε αποσταση  s > 0 και s > d1  σε mm", "166.7 m"},
        {"d1 = 0", {{"Text5", "0"}}, kTitle, d1Message, "166.7 m"},
        {"d1 = s", {{"Text5", "280"}}, kTitle, d1Message, "166.7 m"},
        {"s < d1", {{"Text4", "10"}}, kTitle, d1Message, "166.7 m"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        rftest::resetPages();
        PageDriver d("Form33312");
        for (const auto &[box, text] : c.typed)
            d.type(u(box), u(text));
        rftest::expectMessage(u(c.title), u(c.message), rf::MsgResult::OK, rf::MsgIcon::Information);
        d.press("Command1");
        EXPECT_EQ(d.caption("Label1").toStdString(), c.lambda);
        expectCaptions(d, Captions(kBeforeQ.begin() + 1, kBeforeQ.end()));
        expectCaptions(d, kAfterQ);
        expectNetworkFrame(d, nullptr);
    }
}

// Just above e the radiator computes with a positive capacitance.
TEST_F(Form33312Test, RadiatorJustThinEnough)
{
    PageDriver d("Form33312");
    d.type("Text2", "0.1");
    d.type("Text3", "73");   // 2000·h/d = 2.74
    d.press("Command1");
    EXPECT_TRUE(rftest::messages().shown.empty());
    EXPECT_GT(rf::val(d.caption("Label4")), 0);
    EXPECT_GT(rf::val(d.caption("Label7")), 0);
}

// Q is checked after the results of steps 10 to 21 are written, then the
// ground loss: a negative Rg is refused there (it would give efficiencies
// above 100 % and, below −Rrad, root a negative input resistance).
TEST_F(Form33312Test, QAndGroundLossCheckedAfterTheIntermediateResults)
{
    const struct {
        const char *box, *value, *message;
    } cases[] = {
        {"Text7", "0", " Δωστε Q > 0  "},
        {"Text7", "-3", " Δωστε Q > 0  "},
        {"Text6", "-5", " Δωστε αντισταση γης Rg >= 0 "},
        {"Text6", "-30", " Δωστε αντισταση γης Rg >= 0 "},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.box) + " = " + c.value);
        rftest::resetPages();
        PageDriver d("Form33312");
        d.type("Text2", "20");
        d.type(u(c.box), u(c.value));
        rftest::expectMessage(u(kTitle), u(c.message), rf::MsgResult::OK, rf::MsgIcon::Information);
        d.press("Command1");
        // Steps 10 to 21 follow the new height …
        EXPECT_EQ(d.caption("Label2").toStdString(), "17.15 m");
        EXPECT_EQ(d.caption("Label39").toStdString(), "7.90 Ω =Rrad");
        // … the comparisons, Rin and the network keep the load's.
        expectCaptions(d, kAfterQ);
        expectNetworkFrame(d, nullptr);
    }
    // Rg = 0 is a lossless ground, accepted.
    rftest::resetPages();
    const size_t before = rftest::messages().shown.size();
    PageDriver d("Form33312");
    d.type("Text6", "0");
    d.press("Command1");
    EXPECT_EQ(d.caption("Label48").toStdString(), "16.0 Ω=Rin");
    EXPECT_EQ(rftest::messages().shown.size(), before);
}

// Above 50.5 Ω the shunt arm moves to the antenna side; within half an ohm
// of 50 nothing is computed and no frame shows.
TEST_F(Form33312Test, NetworkRanges)
{
    PageDriver d("Form33312");
    d.type("Text6", "40");   // Rin = 56.0
    d.press("Command1");
    EXPECT_EQ(d.caption("Label48").toStdString(), "56.0 Ω=Rin");
    expectNetworkFrame(d, "Frame16");
    expectCaptions(d, {{"Label25", "1.54 μH"}, {"Label26", "547.87 pF"},
                       {"Label28", "14.24 μH"}, {"Label27", "5082.73 pF"}});
    d.choose("Option2");
    expectNetworkFrame(d, "Frame17");

    d.type("Text6", "34");   // Rin = 50.0
    d.press("Command1");
    expectNetworkFrame(d, nullptr);
    expectCaptions(d, {{"Label25", "1.54 μH"}, {"Label28", "14.24 μH"}, {"Label5", "2.21 μH"}});
}

TEST_F(Form33312Test, IntermediateResultsPanel)
{
    PageDriver d("Form33312");
    d.press("Command3");
    EXPECT_TRUE(d.visible("Frame8"));
    d.type("Text1", "0");
    rftest::expectMessage(u(kTitle));
    d.press("Command1");   // a refused input leaves the panel as it is
    EXPECT_TRUE(d.visible("Frame8"));
    d.press("Command3");
    EXPECT_FALSE(d.visible("Frame8"));
    d.press("Command3");
    d.close();
    d.open();
    EXPECT_FALSE(d.visible("Frame8"));
    d.press("Command3");
    EXPECT_TRUE(d.visible("Frame8"));
    auto &button = dynamic_cast<rf::CommandButton &>(d.control("Command3"));
    EXPECT_EQ(button.widthTw(), 135);
    EXPECT_EQ(button.heightTw(), 135);
    EXPECT_EQ(button.caption().toStdString(), "Command3");
}

TEST_F(Form33312Test, ClearEmptiesTheResults)
{
    PageDriver d("Form33312");
    d.press("Command2");
    for (const char *l : {"Label1",  "Label2",  "Label3",  "Label4",  "Label7",  "Label8",  "Label9",
                          "Label10", "Label12", "Label13", "Label14", "Label27", "Label28", "Label25",
                          "Label26", "Label5",  "Label6",  "Label21", "Label20", "Label18", "Label19",
                          "Label22", "Label23", "Label24", "Label29", "Label35", "Label36", "Label37",
                          "Label38", "Label39", "Label40", "Label41", "Label45", "Label47", "Label48"})
        EXPECT_EQ(d.caption(u(l)).toStdString(), "") << l;
    EXPECT_EQ(d.caption("Label17").toStdString(), "1.80 MHZ");
    EXPECT_EQ(d.text("Text1").toStdString(), "1.8");
    expectNetworkFrame(d, "Frame6");
}

// Lse from Label5 and Label25, Lsh from Label21 and Label28, L from Label45:
// the kept value, not the label's two decimals, on a 2 cm former with 1 mm
// wire, close-wound; also after the labels were cleared.
TEST_F(Form33312Test, CoilHandOffs)
{
    const struct {
        const char *trigger, *Rg;
        double (Form33312::*value)() const;
    } cases[] = {
        {"Label5", "8.6", &Form33312::seriesCoil},  {"Label25", "40", &Form33312::seriesCoil},
        {"Label21", "8.6", &Form33312::shuntCoil},  {"Label28", "40", &Form33312::shuntCoil},
        {"Label45", "8.6", &Form33312::solenoid},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.trigger);
        rftest::resetPages();
        rf::dispatch([] { Form11::CoilLink(QStringLiteral("10"), QStringLiteral("3"), QStringLiteral("0.5"),
                                           Form11::CoilPitch::Spaced); });
        PageDriver coil("Form11", false);
        PageDriver d("Form33312");
        d.type("Text6", u(c.Rg));
        d.type("Text1", "1.83");
        d.press("Command1");
        const double L = (rf::pages().get<Form33312>().*c.value)();
        EXPECT_NEAR(L, rf::val(d.caption(u(c.trigger))), 0.005);
        // The case tells the kept value from the label's.
        ASSERT_NE(rf::fmt(L, QStringLiteral("####0.000")),
                  rf::fmt(rf::val(d.caption(u(c.trigger))), QStringLiteral("####0.000")));
        d.press("Command2");
        d.press(u(c.trigger));
        EXPECT_TRUE(coil.page().isShown());
        EXPECT_EQ(coil.caption("Label23"), rf::fmt(L, QStringLiteral("####0.000")));
        EXPECT_EQ(coil.text("Text5").toStdString(), "2");
        EXPECT_EQ(coil.text("Text6").toStdString(), "1");
        EXPECT_TRUE(coil.value("Option1"));
    }
}

TEST_F(Form33312Test, OpensFromTheChapterIndex)
{
    PageDriver index("Form1002");
    index.select("List1", 27);   // "1.2.28)   Κοντή κεραία με γραμμικό πηνίο φόρτισης (φουρκέτα)"
    rf::Page &page = PageDriver::pageNamed("Form33312");
    EXPECT_TRUE(page.isShown());
    EXPECT_EQ(page.form().caption(), u("1.2.28  Κοντη καθετη κεραια με γραμμικο πηνιο φορτισης "));
}

} // namespace
