// The conical horn curves: one abscissa 0 … 0.72 for the four, inner points
// exact, straight lines between them, the last point exact, 0 outside.
#include "pages/horns/pyramid_curves.h"

#include <gtest/gtest.h>

namespace conical_curves_test {

using namespace pyramid_curves;

TEST(ConicalHornCurves, Table)
{
    struct Row {
        double S, bw10h, bw3e, bw3h, cft;
    };
    const Row rows[] = {
        {0, 3.5189, 1.6163, 2.0376, 0.77},
        {0.02, 3.52, 1.6169, 2.0378, 0.785},
        {0.2, 3.5799, 1.6486, 2.0477, 1.3},
        {0.39, 3.86655, 1.781525, 2.088575, 2.8525},
        {0.72, 6.8672, 5.1826, 2.8181, 8.62},
        {0.7201, 0, 0, 0, 0},
        {-0.01, 0, 0, 0, 0},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.S);
        EXPECT_NEAR(BW10H(r.S), r.bw10h, 1e-9);
        EXPECT_NEAR(BW3E(r.S), r.bw3e, 1e-9);
        EXPECT_NEAR(BW3H(r.S), r.bw3h, 1e-9);
        EXPECT_NEAR(CFT(r.S), r.cft, 1e-9);
    }
    // An inner point is its own value, not the end of the interval before.
    EXPECT_EQ(BW10H(0.2), 3.5799);
    EXPECT_EQ(CFT(0.72), 8.62);
}

} // namespace conical_curves_test
