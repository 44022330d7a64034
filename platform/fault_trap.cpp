/*
 * Runs each trapped calculation step through FaultSteps, so that a missing input, a thrown fault
 * or a non-finite result all give an empty Quantity. show calls step, then formats the value as a
 * second attempt, and empties the label whenever either one fails.
 */
#include "platform/fault_trap.h"

#include "platform/controls.h"
#include "platform/numbers.h"

#include <cmath>

namespace rf {

namespace fault_trap_detail {
// True only when every need has a value; an empty list gives true.
bool allKnown(std::initializer_list<Quantity> needs)
{
    for (const Quantity &q : needs)
        if (!q)
            return false;
    return true;
}
} // namespace fault_trap_detail

FaultTrap::FaultTrap(QString text, QString title) : steps_(std::move(text), std::move(title)) {}

// A step of the trap is a FaultSteps step: its flags stay its own, its
// fault shows the message once.
bool FaultTrap::attempt(const std::function<void()> &work) { return steps_.run(work); }

Quantity FaultTrap::step(std::initializer_list<Quantity> needs, const std::function<double()> &compute)
{
    if (!fault_trap_detail::allKnown(needs))
        return std::nullopt;
    double value = 0;
    const bool ok = attempt([&] {
        value = compute();
        // An infinite or NaN result is thrown, so it goes through the same message path as the
        // other faults.
        if (!std::isfinite(value))
            throw ArithmeticFault("overflow");
    });
    return ok ? Quantity(value) : std::nullopt;
}

Quantity FaultTrap::show(Label *label, const QString &mask, std::initializer_list<Quantity> needs,
                         const std::function<double()> &compute)
{
    Quantity value = step(needs, compute);
    QString text;
    // Formatting runs only for a value, as its own attempt; if it faults, the computed value is
    // dropped too.
    if (value && !attempt([&] { text = fmt(*value, mask); }))
        value.reset();
    label->setCaption(value ? text : QString());
    return value;
}

} // namespace rf
