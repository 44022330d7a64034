#pragma once
// Arithmetic with the classic run-time faults. The library's formulas meet
// the same faults the original toolkit raised (a division by zero, the root
// or logarithm of a negative number, a fractional power of a negative
// number, an overflow) and each is raised here as rf::ArithmeticFault, so
// the handler that called the library stops at that point, whether or not it
// runs under the handler dispatcher. Internal to the library.

#include "platform/numbers.h"

#include <cmath>

namespace module1_detail {

[[noreturn]] inline void fault(const char *what)
{
    throw rf::ArithmeticFault(what);
}

// A result that overflowed (or became undefined) is a fault.
inline double noOverflow(double value)
{
    if (!std::isfinite(value))
        fault("overflow");
    return value;
}

inline double quotient(double numerator, double denominator)
{
    if (denominator == 0)
        fault("division by zero");
    return noOverflow(numerator / denominator);
}

inline double squareRoot(double x)
{
    if (x < 0)
        fault("square root of a negative number");
    return std::sqrt(x);
}

inline double naturalLog(double x)
{
    if (x <= 0)
        fault("logarithm of a non-positive number");
    return std::log(x);
}

// x ^ e as the classic power operator: a negative base needs a whole
// exponent, and 0 to a negative power divides by zero.
inline double power(double base, double exponent)
{
    if (base < 0 && exponent != std::trunc(exponent))
        fault("fractional power of a negative number");
    if (base == 0 && exponent < 0)
        fault("division by zero");
    return noOverflow(std::pow(base, exponent));
}

// The library's value of 2π, a decimal that is not the double nearest to 2π;
// kept so that every result matches the published worked examples.
inline constexpr double kTwoPi = 6.28318530717958;

} // namespace module1_detail
