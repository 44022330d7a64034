// The safe-distance page (Form1500): the opening with its defaults, a dish,
// a lossy line, the occupational class, the frequency and power limits, the
// fixed-frequency antennas, the AM duty factor, the power kept with every
// dish entry, the selections kept across activations, the κ check box and
// the clear button.
#include "pages/links_safety/safe_distance_calc.h"
#include "platform/system.h"
#include "tests/support/driver.h"
#include "tests/support/scripted.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

using rftest::PageDriver;

namespace {

// Resets the page registry before and after every test, so each PageDriver below opens Form1500
// with its load defaults. The opening test's check that no message was shown, and the count of two
// in the last test, depend on this.
class Form1500Test : public ::testing::Test {
protected:
    void SetUp() override { rftest::resetPages(); }
    void TearDown() override { rftest::resetPages(); }
};

// Turns a UTF-8 literal, such as the Greek captions or the κ sign, into the QString that the
// driver's captions and texts are compared with.
QString u(const char *s)
{
    return QString::fromUtf8(s);
}

// Queues the next message box the page must show: the warning title with its trailing space, the
// given text, an OK answer and the information icon. It is queued before the press that raises the
// message.
void expectMessage(const char *text)
{
    rftest::expectMessage(QStringLiteral("ΠΡΟΣΟΧΗ "), u(text), rf::MsgResult::OK, rf::MsgIcon::Information);
}

// Refusal text for a frequency outside 0.3 to 100000 MHz. The edge cases and the refused negative
// frequency both expect it.
const char *const kFrequencyMessage = " Δωστε συχνοτητα f : 0,3 MHZ= <f<=100.000 MHZ";

// Compares each label's caption with its expected text. The label name goes into the failure, so a
// wrong entry in a long list is easy to find.
void expectCaptions(PageDriver &d, std::initializer_list<std::pair<const char *, const char *>> captions)
{
    for (const auto &[label, shown] : captions)
        EXPECT_EQ(d.caption(label), u(shown)) << label;
}

// List indices: kDish1m25, kDish1m55, kTriBander14 and kOtherAntenna are entries of Combo4, and
// kAm50 and kSsb20 are entries of Combo5. kAm50 also indexes safe_distance::kModes directly.
constexpr int kDish1m25 = 11, kDish1m55 = 20, kTriBander14 = 5, kOtherAntenna = 24, kAm50 = 10, kSsb20 = 0;

TEST_F(Form1500Test, OpeningComputesTheDipoleWithTheDefaults)
{
    PageDriver d("Form1500");
    EXPECT_EQ(d.form().caption(), u("15.1  Εκτiμηση της αποστασης ασφαλειας ανθρωπων απο την ακτινοβολια κεραιας "
                                    "κατα FCC-OET Bulletin 65"));
    // The dipole's gain of 2 dBi sits in Text3, the box that the gain refusal names.
    EXPECT_EQ(d.text("Text3"), "2");
    // At 29.3 MHz and 100 W, Label6 is 10·log10(100000 mW) = 50.0 dBm and Label25 is 300/29.3 =
    // 10.24 m. Label11 adds the 2 dBi gain, and Label29 takes 2.15 dB off for 49.85. Label1 is
    // 180/29.3² = 0.2097 mW/cm², Label54 is √(3770·0.2097) = 28.12 and Label55 is √(0.2097/37.7) =
    // 0.075. The distance of 3.92 m is κ = 1.60 times √(100000·1.585/(4π·0.2097)) = 245 cm.
    expectCaptions(d, {{"Label6", "50.0 dbm"}, {"Label25", "10.24 m"}, {"Label11", "52.00 dbm"},
                       {"Label29", "49.85 dbm"}, {"Label1", "0.21 mW/cm^2"}, {"Label54", "28.12"},
                       {"Label55", "0.075"}, {"Label4", "3.92 m"}, {"Label30", "29.3MHZ"}});
    // With the lossless line, a dipole and the κ box clear, the cable frame, the dish frames and
    // line, and the κ caption all stay hidden.
    for (const char *hidden : {"Frame9", "Frame10", "Line30", "Frame14", "Label14"})
        EXPECT_FALSE(d.visible(hidden)) << hidden;
    EXPECT_FALSE(d.value("Check1"));
    EXPECT_TRUE(d.value("Option1"));
    EXPECT_TRUE(rftest::messages().shown.empty());
    // The focus is moved away first, so the activation can be seen putting it back in the
    // frequency box.
    d.focus("Command2");
    d.activate();
    EXPECT_EQ(d.focusedControl(), "Text1");
}

TEST_F(Form1500Test, DishOfOneMetreAt2500MHz)
{
    PageDriver d("Form1500");
    // Picking the dish writes its frequency, diameter and gain into Text1, Text7 and Text3 without
    // a press.
    d.pick("Combo4", kDish1m25);
    EXPECT_EQ(d.text("Text1"), "2500");
    EXPECT_EQ(d.text("Text7"), "1");
    // 25.76 dBi is 10·log10(0.55·(π·1/0.12)²), with λ = 300/2500 = 0.12 m.
    EXPECT_EQ(d.text("Text3"), "25.76");
    // Above 1500 MHz the general limit is a flat 1.00 mW/cm². For a 1 m aperture, Label15 is 4P/A
    // = 400000/7854 = 50.93 mW/cm², Label16 is D²/(4λ) = 2.08 m and Label17 is 16·0.55·P/(πD²) =
    // 28.01 mW/cm². A dish sets κ to 1.00.
    expectCaptions(d, {{"Label25", "0.12 m"}, {"Label11", "75.70 dbm"}, {"Label29", "73.55 dbm"},
                       {"Label1", "1.00 mW/cm^2"}, {"Label54", "61.40"}, {"Label55", "0.163"},
                       {"Label15", "50.93 mW/cm^2"}, {"Label16", "2.08 m"}, {"Label17", "28.01 mW/cm^2"},
                       {"Label18", "4.58 m"}, {"Label4", "17.32 m"}, {"Label14", "1.00=κ"}});
    // The dish frame and its line show for a dish. Frame14 also needs the κ box ticked, as the
    // check-box test shows.
    EXPECT_TRUE(d.visible("Frame10"));
    EXPECT_TRUE(d.visible("Line30"));
    EXPECT_FALSE(d.visible("Frame14"));
}

TEST_F(Form1500Test, LossyLineUsesTheCableAtTheFrequency)
{
    PageDriver d("Form1500");
    // Choosing the lossy line shows the cable frame and fills Text5 with the cable's loss at 29.3
    // MHz.
    d.chooseWithMouse("Option2");
    EXPECT_TRUE(d.visible("Frame9"));
    EXPECT_TRUE(d.text("Text5").startsWith("0.054")) << d.text("Text5").toStdString();
    // Label2 is the cable loss and Label5 the total with the connectors. Label11 and the distance
    // drop with them.
    expectCaptions(d, {{"Label2", "0.5 db"}, {"Label5", "0.7 db"}, {"Label11", "51.26 dbm"}, {"Label4", "3.60 m"}});
    // Back on the lossless line the power ignores the losses again: Label11 returns to 50 + 2 =
    // 52.00 dBm.
    d.chooseWithMouse("Option1");
    EXPECT_FALSE(d.visible("Frame9"));
    EXPECT_EQ(d.caption("Label11"), "52.00 dbm");
}

TEST_F(Form1500Test, OccupationalSsbWithHalfTheTimeTransmitting)
{
    PageDriver d("Form1500");
    // Combo3 entry 1 is the occupational class, and Combo2 entry 1 is the half time of the test
    // name.
    d.pick("Combo3", 1);
    d.pick("Combo5", kSsb20);
    d.pick("Combo2", 1);
    // Label6 shows only the mode factor: 50 + 10·log10(0.2) = 43.0 dBm. The occupational limit at
    // 29.3 MHz is 900/29.3² = 1.05 mW/cm². The distance takes the half time too: 10 W gives
    // √(10000·1.585/(4π·1.048)) = 34.7 cm, and times κ = 1.60 that is 0.55 m.
    expectCaptions(d, {{"Label6", "43.0 dbm"}, {"Label1", "1.05 mW/cm^2"}, {"Label4", "0.55 m"}});
}

// The AM rows follow 1 + m²/2: m = 50 % is 1.125, not 1.25 (51.0 dbm, 4.39 m).
TEST_F(Form1500Test, AmWithHalfModulationCarriesOneAndAnEighth)
{
    // The mode table is checked directly, before the page uses it.
    EXPECT_DOUBLE_EQ(safe_distance::kModes[kAm50].DF, 1.125);
    PageDriver d("Form1500");
    d.pick("Combo5", kAm50);
    // The power is 50 + 10·log10(1.125) = 50.5 dBm, and the distance grows by √1.125: 3.92 · 1.061
    // = 4.16 m.
    expectCaptions(d, {{"Label6", "50.5 dbm"}, {"Label4", "4.16 m"}});
}

TEST_F(Form1500Test, FrequencyLimitsIncludeTheirEdges)
{
    struct Case {
        const char *f;
        int exposureClass;
        const char *S;   // nullptr: refused
    };
    // Both 0.3 and 100000 MHz are accepted. At the top, the general limit is 1.00 mW/cm² and the
    // occupational limit is 5.00 mW/cm².
    const Case cases[] = {{"0.3", 0, "100.00 mW/cm^2"},     {"0.3", 1, "100.00 mW/cm^2"},
                          {"100000", 0, "1.00 mW/cm^2"},    {"100000", 1, "5.00 mW/cm^2"},
                          {"0,29", 0, nullptr},             {"100000.1", 0, nullptr}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.f);
        // Each case opens its own page, because the fixture resets only around the whole test. The
        // reset at the end of the loop clears the page before the next case.
        PageDriver d("Form1500");
        const size_t before = rftest::messages().shown.size();
        d.pick("Combo3", c.exposureClass);
        d.type("Text1", u(c.f));
        // Clear comes first, so a refused frequency leaves Label1 empty instead of showing the
        // opening's 0.21 mW/cm².
        d.press("Command2");
        if (!c.S)
            expectMessage(kFrequencyMessage);
        d.press("Command1");
        EXPECT_EQ(d.caption("Label1"), c.S ? u(c.S) : QString());
        // A refused frequency shows exactly one message, and an accepted one shows none.
        EXPECT_EQ(rftest::messages().shown.size() - before, c.S ? 0u : 1u);
        rftest::resetPages();
    }
}

