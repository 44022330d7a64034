// The linear-system solver of chapter 4.3 as pure functions: elimination
// with its pivot rule and threshold, the polar form, the print form and the
// printed lines.
#include "pages/maths/complex_system.h"

#include <gtest/gtest.h>

namespace cs = complex_system;

namespace {

// Entry k goes to row k/2 and column k%2, so {a,b,c,d} becomes [[a,b],[c,d]].
cs::System twoByTwo(std::array<double, 4> zr, std::array<double, 4> zi, std::array<double, 2> ur,
                    std::array<double, 2> ui)
{
    cs::System s;
    s.n = 2;
    for (int k = 0; k < 4; ++k) {
        s.zr[k / 2][k % 2] = zr[k];
        s.zi[k / 2][k % 2] = zi[k];
    }
    for (int k = 0; k < 2; ++k) {
        s.ur[k] = ur[k];
        s.ui[k] = ui[k];
    }
    return s;
}

TEST(ComplexSystem, SolvesTheImaginaryFirstColumnWithRowExchanges)
{
    // This is the same system as the page's "imaginary first column" case. x holds the n real
    // parts first, then the n imaginary parts, so x[0] and x[2] form x1=-2.5+j1.5.
    const cs::Solution s = cs::solve(twoByTwo({0, 0, 2, 2}, {-1, -2, 2, 2}, {-2, -1}, {-1, -2}));
    ASSERT_FALSE(s.singular);
    EXPECT_NEAR(s.x[0], -2.5, 1e-12);
    EXPECT_NEAR(s.x[2], 1.5, 1e-12);
    EXPECT_NEAR(s.x[1], 1.75, 1e-12);
    EXPECT_NEAR(s.x[3], -1.75, 1e-12);
}

TEST(ComplexSystem, SingularSystemsReportTheirStepAndPivot)
{
    const struct {
        cs::System s;
        int k;
    } cases[] = {
        {twoByTwo({1, 2, 2, 4}, {0, 0, 0, 0}, {1, 1}, {0, 0}), 2}, // dependent rows
        {twoByTwo({0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0}, {0, 0}), 1}, // all zero
        // 4E-16 is below the absolute threshold however well it is scaled
        {twoByTwo({4E-16, 0, 0, 4E-16}, {0, 0, 0, 0}, {1, 1}, {0, 0}), 1},
    };
    for (const auto &c : cases) {
        const cs::Solution s = cs::solve(c.s);
        EXPECT_TRUE(s.singular);
        EXPECT_EQ(s.k, c.k);
        // Only the scaled-diagonal case fails on a nonzero pivot, 4E-16; the others fail on
        // exactly 0.
        EXPECT_EQ(s.pivot, c.k == 1 && c.s.zr[0][0] != 0 ? 4E-16 : 0.0);
    }
    // Just above the threshold solves.
    EXPECT_FALSE(cs::solve(twoByTwo({6E-16, 0, 0, 1}, {0, 0, 0, 0}, {6E-16, 1}, {0, 0})).singular);
}

TEST(ComplexSystem, SolvesTheLargerExamples)
{
    cs::System s;
    s.n = 3;
    // A complex 3×3 system. The check substitutes x back into the equations instead of comparing
    // it with fixed values.
    const double zr[3][3] = {{2, -4, 2.4}, {12, 14, 6.7}, {1.2, 1, 7.6}};
    const double zi[3][3] = {{3, 3.5, 3}, {13, 17, 4.1}, {18, 10, 7.5}};
    const double ur[3] = {9, 5, 1.5}, ui[3] = {-4, 6, -6};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            s.zr[i][j] = zr[i][j];
            s.zi[i][j] = zi[i][j];
        }
        s.ur[i] = ur[i];
        s.ui[i] = ui[i];
    }
    const cs::Solution sol = cs::solve(s);
    ASSERT_FALSE(sol.singular);
    // Back into the equations: Z·X = U.
    for (int i = 0; i < 3; ++i) {
        double re = 0, im = 0;
        for (int j = 0; j < 3; ++j) {
            // (a+jb)(c+jd) has real part ac-bd and imaginary part ad+bc, with x[j] real and x[3+j]
            // imaginary.
            re += zr[i][j] * sol.x[j] - zi[i][j] * sol.x[3 + j];
            im += zr[i][j] * sol.x[3 + j] + zi[i][j] * sol.x[j];
        }
        EXPECT_NEAR(re, ur[i], 1e-12);
        EXPECT_NEAR(im, ui[i], 1e-12);
    }
}

