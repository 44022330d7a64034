// The quarter-wave transformer's band: the arc cosine's argument stays
// below 1 exactly when the antenna is beyond VSWR1 on the feed line, so a
// design that passes `alreadyWithin` never faults, and one within VSWR1
// (Rk = Z0 included) would.
#include "pages/networks_2/load_and_section_calc.h"
#include "platform/numbers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

TEST(LoadAndSectionCalc, QuarterWaveBandExistsExactlyBeyondVswr1)
{
    const double pi = 4 * std::atan(1.0);
    for (double z0 : {50.0, 75.0, 300.0})
        for (double vswr1 : {1.0, 1.05, 1.2, 1.5, 2.0, 3.0})
            for (int i = 1; i <= 400; ++i) {
                const double rk = z0 * i / 40.0;   // 0.025·Z0 … 10·Z0, Z0 included
                SCOPED_TRACE(testing::Message() << "Z0 " << z0 << " VSWR1 " << vswr1 << " Rk " << rk);
                if (load_section::alreadyWithin(z0, rk, vswr1)) {
                    // exactly at VSWR1 the argument is 1 give or take rounding
                    if (std::max(rk / z0, z0 / rk) < vswr1 || rk == z0) {
                        EXPECT_THROW(load_section::quarterWave(145, z0, 0.66, rk, vswr1), rf::ArithmeticFault);
                    }
                    continue;
                }
                const load_section::QuarterWave q = load_section::quarterWave(145, z0, 0.66, rk, vswr1);
                EXPECT_GT(q.theta, 0);
                EXPECT_LE(q.theta, pi / 2 + 1e-12);
                EXPECT_LE(q.f1, 145 + 1e-9);
                EXPECT_GE(q.f2, 145 - 1e-9);
                EXPECT_GE(q.vswr2, 1);
            }
}

} // namespace