TEST_F(Form1500Test, LimitBandsEndAtTheirUpperEdge)
{
    using namespace safe_distance;
    // The second argument comes back when f lies outside every band, as the last two checks show.
    // Each f at a band edge gets the lower band's value. At 1.34 MHz the general limit is still
    // 100; at 3 MHz the occupational limit is 900/3² = 100; at 30 MHz the occupational limit is
    // 900/30² = 1.0 and the general limit 180/30² = 0.2; at 1500 MHz the occupational limit is
    // 1500/300 = 5.0.
    EXPECT_DOUBLE_EQ(ExposureLimitGeneral(1.34, 7), 100);
    EXPECT_DOUBLE_EQ(ExposureLimitGeneral(3, 7), 20);
    EXPECT_DOUBLE_EQ(ExposureLimitOccupational(3, 7), 100);
    EXPECT_DOUBLE_EQ(ExposureLimitOccupational(30, 7), 1.0);
    EXPECT_DOUBLE_EQ(ExposureLimitGeneral(30, 7), 0.2);
    EXPECT_DOUBLE_EQ(ExposureLimitGeneral(300, 7), 0.2);
    EXPECT_DOUBLE_EQ(ExposureLimitOccupational(1500, 7), 5.0);
    EXPECT_DOUBLE_EQ(ExposureLimitGeneral(0.29, 7), 7);
    EXPECT_DOUBLE_EQ(ExposureLimitOccupational(100001, 7), 7);
}

