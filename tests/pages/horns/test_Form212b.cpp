// The older pyramidal feed horn: the worked example with its F/D check, the
// multimode warning and the chart toggle it sets, an aperture off the F/D
// curve, the refusals, both toggles, clear, and the caller interface.
#include "pages/horns/Form212b.h"
#include "tests/pages/horns/pyramid_feed_cases.h"
#include "tests/support/page_test.h"
#include "tests/support/scripted.h"

#include <gtest/gtest.h>

using rftest::PageDriver;
using namespace pyramid_feed_cases;

namespace {

// Worked-example results. λ = 30/2.412 ≈ 12.44 cm, and the a-range ends are 1.25·λ/2 ≈ 7.8 cm
// (Label58) and 0.95·λ ≈ 11.8 cm (Label62).
const Captions kDefaults = {
    {"Label19", "12.44 cm"},  {"Label9", "6.22 cm"},    {"Label58", "7.8 cm"},    {"Label62", "11.8 cm"},
    {"Label59", "3.3 cm"},    {"Label63", "5.9 cm"},    {"Label16", "1.50 GHz"},  {"Label7", "2.50 GHz"},
    {"Label18", "3.00 GHz"},  {"Label34", "2.92 GHz"},  {"Label35", "5.00 GHz"},  {"Label17", "15.88 cm"},
    {"Label1", "3.97 cm"},    {"Label2", "11.91 cm"},   {"Label3", "2.63 cm"},    {"Label24", "16.70 μρς"},
    {"Label23", "26.57 μρς"}, {"Label39", "5.79 cm"},   {"Label29", "55.6 μρς"},  {"Label30", "77.4 μρς"},
    {"Label52", "101.1 μρς"}, {"Label51", "140.9 μρς"}, {"Label45", "116.1 μρς"}, {"Label46", "83.3 μρς"},
    {"Label47", "10.4 dbi"},  {"Label37", "6.9 dbi"},   {"Label54", "0.56"},      {"Label65", "5.0 cm"},
    {"Label67", "5.2 cm"},    {"Label68", "2.2 cm"},    {"Label55", "11.9 cm"},
};

// Controls shown and hidden by Command3 (kChart) and by Command4 (kExtras). All of them are hidden
// at opening.
const char *const kChart[] = {"Frame21", "Frame4", "Frame22", "Frame23", "Label32", "Label33", "Label36", "Label38"};
const char *const kExtras[] = {"Command1", "Command2", "Frame11", "Frame13"};

class Form212bTest : public rftest::PageTest {};

TEST_F(Form212bTest, OpensWithTheWorkedExample)
{
    PageDriver d("Form212b");
    EXPECT_EQ(d.form().caption(), u("Old Πυραμιδοειδης Χοανη για διεγερση ελλειψοειδους κατροπτρου"));
    const Captions boxes = {{"Text1", "2.412"}, {"Text2", "10"}, {"Text6", "6"}, {"Text5", "3"},
                            {"Text3", "15"},    {"Text7", "9"},  {"Text8", "5"}, {"Text4", "1"}};
    for (const auto &[box, text] : boxes)
        EXPECT_EQ(d.text(u(box)).toStdString(), text) << box;
    expectCaptions(d, kDefaults);
    EXPECT_FALSE(d.visible(u("Label48")));
    for (const char *n : kChart)
        EXPECT_FALSE(d.visible(u(n))) << n;
    for (const char *n : kExtras)
        EXPECT_FALSE(d.visible(u(n))) << n;
    EXPECT_TRUE(d.visible(u("Label16")));
    // The two toggle buttons are 9 by 13.
    auto &ui = rf::pages().get<Form212b>().ui();
    for (rf::CommandButton *tiny : {ui.Command3, ui.Command4}) {
        EXPECT_EQ(tiny->width(), 9);
        EXPECT_EQ(tiny->height(), 13);
    }
}

TEST_F(Form212bTest, MultimodeWarningSetsTheChartToggle)
{
    PageDriver d("Form212b");
    // b = 6.5 raises the Label48 warning. That run also sets the chart toggle, so the next
    // Command3 press shows the chart.
    d.type(u("Text6"), u("6.5"));
    d.activate();
    EXPECT_TRUE(d.visible(u("Label48")));
    d.press(u("Command3"));
    for (const char *n : kChart)
        EXPECT_TRUE(d.visible(u(n))) << n;
    // Back to b = 6: no warning, and the toggle state 0 hides on the next press.
    d.type(u("Text6"), u("6"));
    // Without the warning, the toggle state is 0 again.
    d.activate();
    EXPECT_FALSE(d.visible(u("Label48")));
    d.press(u("Command3"));
    for (const char *n : kChart)
        EXPECT_FALSE(d.visible(u(n))) << n;
}

TEST_F(Form212bTest, BothTogglesAlternate)
{
    PageDriver d("Form212b");
    // After a run without the warning the first press hides (no change).
    d.press(u("Command3"));
    EXPECT_FALSE(d.visible(u("Frame21")));
    d.press(u("Command3"));
    for (const char *n : kChart)
        EXPECT_TRUE(d.visible(u(n))) << n;
    d.press(u("Command3"));
    EXPECT_FALSE(d.visible(u("Frame21")));

    // Command4 alternates the same way, starting with show.
    d.press(u("Command4"));
    for (const char *n : kExtras)
        EXPECT_TRUE(d.visible(u(n))) << n;
    d.press(u("Command4"));
    for (const char *n : kExtras)
        EXPECT_FALSE(d.visible(u(n))) << n;

    // A new opening sets both states to 1 again.
    d.close();
    d.open();
    d.press(u("Command4"));
    // After reopening, the first Command4 press shows again.
    EXPECT_TRUE(d.visible(u("Command1")));
}

// An aperture off its F/D curve has no F/D: that side's message, then no
// mean and no distance for that side; the rest is written, with no fault.
TEST_F(Form212bTest, ApertureOffTheCurveShowsNoFOverD)
{
    // shown lists the captions still written; emptied is the side's distance label, which stays
    // blank.
    struct Case {
        const char *box, *value, *text;
        Captions shown;
        const char *emptied;
    };
    // aH = 30 and bE = 25 each fall off their F/D curve.
    const Case cases[] = {
        {"Text3", "30", " αλλαξτε την μεγαλη πλευρα της χοανης  ",
         {{"Label65", "5.0 cm"}, {"Label68", "2.2 cm"}, {"Label55", "11.9 cm"}}, "Label67"},
        {"Text7", "25", " αλλαξτε την μικρη πλευρα της χοανης  ",
         {{"Label65", "5.0 cm"}, {"Label67", "5.2 cm"}, {"Label55", "11.9 cm"}}, "Label68"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.box);
        PageDriver d("Form212b");
        d.type(u(c.box), u(c.value));
        rftest::expectMessage(u("ΠΡΟΣΟΧΗ "), u(c.text), rf::MsgResult::OK, rf::MsgIcon::Information);
        // Counting from here proves that the activation shows exactly one message.
        const std::size_t shownBefore = rftest::messages().shown.size();
        d.activate();
        EXPECT_TRUE(rftest::messages().expected.empty());
        EXPECT_EQ(rftest::messages().shown.size() - shownBefore, 1u);
        // Label54, the mean F/D, stays empty when either side has no F/D.
        EXPECT_TRUE(d.caption(u("Label54")).isEmpty());
        EXPECT_TRUE(d.caption(u(c.emptied)).isEmpty());
        expectCaptions(d, c.shown);
        rftest::resetPages();
    }
}

TEST_F(Form212bTest, RefusalsChangeNothingAfterTheRanges)
{
    struct Case {
        const char *box, *value, *title, *text;
    };
    // With λ = 12 cm, 1.25·λ/2 = 7.50 cm, so a = 7 is refused with that figure in the title. b =
    // 10.5 exceeds a = 10, and aH = 10 and bE = 6 equal the guide's sides.
    const Case cases[] = {
        {"Text3", "10", " Προσοχη ", " Δωστε μεγαλη πλευρα χοανης aH >a  "},
        {"Text7", "6", " Προσοχη ", " Δωστε μικρη πλευρα χοανης bE >b  "},
        {"Text8", "0", " Προσοχη ", " Δωστε Βαθος χοανης >0  "},
        {"Text4", "1.01", "ΠΡΟΣΟΧΗ ",
         " Δωστε αποδοση επιφανειων κυματοδηγου και χοανης μεταξυ 0.5 και 1 (τυπικη τιμη 0.6)  "},
        {"Text4", "0", "ΠΡΟΣΟΧΗ ",
         " Δωστε αποδοση επιφανειων κυματοδηγου και χοανης μεταξυ 0.5 και 1 (τυπικη τιμη 0.6)  "},
        {"Text6", "10.5", " Προσοχη ",
         " Δωστε μικρη πλευρα b κυματοδηγου : 1.07*λ/4 =< b <=a (επιθυμιτο να ισχυει: b= περιπου a/2 )  "},
        {"Text5", "0", "ΠΡΟΣΟΧΗ ", " Δωστε διαμετρο d μονοπολου > 0 "},
        {"Text2", "7", "7.50 cm =1.25* λ/2 ... ΠΡΟΣΟΧΗ ...",
         " Δωστε μεγαλη πλευρα a κυματοδηγου μεταξυ: (1.25* λ/2 < a < 0.95*λ και  a>=b ) "},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.value);
        PageDriver d("Form212b");
        d.type(u("Text1"), u("2.5"));   // λ 12 cm: λ and the ranges change, nothing else may
        d.type(u(c.box), u(c.value));
        rftest::expectMessage(u(c.title), u(c.text), rf::MsgResult::OK, rf::MsgIcon::Information);
        d.activate();
        EXPECT_TRUE(rftest::messages().expected.empty());
        // 30/2.5 = 12.00 cm, and 0.95·12 gives 11.4 cm. Label17, Label47 and Label54 keep the
        // worked example's text.
        EXPECT_EQ(d.caption(u("Label19")), u("12.00 cm"));
        EXPECT_EQ(d.caption(u("Label62")), u("11.4 cm"));
        EXPECT_EQ(d.caption(u("Label17")), u("15.88 cm"));
        EXPECT_EQ(d.caption(u("Label47")), u("10.4 dbi"));
        EXPECT_EQ(d.caption(u("Label54")), u("0.56"));
        rftest::resetPages();
    }
}

