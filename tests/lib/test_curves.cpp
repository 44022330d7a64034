// Shortening-factor curves, the Hentenna factor, the half-wave element length
// and the taper correction.

#include "lib/module1.h"
#include "tests/lib/lib_expect.h"

#include <gtest/gtest.h>
#include <functional>

using libtest::matchesDigits;

namespace {

// The curves that take f and d, read at a chosen x. The frequencies make the
// wavelength a round number, so that the table points are hit exactly.
double dipoleAt(double x) { return DipoleShorteningFactor(1, 150000 / x); }   // (λ/2)/d, λ = 300 m
double curveCAt(double x) { return ShorteningFactorCurveC(299.8, 1000 / x); } // λ/d, λ = 1 m
double curveEAt(double x) { return ShorteningFactorCurveE(15, 20000 / x); }   // λ/d, λ = 20 m
double hentennaAt(double x) { return HentennaFactor(15, 20000 / x); }         // λ/d, λ = 20 m

// Each case wraps its call in a function, so the whole table is built first and every call still
// runs inside the loop, with its name in the failure output.
struct Case {
    const char *name;
    std::function<double()> run;
    double expected;
};

// Like Case but with no result: only whether the call throws is checked.
struct FaultCase {
    const char *name;
    std::function<void()> run;
};

} // namespace

TEST(Curves, WorkedExamples)
{
    EXPECT_TRUE(matchesDigits(DipoleShorteningFactor(14, 2), "0.9780714"));
    EXPECT_TRUE(matchesDigits(hentennaAt(6000), "0.36076"));
    EXPECT_TRUE(matchesDigits(curveEAt(10), "0.8333"));
    // 0.9857 m is about 0.952 of 149.9/f, the half-wave cap, which is 1.0357 m at 144.725 MHz.
    EXPECT_NEAR(HalfWaveElementLength(144.725, 4), 0.9857, 0.00005);
}

// Each curve just below, at and just above its first and its last point.
// The steps of the length-ratio curves and of curve E are part of the curves.
TEST(Curves, EndRules)
{
    // Inside a span, expected values are straight lines between table points. For the dipole at
    // 9.9e6 the line runs from (1e6, 0.983) to (1e7, 0.985), giving 0.983 + 8.9e6 · 0.002 / 9e6 ≈
    // 0.98498. For the Hentenna at 18.3 it gives 0.455 − 1.7 · 0.022 / 3.4 = 0.444. Below the
    // first point each curve holds its first value, except curve E, which follows x/(x + 2) below
    // 50 (49.99 gives 0.96153). Beyond the last point the length-ratio curves and curve E jump to
    // 0.98.
    const Case cases[] = {
        {"dipole below 10", [] { return dipoleAt(9.99); }, 0.925},
        {"dipole at 10", [] { return dipoleAt(10); }, 0.925},
        {"dipole 10.5", [] { return dipoleAt(10.5); }, 0.926},
        {"dipole 9.9e6", [] { return dipoleAt(9.9e6); }, 0.983 + 8.9e6 * 0.002 / 9e6},
        {"dipole at 1e7", [] { return dipoleAt(1e7); }, 0.985},
        {"dipole above 1e7", [] { return dipoleAt(2e7); }, 0.985},

        {"length ratio below 20", [] { return ShorteningFactorByLengthRatio(19.9); }, 0.83},
        {"length ratio at 20", [] { return ShorteningFactorByLengthRatio(20); }, 0.83},
        {"length ratio 22.5", [] { return ShorteningFactorByLengthRatio(22.5); }, 0.8425},
        {"length ratio 9000", [] { return ShorteningFactorByLengthRatio(9000); }, 0.9695},
        {"length ratio at 10000", [] { return ShorteningFactorByLengthRatio(10000); }, 0.97},
        {"length ratio 10000.1 steps up", [] { return ShorteningFactorByLengthRatio(10000.1); }, 0.98},

        {"half-wave ratio 22", [] { return ShorteningFactorByHalfWaveRatio(22); }, 0.83},
        {"half-wave ratio at 24.1", [] { return ShorteningFactorByHalfWaveRatio(24.1); }, 0.83},
        {"half-wave ratio 26.75", [] { return ShorteningFactorByHalfWaveRatio(26.75); }, 0.8425},
        {"half-wave ratio 10000", [] { return ShorteningFactorByHalfWaveRatio(10000); },
         0.969 + (10000 - 8255.9) * 0.001 / (10309.2 - 8255.9)},
        {"half-wave ratio at 10309.2", [] { return ShorteningFactorByHalfWaveRatio(10309.2); }, 0.97},
        {"half-wave ratio 10309.3 steps up", [] { return ShorteningFactorByHalfWaveRatio(10309.3); }, 0.98},
        {"half-wave ratio 20000", [] { return ShorteningFactorByHalfWaveRatio(20000); }, 0.98},

        {"curve C below 20", [] { return curveCAt(19.9); }, 0.925},
        {"curve C at 20", [] { return curveCAt(20); }, 0.925},
        {"curve C 30", [] { return curveCAt(30); }, 0.935},
        {"curve C 15000", [] { return curveCAt(15000); }, 0.9785},
        {"curve C at 20000", [] { return curveCAt(20000); }, 0.979},
        {"curve C above 20000", [] { return curveCAt(25000); }, 0.979},

        {"curve E just below 50: x/(x + 2)", [] { return curveEAt(49.99); }, 49.99 / 51.99},
        {"curve E at 50 drops", [] { return curveEAt(50); }, 0.913},
        {"curve E 75", [] { return curveEAt(75); }, 0.9215},
        {"curve E 19000", [] { return curveEAt(19000); }, 0.968 + 13000 * 0.004 / 14000},
        {"curve E at 20000", [] { return curveEAt(20000); }, 0.972},
        {"curve E above 20000 steps up", [] { return curveEAt(20020); }, 0.98},

        {"hentenna below 16.6", [] { return hentennaAt(16); }, 0.455},
        {"hentenna at 16.6", [] { return hentennaAt(16.6); }, 0.455},
        {"hentenna 18.3", [] { return hentennaAt(18.3); }, 0.455 + 1.7 * (0.433 - 0.455) / 3.4},
        {"hentenna 85000", [] { return hentennaAt(85000); }, 0.3525 + 13572 * (0.3515 - 0.3525) / 28572},
        {"hentenna at 100000", [] { return hentennaAt(100000); }, 0.3515},
        {"hentenna above 100000", [] { return hentennaAt(200000); }, 0.3515},
    };
    // The 1e-12 tolerance leaves room only for rounding, so reading from a wrong segment or
    // applying a wrong end rule fails.
    for (const auto &c : cases)
        EXPECT_NEAR(c.run(), c.expected, 1e-12) << c.name;
}

