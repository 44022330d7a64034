// The pyramidal feed of a paraboloid: the start-up computation through
// Option1, the flat pattern, the dish modes, the F/D range, the dish
// messages that do not end the press, clear, and a dish too deep for a horn.
#include "pages/horns/Form213c.h"
#include "tests/pages/horns/pyramid_feed_cases.h"
#include "tests/support/page_test.h"
#include "tests/support/scripted.h"

#include <QColor>
#include <gtest/gtest.h>

using rftest::PageDriver;
using namespace pyramid_feed_cases;

namespace {

const Captions kStartUp = {
    {"Label12", "45.60 cm"},    {"Label9", "12.44 cm"},      {"Label10", "2.70 cm"},  {"Label3", "9.79 cm"},
    {"Label6", "4.90 cm"},      {"Label26", "1531.43 MHz"},  {"Label25", "3062.86 MHz"},
    {"Label17", "16.10 cm"},    {"Label7", "4.02 cm"},       {"Label8", "9.06 cm"},   {"Label1", "13.63 cm"},
    {"Label2", "9.20 cm"},      {"Label11", "1.79 cm"},      {"Label27", "68.3 μρς"}, {"Label29", "73.6 μρς"},
    {"Label20", "8.7 dbi"},
};

class Form213cTest : public rftest::PageTest {};

TEST_F(Form213cTest, OpensFromTheIndexWithTheWorkedExample)
{
    PageDriver index("Form1006");
    index.select("List1", 17);   // 1.6.18
    PageDriver d("Form213c", false);
    ASSERT_TRUE(d.page().isShown());
    EXPECT_EQ(d.form().caption(),
              u("1.6.18  Υπολογισμος πυραμιδοειδους χοανης για διεγερση παραβολοειδους κατροπτρου"));
    const Captions boxes = {{"Text1", "2412"}, {"Text4", "2"},     {"Text5", "113"},
                            {"Text6", "17.5"}, {"Text7", "0.404"}, {"Text2", "148.7"}, {"Text3", "148.7"}};
    for (const auto &[box, text] : boxes)
        EXPECT_EQ(d.text(u(box)).toStdString(), text) << box;
    EXPECT_TRUE(d.value(u("Option1")));
    expectCaptions(d, kStartUp);
    auto &ui = rf::pages().get<Form213c>().ui();
    EXPECT_TRUE(ui.Text7->locked());
    EXPECT_FALSE(ui.Text6->locked());
    EXPECT_TRUE(ui.Text2->locked() && ui.Text3->locked());

    const std::vector<QString> pattern = handedPattern(d);
    const std::vector<QString> expected = {u("68.8 μοιρες"), u("78.7 μοιρες"), u("3.39 cm"),
                                           u("2.80 cm"),     u("2.63 cm"),     u("9.79 cm"),
                                           u("4.90 cm"),     u("13.63 cm"),    u("9.20 cm")};
    EXPECT_EQ(pattern, expected);
}

// The start-up text of F/D is the 15-digit number; the computation while
// loading replaces it with the shown value.
TEST_F(Form213cTest, StartUpWritesTheLongFOverDThenComputes)
{
    auto &page = rf::pages().get<Form213c>();
    page.load();
    EXPECT_EQ(page.ui().Text7->text(), u("0.404"));
    EXPECT_EQ(page.ui().Text2->text(), u("148.7"));
    EXPECT_EQ(page.ui().Label1->caption(), u("13.63 cm"));
}

TEST_F(Form213cTest, Option2ReadsBackTheShownFOverD)
{
    PageDriver d("Form213c");
    d.choose(u("Option2"));
    EXPECT_EQ(d.text(u("Text6")), u("17.48"));
    EXPECT_EQ(d.caption(u("Label12")), u("45.65 cm"));
    auto &ui = rf::pages().get<Form213c>().ui();
    EXPECT_TRUE(ui.Text6->locked());
    EXPECT_FALSE(ui.Text7->locked());
    EXPECT_EQ(ui.Text6->backColor(), QColor(0xFF, 0xFF, 0x80));
    EXPECT_EQ(ui.Text7->backColor(), QColor(Qt::white));
}

// F/D 0.2 and 1.2 pass the dish step in both modes. At 0.2 the illumination
// angle is 260°, too wide for a horn: the message, and the horn results of
// the earlier run stay.
TEST_F(Form213cTest, FOverDRangeEndsPassTheDishStep)
{
    struct Case {
        const char *option, *box, *value, *angle;
        bool tooWide;
    };
    const Case cases[] = {
        {"Option1", "Text6", "30", "260.0", true},    // D 96: F/D 0.2
        {"Option1", "Text6", "5", "48.0", false},     // D 96: F/D 1.2
        {"Option2", "Text7", "0.2", "260.0", true},
        {"Option2", "Text7", "1.2", "48.0", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.option) + " " + c.value);
        PageDriver d("Form213c");
        d.choose(u(c.option));
        d.type(u("Text5"), u("96"));
        d.type(u(c.box), u(c.value));
        d.type(u("Text1"), u("5000"));
        if (c.tooWide)
            rftest::expectMessage(kTitle, kTooWide, rf::MsgResult::OK, rf::MsgIcon::Information);
        const std::size_t shownBefore = rftest::messages().shown.size();
        d.press(u("Command1"));
        EXPECT_TRUE(rftest::messages().expected.empty());
        EXPECT_EQ(rftest::messages().shown.size() - shownBefore, c.tooWide ? 1u : 0u);
        EXPECT_EQ(d.text(u("Text2")), u(c.angle));
        EXPECT_EQ(d.text(u("Text3")), u(c.angle));
        EXPECT_EQ(d.caption(u("Label9")), u("6.00 cm"));
        if (c.tooWide)
            EXPECT_EQ(d.caption(u("Label1")), u("13.63 cm"));
        else
            EXPECT_NE(d.caption(u("Label1")), u("13.63 cm"));
        rftest::resetPages();
    }
}

