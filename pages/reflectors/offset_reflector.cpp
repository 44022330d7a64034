/*
 * Solves the offset geometry numerically. chord builds one parabola through A, B and H for a given
 * chord inclination. findVertex steps that inclination down from π/2 until the parabola's axis
 * passes through A. The last two functions turn the result into an illumination angle and into the
 * older pyramidal horn.
 */
#include "pages/reflectors/offset_reflector.h"

#include "pages/reflectors/reflector_curves.h"

#include <cmath>

namespace offset_reflector {

Construction chord(const Rim &rim, double theta)
{
    // The search makes up to 157,079 constructions at a press: the sine and
    // cosine are taken once each (the same values as four calls).
    const double cosT = std::cos(theta), sinT = std::sin(theta);
    Construction c;
    c.xB = rim.AB * cosT;
    c.yB = rim.AB * sinT;
    c.xH = rim.AZ * cosT - rim.ZH * sinT;
    c.yH = rim.AZ * sinT + rim.ZH * cosT;
    const double r = c.xB / c.xH;
    // A lies on the parabola, so X = K²/4F and the curve becomes y² + 2Ky = 4Fx. Dividing B's
    // equation by H's (r = xB/xH) gives this K, and subtracting them gives F.
    c.K = (c.yB * c.yB - r * c.yH * c.yH) / (2 * r * c.yH - 2 * c.yB);
    c.F = (c.yB * c.yB - c.yH * c.yH + 2 * c.K * (c.yB - c.yH)) / (4 * (c.xB - c.xH));
    c.X = c.K * c.K / 4 / c.F;
    return c;
}

Search findVertex(const Rim &rim)
{
    Search s;
    double theta = 3.14159265358979 / 2;
    for (;;) {
        theta -= 0.00001;
        if (!(theta > 0))
            break;
        s.last = chord(rim, theta);
        ++s.constructions;
        // Because the test is negated, a K that is not a number also ends the search as found.
        if (!(std::fabs(s.last.K) > 0.1)) {
            s.found = true;
            break;
        }
    }
    return s;
}

double majorAngle(double F, double xB, double yB)
{
    return std::atan2(yB, F - xB);
}

PyramidFeed olderPyramidFeed(double fOverD, double lamda)
{
    PyramidFeed p;
    p.tooLow = fOverD < 0.35;
    p.fits = !p.tooLow && fOverD <= 1.05;
    if (!p.fits)
        return p;
    p.A = reflector_curves::Axoani(fOverD) * lamda;
    p.B = reflector_curves::Bxoani(fOverD) * lamda;
    p.R = p.A * p.A / lamda;
    p.a = lamda * 1.25 / 2;
    p.b = p.a / 2;
    p.L = (1 - p.a / p.A) * p.R;
    return p;
}

} // namespace offset_reflector