TEST_F(Form212bTest, ClearEmptiesTheResultsButNotTheRanges)
{
    PageDriver d("Form212b");
    d.press(u("Command2"));
    for (const auto &[label, text] : kDefaults) {
        const QByteArray name(label);
        // The four range labels depend only on λ, so the clear leaves them.
        if (name == "Label58" || name == "Label62" || name == "Label59" || name == "Label63")
            EXPECT_EQ(d.caption(u(label)).toStdString(), text) << label;
        else
            EXPECT_TRUE(d.caption(u(label)).isEmpty()) << label;
    }
}

TEST_F(Form212bTest, CallerWritesTheHornThenShows)
{
    auto &page = rf::pages().get<Form212b>();
    // The first six arguments fill Text1, Text2, Text6, Text3, Text7 and Text8, shown with one
    // decimal (10.04 becomes "10.0"). 0.33 and 1 go to Label54 and Label55 until the activation
    // replaces them. Text5 and Text4 keep their start-up values.
    page.openFor(2.412, 10.04, 6, 15, 9.02, 5, 0.33, 1);
    PageDriver d("Form212b", false);
    EXPECT_TRUE(page.isShown());
    const Captions boxes = {{"Text1", "2.412"}, {"Text2", "10.0"}, {"Text6", "6.0"}, {"Text3", "15.0"},
                            {"Text7", "9.0"},   {"Text8", "5.0"},  {"Text5", "3"},   {"Text4", "1"}};
    for (const auto &[box, text] : boxes)
        EXPECT_EQ(d.text(u(box)).toStdString(), text) << box;
    // The activation replaces the caller's F/D and guide length.
    expectCaptions(d, {{"Label54", "0.56"}, {"Label55", "11.9 cm"}});

    d.type(u("Text5"), u("2"));   // an open page keeps the user's d
    page.openFor(2.412, 10, 6, 15, 9, 5, 0.56, 11.9);
    EXPECT_EQ(d.text(u("Text5")), u("2"));
    // On an open page, openFor recomputes with d = 2, so Label3 differs from the worked example's
    // 2.63 cm.
    EXPECT_NE(d.caption(u("Label3")), u("2.63 cm"));
}

} // namespace
