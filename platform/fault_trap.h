#pragma once
// A results handler whose named steps are trapped one by one.
//
// Each trapped step computes one quantity (and shows it in its label). A
// step that meets an arithmetic fault is abandoned: its quantity has no
// value, its label is emptied, and the page's fault message is shown, at
// most once per trap (one trap lives for one press). The handler goes on
// with the next step. A step that needs a quantity without a value is
// abandoned the same way, quietly, so no label ever shows a number made
// from a value of an earlier press.
//
//     rf::FaultTrap trap(kFaultText);
//     rf::Quantity B = trap.show(ui_.Label27, "####0.00 cm", {chi}, [&] { return std::sqrt(2 * *chi) * lamda; });
//     rf::Quantity pe = trap.show(ui_.Label21, "####0.00 cm", {B, rhoe}, [&] { return (*B - b) * …; });
//
// A fault is an ArithmeticFault (fmt, numText, the library's named faults,
// the curves) or a floating-point division by zero, invalid operation or
// overflow raised inside the step, or a result that is not a finite number.
// The flags a step raised never reach the handler dispatcher. Faults outside
// the trap's steps go to the dispatcher as usual. Compare FaultSteps, whose
// faulting steps keep their earlier values and labels.

#include "platform/fault_steps.h"

#include <QString>
#include <functional>
#include <initializer_list>
#include <optional>

namespace rf {

class Label;

// A quantity of a trapped calculation: no value after its step failed.
using Quantity = std::optional<double>;

class FaultTrap {
public:
    explicit FaultTrap(QString text, QString title = QStringLiteral("ΠΡΟΣΟΧΗ "));

    // One step: abandoned quietly when one of `needs` has no value; runs
    // `compute` otherwise, and gives no value (after the message, the first
    // time) when it faults.
    Quantity step(std::initializer_list<Quantity> needs, const std::function<double()> &compute);

    // The same, writing the value through `mask` into `label`; an abandoned
    // step (a formatting fault too) empties the label.
    Quantity show(Label *label, const QString &mask, std::initializer_list<Quantity> needs,
                  const std::function<double()> &compute);

    // Whether a step of this trap has faulted (the message has been shown).
    bool faulted() const { return steps_.faulted(); }

private:
    bool attempt(const std::function<void()> &work);

    FaultSteps steps_;
};

} // namespace rf