TEST(Curves, HalfWaveElementLengthNeverExceedsHalfAWavelength)
{
    // A vanishing diameter gives the fit's longest value: capped at λ/2.
    EXPECT_NEAR(HalfWaveElementLength(7, 0), 149.9 / 7, 1e-12);
    // Fifteen diameters per frequency, from 0.001 to about 9e4, each 3.7 times the last.
    for (double f : {1.8, 14.0, 144.0, 1296.0}) {
        for (double d = 0.001; d < 1e5; d *= 3.7) {
            const double length = HalfWaveElementLength(f, d);
            EXPECT_LE(length, 149.9 / f + 1e-12) << "f " << f << " d " << d;
            EXPECT_GE(length, 0) << "f " << f << " d " << d;
        }
    }
    // An element 40 wavelengths thick is beyond the fit: 0, not a negative length.
    EXPECT_EQ(HalfWaveElementLength(300, 40000), 0);
}

TEST(Curves, RatioCorrection)
{
    // 10 over 20 gives 0, 20 over 10 gives 1.022, and equal values give exactly 1.
    EXPECT_EQ(RatioCorrection(10, 20), 0);
    EXPECT_DOUBLE_EQ(RatioCorrection(20, 10), 1.022);
    EXPECT_DOUBLE_EQ(RatioCorrection(5, 5), 1);
}

TEST(Curves, ArithmeticFaults)
{
    const FaultCase cases[] = {
        {"dipole f = 0", [] { DipoleShorteningFactor(0, 2); }},
        {"dipole d = 0", [] { DipoleShorteningFactor(14, 0); }},
        {"curve C f = 0", [] { ShorteningFactorCurveC(0, 2); }},
        {"curve C d = 0", [] { ShorteningFactorCurveC(14, 0); }},
        {"curve E f = 0", [] { ShorteningFactorCurveE(0, 2); }},
        {"curve E d = 0", [] { ShorteningFactorCurveE(14, 0); }},
        {"hentenna f = 0", [] { HentennaFactor(0, 2); }},
        {"hentenna d = 0", [] { HentennaFactor(14, 0); }},
        {"half-wave f = 0", [] { HalfWaveElementLength(0, 2); }},
        {"half-wave f < 0", [] { HalfWaveElementLength(-7, 2); }},
        {"half-wave d < 0", [] { HalfWaveElementLength(7, -2); }},
        {"ratio b = 0", [] { RatioCorrection(10, 0); }},
    };
    // For the half-wave length, a diameter of 0 gives the capped length tested above, while d < 0
    // throws.
    for (const auto &c : cases)
        EXPECT_THROW(c.run(), rf::ArithmeticFault) << c.name;
}

// The half-wave shortening factor takes the dipole curve for (λ/2)/d from
// 10 to 10⁷, both ends included, and the fitted resonant length outside.
TEST(Curves, HalfWaveShorteningFactorChoosesTheCurveInsideItsEnds)
{
    // Turns the fitted element length back into a factor by dividing it by λ/2, with λ = 300/f; at
    // 144 MHz, λ/2 is 1.0417.
    const auto fitted = [](double f, double d) { return 2 * HalfWaveElementLength(f, d) / (300 / f); };
    // In these cases d is in mm. At 300 MHz λ/2 is 500 mm, so d = 50 gives exactly 10. At 0.015625
    // MHz λ/2 is 9.6e6 mm, so d = 0.96 gives exactly 10⁷. The values 50.001 and 0.9599 fall just
    // outside.
    const struct {
        const char *name;
        double f, d;
        bool onCurve;
    } cases[] = {
        {"(λ/2)/d = 10", 300, 50, true},
        {"just below 10", 300, 50.001, false},
        {"(λ/2)/d = 10⁷", 0.015625, 0.96, true},
        {"just above 10⁷", 0.015625, 0.9599, false},
        {"144 MHz, 2 mm", 144, 2, true},
        {"1000 MHz, 30 mm: (λ/2)/d = 5", 1000, 30, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const double expected = c.onCurve ? DipoleShorteningFactor(c.f, c.d) : fitted(c.f, c.d);
        // The comparison has no tolerance: the result must be exactly one of the two candidates,
        // not a blend.
        EXPECT_EQ(HalfWaveShorteningFactor(c.f, c.d), expected);
        // If the two candidates agreed, the check above could not tell which one was taken.
        EXPECT_NE(DipoleShorteningFactor(c.f, c.d), fitted(c.f, c.d));   // the choice shows
    }
}
