#pragma once
// Expectations for the library's worked examples.

#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace libtest {

// A worked example writes a result by its leading digits ("227.364…",
// "−743.107…"), the last one cut off or rounded: the value agrees with the
// stated digits to within one unit of the last stated place.
inline testing::AssertionResult matchesDigits(double value, const std::string &digits)
{
    const double stated = std::stod(digits);
    const auto point = digits.find('.');
    const int decimals = point == std::string::npos ? 0 : int(digits.size() - point - 1);
    const double unit = std::pow(10.0, -decimals);
    char shown[64];
    std::snprintf(shown, sizeof shown, "%.15g", value);
    if (std::fabs(value - stated) < unit)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << shown << " does not agree with " << digits;
}

} // namespace libtest
