#include "platform/fault_steps.h"

#include "platform/fault_rule.h"

#include <cfenv>
#include <cmath>
#include <exception>

namespace rf {

namespace {
constexpr int kWatched = FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW;

// Ends the step at a refused store.
class StepFault final : public ArithmeticFault {
public:
    StepFault() : ArithmeticFault("step fault") {}
};
} // namespace

FaultSteps::FaultSteps(QString text, QString title, int style)
    : text_(std::move(text)), title_(std::move(title)), style_(style)
{
}

bool FaultSteps::run(const std::function<void()> &step)
{
    // The step starts with clean flags and without the handler's earlier
    // faults; both are put back after it, whatever it raised.
    bool fault = false;
    {
        OwnFaultRule own;
        try {
            step();
        } catch (const std::exception &) {
            fault = true;
        }
        if (own.faulted())
            fault = true;
    }
    if (!fault)
        return true;
    if (!faulted_) {
        faulted_ = true;
        msgBox(text_, style_ | OKOnly, title_);
    }
    return false;
}

void FaultSteps::store(double &target, double value)
{
    if (!std::isfinite(value) || std::fetestexcept(kWatched))
        throw StepFault();
    target = value;
}

} // namespace rf
