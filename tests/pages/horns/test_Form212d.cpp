// The conical feed horn of a reflector: the worked example, the S range,
// φE that designs nothing, the checks in their order, a cone shorter than
// its aperture radius, a design angle too wide for a horn, clear, the cone
// handed to the flat pattern, and the caller interface.
#include "pages/horns/Form212d.h"
#include "tests/pages/horns/conical_feed_cases.h"
#include "tests/support/page_test.h"
#include "tests/support/scripted.h"

#include <algorithm>
#include <gtest/gtest.h>

using rftest::PageDriver;
using namespace pyramid_feed_cases;
using namespace conical_feed_cases;

namespace form212d_test {

const Captions kConeDefaults = {
    {"Label9", "12.4 cm"},   {"Label2", "9.33 cm"},    {"Label17", "19.9 cm"},
    {"Label26", "1885 MHZ"}, {"Label25", "2462 MHZ"},  {"Label7", "5.0 cm"},
    {"Label8", "11.2 cm"},   {"Label1", "48.88 cm για φΗ"}, {"Label20", "20.5 dbi"},
    {"Label27", "19.1 μρς"}, {"Label29", "15.3 μρς"},  {"Label11", "95.13 cm για φΗ"},
};

// The labels the guide steps write before the angle and S checks.
const std::vector<const char *> kGuideLabels = {"Label9", "Label10", "Label2", "Label17",
                                                "Label26", "Label25", "Label7", "Label8"};

class Form212dTest : public rftest::PageTest {};

TEST_F(Form212dTest, OpensWithTheWorkedExample)
{
    PageDriver d("Form212d");
    EXPECT_EQ(d.form().caption(), u("Κωνικη χοανη"));
    const Captions boxes = {{"Text1", "2412"}, {"Text4", "2"}, {"Text2", "33.4"}, {"Text3", "27.65"},
                            {"Text5", "0.2"}};
    for (const auto &[box, text] : boxes)
        EXPECT_EQ(d.text(u(box)).toStdString(), text) << box;
    expectCaptions(d, kConeDefaults);
    EXPECT_EQ(d.caption(u("Label4")), u("<"));
    EXPECT_EQ(d.caption(u("Label5")), u("<"));
    auto &ui = rf::pages().get<Form212d>().ui();
    EXPECT_EQ(ui.Text5->toolTip(), u("Δωστε S μεταξυ 0< s <=0.39 "));
}

// S 0.39 is accepted, 0.3901 refused; φE designs nothing.
TEST_F(Form212dTest, SRangeAndPhiEChangesNothing)
{
    PageDriver d("Form212d");
    const std::vector<QString> defaults = coneResults(d);
    for (const char *phiE : {"1", "90", "300"}) {
        d.type(u("Text3"), u(phiE));
        d.press(u("Command1"));
        EXPECT_EQ(coneResults(d), defaults) << phiE;
    }
    d.type(u("Text5"), u("0.39"));
    d.press(u("Command1"));
    EXPECT_TRUE(rftest::messages().shown.empty());
    const std::vector<QString> at039 = coneResults(d);
    EXPECT_NE(at039, defaults);

    d.type(u("Text5"), u("0.3901"));
    rftest::expectMessage(kTitle, u(" Δωστε S > 0 και S<= 0.39"), rf::MsgResult::OK, rf::MsgIcon::Information);
    d.press(u("Command1"));
    EXPECT_TRUE(rftest::messages().expected.empty());
    EXPECT_EQ(coneResults(d), at039);
}

// Each check shows its message and ends the press; the labels before it
// show the new frequency, the horn labels keep the earlier run's text.
TEST_F(Form212dTest, ChecksStopAfterTheLabelsBeforeThem)
{
    struct Case {
        const char *f, *d, *phiH, *phiE, *S, *text;
        std::vector<const char *> rewritten;
    };
    const Case cases[] = {
        {"", "2", "33.4", "27.65", "0.2", " Δωστε συχνοτητα f > 0 ", {}},
        {"-5", "2", "33.4", "27.65", "0.2", " Δωστε συχνοτητα f > 0 ", {}},
        {"5000", "0", "33.4", "27.65", "0.2", " Δωστε dμ μαστιγιου > 0 ", {}},
        {"5000", "2", "0", "27.65", "0.2", " Δωστε BWh > 0 ", kGuideLabels},
        {"5000", "2", "33.4", "0", "0.2", " Δωστε BWe > 0 ", kGuideLabels},
        {"5000", "2", "33.4", "27.65", "0", " Δωστε S > 0 και S<= 0.39", kGuideLabels},
        {"5000", "2", "33.4", "27.65", "", " Δωστε S > 0 και S<= 0.39", kGuideLabels},
        // A design angle of 360° or more: no horn, before the aperture.
        {"5000", "2", "241.45", "27.65", "0.2", " Η γωνια φωτισμου ειναι πολυ μεγαλη για χοανη (φ < 241 μοιρες, F/D >= 0.25) ",
         kGuideLabels},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.f) + " " + c.d + " " + c.phiH + " " + c.phiE + " " + c.S);
        PageDriver d("Form212d");
        const std::vector<QString> before = coneResults(d);
        d.type(u("Text1"), u(c.f));
        d.type(u("Text4"), u(c.d));
        d.type(u("Text2"), u(c.phiH));
        d.type(u("Text3"), u(c.phiE));
        d.type(u("Text5"), u(c.S));
        rftest::expectMessage(kTitle, u(c.text), rf::MsgResult::OK, rf::MsgIcon::Information);
        const std::size_t shownBefore = rftest::messages().shown.size();
        d.press(u("Command1"));
        EXPECT_TRUE(rftest::messages().expected.empty());
        EXPECT_EQ(rftest::messages().shown.size() - shownBefore, 1u);
        const std::vector<QString> after = coneResults(d);
        for (std::size_t i = 0; i < after.size(); ++i) {
            const bool rewritten = std::find_if(c.rewritten.begin(), c.rewritten.end(), [&](const char *l) {
                                       return QByteArray(l) == kConeResults[i];
                                   }) != c.rewritten.end();
            if (rewritten)
                EXPECT_NE(after[i], before[i]) << kConeResults[i];
            else
                EXPECT_EQ(after[i], before[i]) << kConeResults[i];
        }
        rftest::resetPages();
    }
}

