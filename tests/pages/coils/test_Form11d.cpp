// Printed spiral from L, p, q (Form11d): the turns and the outer side.
#include "lib/module1.h"
#include "tests/pages/coils/spiral_cases.h"

namespace {

// Label1 is N, Label2 is d. Expected values from N = (L/((p+q)·0.0017))^(3/8)
// and d = 2N(p + q), worked out separately.
const spiral_test::Case kCases[] = {
    {"example coil: 1.22 µH, N is 7.0015", nullptr, nullptr, nullptr, nullptr, "7.0", "56.0 mm"},
    {"L = 10, p = 1, q = 2: the fraction of N stays", "10", "1", "2", nullptr, "17.2", "103.0 mm"},
    {"L = 0", "0", nullptr, nullptr, " Δωστε L>0", nullptr, nullptr},
    {"empty p", nullptr, "", nullptr, " Δωστε p>0", nullptr, nullptr},
    {"q negative", nullptr, nullptr, "-0.5", " Δωστε q>0", nullptr, nullptr},
    {"L and p bad: L first", "-1", "0", nullptr, " Δωστε L>0", nullptr, nullptr},
    // N overflows and keeps the example's 7.0015 turns; d is formed from
    // that N and the new, tiny track and gap.
    {"L = 1e308 over a tiny track: N overflows", "1e308", "1e-300", "1e-300", " Αλλαξτε τις τιμες ", "7.0",
     "0.0 mm"},
};

TEST(Form11d, WorkedExamplesAndMessages) { spiral_test::run("Form11d", kCases, std::size(kCases)); }

TEST(Form11d, TheInductanceGoesIntoTheSharedCoilL)
{
    rftest::resetPages();
    rftest::PageDriver d("Form11d");
    d.type("Text1", "3.5");
    d.press("Command1");
    EXPECT_DOUBLE_EQ(CoilL, 3.5);
}

} // namespace