TEST_F(Form1500Test, ImpossibleInputsAreRefusedInOrder)
{
    struct Case {
        const char *box, *value, *message;
    };
    const Case cases[] = {
        {"Text2", "0", " Δωστε ισχυ P σε W > 0 "},
        {"Text3", "-1", " Δωστε απολαβη κεραιας σε dbi >= 0 "},   // even with the dipole's fixed gain
        {"Text4", "-1", " Δωστε μηκος καλωδιου σε μετρα >=0 "},
        {"Text5", "-0.1", " Δωστε απωλειες καλωδιου >=0 "},
        {"Text6", "-0.1", " Δωστε απωλειες των δυο συνδετηρων >0 "},
        {"Text7", "0", " Δωστε διαμετρο κατροπτου d(m) σε μετρα >0 "},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.box);
        PageDriver d("Form1500");
        const size_t before = rftest::messages().shown.size();
        // The box is typed before the message is queued, because the message comes from the press.
        d.type(c.box, u(c.value));
        expectMessage(c.message);
        d.press("Command1");
        // Each impossible value stops at its own check, with one message.
        EXPECT_EQ(rftest::messages().shown.size() - before, 1u);
        rftest::resetPages();
    }
    PageDriver d("Form1500");
    const size_t before = rftest::messages().shown.size();
    // A connector loss of zero passes and leaves the opening distance unchanged.
    d.type("Text6", "0");
    d.press("Command1");
    EXPECT_EQ(rftest::messages().shown.size(), before);
    EXPECT_EQ(d.caption("Label4"), "3.92 m");
}

