/*
 * Evaluates the shared flat receiving-loop formula; inductance scales the shape's bracket by
 * K1·N²·α.
 */
#include "pages/loops/receiving_loop_calc.h"

#include <cmath>

namespace receiving_loop {

double bracket(const Shape &k, double N, double a, double b)
{
    const double x = k.K2 * a * N / ((N + 1) * b);
    return std::log(x) + k.K3 + k.K4 * (N + 1) * b / (N * a);
}

double inductance(const Shape &k, double N, double a, double b) { return k.K1 * N * N * a * bracket(k, N, a, b); }

} // namespace receiving_loop
