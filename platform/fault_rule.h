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

// The floating-point flags as they were when it was made, put back on
// request. Reading the flags is cheap and setting them is not (the
// processor's whole floating-point state is stored and loaded again), and
// every event goes through such a pair: they are set only where they changed.
class SavedFlags {
public:
    SavedFlags() : raised_(std::fetestexcept(FE_ALL_EXCEPT)) { std::fegetexceptflag(&saved_, FE_ALL_EXCEPT); }
    void putBack() const
    {
        if (std::fetestexcept(FE_ALL_EXCEPT) != raised_)
            std::fesetexceptflag(&saved_, FE_ALL_EXCEPT);
    }

private:
    std::fexcept_t saved_{};
    int raised_;
};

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
    SavedFlags saved_;
    bool handlerFaulted_;
};

} // namespace rf
