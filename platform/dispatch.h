#pragma once
// The one entrance of every event handler. It turns an arithmetic fault
// (ArithmeticFault thrown by the number functions, or a division by zero,
// invalid operation or overflow raised in floating point) into one message
// box, so that bad input never ends the program. Handlers called from other
// handlers run inside the outer dispatch: a fault stops the whole chain, as
// it would stop the outer handler.
//
// One outermost dispatch is one user action: the messages it shows, and
// those of everything it sets off, obey the once-per-action rule of
// messages.h.
//
// The floating-point flags must tell of the program's own arithmetic only.
// The toolkit raises them in its own code (on X11, giving a new window its
// icon scales pictures and sets "invalid"; smooth image scaling does it on
// every platform), so the toolkit never keeps what it raised:
//  - every event the toolkit delivers runs inside a ToolkitCall (the
//    application's notify(), see application.h), so painting, layout,
//    showing, timers and everything the toolkit does on its own initiative
//    are covered whoever started them;
//  - the calls that do window-system work outside event delivery (showing,
//    hiding, raising, moving and destroying top-level windows, menus,
//    dialogs, printing, loading pictures) are made inside a ToolkitCall by
//    platform/ and the page base, the only places that make them.
// A handler dispatched inside a ToolkitCall (the toolkit delivering an event
// to a control while a handler runs) keeps what its own arithmetic raised.

#include "platform/fault_rule.h"

#include <cfenv>
#include <functional>

namespace rf {

void dispatch(const std::function<void()> &handler);

// True while a handler is running.
bool inHandler();

// Title and text of the fault message.
extern const char *const kFaultTitle;
extern const char *const kFaultText;

// A call into the toolkit: the floating-point flags found before it are
// there after it; what the toolkit raised in between is dropped, what
// handlers dispatched in between raised is kept.
//
//     { rf::ToolkitCall call; window->show(); }
class ToolkitCall {
public:
    ToolkitCall();
    ~ToolkitCall();
    ToolkitCall(const ToolkitCall &) = delete;
    ToolkitCall &operator=(const ToolkitCall &) = delete;

private:
    friend void dispatch(const std::function<void()> &);
    friend struct ModalScope;
    SavedFlags saved_;
    int carried_ = 0;              // raised by our own handlers inside the call
    ToolkitCall *outer_;
};

} // namespace rf
