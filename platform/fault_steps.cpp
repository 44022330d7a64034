#include "platform/fault_steps.h"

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
    // The step starts with clean flags; the flags found are put back after
    // it, whatever it raised.
    std::fexcept_t found;
    std::fegetexceptflag(&found, FE_ALL_EXCEPT);
    std::feclearexcept(kWatched);
    bool fault = false;
    try {
        step();
    } catch (const std::exception &) {
        fault = true;
    }
    if (std::fetestexcept(kWatched))
        fault = true;
    std::fesetexceptflag(&found, FE_ALL_EXCEPT);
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
