#pragma once
// A computation that goes on after a faulting step.
//
// Some calculations report an arithmetic fault of one step and carry on
// with the next, instead of stopping the whole handler as the dispatcher
// does. Each step computes and shows its own result; a step that faults
// ends where the fault arose, so what it had stored stays and what it had
// not reached (its variable, its label) keeps the earlier value. The fault
// message comes once, at the first faulting step; the next step runs.
//
//     rf::FaultSteps steps(QStringLiteral(" Αλλαξτε τις τιμες "));
//     steps.run([&] {
//         steps.store(d, 2 * N * (p + q));       // an overflow ends the step here
//         ui_.Label2->setCaption(rf::fmt(d, QStringLiteral("####0.0 mm")));
//     });
//     steps.run([&] {
//         steps.store(CoilL, 0.00085 * d * std::pow(N, 5.0 / 3.0));
//         ui_.Label1->setCaption(rf::fmt(CoilL, QStringLiteral("####0.00 μΗ")));
//     });
//
// A fault is an ArithmeticFault (fmt, numText, cint, the library's named
// faults) or a floating-point division by zero, invalid operation or
// overflow raised inside the step. The flags a step raised never reach the
// handler dispatcher, so a handled fault gives no second message.

#include "platform/messages.h"
#include "platform/numbers.h"

#include <QString>
#include <functional>

namespace rf {

class FaultSteps {
public:
    explicit FaultSteps(QString text, QString title = QStringLiteral("ΠΡΟΣΟΧΗ "), int style = Information);

    // Runs one step; false when it faulted (after the message, the first time).
    bool run(const std::function<void()> &step);

    // Inside a step: stores the value only when the step's arithmetic has
    // not faulted so far and the value is a finite number; otherwise the
    // step ends here and the target keeps what it held.
    void store(double &target, double value);

    // Whether any step run so far has faulted.
    bool faulted() const { return faulted_; }

private:
    QString text_, title_;
    int style_;
    bool faulted_ = false;
};

} // namespace rf