TEST_F(Form1500Test, TriBanderFixesItsFrequency)
{
    PageDriver d("Form1500");
    // The typed 50 MHz is overwritten when the tri-bander is picked.
    d.type("Text1", "50");
    d.pick("Combo4", kTriBander14);
    EXPECT_EQ(d.text("Text1"), "14");
    EXPECT_EQ(d.caption("Label30"), "14.0MHZ");
}

// Entry 20 sets its gain, frequency and diameter like every dish and leaves
// the typed power alone (it used to write 0.04 W into Text2).
TEST_F(Form1500Test, DishAt5500MHzKeepsTheTypedPower)
{
    PageDriver d("Form1500");
    // The press recomputes with the dish's values and the unchanged 100 W.
    d.pick("Combo4", kDish1m55);
    d.press("Command1");
    EXPECT_EQ(d.text("Text2"), "100");
    EXPECT_EQ(d.text("Text1"), "5500");
    EXPECT_EQ(d.text("Text7"), "1.5");
    expectCaptions(d, {{"Label6", "50.0 dbm"}, {"Label4", "57.16 m"}});
}

TEST_F(Form1500Test, OtherAntennaAndOtherCable)
{
    PageDriver d("Form1500");
    d.focus("Text2");
    // Selecting the other antenna moves the focus to the gain box, Text3, so the user can type a
    // gain.
    d.select("Combo4", kOtherAntenna);
    EXPECT_EQ(d.focusedControl(), "Text3");
    d.focus("Text2");
    // While the other antenna is chosen, a press also sends the focus to Text3.
    d.press("Command1");
    EXPECT_EQ(d.focusedControl(), "Text3");
    d.chooseWithMouse("Option2");
    // Entry 10 of Combo1, the other cable of the test name, empties the loss-per-metre box and
    // gives a cable loss of 0.0 dB.
    d.pick("Combo1", 10);
    EXPECT_EQ(d.text("Text5"), "");
    EXPECT_EQ(d.caption("Label2"), "0.0 db");
}

// The selections are made once per load: a return keeps the user's choices.
TEST_F(Form1500Test, ReturnFromAnotherPageKeepsTheChoices)
{
    PageDriver d("Form1500");
    d.pick("Combo4", kDish1m25);
    d.pick("Combo5", kSsb20);
    d.focus("Text4");
    // Activation keeps both picks and the dish's frequency, but still moves the focus to Text1.
    d.activate();
    EXPECT_EQ(d.listIndex("Combo4"), kDish1m25);
    EXPECT_EQ(d.listIndex("Combo5"), kSsb20);
    EXPECT_EQ(d.text("Text1"), "2500");
    // 7.75 m is the 1 m dish at 2500 MHz with the SSB 20 % mode factor.
    EXPECT_EQ(d.caption("Label4"), "7.75 m");
    EXPECT_EQ(d.focusedControl(), "Text1");
    d.close();
    // Closing and reopening loads the page again, so the lists return to antenna entry 1 and mode
    // entry 3.
    d.open();
    EXPECT_EQ(d.listIndex("Combo4"), 1);
    EXPECT_EQ(d.listIndex("Combo5"), 3);
}

