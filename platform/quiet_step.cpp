/*
 * Tests the floating-point flags for division by zero, invalid operations and overflow, either
 * throwing ArithmeticFault or ending a step quietly under its own rule.
 */
#include "platform/quiet_step.h"

#include "platform/fault_rule.h"
#include "platform/numbers.h"

#include <cfenv>

namespace rf {

namespace {
constexpr int kFaults = FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW;
} // namespace

void requireSoundArithmetic()
{
    // The flags are only tested here, not cleared.
    if (std::fetestexcept(kFaults))
        throw ArithmeticFault("arithmetic fault");
}

bool runQuietly(const std::function<void()> &step)
{
    OwnFaultRule own;
    try {
        step();
    } catch (const ArithmeticFault &) {
        return false;
    }
    // A step that returns normally but raised a fault still counts as failed.
    return !own.faulted();
}

} // namespace rf
