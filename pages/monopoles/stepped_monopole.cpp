/*
 * Solves the length of the last section of a stepped monopole so that its sections together keep
 * the electrical length of the plain cylinder of height H and diameter D. The inputs are first
 * turned into inches and wavelengths. The two log fits, FNX and FNDELTAX, give the target length
 * T, and FNDELTAX also gives each section a weight c[k]. A correction loop then moves a[N] until
 * the weighted length of all sections equals T.
 */
#include "pages/monopoles/stepped_monopole.h"

#include <cmath>

namespace stepped {

double FNX(double k)
{
    const double l = std::log(k);
    return 33.25 + 1.385 * l - 0.066 * l * l;
}

double FNDELTAX(double k) { return 33.9 - 18.7 * std::log(k); }

LastSection SolveLastSection(double f, double H, double D, int N, const std::array<double, 9> &L,
                             const std::array<double, 9> &d)
{
    std::array<double, 9> a{}, b{}, c{};
    std::array<double, 10> theta{};
    const double lambda = 11802.85 / f;              // inches
    const double h = (H / 2.54) / lambda;            // wavelengths
    const double delta = (D / 25.4) / lambda;
    // The loop below covers only sections 1..N-1, so the last diameter is converted here; a[N] is
    // the unknown and gets its start value later.
    b[N] = d[N] / 25.4 / 8;
    for (int k = 1; k <= N - 1; ++k) {
        a[k] = L[k] / 2.54;
        b[k] = d[k] / 25.4 / 8;
    }
    const double s = std::sqrt(b[N] * b[1]);
    const double k0 = 2 / delta;
    const double k1 = 2 / (s / lambda);
    const double X0 = FNX(k0), X1 = FNX(k1), dX0 = FNDELTAX(k0), dX1 = FNDELTAX(k1);
    // Z is the target in half-wavelengths, so T = Z/2·λ is the target in inches.
    const double Z = ((X1 - X0) - 20 * dX0 * (0.5 - 2 * h)) / (20 * dX1) + 0.5;
    const double T = (Z / 2) * lambda;
    for (int k = 1; k <= N; ++k)
        c[k] = FNDELTAX(2 / (b[k] / lambda)) / dX1;

    double given = 0;
    for (int k = 1; k <= N - 1; ++k)
        given += a[k];
    // The start guess is the remainder after the given sections. It is negative when they already
    // exceed T.
    a[N] = T - given;
    const double halfPi = 2 * std::atan(1.0);
    // The sections are laid along 0..π/2 in proportion to their lengths: theta[1] = 0 and the end
    // is fixed at π/2.
    theta[N + 1] = halfPi;
    double da = 1;
    LastSection r;
    while (std::abs(da) > 0.00001 * T) {
        // After kMaxPasses the current a[N] is returned with converged still false, so usable()
        // refuses it.
        if (r.passes == kMaxPasses) {
            r.inches = a[N];
            return r;
        }
        double S = 0;
        for (int k = 1; k <= N; ++k)
            S += a[k];
        theta[1] = 0;
        for (int k = 2; k <= N; ++k)
            theta[k] = theta[k - 1] + a[k - 1] / (S / halfPi);
        double weighted = 0;
        for (int k = 1; k <= N; ++k) {
            // g is the mean of cos 2θ over section k, the integral of cos 2θ divided by the
            // section's span in θ.
            const double g = (std::sin(2 * theta[k + 1]) - std::sin(2 * theta[k])) / (2 * (theta[k + 1] - theta[k]));
            // With c[k] = 1 the term reduces to a[k], so a section as thick as the reference
            // counts at its own length.
            weighted += ((c[k] - 1 / c[k]) * g + (1 / c[k] + c[k])) * a[k] / 2;
        }
        da = T - weighted;
        a[N] = c[N] * da + a[N];
        ++r.passes;
    }
    r.inches = a[N];
    r.converged = true;
    return r;
}

} // namespace stepped
