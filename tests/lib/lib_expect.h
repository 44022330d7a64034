#pragma once
// Expectations for the library's worked examples.

#include <gtest/gtest.h>
#include <cmath>
#include <cstdio>
#include <string>

namespace libtest {

// A worked example writes a result as its leading digits ("227.364…",
// "−743.107…"): the true value begins with exactly these digits, the rest
// cut off, not rounded.
inline testing::AssertionResult beginsWith(double value, const std::string &digits)
{
    const double stated = std::stod(digits);
    const auto point = digits.find('.');
    const int decimals = point == std::string::npos ? 0 : int(digits.size() - point - 1);
    const double step = std::pow(10.0, -decimals);
    const double lo = std::fabs(stated), hi = lo + step;
    const double slack = 1e-12 * std::max(1.0, lo);
    const double mag = std::fabs(value);
    const bool sameSign = (value < 0) == (digits[0] == '-') || value == 0;
    char shown[64];
    std::snprintf(shown, sizeof shown, "%.15g", value);
    if (sameSign && mag >= lo - slack && mag < hi + slack)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << shown << " does not begin with " << digits;
}

} // namespace libtest
