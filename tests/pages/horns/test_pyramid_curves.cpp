// The pyramidal feed curves: beamwidth curves and the F/D curves, one lookup
// with 0 outside the table and the last point exact; and the reflector's
// phi10 that the paraboloid feed reads.
#include "pages/horns/pyramid_curves.h"
#include "pages/reflectors/reflector_curves.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using namespace pyramid_curves;

TEST(PyramidFeedCurves, Table)
{
    struct Case {
        const char *curve;
        double (*fn)(double);
        double x, y;
    };
    const Case cases[] = {
        {"Beamwidth10H", Beamwidth10H, 1.0, 3.2208},   {"Beamwidth10H", Beamwidth10H, 1.01, 0},
        {"Beamwidth10H", Beamwidth10H, -0.01, 0},      {"Beamwidth10H", Beamwidth10H, 0, 1.0194},
        {"Beamwidth10H", Beamwidth10H, 0.2, 1.0949},   {"Beamwidth3H", Beamwidth3H, 0.5, 0.78395},
        {"Beamwidth3H", Beamwidth3H, 0, 0.5945},       {"Beamwidth3H", Beamwidth3H, 0.2, 0.615},
        {"Beamwidth3H", Beamwidth3H, 1.0, 1.897},      {"Beamwidth10E", Beamwidth10E, 0.22, 1.1459},
        {"Beamwidth10E", Beamwidth10E, 0.45, 0},       {"Beamwidth10E", Beamwidth10E, 0.02, 0.73925},
        {"Beamwidth10E", Beamwidth10E, 0.44, 1.8004},  {"Beamwidth10E", Beamwidth10E, 0, 0.738},
        {"Beamwidth3E", Beamwidth3E, 0.02, 0.44325},   {"Beamwidth3E", Beamwidth3E, 0, 0.443},
        {"Beamwidth3E", Beamwidth3E, 0.44, 0.6281},    {"Beamwidth3E", Beamwidth3E, -1e-9, 0},
        {"FDAx", FDAx, 0.4, 0.35},                     {"FDAx", FDAx, 2.25, 1.05},
        {"FDAx", FDAx, 2.3, 0},                        {"FDAx", FDAx, 0.39, 0},
        {"FDBx", FDBx, 1.0, 0.65},                     {"FDBx", FDBx, 0.605, 0.425},
        {"FDBx", FDBx, 1.65, 1.05},                    {"FDBx", FDBx, 1.66, 0},
    };
    for (const Case &c : cases)
        EXPECT_NEAR(c.fn(c.x), c.y, 1e-12) << c.curve << "(" << c.x << ")";
    // Inner points take their own value exactly; no number gives 0.
    EXPECT_EQ(Beamwidth10E(0.24), 1.4592);
    EXPECT_EQ(FDAx(1.3), 0.65);
    EXPECT_EQ(Beamwidth10H(std::nan("")), 0);
    // The older page's worked example.
    EXPECT_NEAR(FDAx(15 / 12.437810945273633), 0.6187, 5e-5);
    EXPECT_NEAR(FDBx(9 / 12.437810945273633), 0.4957, 5e-5);
    EXPECT_NEAR(reflector_curves::phi10(0.725), 79.5, 1e-12);
}

} // namespace