// Just below the limit the horn is still designed.
TEST_F(Form212dTest, WidestHornStillDesigned)
{
    PageDriver d("Form212d");
    d.type(u("Text2"), u("241.4"));
    d.press(u("Command1"));
    EXPECT_TRUE(rftest::messages().shown.empty());
    EXPECT_NE(d.caption(u("Label1")), u("48.88 cm για φΗ"));
    EXPECT_FALSE(d.caption(u("Label1")).startsWith(u("-")));
}

// φH 120° with S 0.39: the cone is shorter than the aperture radius. One
// message, the flare axial length empty, everything else written; the flare
// slant length needs no axial length and reaches the flat pattern.
TEST_F(Form212dTest, ConeShorterThanApertureRadius)
{
    PageDriver d("Form212d");
    d.type(u("Text2"), u("120"));
    d.type(u("Text5"), u("0.39"));
    rftest::expectMessage(kTitle, kTrap, rf::MsgResult::OK, rf::MsgIcon::Information);
    d.press(u("Command1"));
    EXPECT_TRUE(rftest::messages().expected.empty());
    EXPECT_EQ(rftest::messages().shown.size(), 1u);
    EXPECT_TRUE(d.caption(u("Label11")).isEmpty());
    expectCaptions(d, {{"Label1", "16.62 cm για φΗ"}, {"Label20", "9.6 dbi"}, {"Label27", "59.7 μρς"},
                       {"Label29", "50.2 μρς"}});
    const auto cone = handedCone(d);
    EXPECT_NEAR(cone[0], 93.2835820895522, 1e-9);
    EXPECT_NEAR(cone[1], 166.2029508971533, 1e-9);
    EXPECT_NEAR(cone[2], 31.23079831986676, 1e-9);
}

TEST_F(Form212dTest, ClearEmptiesTheThirteenResultsOnly)
{
    PageDriver d("Form212d");
    d.type(u("Text5"), u("0.3"));
    d.press(u("Command2"));
    for (const char *label : kConeResults)
        EXPECT_TRUE(d.caption(u(label)).isEmpty()) << label;
    EXPECT_EQ(d.text(u("Text5")), u("0.3"));
    d.press(u("Command1"));
    EXPECT_FALSE(d.caption(u("Label1")).isEmpty());
}

// The defaults hand the guide diameter, aperture and flare slant length in
// mm; a press that stops before the aperture (new frequency) leaves the set
// of the last complete press, not a new guide with an old aperture.
TEST_F(Form212dTest, FlatPatternIsReplacedOnlyAsAWhole)
{
    PageDriver d("Form212d");
    const auto first = handedCone(d);
    EXPECT_NEAR(first[0], 93.2835820895522, 1e-9);
    EXPECT_NEAR(first[1], 488.842556404108, 1e-9);
    EXPECT_NEAR(first[2], 971.664452567884, 1e-9);
    PageDriver pattern("Form200c", false);
    EXPECT_EQ(pattern.caption(u("Label4")), u("93.2835820895522"));

    d.type(u("Text1"), u("5000"));
    d.type(u("Text2"), u("0"));
    rftest::expectMessage(kTitle, u(" Δωστε BWh > 0 "));
    d.press(u("Command1"));
    EXPECT_EQ(d.caption(u("Label2")), u("4.50 cm"));
    EXPECT_EQ(handedCone(d), first);
}

TEST_F(Form212dTest, CallerWritesFrequencyAndAnglesThenShows)
{
    auto &page = rf::pages().get<Form212d>();
    page.openFor(10000, 30.04, 40.06);   // a closed page: d and S from its start-up
    PageDriver d("Form212d", false);
    EXPECT_TRUE(page.isShown());
    EXPECT_EQ(d.text(u("Text1")), u("10000"));
    EXPECT_EQ(d.text(u("Text2")), u("30.0"));
    EXPECT_EQ(d.text(u("Text3")), u("40.1"));
    EXPECT_EQ(d.text(u("Text4")), u("2"));
    EXPECT_EQ(d.text(u("Text5")), u("0.2"));
    EXPECT_EQ(d.caption(u("Label9")), u("3.0 cm"));
    const QString aperture = d.caption(u("Label1"));

    d.type(u("Text4"), u("3"));            // an open page keeps the user's d and S
    d.type(u("Text5"), u("0.3"));
    page.openFor(10000, 30, 70);
    EXPECT_EQ(d.text(u("Text4")), u("3"));
    EXPECT_EQ(d.text(u("Text5")), u("0.3"));
    EXPECT_EQ(d.text(u("Text3")), u("70.0"));
    EXPECT_NE(d.caption(u("Label1")), aperture);
}

} // namespace form212d_test
