// The pyramidal feed horn of a reflector: the worked example, the checks in
// their order with what each leaves written, an angle too wide for a horn,
// clear, the flat pattern kept only as a whole, and the caller interface.
#include "pages/horns/Form212c.h"
#include "tests/pages/horns/pyramid_feed_cases.h"
#include "tests/support/page_test.h"
#include "tests/support/scripted.h"

#include <algorithm>
#include <gtest/gtest.h>

using rftest::PageDriver;
using namespace pyramid_feed_cases;

namespace {

const Captions kDefaults = {
    {"Label9", "4.29 cm"},      {"Label17", "5.55 cm"},      {"Label7", "1.39 cm"},   {"Label8", "3.12 cm"},
    {"Label10", "0.87 cm"},     {"Label6", "1.69 cm"},       {"Label26", "4444.44 MHz"},
    {"Label25", "8888.89 MHz"}, {"Label1", "18.00 cm"},      {"Label2", "5.34 cm"},   {"Label11", "37.69 cm"},
    {"Label27", "16.8 μρς"},    {"Label29", "41.7 μρς"},     {"Label20", "17.7 dbi"},
};

class Form212cTest : public rftest::PageTest {};

TEST_F(Form212cTest, OpensWithTheWorkedExample)
{
    PageDriver d("Form212c");
    EXPECT_EQ(d.form().caption(), u("Πυραμιδοειδης Χοανη για διεγερση  κατροπτρου"));
    const Captions boxes = {{"Text1", "7000"}, {"Text4", "2"}, {"Text2", "30"}, {"Text3", "70"}};
    for (const auto &[box, text] : boxes)
        EXPECT_EQ(d.text(u(box)).toStdString(), text) << box;
    expectCaptions(d, kDefaults);
    EXPECT_EQ(d.caption(u("Label4")), u("<"));
    EXPECT_EQ(d.caption(u("Label5")), u("<"));
}

// Each check shows its message and ends the press; what comes before it is
// written from the new inputs, what comes after keeps the earlier run's text.
TEST_F(Form212cTest, ChecksStopAfterTheLabelsBeforeThem)
{
    struct Case {
        const char *f, *d, *phiH, *phiE, *text;
        std::vector<const char *> rewritten;   // labels that show the new f
    };
    const Case cases[] = {
        {"", "2", "30", "70", " Δωστε συχνοτητα f(GHZ) > 0 ", {}},
        {"0", "2", "30", "70", " Δωστε συχνοτητα f(GHZ) > 0 ", {}},
        {"14000", "0", "30", "70", " Δωστε d > 0 ", {"Label9"}},
        {"14000", "2", "0", "70", " Δωστε φΗ > 0 ",
         {"Label9", "Label10", "Label3", "Label6", "Label26", "Label25", "Label17", "Label7", "Label8"}},
        {"14000", "2", "30", "0", " Δωστε φΕ > 0 ",
         {"Label9", "Label10", "Label3", "Label6", "Label26", "Label25", "Label17", "Label7", "Label8"}},
        {"14000", "2", "0", "0", " Δωστε φΗ > 0 ",
         {"Label9", "Label10", "Label3", "Label6", "Label26", "Label25", "Label17", "Label7", "Label8"}},
        // Too wide for a horn: the widened beamwidth passes 360°.
        {"14000", "2", "250", "70", " Η γωνια φωτισμου ειναι πολυ μεγαλη για χοανη (φ < 241 μοιρες, F/D >= 0.25) ",
         {"Label9", "Label10", "Label3", "Label6", "Label26", "Label25", "Label17", "Label7", "Label8"}},
        {"14000", "2", "30", "241.45", " Η γωνια φωτισμου ειναι πολυ μεγαλη για χοανη (φ < 241 μοιρες, F/D >= 0.25) ",
         {"Label9", "Label10", "Label3", "Label6", "Label26", "Label25", "Label17", "Label7", "Label8"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.f) + " " + c.d + " " + c.phiH + " " + c.phiE);
        PageDriver d("Form212c");
        const std::vector<QString> before = results(d);
        d.type(u("Text1"), u(c.f));
        d.type(u("Text4"), u(c.d));
        d.type(u("Text2"), u(c.phiH));
        d.type(u("Text3"), u(c.phiE));
        rftest::expectMessage(kTitle, u(c.text), rf::MsgResult::OK, rf::MsgIcon::Information);
        const std::size_t shownBefore = rftest::messages().shown.size();
        d.press(u("Command1"));
        EXPECT_TRUE(rftest::messages().expected.empty());
        EXPECT_EQ(rftest::messages().shown.size() - shownBefore, 1u);
        const std::vector<QString> after = results(d);
        for (std::size_t i = 0; i < after.size(); ++i) {
            const bool rewritten = std::find_if(c.rewritten.begin(), c.rewritten.end(), [&](const char *l) {
                                       return QByteArray(l) == kResults[i];
                                   }) != c.rewritten.end();
            if (rewritten)
                EXPECT_NE(after[i], before[i]) << kResults[i];
            else
                EXPECT_EQ(after[i], before[i]) << kResults[i];
        }
        rftest::resetPages();
    }
}

TEST_F(Form212cTest, ClearEmptiesTheFifteenResultsOnly)
{
    PageDriver d("Form212c");
    d.type(u("Text4"), u("3"));
    d.press(u("Command2"));
    for (const char *label : kResults)
        EXPECT_TRUE(d.caption(u(label)).isEmpty()) << label;
    EXPECT_EQ(d.text(u("Text4")), u("3"));
    d.press(u("Command1"));
    expectCaptions(d, {{"Label1", "18.00 cm"}, {"Label20", "17.7 dbi"}});
}

// Just below 360° the aperture is huge and an apex angle has no value: the
// fault message, and the flat pattern keeps the last complete horn.
TEST_F(Form212cTest, FlatPatternIsReplacedOnlyAsAWhole)
{
    PageDriver d("Form212c");
    const std::vector<QString> firstHorn = handedPattern(d);
    EXPECT_FALSE(firstHorn[0].isEmpty());
    d.type(u("Text2"), u("241.44"));
    rftest::expectMessage(kTitle, kTrap);
    d.press(u("Command1"));
    EXPECT_TRUE(rftest::messages().expected.empty());
    EXPECT_NE(d.caption(u("Label1")), u("18.00 cm"));
    EXPECT_EQ(handedPattern(d), firstHorn);
}

TEST_F(Form212cTest, CallerWritesFrequencyAndAnglesThenShows)
{
    auto &page = rf::pages().get<Form212c>();
    page.openFor(14000, 25.04, 60.06);   // a closed page: d from its start-up
    PageDriver d("Form212c", false);
    EXPECT_TRUE(page.isShown());
    EXPECT_EQ(d.text(u("Text1")), u("14000"));
    EXPECT_EQ(d.text(u("Text2")), u("25.0"));
    EXPECT_EQ(d.text(u("Text3")), u("60.1"));
    EXPECT_EQ(d.text(u("Text4")), u("2"));
    EXPECT_EQ(d.caption(u("Label9")), u("2.14 cm"));
    const QString probe = d.caption(u("Label10"));

    d.type(u("Text4"), u("4"));            // an open page keeps the user's d
    page.openFor(14000, 30, 70);
    EXPECT_EQ(d.text(u("Text4")), u("4"));
    EXPECT_EQ(d.text(u("Text2")), u("30.0"));
    EXPECT_NE(d.caption(u("Label10")), probe);
}

} // namespace
