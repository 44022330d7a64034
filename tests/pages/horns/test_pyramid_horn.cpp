// The pyramidal horns' shared pieces: the loss curves LE/Lh, the bounded
// bisection, and the flat pattern that every horn page fills.
#include "pages/horns/Form205a.h"
#include "pages/horns/pyramid_horn.h"
#include "platform/form.h"
#include "platform/numbers.h"
#include "tests/support/page_test.h"
#include "tests/support/scripted.h"

#include <cmath>
#include <gtest/gtest.h>

using rftest::PageDriver;

namespace {

QString u(const char *s) { return QString::fromUtf8(s); }

TEST(PyramidLossCurves, LookupTable)
{
    struct Case {
        double t, le, lh;
    };
    const Case cases[] = {
        {0.25, 0.875, 0.55}, {0.3, 1.25, 0.7},  {0, 0, 0},        {0.1, 0.15, 0.15}, {1.0, 11.3, 5.3},
        {2.7, 11.3, 5.3},    {1.5, 11.3, 5.3},  {-0.1, 0, 0},     {0.95, 11.2, 5.0}, {0.999, 11.298, 5.294},
    };
    for (const Case &c : cases) {
        EXPECT_NEAR(horns::LE(c.t), c.le, 1e-9) << c.t;
        EXPECT_NEAR(horns::Lh(c.t), c.lh, 1e-9) << c.t;
    }
    EXPECT_EQ(horns::LE(0.3), 1.25);   // a table point takes its own value
    EXPECT_EQ(horns::Lh(0.9), 4.7);
    EXPECT_EQ(horns::LE(std::nan("")), 0);
    // The analysis page's example: tE = 0.2557, tH = 0.3875.
    EXPECT_NEAR(horns::LE(0.2557), 0.918, 5e-4);
    EXPECT_NEAR(horns::Lh(0.3875), 1.138, 5e-4);
}

TEST(PyramidBisection, EndsForAnyInput)
{
    auto line = [](double x) { return x - 1; };
    // No sign change, a root at an end, a not-a-number: no value.
    EXPECT_FALSE(horns::bisectRoot(line, 2, 3, 1e-6, 40));
    EXPECT_FALSE(horns::bisectRoot(line, 1, 3, 1e-6, 40));
    EXPECT_FALSE(horns::bisectRoot([](double) { return std::nan(""); }, 0, 3, 1e-6, 40));
    // A function that never settles, the largest jmax, a zero tolerance.
    int calls = 0;
    auto wild = [&](double x) { ++calls; return x < 0.5 ? -1.0 : 1.0; };
    const auto root = horns::bisectRoot(wild, 0, 1, 0, INT16_MAX);
    ASSERT_TRUE(root);
    EXPECT_NEAR(*root, 0.5, 1e-12);
    EXPECT_LE(calls, 2 * INT16_MAX + 2);
    // jmax 0: the result stays 0.
    EXPECT_EQ(horns::bisectRoot(line, 0, 3, 1e-6, 0), 0.0);
    EXPECT_EQ(horns::cap180(200), 180);
    EXPECT_EQ(horns::cap180(180), 180);
}

TEST(PyramidPatternValues, OnlyAHornWithEveryValueGivesAPattern)
{
    rf::Form form(QStringLiteral("FormPatternTest"));
    rf::Label *k = form.label(QStringLiteral("Label39"), 0, 0, 1500, 300, QStringLiteral("old"));
    rf::FaultTrap trap(QString::fromUtf8(horns::kTrapText));
    // The defaults of the design page: the nine values.
    const auto link = horns::PyramidPatternLink::fromHorn(trap, k, 4, 2, 32.03, 25.36, 54.06);
    ASSERT_TRUE(link);
    EXPECT_EQ(k->caption(), QStringLiteral("57.06 cm"));
    EXPECT_EQ(rf::fmt(link->phi1, QStringLiteral("0.0")), QStringLiteral("28.4"));
    EXPECT_EQ(rf::fmt(link->PQ, QStringLiteral("0.00")), QStringLiteral("55.85"));
    // A horn whose length has no value: no pattern, k emptied, no message.
    EXPECT_FALSE(horns::PyramidPatternLink::fromHorn(trap, k, 4, 2, 32.03, 25.36, std::nullopt));
    EXPECT_EQ(k->caption(), QString());
    EXPECT_FALSE(trap.faulted());
}

class PyramidPatternTest : public rftest::PageTest {};

TEST_F(PyramidPatternTest, FilledFromTheDesignAndReplacedByASecondCaller)
{
    PageDriver design("Form205");
    design.menu(u("mnuAnaptigmaItem"));
    rf::Page &page = PageDriver::pageNamed(u("Form205b"));
    ASSERT_TRUE(page.isShown());
    PageDriver d("Form205b", false);
    EXPECT_EQ(d.form().caption(), u("1.6.7 b    Aναπτυγμα πυραμιδοειδους χοανης "));
    const std::vector<std::pair<const char *, const char *>> first = {
        {"Label28", "28.4 μοιρες"}, {"Label29", "23.6 μοιρες"}, {"Label7", "57.06 cm"},  {"Label8", "55.31 cm"},
        {"Label36", "55.85 cm"},    {"Label3", "4.00 cm"},      {"Label4", "2.00 cm"},   {"Label1", "32.03 cm"},
        {"Label2", "25.36 cm"},     {"Label39", "75.8 μρς"},    {"Label40", "104.2 μρς"}, {"Label41", "78.2 μρς"},
        {"Label42", "101.8 μρς"},
    };
    for (const auto &[label, text] : first)
        EXPECT_EQ(d.caption(u(label)).toStdString(), text) << label;

    // The analysis page with another horn, while the pattern is open.
    PageDriver analysis("Form205a");
    const std::vector<std::pair<const char *, const char *>> horn = {
        {"Text1", "5"}, {"Text2", "4.2"}, {"Text6", "2.2"}, {"Text3", "30"}, {"Text7", "24"}, {"Text8", "50"}};
    for (const auto &[box, text] : horn)
        analysis.type(u(box), u(text));
    analysis.press(u("Command1"));
    analysis.menu(u("mnuAnaptigmaItem"));
    for (const auto &[label, text] : first)
        EXPECT_NE(d.caption(u(label)).toStdString(), text) << label;
    EXPECT_EQ(d.caption(u("Label3")), u("4.20 cm"));
    EXPECT_EQ(d.caption(u("Label1")), u("30.00 cm"));
    // The corner angles of a plate add up to 180°.
    for (const auto &[x, y] : {std::pair{"Label39", "Label40"}, std::pair{"Label41", "Label42"}})
        EXPECT_NEAR(rf::val(d.caption(u(x))) + rf::val(d.caption(u(y))), 180, 1e-9);
}

TEST_F(PyramidPatternTest, AStoppedPressKeepsThePreviousPattern)
{
    PageDriver analysis("Form205a");
    analysis.type(u("Text8"), u("0"));
    rftest::expectMessage(u(" Προσοχη "), u(" Δωστε Βαθος χοανης >0  "));
    analysis.press(u("Command1"));
    analysis.menu(u("mnuAnaptigmaItem"));
    PageDriver d("Form205b", false);
    EXPECT_EQ(d.caption(u("Label7")), u("57.06 cm"));
}

} // namespace
