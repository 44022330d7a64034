/*
 * Evaluates the fitted shortening formulas; for example, arrlFit(20) ≈ 0.9284 and halfRatioFit(20)
 * ≈ 0.9120.
 */
#include "pages/monopoles/shortening_fits.h"

#include <cmath>

namespace shortening {

double arrlFit(double x) { return 0.981158 - 0.203231 / std::pow(x, 0.45); }

double noInsulatorFit(double x) { return 1 - 0.225706 / (std::log(x) - 1.4); }

double insulatorFit(double x) { return 0.991 - 0.849 / std::pow(x, 0.45); }

double halfRatioFit(double x) { return 1 - 0.225706 / (std::log(x) - 0.429451); }

} // namespace shortening
