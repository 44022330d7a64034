#include "platform/dispatch.h"

#include "platform/fault_rule.h"

#include "platform/messages.h"
#include "platform/numbers.h"
#include "platform/window_state.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <stdexcept>
#include <vector>

namespace rf {

const char *const kFaultTitle = "ΠΡΟΣΟΧΗ ";
const char *const kFaultText =
    " Με αυτες τις τιμες ο υπολογισμος δεν μπορει να γινει. Αλλαξτε τις τιμες ";

namespace {
constexpr int kWatched = FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW;
int g_depth = 0;
bool g_pending = false;   // a nested handler faulted
ToolkitCall *g_innermostCall = nullptr;
// The running handler's own frame: the toolkit call it started in, and
// whether a handler it set off has faulted so far.
ToolkitCall *g_levelCall = nullptr;
bool g_handlerFaulted = false;

// After a message box or dialog closes, the window manager hands the focus
// to a window of its own choosing; the program gives it back to the window
// the box belonged to. Until that window is active again, and for a second
// after the action the box closed in, an activation reported for another
// window is the window manager's doing, no user's choice.
constexpr qint64 kSettleMs = 1000;
QPointer<QWidget> g_modalOwner;   // the window the outermost open box belongs to
QPointer<QWidget> g_settleOwner;
bool g_settling = false;
QElapsedTimer g_settle;

void reportFault() { msgBox(QString::fromUtf8(kFaultText), Information, QString::fromUtf8(kFaultTitle)); }
} // namespace

bool inHandler() { return g_depth > 0; }

bool focusMovedByWindowManager(QWidget *reported)
{
    if (!g_settling)
        return false;
    if (g_depth == 0 && g_settle.elapsed() > kSettleMs) {
        g_settling = false;
        return false;
    }
    if (reported == g_settleOwner)
        g_settling = false;   // the box's window is back
    return true;
}

void requireSoundHandler()
{
    if (g_depth == 0 || g_innermostCall != g_levelCall)
        return;
    if (g_handlerFaulted || std::fetestexcept(kWatched))
        throw ArithmeticFault("a number after a fault");
}

OwnFaultRule::OwnFaultRule() : handlerFaulted_(g_handlerFaulted)
{
    std::feclearexcept(kWatched);
    g_handlerFaulted = false;
}

OwnFaultRule::~OwnFaultRule()
{
    saved_.putBack();
    g_handlerFaulted = handlerFaulted_;
}

bool OwnFaultRule::faulted() const { return std::fetestexcept(kWatched) != 0; }

// ---- the toolkit's flags -----------------------------------------------------------
ToolkitCall::ToolkitCall() : outer_(g_innermostCall)
{
    g_innermostCall = this;
}

ToolkitCall::~ToolkitCall()
{
    g_innermostCall = outer_;
    saved_.putBack();
    if (carried_) {
        std::feraiseexcept(carried_);
        if (outer_)
            outer_->carried_ |= carried_;
    }
}

// ---- handlers ----------------------------------------------------------------------
void dispatch(const std::function<void()> &handler)
{
    if (!handler)
        return;
    if (g_depth > 0) {
        // Called from a running handler (directly or through a control's
        // event). Its fault is reported once, when the outer handler returns;
        // the exception is not carried through the toolkit's own frames.
        // What its arithmetic raised stays raised for the outer handler, also
        // when the toolkit delivered the event inside a ToolkitCall.
        std::fexcept_t found;
        std::fegetexceptflag(&found, FE_ALL_EXCEPT);
        std::feclearexcept(FE_ALL_EXCEPT);
        ToolkitCall *const levelCall = g_levelCall;
        const bool handlerFaulted = g_handlerFaulted;
        g_levelCall = g_innermostCall;
        g_handlerFaulted = false;
        ++g_depth;
        bool threw = false;
        try {
            handler();
        } catch (const std::exception &) {
            g_pending = true;
            threw = true;
        }
        --g_depth;
        g_levelCall = levelCall;
        g_handlerFaulted = handlerFaulted || threw;
        const int raised = std::fetestexcept(kWatched);
        std::fesetexceptflag(&found, FE_ALL_EXCEPT);
        if (raised) {
            std::feraiseexcept(raised);
            if (g_innermostCall)
                g_innermostCall->carried_ |= raised;
        }
        return;
    }
    // One user action: its messages, the fault message included, show once.
    MessageAction action;
    std::feclearexcept(FE_ALL_EXCEPT);
    ++g_depth;
    g_pending = false;
    g_levelCall = g_innermostCall;
    g_handlerFaulted = false;
    bool fault = false;
    try {
        handler();
    } catch (const std::exception &) {   // ArithmeticFault, or any other fault of a page
        fault = true;
    }
    --g_depth;
    g_levelCall = nullptr;
    g_handlerFaulted = false;
    if (g_settling)
        g_settle.restart();   // the window system's reports come from now on
    if (g_pending || std::fetestexcept(kWatched))
        fault = true;
    g_pending = false;
    std::feclearexcept(FE_ALL_EXCEPT);
    if (fault)
        reportFault();
}

// A modal box runs a nested event loop: handlers that run there (a timer
// tick, a repaint) start afresh, each its own action, and the running
// handler's state is restored when the box closes.
namespace {
struct Saved {
    int depth;
    bool pending;
    std::fexcept_t flags;
    ToolkitCall *innermostCall;
    ToolkitCall *levelCall;
    bool handlerFaulted;
};
std::vector<Saved> g_saved;
} // namespace

bool modalOpen() { return !g_saved.empty(); }

ModalScope::ModalScope() : action_(MessageAction::current_)
{
    if (g_saved.empty())
        g_modalOwner = ownerWindow();
    Saved s{g_depth, g_pending, {}, g_innermostCall, g_levelCall, g_handlerFaulted};
    std::fegetexceptflag(&s.flags, FE_ALL_EXCEPT);
    g_saved.push_back(s);
    g_depth = 0;
    g_pending = false;
    g_innermostCall = nullptr;
    g_levelCall = nullptr;
    g_handlerFaulted = false;
    MessageAction::current_ = nullptr;
}

ModalScope::~ModalScope()
{
    Saved s = g_saved.back();
    g_saved.pop_back();
    g_depth = s.depth;
    g_pending = s.pending;
    g_innermostCall = s.innermostCall;
    g_levelCall = s.levelCall;
    g_handlerFaulted = s.handlerFaulted;
    MessageAction::current_ = action_;
    std::fesetexceptflag(&s.flags, FE_ALL_EXCEPT);
    if (g_saved.empty() && handFocusBack(g_modalOwner)) {
        g_settleOwner = g_modalOwner;
        g_settling = true;
        g_settle.start();
    }
}

} // namespace rf
