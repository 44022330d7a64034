#pragma once
// The computed designs of the beam-array pages, as pure functions.
//
// Log-periodic dipole array (Form3404), from fmin, fmax (MHz), the element
// diameter d1 (mm), the boom side s (mm), the feed impedance R0 (Ω) and the
// gain option's σ and τ:
//   α = atan((1 − τ)/(4σ)), Bar = 1.1 + 7.7(1 − τ)²/tan α, Bs = Bar·fmax/fmin,
//   λmax = 300/fmin (m), hn/dn = (λmax/4)/(d1/1000),
//   n = Int(log10 Bs / log10(1/τ) + 1) + 1 (16-bit),
//   σ' = σ/√τ, Za = 120(ln(1000λmax/2/d1) − 2.25),
//   Z0 = R0²/(8σ'Za) + R0·√((R0/(8σ'Za))² + 1), D = 1.18·s·cosh(Z0/120) (mm),
//   SWR = Z0/R0 or R0/Z0 (the larger), h1 = λmax/4, hk = h1·τ^(k−1),
//   g1 = 4σh1, gk = g1·τ^(k−1), total = λmax/8 + g1 + … + g(n−1),
//   d2, d3 = 1000·h(Int(n/3)), h(Int(2n/3)) over hn/dn (mm).
// Arithmetic faults (cosh overflow) throw rf::ArithmeticFault.

#include <array>
#include <cstdint>

namespace beam_arrays {

struct LpdaInput {
    double fmin = 0, fmax = 0, d1 = 0, s = 0, R0 = 0;
    double sigma = 0, tau = 0;
};

struct LpdaDesign {
    double alpha = 0, Bar = 0, Bs = 0, lambdaMax = 0, hnDn = 0;
    int16_t n = 0;
    bool complete = false;   // false: more than kLpdaMaxDipoles, nothing after n computed
    double sigmaMean = 0, Za = 0, Z0 = 0, D = 0, gap = 0, SWR = 0;
    std::array<double, 26> h{};   // h[1] … h[25], m
    std::array<double, 25> g{};   // g[1] … g[24], m
    double total = 0, d2 = 0, d3 = 0, alphaDegrees = 0;
};

inline constexpr int kLpdaMaxDipoles = 25;

// The checked inputs (fmin > 0, fmax > fmin, d1, s, R0 > 0) only.
LpdaDesign lpdaDesign(const LpdaInput &in);

// Elements so thick that the mean dipole impedance Za is zero or negative:
// the longest dipole (1000·λmax/2 mm) is at most e^2.25 diameters long.
bool lpdaElementsTooThick(double fmin, double d1);

// Fishbone arm (Form3406): an arm of k wavelengths at the reference ratio ρ
// (diameter over length) rescaled to the diameter d (mm) at λ (m):
//   K1 = length-ratio curve(k/ρ), u = 1000·λ·k/(K1·d),
//   K2 = half-wave curve(u), L = K2·k·λ/K1 (m).
double fishboneArm(double lambda, double d, double k, double rho);

} // namespace beam_arrays
