#include "platform/quiet_step.h"

#include "platform/numbers.h"

#include <cfenv>

namespace rf {

namespace {
constexpr int kFaults = FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW;
} // namespace

void requireSoundArithmetic()
{
    if (std::fetestexcept(kFaults))
        throw ArithmeticFault("arithmetic fault");
}

bool runQuietly(const std::function<void()> &step)
{
    std::fexcept_t before;
    std::fegetexceptflag(&before, FE_ALL_EXCEPT);
    std::feclearexcept(FE_ALL_EXCEPT);
    bool ok = true;
    try {
        step();
        ok = !std::fetestexcept(kFaults);
    } catch (const ArithmeticFault &) {
        ok = false;
    }
    std::fesetexceptflag(&before, FE_ALL_EXCEPT);
    return ok;
}

} // namespace rf
