// The slotted guide with longitudinal slots: the worked example with its
// unrounded values, the side and count checks, the guide-size window, the
// slot offset against the slot conductance it gives, the offset whose
// arcsine faults, the rounding of N, clear and refill.
#include "pages/slot_arrays/Form209.h"
#include "platform/numbers.h"
#include "tests/pages/slot_arrays/slot_guide_cases.h"

#include <cmath>

using namespace slot_guide_cases;
using rftest::PageDriver;

namespace {

const Captions kDefaults = joined(kGuideDefaults, {
    {"Label19", "9.2 dbi"},      {"Label15", "6.07 cm"},           {"Label10", "6.94 mm"},
    {"Label35", "14.90 mm"},     {"Label9", "11.43 mm"},           {"Label1", "3.97 cm=λg/4"},
    {"Label2", "7.94 cm=λg/2"},  {"Label3", "7.94 cm=λg/2"},       {"Label4", "7.94 cm=λg/2"},
    {"Label5", "15.88 cm=λg"},   {"Label6", "3.97 cm=λg/4"},       {"Label7", "79.41 cm=(N/2+1)λg"},
    {"Label8", "10.00 cm"},      {"Label28", "90 μρς"},            {"Label29", "19.9 μρς"},
});

class Form209Test : public rftest::PageTest {};

TEST_F(Form209Test, OpensWithTheWorkedExample)
{
    LengthA = LengthB = CoilL = 0;
    PageDriver d("Form209");
    EXPECT_EQ(d.form().caption(), u("1.6.14  Σχισμοκεραια  (Slot Antenna) με οριζοντια πολωση"));
    for (const auto &[box, text] : kBroadWallBoxes)
        EXPECT_EQ(d.text(u(box)).toStdString(), text) << box;
    EXPECT_EQ(d.control(u("Text3")).widget()->toolTip(), u("Δωστε το εσωτερικο μηκος της μεγαλης πλευρας σε cm"));
    EXPECT_EQ(d.control(u("Text4")).widget()->toolTip(), u("Δωστε το εσωτερικο μηκος της μικρης πλευρας σε cm"));
    expectCaptions(d, kDefaults);
    EXPECT_EQ(LengthA, 10);
    EXPECT_EQ(LengthB, 4);
    EXPECT_NEAR(CoilL, 79.41351, 5e-5);

    const Form209::Values &v = static_cast<Form209 &>(d.page()).values();
    expectUnrounded({{v.lamda, 12.43781}, {v.lg, 15.88270}, {v.h, 2.69558}, {v.G, 9.22240}, {v.L, 6.07228},
                     {v.g1, 0.613970}, {v.r, 0.203593}, {v.x, 1.490085}, {v.thetaV, 19.85169}});
}

TEST_F(Form209Test, OpensFromTheMicrowaveIndex) { expectOpensFromIndex("Form209", 13, "Label19", "9.2 dbi"); }

TEST_F(Form209Test, GuideAndProbeChecks) { expectGuideChecks("Form209", "Label19"); }

TEST_F(Form209Test, SideAndCountChecks)
{
    struct Case {
        const char *what, *box;
        QString text;
        const char *title, *message;   // no message when null
        const char *lastWritten;       // the last label the press writes before it ends
    };
    const Case cases[] = {
        {"b = a", "Text4", u("10"), nullptr, nullptr, "Label29"},
        {"b > a", "Text4", u("10.01"), " Προσοχη ", kNarrow, "Label12"},
        {"b = λ/4", "Text4", typed(kLamda / 4), " Προσοχη ", kNarrow, "Label12"},
        {"b = 0", "Text4", u("0"), " Προσοχη ", kNarrow, "Label12"},
        {"N = 7", "Text2", u("7"), "ΠΡΟΣΟΧΗ ", kEven, "Label16"},
        {"N = 0", "Text2", u("0"), "ΠΡΟΣΟΧΗ ", kEven, "Label16"},
        {"N = -2", "Text2", u("-2"), "ΠΡΟΣΟΧΗ ", kEven, "Label16"},
        {"N = 2", "Text2", u("2"), nullptr, nullptr, "Label29"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        PageDriver d("Form209");
        typeClearAndPress(d, {{c.box, c.text}}, c.message, c.title);
        EXPECT_FALSE(d.caption(u(c.lastWritten)).isEmpty());
        // The gain comes after every one of these checks.
        EXPECT_EQ(d.caption(u("Label19")).isEmpty(), c.message != nullptr);
        rftest::resetPages();
    }
}

TEST_F(Form209Test, TheCountIsRoundedHalfToEven)
{
    PageDriver d("Form209");
    const std::pair<const char *, const char *> cases[] = {
        {"2.5", "31.77 cm=(N/2+1)λg"}, {"3,5", "47.65 cm=(N/2+1)λg"}, {"8.4", "79.41 cm=(N/2+1)λg"}};
    for (const auto &[typedN, total] : cases) {
        d.type(u("Text2"), u(typedN));
        d.press(u("Command1"));
        EXPECT_EQ(d.caption(u("Label7")).toStdString(), total) << typedN;
    }
}

TEST_F(Form209Test, OutsideTheGuideSizeWindowTheOffsetsStay)
{
    struct Case {
        const char *a, *message, *vertical, *guide;
    };
    const Case cases[] = {
        {"7.5", " Κυματοδηγος πολυ μικρος ", "14.2 μρς", "22.25 cm"},
        {"12", " Κυματοδηγος πολυ μεγαλος ", "21.7 μρς", "14.54 cm"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.a);
        PageDriver d("Form209");
        d.type(u("Text3"), u(c.a));
        expectInfo(c.message);
        rftest::messages().shown.clear();
        d.press(u("Command1"));
        EXPECT_EQ(rftest::messages().shown.size(), 1u);
        EXPECT_EQ(d.caption(u("Label14")).toStdString(), c.guide);
        EXPECT_EQ(d.caption(u("Label35")), u("14.90 mm"));
        EXPECT_EQ(d.caption(u("Label9")), u("11.43 mm"));
        EXPECT_EQ(d.caption(u("Label28")), u("90 μρς"));
        EXPECT_EQ(d.caption(u("Label29")).toStdString(), c.vertical);
        rftest::resetPages();
    }
}

// A longitudinal slot at offset x from the centre line presents the
// conductance g1·sin²(π·x/a); each of the N slots must present g = 1/N. The
// offset shown, put back into that formula with g1 computed here from the
// guide, gives 1/N again (to the 0.01 mm of the label).
TEST_F(Form209Test, TheOffsetGivesEachSlotItsConductance)
{
    const struct {
        const char *f, *N, *a, *b;
    } cases[] = {
        {"2412", "8", "10", "4"}, {"2412", "4", "10", "4"}, {"2412", "16", "10", "4"},
        {"2412", "6", "10", "5"}, {"2412", "2", "10", "4"}, {"2300", "10", "10", "5.5"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.f << " MHz, N " << c.N << ", a " << c.a << ", b " << c.b);
        PageDriver d("Form209");
        d.type(u("Text1"), u(c.f));
        d.type(u("Text2"), u(c.N));
        d.type(u("Text3"), u(c.a));
        d.type(u("Text4"), u(c.b));
        d.press(u("Command1"));
        const double f = rf::val(u(c.f)), N = rf::val(u(c.N)), a = rf::val(u(c.a)), b = rf::val(u(c.b));
        const double lamda = 30000 / f;
        const double lg = lamda / std::sqrt(1 - std::pow(lamda / (2 * a), 2));
        const double k = std::cos(0.464 * M_PI * lamda / lg) - std::cos(0.464 * M_PI);
        const double g1 = lg / lamda * 2.09 * (a / b) * k * k;
        const QString shown = d.caption(u("Label35"));
        ASSERT_TRUE(shown.endsWith(u(" mm"))) << shown.toStdString();
        const double x = rf::val(shown) / 10;   // cm
        EXPECT_NEAR(g1 * std::pow(std::sin(M_PI * x / a), 2), 1 / N, 2e-4);
        // The near edge is half a slot width (a·0.0625/0.9) nearer the centre line.
        EXPECT_NEAR(rf::val(d.caption(u("Label9"))), rf::val(shown) - a * 0.0625 / 0.9 * 5, 0.011);
        rftest::resetPages();
    }
}

TEST_F(Form209Test, AFaultingArcsineEmptiesBothOffsets)
{
    // N = 2 with b = a: r = 2.04, so no slot offset exists.
    PageDriver d("Form209");
    d.type(u("Text2"), u("2"));
    d.type(u("Text3"), u("10"));
    d.type(u("Text4"), u("10"));
    expectInfo(kFault);
    d.press(u("Command1"));
    EXPECT_EQ(rftest::messages().shown.size(), 1u);
    EXPECT_TRUE(d.caption(u("Label35")).isEmpty());
    EXPECT_TRUE(d.caption(u("Label9")).isEmpty());
    const Form209::Values &v = static_cast<Form209 &>(d.page()).values();
    ASSERT_TRUE(v.r.has_value());
    EXPECT_NEAR(*v.r, 2.035931, 5e-6);
    EXPECT_FALSE(v.x.has_value());
    // The steps after it still run.
    expectCaptions(d, {{"Label19", "3.2 dbi"}, {"Label28", "90 μρς"}, {"Label29", "79.4 μρς"}});
}

TEST_F(Form209Test, ClearEmptiesTheResultsAndActivationRefillsThem)
{
    expectClearAndRefill("Form209", kDefaults, kBroadWallBoxes);
}

} // namespace
