// Printed spiral from N, d, p (Form11c): the gap and the inductance.
#include "tests/pages/coils/spiral_cases.h"

namespace {

// Label1 is L, Label2 is q. Expected values from q = d/(2N) − p and
// L = 0.00085·d·N^(5/3), worked out separately.
const char *const kChange = " Αλλαξτε ή το Ν ή το d ή το p ";
const spiral_test::Case kCases[] = {
    {"example coil: 7 turns, 56 mm, 2 mm track", nullptr, nullptr, nullptr, nullptr, "1.22 μΗ", "2.0 mm"},
    {"d = 30: gap 0.143 mm accepted", nullptr, "30", nullptr, nullptr, "0.65 μΗ", "0.1 mm"},
    {"N = 5, d = 40, p = 1", "5", "40", "1", nullptr, "0.50 μΗ", "3.0 mm"},
    {"d = 28: gap 0 refused", nullptr, "28", nullptr, kChange, nullptr, nullptr},
    {"a gap of 0.1 mm refused", "5", "6", "0.5", kChange, nullptr, nullptr},
    {"negative gap refused", nullptr, "10", nullptr, kChange, nullptr, nullptr},
    {"empty N", "", nullptr, nullptr, " Δωστε N>0", nullptr, nullptr},
    {"d = 0", nullptr, "0", nullptr, " Δωστε d>0", nullptr, nullptr},
    {"p negative", nullptr, nullptr, "-2", " Δωστε p>0", nullptr, nullptr},
    {"d and p bad: d first", nullptr, "x", "0", " Δωστε d>0", nullptr, nullptr},
    // The gap overflows: q keeps the example's 2 mm, so the check passes
    // and L is formed from the new N and d (N^(5/3) underflows to 0).
    {"d = 1e308, N = 1e-300: the gap overflows", "1e-300", "1e308", nullptr, " Αλλαξτε τις τιμες ", "0.00 μΗ",
     "2.0 mm"},
};

TEST(Form11c, WorkedExamplesAndMessages) { spiral_test::run("Form11c", kCases, std::size(kCases)); }

} // namespace
