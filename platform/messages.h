#pragma once
// Modal message boxes. Every message of the program goes through msgBox();
// the real implementation is a QMessageBox, tests install a script that
// states the expected messages and the button that answers each.

#include <QString>

namespace rf {

// Button sets, icons and default button, combinable as the classic
// message-box style word is (e.g. YesNo | Critical | DefaultButton2).
enum MsgStyle : int {
    OKOnly = 0,
    OKCancel = 1,
    AbortRetryIgnore = 2,
    YesNoCancel = 3,
    YesNo = 4,
    RetryCancel = 5,
    Critical = 16,
    Question = 32,
    Exclamation = 48,
    Information = 64,
    DefaultButton2 = 256,
    DefaultButton3 = 512,
};

enum class MsgResult : int { OK = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

enum class MsgIcon { None, Critical, Question, Exclamation, Information };

struct MessageRequest {
    QString text;
    QString title;
    int style = OKOnly;
    MsgIcon icon() const;
    int buttons() const { return style & 7; }
    int defaultButton() const { return (style >> 8) & 3; } // 0 = first
};

class MessageService {
public:
    virtual ~MessageService() = default;
    virtual MsgResult show(const MessageRequest &request) = 0;
};

// Shows a modal message box and returns the button pressed. Within one user
// action a message is shown once: see MessageAction.
MsgResult msgBox(const QString &text, int style = OKOnly, const QString &title = QString());

// One user action: one dispatched event with everything it sets off (clicks
// raised by code, loads, activations, settings read and written). While it
// lasts, a message with the same icon, title and text as one already shown
// in it is not shown again: msgBox returns the answer the first one got.
// Different messages all show. The dispatcher opens one around every
// outermost handler; outside an action every message shows.
class MessageAction {
public:
    MessageAction();    // opens an action, or joins the one already open
    ~MessageAction();
    MessageAction(const MessageAction &) = delete;
    MessageAction &operator=(const MessageAction &) = delete;

    // The number of the action open now: actions are numbered from 1 in the
    // order they open, a message box's own loop is outside them (0 there as
    // everywhere outside an action). What holds for the rest of one action
    // is kept against this number.
    static unsigned long long number();

private:
    struct Memo;
    Memo *own_ = nullptr;
    friend struct ModalScope;
    friend MsgResult msgBox(const QString &, int, const QString &);
    static Memo *current_;
};

// Replaces the implementation (tests); nullptr restores the real one.
void setMessageService(MessageService *service);
MessageService &messageService();

// Hooks run around every modal box and dialog: a box's nested event loop
// starts with a clean slate (no handler running, no action open, the
// floating-point flags found kept for when the box closes), and the running
// handler's state comes back when it closes.
struct ModalScope {
    ModalScope();
    ~ModalScope();
    ModalScope(const ModalScope &) = delete;
    ModalScope &operator=(const ModalScope &) = delete;

private:
    MessageAction::Memo *action_;
};

} // namespace rf
