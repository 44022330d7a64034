#pragma once
// Arithmetic faults that a handler deals with itself, where a computation
// has its own rule for them: stop at once with the fault message, or end a
// part of the computation quietly.

#include <functional>

namespace rf {

// Stops the running handler with the fault message (an ArithmeticFault)
// when its arithmetic so far divided by zero, made an invalid operation or
// overflowed, so that nothing computed from it is shown.
void requireSoundArithmetic();

// Runs one step of a computation that ends without a message on an
// arithmetic fault: true when the step ran through; false when it threw an
// ArithmeticFault or raised a division by zero, an invalid operation or an
// overflow. The exception flags are left as they were before the step, so
// the handler dispatcher reports nothing of a step that failed quietly.
bool runQuietly(const std::function<void()> &step);

} // namespace rf