TEST_F(Form1500Test, CheckBoxShowsTheFactorAndTheDishNearField)
{
    PageDriver d("Form1500");
    // For the dipole the box shows κ = 1.60, and Frame14 stays hidden without a dish.
    d.check("Check1", 1);
    EXPECT_TRUE(d.visible("Label14"));
    EXPECT_EQ(d.caption("Label14"), "1.60=κ");
    EXPECT_FALSE(d.visible("Frame14"));
    d.pick("Combo4", kDish1m25);   // a press with the box ticked and κ = 1.0
    EXPECT_TRUE(d.visible("Frame14"));
    EXPECT_TRUE(d.visible("Label14"));
    // Picking entry 1, away from the dish, hides the near-field frame while the box is still
    // ticked.
    d.pick("Combo4", 1);
    EXPECT_FALSE(d.visible("Frame14"));
    d.check("Check1", 0);
    EXPECT_FALSE(d.visible("Label14"));
}

TEST_F(Form1500Test, ClearKeepsPowerWavelengthFactorAndFields)
{
    PageDriver d("Form1500");
    // Clear empties the computed results but keeps the power in dBm, the wavelength, κ and the two
    // field strengths.
    d.press("Command2");
    for (const char *emptied : {"Label1", "Label2", "Label4", "Label5", "Label11", "Label29", "Label15", "Label16",
                                "Label17", "Label18"})
        EXPECT_EQ(d.caption(emptied), "") << emptied;
    expectCaptions(d, {{"Label6", "50.0 dbm"}, {"Label25", "10.24 m"}, {"Label14", "1.60=κ"},
                       {"Label54", "28.12"}, {"Label55", "0.075"}});
}

TEST_F(Form1500Test, FieldLabelsCarryFormulaAndPointer)
{
    // The program folder points at the executable's folder only while the page is built, so the
    // pointer picture loads. It then goes back to the temporary folder for later tests.
    rf::setProgramFolder(QCoreApplication::applicationDirPath());   // the pointer's picture
    PageDriver d("Form1500");
    rf::setProgramFolder(rftest::tempProgramFolder());
    // Each field label's tool tip gives its formula in the page's own notation.
    EXPECT_EQ(d.control("Label54").widget()->toolTip(), "E=Sqr(3770*S)");
    EXPECT_EQ(d.control("Label55").widget()->toolTip(), "H=Sqr(S/37.7)");
    EXPECT_TRUE(d.control("Label54").hasMouseIcon());
    EXPECT_TRUE(d.control("Label55").hasMouseIcon());
}

TEST_F(Form1500Test, OnlyTheFileMenu)
{
    PageDriver d("Form1500");
    // There is exactly one top menu, holding the file, print and exit items.
    ASSERT_EQ(d.form().menus().size(), 1u);
    const std::pair<const char *, const char *> items[] = {
        {"mnuFileItem", "Αρχειο"}, {"mnuPrintItem", "Εκτυπωση"}, {"mnuExitItem", "Εξοδος"}};
    for (const auto &[item, caption] : items) {
        rf::MenuItem *m = d.form().findMenuItem(u(item));
        ASSERT_NE(m, nullptr) << item;
        EXPECT_EQ(m->caption(), u(caption)) << item;
    }
}

// A cable click computes with the last press's frequency: a refused
// negative one meets the general fault message and nothing ends.
TEST_F(Form1500Test, CableClickAfterARefusedNegativeFrequency)
{
    PageDriver d("Form1500");
    d.type("Text1", "-5");
    expectMessage(kFrequencyMessage);
    d.press("Command1");
    // This is queued before the cable pick, which computes with the refused −5 MHz and shows the
    // general fault message.
    rftest::expectMessage(u(rf::kFaultTitle), u(rf::kFaultText));
    d.pick("Combo1", 0);
    // There are two messages in all, the frequency refusal and the fault; the pick raises nothing
    // more.
    EXPECT_EQ(rftest::messages().shown.size(), 2u);
}

} // namespace