TEST_F(Form213cTest, DishMessagesDoNotEndThePress)
{
    PageDriver d("Form213c");
    // An empty depth: its message, then the horn from the angles shown.
    d.type(u("Text6"), u(""));
    d.type(u("Text4"), u("3"));
    rftest::expectMessage(kTitle, u(" Δωστε B > 0 "));
    d.press(u("Command1"));
    EXPECT_TRUE(rftest::messages().expected.empty());
    EXPECT_EQ(d.caption(u("Label1")), u("13.63 cm"));
    EXPECT_NE(d.caption(u("Label10")), u("2.70 cm"));   // only the probe follows d

    // A computed F/D outside the range shows F/D and F, then the message.
    d.type(u("Text6"), u("40"));
    rftest::expectMessage(kTitle, u(" Δωστε F/D μεταξυ 0,2 και 1,2 "));
    d.press(u("Command1"));
    EXPECT_EQ(d.text(u("Text7")), u("0.177"));
    EXPECT_EQ(d.caption(u("Label12")), u("19.95 cm"));
    EXPECT_EQ(d.text(u("Text2")), u("148.7"));

    // After clear, D = 0 leaves the angle boxes empty: two messages.
    d.press(u("Command2"));
    for (const char *label : kResults)
        EXPECT_TRUE(d.caption(u(label)).isEmpty()) << label;
    EXPECT_TRUE(d.caption(u("Label12")).isEmpty());
    EXPECT_TRUE(d.text(u("Text2")).isEmpty() && d.text(u("Text3")).isEmpty());
    EXPECT_EQ(d.text(u("Text5")), u("113"));
    d.type(u("Text5"), u("0"));
    rftest::expectMessage(kTitle, u(" Δωστε D > 0 "));
    rftest::expectMessage(kTitle, u(" Δωστε φΗ > 0 "));
    d.press(u("Command1"));
    EXPECT_TRUE(rftest::messages().expected.empty());

    // With a valid dish the press refills the angles and every result.
    d.type(u("Text5"), u("113"));
    d.type(u("Text6"), u("17.5"));
    d.type(u("Text4"), u("2"));
    d.press(u("Command1"));
    expectCaptions(d, kStartUp);
}

} // namespace
