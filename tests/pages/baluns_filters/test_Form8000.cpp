// T and Π attenuator designer: worked examples, input checks, the refused
// vanishing attenuation, and the page round trip through the T–Π page and
// the reverse page.
#include "platform/dispatch.h"
#include "platform/numbers.h"
#include "tests/pages/baluns_filters/attenuator_cases.h"

#include <gtest/gtest.h>

#include <cmath>

using rftest::PageDriver;

namespace {

using namespace attenuator_cases;
using Form8000Test = PageTest;

// Label1 to Label4 afterwards: R1 to R4.
using Case = DesignCase<4>;

// Each case starts from the page as it opens (50 Ω, 10 dB computed). The
// values besides the worked examples come from R1 = Z(K−1)/(K+1),
// R2 = 2ZK/(K²−1), R3 = Z(K²−1)/2K, R4 = Z(K+1)/(K−1), K = 10^(a/20).
const Case kCases[] = {
    {"at load", nullptr, nullptr, nullptr, "26.0 Ω", "35.1 Ω", "71.2 Ω", "96.2 Ω"},
    {"6 dB", "50", "6", nullptr, "16.6 Ω", "66.9 Ω", "37.4 Ω", "150.5 Ω"},
    {"75 Ω, 3 dB", "75", "3", nullptr, "12.8 Ω", "212.9 Ω", "26.4 Ω", "438.6 Ω"},
    {"600 Ω, 20 dB", "600", "20", nullptr, "490.9 Ω", "121.2 Ω", "2970.0 Ω", "733.3 Ω"},
    {"decimal comma", "50", "0,1", nullptr, "0.3 Ω", "4342.8 Ω", "0.6 Ω", "8686.0 Ω"},
    {"Z = 0", "0", "6", kZMessage, "26.0 Ω", "35.1 Ω", "71.2 Ω", "96.2 Ω"},
    {"Z = 0 and a = 0: Z first", "0", "0", kZMessage, "26.0 Ω", "35.1 Ω", "71.2 Ω", "96.2 Ω"},
    {"Z negative", "-50", "6", kZMessage, "26.0 Ω", "35.1 Ω", "71.2 Ω", "96.2 Ω"},
    {"a = 0", "50", "0", kLossMessage, "26.0 Ω", "35.1 Ω", "71.2 Ω", "96.2 Ω"},
    {"a empty", "50", "", kLossMessage, "26.0 Ω", "35.1 Ω", "71.2 Ω", "96.2 Ω"},
    // 10^(a/20) is exactly 1: the shunt arms would divide by zero.
    {"a vanishing", "50", "1e-17", kLossMessage, "26.0 Ω", "35.1 Ω", "71.2 Ω", "96.2 Ω"},
};

TEST_F(Form8000Test, ExamplesAndMessages)
{
    ASSERT_EQ(std::pow(10.0, 1e-17 / 20), 1.0);
    designCases("Form8000", kCases);
}

TEST_F(Form8000Test, ClearEmptiesTheResultsOnly)
{
    PageDriver d("Form8000");
    d.press("Command2");
    for (const char *l : {"Label1", "Label2", "Label3", "Label4"})
        EXPECT_TRUE(d.caption(l).isEmpty()) << l;
    EXPECT_EQ(d.text("Text1"), "50");
    EXPECT_EQ(d.text("Text2"), "10");
}

// Thousands of dB overflow 10^(a/20): one fault message, no label changed.
TEST_F(Form8000Test, OverflowingAttenuationStopsBeforeAnyLabel)
{
    PageDriver d("Form8000");
    d.type("Text2", "7000");
    rftest::expectMessage(rf::kFaultTitle, rf::kFaultText);
    d.press("Command1");
    EXPECT_EQ(d.caption("Label1").toStdString(), "26.0 Ω");
    EXPECT_EQ(d.caption("Label4").toStdString(), "96.2 Ω");
}

TEST_F(Form8000Test, NoActivationBehaviour)
{
    PageDriver d("Form8000");
    d.type("Text1", "0");
    d.activate();   // no message: only the button computes
    EXPECT_EQ(d.caption("Label1").toStdString(), "26.0 Ω");
}

// ---- round trip through the three pages ------------------------------------

double shown(PageDriver &d, const char *label) { return rf::val(d.caption(QString::fromLatin1(label))); }

struct Trip {
    const char *z, *a;
};
const Trip kTrips[] = {{"50", "3"}, {"50", "10"}, {"75", "20"}, {"600", "6"}, {"300", "12.5"}};

// A T designed on 8.1, turned into a Π and back on 8.3, analysed on 8.2:
// the attenuation and the impedance come back within the rounding of the
// shown resistors (0.1 Ω), and 8.3's Π agrees with 8.1's own Π.
TEST_F(Form8000Test, RoundTripThroughTheOtherAttenuatorPages)
{
    for (const Trip &t : kTrips) {
        SCOPED_TRACE(testing::Message() << t.z << " Ω, " << t.a << " dB");
        rftest::resetPages();
        PageDriver design("Form8000");
        design.type("Text1", t.z);
        design.type("Text2", t.a);
        design.press("Command1");
        const double r1 = shown(design, "Label1"), r2 = shown(design, "Label2");
        const double r3 = shown(design, "Label3"), r4 = shown(design, "Label4");

        PageDriver convert("Form8000D");
        convert.type("Text1(0)", rf::numText(r1));
        convert.type("Text2(0)", rf::numText(r1));
        convert.type("Text3(0)", rf::numText(r2));
        convert.press("Command1");
        const double p1 = shown(convert, "Label1(0)"), p2 = shown(convert, "Label2(0)"), p3 = shown(convert, "Label3(0)");
        EXPECT_NEAR(p1, r3, 0.01 * r3);
        EXPECT_NEAR(p2, r4, 0.01 * r4);
        EXPECT_DOUBLE_EQ(p2, p3);
        // and back to the T
        convert.type("Text1(1)", rf::numText(p1));
        convert.type("Text2(1)", rf::numText(p2));
        convert.type("Text3(1)", rf::numText(p3));
        convert.press("Command1");
        EXPECT_NEAR(rf::val(convert.caption("Label1(1)")), r1, 0.01);
        EXPECT_NEAR(rf::val(convert.caption("Label2(1)")), r1, 0.01);
        EXPECT_NEAR(rf::val(convert.caption("Label3(1)")), r2, 0.01);

        PageDriver reverse("Form8000a");
        reverse.type("Text1", rf::numText(r1));
        reverse.type("Text2", rf::numText(r2));
        reverse.type("Text3", rf::numText(r3));
        reverse.type("Text4", rf::numText(r4));
        reverse.press("Command1");
        const double a = rf::val(t.a), z = rf::val(t.z);
        EXPECT_NEAR(shown(reverse, "Label1"), a, 0.05);
        EXPECT_NEAR(shown(reverse, "Label9"), z, 0.005 * z);
        EXPECT_NEAR(shown(reverse, "Label3"), a, 0.05);
        EXPECT_NEAR(shown(reverse, "Label11"), z, 0.005 * z);
    }
}

} // namespace
