#include "platform/dispatch.h"

#include "platform/messages.h"
#include "platform/numbers.h"

#include <cfenv>
#include <QString>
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

void reportFault() { msgBox(QString::fromUtf8(kFaultText), Information, QString::fromUtf8(kFaultTitle)); }
} // namespace

bool inHandler() { return g_depth > 0; }

void dispatch(const std::function<void()> &handler)
{
    if (!handler)
        return;
    if (g_depth > 0) {
        // Called from a running handler (directly or through a control's
        // event). Its fault is reported once, when the outer handler returns;
        // the exception is not carried through the toolkit's own frames.
        try {
            handler();
        } catch (const std::exception &) {
            g_pending = true;
        }
        return;
    }
    std::feclearexcept(FE_ALL_EXCEPT);
    ++g_depth;
    g_pending = false;
    bool fault = false;
    try {
        handler();
    } catch (const std::exception &) {   // ArithmeticFault, or any other fault of a page
        fault = true;
    }
    --g_depth;
    if (g_pending || std::fetestexcept(kWatched))
        fault = true;
    g_pending = false;
    std::feclearexcept(FE_ALL_EXCEPT);
    if (fault)
        reportFault();
}

// A modal box runs a nested event loop: handlers that run there (a timer
// tick, a repaint) start afresh, and the running handler's state is restored
// when the box closes.
namespace {
struct Saved { int depth; bool pending; std::fexcept_t flags; };
std::vector<Saved> g_saved;
} // namespace

ModalScope::ModalScope()
{
    Saved s{g_depth, g_pending, {}};
    std::fegetexceptflag(&s.flags, FE_ALL_EXCEPT);
    g_saved.push_back(s);
    g_depth = 0;
    g_pending = false;
}

ModalScope::~ModalScope()
{
    Saved s = g_saved.back();
    g_saved.pop_back();
    g_depth = s.depth;
    g_pending = s.pending;
    std::fesetexceptflag(&s.flags, FE_ALL_EXCEPT);
}

} // namespace rf
