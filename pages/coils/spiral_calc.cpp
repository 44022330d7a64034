/*
 * Evaluates the printed-spiral rule and its inversions; turns() uses the combined form 0.0017·(p +
 * q)·N^(8/3), which matches inductance(outerSide(N, p, q), N).
 */
#include "pages/coils/spiral_calc.h"

#include <cmath>

namespace spiral_calc {

double outerSide(double turns, double track, double gap) { return 2 * turns * (track + gap); }

double inductance(double outerSide, double turns) { return 0.00085 * outerSide * std::pow(turns, 5.0 / 3.0); }

double gap(double turns, double outerSide, double track) { return outerSide / (2 * turns) - track; }

double turns(double inductance, double track, double gap)
{
    return std::pow(inductance / ((track + gap) * 0.0017), 3.0 / 8.0);
}

} // namespace spiral_calc
