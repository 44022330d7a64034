// Single-layer air-coil winding by Wheeler's formula.
//
// Wheeler: L = d²N² / (18d + 40ℓ), L in µH, diameter d and length ℓ in
// inches. In centimetres (d = D′/2.54, ℓ = length/2.54) this is
// L·(45.72·D′ + 101.6·ℓ) = D′²·N². With the winding length taken as
// ℓ = (p·N + 1)·dw/10 cm (p·N pitches plus one wire diameter, dw in mm) the
// formula becomes a quadratic in N: a·N² + b·N + c = 0 with
// a = D′², b = −10.16·L·p·dw, c = −(45.72·D′ + 10.16·dw)·L.

#include "lib/module1.h"
#include "lib/checked_math.h"
#include "platform/messages.h"

#include <cmath>

using namespace module1_detail;

void CoilTurnsWheeler(double L, double &D, double dw, int16_t p)
{
    D = noOverflow(D + dw / 10);   // mean turn diameter D′, stored for the caller
    const double meanD = D;
    const double a = noOverflow(meanD * meanD);
    const double b = noOverflow(-10.16 * L * p * dw);
    const double c = noOverflow(-(45.72 * meanD + 10.16 * dw) * L);
    const double discriminant = noOverflow(b * b - 4 * a * c);
    if (discriminant < 0) {
        // Only a negative inductance gets here; the results stay as they were.
        rf::msgBox(QStringLiteral("Μη αποδεκτο αποτελεσμα , Αλλαξε την τελευταια εισαγωγη"),
                   rf::Information | rf::OKOnly, QStringLiteral("ΠΡΟΣΟΧΗ Δ<0"));
        return;
    }
    CoilN = quotient(-b + std::sqrt(discriminant), 2 * a);
    CoilLength = noOverflow((p * CoilN + 1) * dw * 0.1);
    // Each turn is one step of a helix of circumference π·D′ (π taken as
    // 3.14) and pitch p·dw/10 cm.
    const double circumference = 3.14 * meanD;
    const double pitch = p * dw / 10;
    CoilWireLength = noOverflow(std::sqrt(noOverflow(circumference * circumference + pitch * pitch)) * (CoilN / 100));
}

void CoilTurnsWheeler(double L, double &&D, double dw, int16_t p)
{
    CoilTurnsWheeler(L, D, dw, p);   // a named rvalue reference is an lvalue: the temporary takes D′
}