TEST(ComplexSystem, PolarForm)
{
    const struct {
        double im, re, mag, ang;
    } cases[] = {
        {0, 0, 0, 0},           // an exact zero is an ordinary result
        {1, 0, 1, 90},          // real part exactly 0
        {-2, 0, 2, -90},
        {1e-6, 0, 1e-6, 90},    // a tiny imaginary part on the axis
        {0, -2, 2, 180},
        {1.5, -2.5, std::hypot(1.5, 2.5), 149.036},
        {-1.75, 1.75, std::hypot(1.75, 1.75), -45.001}, // the floor cut
        {2, 1e-7, 2, 90},       // real part below 1E-6: the axis
    };
    for (const auto &c : cases) {
        // toPolar takes the imaginary part first. The expected angles are cut to three decimals
        // downward: 149.0362… becomes 149.036, and the 1.75-j1.75 case gives -45.001.
        const cs::Polar p = cs::toPolar(c.im, c.re);
        EXPECT_NEAR(p.mag, c.mag, 1e-12) << c.im << " " << c.re;
        EXPECT_NEAR(p.ang, c.ang, 1e-9) << c.im << " " << c.re;
    }
}

TEST(ComplexSystem, PrintForm)
{
    const struct {
        double v;
        const char *text;
    } cases[] = {
        {0.25, " .25 "}, {-0.25, "-.25 "}, {0, " 0 "}, {-0.0, " 0 "}, {1e-17, " 1E-17 "}, {45.001, " 45.001 "},
        {3, " 3 "},      {-172.02, "-172.02 "},
    };
    for (const auto &c : cases)
        EXPECT_EQ(cs::printForm(c.v).toStdString(), c.text) << c.v;
}

TEST(ComplexSystem, PrintedLines)
{
    const std::vector<double> x = {-2.5, 1.75, 1.5, -1.75};
    const QStringList l = cs::solutionText(2, x);
    // Two header lines, six per unknown, then a blank and the closing line: 16 lines for n=2.
    ASSERT_EQ(l.size(), 2 + 2 * 6 + 2);
    EXPECT_EQ(l[0], QStringLiteral(" ΛΥΣΗ:"));
    EXPECT_EQ(l[1], QString(39, QLatin1Char('*')));
    EXPECT_EQ(l[2], QString());
    // x1's block has the Cartesian line, the exp form, the |__ angle form and the rounded
    // magnitude and angle. x2's block starts six lines later, at l[10].
    EXPECT_EQ(l[4], QStringLiteral("X 1 =-2.5 +j 1.5 "));
    EXPECT_EQ(l[5], QStringLiteral("    =( 2.91547594742265 ) exp(+j 149.036 )"));
    EXPECT_EQ(l[6], QStringLiteral("    =( 2.91547594742265 ) |__ 149.036 "));
    EXPECT_EQ(l[7], QStringLiteral("    =( 2.92 ) ,Γωνια 149.04 "));
    EXPECT_EQ(l[10], QStringLiteral(" X 2 = 1.75 -j 1.75 "));
    EXPECT_EQ(l[11], QStringLiteral("     =( 2.47487373415292 ) exp(-j 45.001 )"));
    EXPECT_EQ(l[12], QStringLiteral("     =( 2.47487373415292 ) |__- 45.001 "));
    EXPECT_EQ(l[13], QStringLiteral("     =( 2.47 ) \u201AΓωνια - 45 "));
    EXPECT_EQ(l[14], QString());
    EXPECT_EQ(l[15], QString(39, QLatin1Char('=')));
    // singularText(0) gives the five lines that the 2×2 and 3×3 pages append below their print for
    // a singular system.
    EXPECT_EQ(cs::singularText(0), (QStringList{QString(), QString(), QStringLiteral("D= 0 "), QString(),
                                                QStringLiteral("\u2039< ΜΗΤΡΑ ΑΝΩΜΑΛΗ >> ")}));
}

} // namespace
