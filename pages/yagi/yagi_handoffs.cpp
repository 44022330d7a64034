#include "pages/yagi/yagi_handoffs.h"

#include "pages/matching_methods/Form162b.h"
#include "pages/matching_methods/Form163.h"
#include "pages/matching_methods/Form164.h"
#include "pages/matching_methods/Form165.h"
#include "pages/matching_methods/Form166b.h"
#include "pages/matching_methods/Form167.h"
#include "pages/matching_methods/Form168.h"
#include "pages/matching_methods/Form169.h"
#include "pages/yagi/Form3405.h"
#include "platform/numbers.h"

// Each target page owns the writes of its side of the hand-off; what the
// designers add here is their choice of mask and factor.
namespace yagi_handoffs {

void gamma(double f, double d, double drivenLength)
{
    Form162b::fromYagi(f, d, rf::fmt(drivenLength, QStringLiteral("####0.00 cm")));
}

void omega(double f, double d, double drivenLength) { Form166b::fromYagi(f, d, drivenLength); }

// The driven element and its two halves either side of the feed point.
void beta(double f, double d, double R, double drivenLength)
{
    Form163::fromYagi(f, d, R, drivenLength, drivenLength * 0.5);
}

// The page shortens the length by its factor 0.978 itself.
void hairpin(double f, double d, double R, double drivenLength) { Form165::fromYagi(f, d, R, drivenLength); }

void clemens(double f, double d, double drivenLength) { Form168::fromYagi(f, d, drivenLength); }

void lineSection(double f, double boom) { Form167::fromYagi(f, boom); }

void delta(double f, double d, double drivenLength) { Form164::fromYagi(f, d, drivenLength); }

void foldedDipole(double f, double boomDiameter, double d, double drivenLength, double correction)
{
    Form169::fromYagi(f, boomDiameter, d, drivenLength, correction);
}

void stacking(double f, double phiE, double phiH) { Form3405::fromYagi(f, phiE, phiH); }

} // namespace yagi_handoffs
