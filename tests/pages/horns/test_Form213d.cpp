// The conical feed of a paraboloid: the start-up computation through
// Option1, the dish modes, the F/D range with a dish too deep for a horn,
// the dish messages that do not end the press, clear, the flat pattern.
#include "pages/horns/Form213d.h"
#include "tests/pages/horns/conical_feed_cases.h"
#include "tests/support/page_test.h"
#include "tests/support/scripted.h"

#include <QColor>
#include <algorithm>
#include <gtest/gtest.h>

using rftest::PageDriver;
using namespace pyramid_feed_cases;
using namespace conical_feed_cases;

namespace form213d_test {

const Captions kDishStartUp = {
    {"Label16", "45.60 cm"},      {"Label9", "12.4 cm"},   {"Label2", "9.33 cm"},
    {"Label17", "19.9 cm"},       {"Label26", "1885 MHZ"}, {"Label25", "2462 MHZ"},
    {"Label7", "5.0 cm"},         {"Label8", "11.2 cm"},   {"Label1", "14.18 cm για φΗ"},
    {"Label20", "9.8 dbi"},       {"Label27", "69.7 μρς"}, {"Label29", "54.8 μρς"},
    {"Label11", "2.47 cm για φΗ"},
};

class Form213dTest : public rftest::PageTest {};

TEST_F(Form213dTest, OpensFromTheIndexWithTheWorkedExample)
{
    PageDriver index("Form1006");
    index.select("List1", 18);   // 1.6.19
    PageDriver d("Form213d", false);
    ASSERT_TRUE(d.page().isShown());
    EXPECT_EQ(d.form().caption(), u("1.6.19  Υπολογισμος kωνικης χοανης για διεγερση παραβολοειδους κατροπτρου"));
    const Captions boxes = {{"Text1", "2412"}, {"Text4", "2"},      {"Text5", "0.2"},   {"Text6", "113"},
                            {"Text7", "17.5"}, {"Text8", "0.404"}, {"Text2", "148.7"}, {"Text3", "148.7"}};
    for (const auto &[box, text] : boxes)
        EXPECT_EQ(d.text(u(box)).toStdString(), text) << box;
    EXPECT_TRUE(d.value(u("Option1")));
    expectCaptions(d, kDishStartUp);
    auto &ui = rf::pages().get<Form213d>().ui();
    EXPECT_TRUE(ui.Text8->locked());
    EXPECT_FALSE(ui.Text7->locked());
    EXPECT_FALSE(ui.Text6->locked());
    EXPECT_TRUE(ui.Text2->locked() && ui.Text3->locked());
    EXPECT_EQ(ui.Text2->backColor(), QColor(0xFF, 0xFF, 0x80));
    EXPECT_EQ(ui.Text5->toolTip(), u("Δωστε S μεταξυ 0< s <=0.39 "));

    // The cone of the read-back angle 148.7, in mm.
    const auto cone = handedCone(d);
    EXPECT_NEAR(cone[0], 93.2835820895522, 1e-9);
    EXPECT_NEAR(cone[1], 141.83531829919728, 1e-9);
    EXPECT_NEAR(cone[2], 34.603913570350167, 1e-9);
}

// The start-up writes the angles of the conical feed page and the full
// F/D; the computation while loading replaces them.
TEST_F(Form213dTest, StartUpWritesTheLongFOverDThenComputes)
{
    auto &page = rf::pages().get<Form213d>();
    page.load();
    EXPECT_EQ(page.ui().Text8->text(), u("0.404"));
    EXPECT_EQ(page.ui().Text2->text(), u("148.7"));
    EXPECT_EQ(page.ui().Label1->caption(), u("14.18 cm για φΗ"));
    EXPECT_EQ(rf::numText(113.0 / (16 * 17.5)), u("0.403571428571429"));
}

TEST_F(Form213dTest, Option2CompletesTheDepthAndSwitchingRecomputes)
{
    PageDriver d("Form213d");
    d.choose(u("Option2"));   // recomputes at once from the shown F/D 0.404
    EXPECT_EQ(d.text(u("Text7")), u("17.48"));
    auto &ui = rf::pages().get<Form213d>().ui();
    EXPECT_TRUE(ui.Text7->locked());
    EXPECT_FALSE(ui.Text8->locked());
    EXPECT_EQ(ui.Text7->backColor(), QColor(0xFF, 0xFF, 0x80));
    EXPECT_EQ(ui.Text8->backColor(), QColor(Qt::white));

    d.type(u("Text8"), u("0.4"));
    d.press(u("Command1"));
    EXPECT_EQ(d.text(u("Text7")), u("17.66"));
    EXPECT_EQ(d.caption(u("Label16")), u("45.20 cm"));
    EXPECT_EQ(d.text(u("Text2")), u("150.0"));
    EXPECT_EQ(d.text(u("Text3")), u("150.0"));
    EXPECT_EQ(d.caption(u("Label1")), u("14.18 cm για φΗ"));   // 14.176

    d.type(u("Text7"), u("20"));   // locked in Option2; Option1 reads it
    d.choose(u("Option1"));
    EXPECT_EQ(d.text(u("Text8")), u("0.353"));
    EXPECT_NE(d.text(u("Text2")), u("150.0"));
}

// F/D outside 0.2 … 1.2: the dish message, then the horn from the angles
// already shown.
TEST_F(Form213dTest, FOverDOutOfRangeKeepsThePreviousAngles)
{
    PageDriver d("Form213d");
    d.choose(u("Option2"));   // the shown F/D 0.404: 148.6
    EXPECT_EQ(d.text(u("Text2")), u("148.6"));
    d.type(u("Text8"), u("1.25"));
    rftest::expectMessage(kTitle, u(" Δωστε F/D μεταξυ 0,2 και 1,2 "), rf::MsgResult::OK, rf::MsgIcon::Information);
    d.type(u("Text1"), u("5000"));
    d.press(u("Command1"));
    EXPECT_TRUE(rftest::messages().expected.empty());
    EXPECT_EQ(d.text(u("Text2")), u("148.6"));
    EXPECT_EQ(d.text(u("Text7")), u("17.48"));
    EXPECT_EQ(d.caption(u("Label9")), u("6.0 cm"));
    EXPECT_EQ(d.caption(u("Label1")), u("6.84 cm για φΗ"));   // 148.6° at 5000 MHz
}

// The ends of the F/D curve: 1.2 gives 48.0 and a horn; 0.2 gives 260.0,
// whose design angle passes 360°: the too-wide message after the guide, the
// horn labels of the earlier run stay (no negative aperture).
TEST_F(Form213dTest, FOverDEnds)
{
    PageDriver d("Form213d");
    d.choose(u("Option2"));
    d.type(u("Text8"), u("1.2"));
    d.press(u("Command1"));
    EXPECT_EQ(d.text(u("Text2")), u("48.0"));
    EXPECT_EQ(d.caption(u("Label1")), u("34.23 cm για φΗ"));
    EXPECT_TRUE(rftest::messages().shown.empty());

    const std::vector<QString> before = coneResults(d);
    d.type(u("Text8"), u("0.2"));
    d.type(u("Text1"), u("5000"));
    rftest::expectMessage(kTitle, kTooWide, rf::MsgResult::OK, rf::MsgIcon::Information);
    d.press(u("Command1"));
    EXPECT_TRUE(rftest::messages().expected.empty());
    EXPECT_EQ(rftest::messages().shown.size(), 1u);
    EXPECT_EQ(d.text(u("Text2")), u("260.0"));
    EXPECT_EQ(d.text(u("Text3")), u("260.0"));
    EXPECT_EQ(d.caption(u("Label9")), u("6.0 cm"));
    for (const char *label : {"Label1", "Label11", "Label20", "Label27", "Label29"})
        EXPECT_EQ(d.caption(u(label)), before[std::find_if(std::begin(kConeResults), std::end(kConeResults),
                                                           [&](const char *l) { return QByteArray(l) == label; }) -
                                              std::begin(kConeResults)])
            << label;
}

// Clear empties the horn results, F and both angle boxes; a dish message
// then leads to the empty φH's message, after the guide results.
TEST_F(Form213dTest, ClearThenDishMessageGivesTheAngleMessage)
{
    PageDriver d("Form213d");
    d.press(u("Command2"));
    for (const char *label : kConeResults)
        EXPECT_TRUE(d.caption(u(label)).isEmpty()) << label;
    EXPECT_TRUE(d.caption(u("Label16")).isEmpty());
    EXPECT_TRUE(d.text(u("Text2")).isEmpty());
    EXPECT_TRUE(d.text(u("Text3")).isEmpty());
    EXPECT_EQ(d.text(u("Text6")), u("113"));

    d.type(u("Text7"), u(""));
    rftest::expectMessage(kTitle, u(" Δωστε B > 0 "));
    rftest::expectMessage(kTitle, u(" Δωστε BWh > 0 "));
    d.press(u("Command1"));
    EXPECT_TRUE(rftest::messages().expected.empty());
    EXPECT_EQ(d.caption(u("Label9")), u("12.4 cm"));
    EXPECT_TRUE(d.caption(u("Label1")).isEmpty());
}

} // namespace form213d_test
