#pragma once
// The one entrance of every event handler. It turns an arithmetic fault
// (ArithmeticFault thrown by the number functions, or a division by zero,
// invalid operation or overflow raised in floating point) into one message
// box, so that bad input never ends the program. Handlers called from other
// handlers run inside the outer dispatch: a fault stops the whole chain, as
// it would stop the outer handler.

#include <functional>

namespace rf {

void dispatch(const std::function<void()> &handler);

// True while a handler is running.
bool inHandler();

// Title and text of the fault message.
extern const char *const kFaultTitle;
extern const char *const kFaultText;

} // namespace rf
