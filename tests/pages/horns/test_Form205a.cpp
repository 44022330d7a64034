// The pyramidal horn of given dimensions: the worked example by the loss
// curves, the checks of the horn's sides and depth with their own messages,
// clear keeping the gain.
#include "pages/horns/Form205a.h"
#include "tests/support/captions.h"
#include "tests/support/page_test.h"
#include "tests/support/scripted.h"

#include <gtest/gtest.h>

using caption_checks::Captions;
using caption_checks::expectCaptions;
using rftest::PageDriver;

namespace {

// Converts a UTF-8 literal to a QString for the Greek captions.
QString u(const char *s) { return QString::fromUtf8(s); }
// Results of the analysis page's worked example. Label47, the computed gain of 22.5 dBi, sits
// beside the 22.6 dBi target of the design page.
const Captions kDefaults = {
    {"Label47", "22.5 dbi"},  {"Label21", "54.06 cm"},  {"Label24", "12.19 μρς"}, {"Label23", "14.53 μρς"},
    {"Label39", "57.06 cm"},  {"Label30", "11.8 μρς"},  {"Label29", "11.2 μρς"},  {"Label19", "5.36 cm=λ"},
    {"Label7", "7.50 GHz"},   {"Label16", "3.75 GHz"},  {"Label17", "7.21 cm=λg"}, {"Label1", "1.80 cm"},
    {"Label2", "5.41 cm"},    {"Label37", "5.4 dbi"},   {"Label45", "150.0 μρς"}, {"Label46", "89.7 μρς"},
};

// Adds no setup beyond rftest::PageTest.
class Form205aTest : public rftest::PageTest {};

TEST_F(Form205aTest, OpensWithTheWorkedExample)
{
    PageDriver d("Form205a");
    EXPECT_EQ(d.form().caption(), u("1.6.7.a      Κεραια   πυραμιδοειδους χοανης "));
    // Text3, Text7 and Text8 start at the design page's Label28, Label27 and Label22 (32.03, 25.36
    // and 54.06 cm).
    const Captions boxes = {{"Text1", "5.6"},   {"Text2", "4"},     {"Text6", "2"},     {"Text3", "32.03"},
                            {"Text7", "25.36"}, {"Text8", "54.06"}, {"Text4", "1"},     {"Text5", "3"}};
    for (const auto &[box, text] : boxes)
        EXPECT_EQ(d.text(u(box)).toStdString(), text) << box;
    EXPECT_TRUE(d.value(u("Option2")));
    expectCaptions(d, kDefaults);
    // The guide's results equal those of the design page.
    PageDriver design("Form205");
    // These waveguide captions must match the design page's character for character.
    for (const char *label : {"Label3", "Label18", "Label34", "Label35", "Label48", "Label54"})
        EXPECT_EQ(d.caption(u(label)), design.caption(u(label))) << label;
    // Label27 is this page's multimode warning, hidden for b = 2.
    EXPECT_FALSE(d.visible(u("Label27")));
}

TEST_F(Form205aTest, TheHornChecksShowTheirOwnMessages)
{
    struct Case {
        const char *box, *value, *text;
    };
    // aH = 4 equals the guide's a, bE = 2 equals its b, and a depth of 0 is refused.
    const Case cases[] = {
        {"Text3", "4", " Δωστε μεγαλη πλευρα χοανης aH >b  "},
        {"Text7", "2", " Δωστε μικρη πλευρα χοανης bΕ >α  "},
        {"Text8", "0", " Δωστε Βαθος χοανης >0  "},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.box);
        PageDriver d("Form205a");
        d.type(u(c.box), u(c.value));
        d.press(u("Command2"));
        rftest::expectMessage(u(" Προσοχη "), u(c.text), rf::MsgResult::OK, rf::MsgIcon::Information);
        d.press(u("Command1"));
        EXPECT_TRUE(rftest::messages().expected.empty());
        // Because of the clear before the press, an empty Label21 shows that the refused run wrote
        // nothing.
        EXPECT_TRUE(d.caption(u("Label21")).isEmpty());
        rftest::resetPages();
    }
}

TEST_F(Form205aTest, TheSideChecksAreThoseOfTheDesignPage)
{
    PageDriver d("Form205a");
    // Both messages are queued before their presses. a = 6 exceeds 0.85·λ ≈ 4.55 cm.
    rftest::expectMessage(u("3.08 cm = 1.15*λ/2 ... ΠΡΟΣΟΧΗ ..."),
                          u(" Δωστε μεγαλη πλευρα <<a>> κυματοδηγου μεταξυ: (1,15* λ/2 < a < 0,85*λ και  a>=2b ) "));
    d.type(u("Text2"), u("6"));
    d.press(u("Command1"));
    d.type(u("Text2"), u("4"));
    // b = 1.4 lies below 1.15·λ/4 ≈ 1.54 cm, the lower bound used on the design page.
    d.type(u("Text6"), u("1.4"));
    rftest::expectMessage(
        u(" Προσοχη "),
        u(" Δωστε μικρη πλευρα b κυματοδηγου : 0.85*λ/4<= b <=a (επιθυμιτο να ισχυει: b= περιπου a/2 )  "));
    d.press(u("Command1"));
    EXPECT_TRUE(rftest::messages().expected.empty());
}

TEST_F(Form205aTest, ClearKeepsTheGain)
{
    PageDriver d("Form205a");
    // After the clear, only Label47 keeps its text.
    d.press(u("Command2"));
    EXPECT_EQ(d.caption(u("Label47")), u("22.5 dbi"));
    for (const auto &[label, text] : kDefaults) {
        if (std::string(label) != "Label47") {
            EXPECT_TRUE(d.caption(u(label)).isEmpty()) << label;
        }
    }
}

TEST_F(Form205aTest, TheMultimodeWarningIsLabel27)
{
    PageDriver d("Form205a");
    // With b = 3, Label27 becomes visible.
    d.type(u("Text6"), u("3"));
    d.press(u("Command1"));
    EXPECT_TRUE(d.visible(u("Label27")));
}

} // namespace
