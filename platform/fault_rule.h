#pragma once
// A fault ends the handler where it shows. Once the running handler's
// arithmetic has divided by zero, made an invalid operation or overflowed,
// or a handler it set off (a click raised by code, an activation) has
// faulted, no number of it reaches the screen: the number functions that
// every label, box and drawing gets its numbers from (fmt, numText) stop the
// handler there with an ArithmeticFault, and the dispatcher gives the
// action's one fault message. What the handler wrote before keeps its new
// text; an intermediate value that overflowed to infinity is never carried
// into a meaningless result (x / ∞ = 0, a bound taken instead of ∞).
//
// Computations whose steps go on past a fault (FaultSteps, FaultTrap,
// runQuietly) run each step in an OwnFaultRule.

#include <cfenv>

namespace rf {

// Throws ArithmeticFault when the running handler has faulted so far.
// Nothing is checked outside a handler, nor inside a toolkit call of the
// handler (a page being built: the flags there are the toolkit's as much as
// the handler's, and the numbers are design values).
void requireSoundHandler();

// A part of a handler that deals with its own faults: it starts with clean
// floating-point flags and without the handler's earlier faults, and leaving
// it puts both back as they were, so what it raised stays inside it.
class OwnFaultRule {
public:
    OwnFaultRule();
    ~OwnFaultRule();
    OwnFaultRule(const OwnFaultRule &) = delete;
    OwnFaultRule &operator=(const OwnFaultRule &) = delete;
    // A division by zero, invalid operation or overflow raised inside so far.
    bool faulted() const;

private:
    std::fexcept_t saved_;
    bool handlerFaulted_;
};

} // namespace rf
