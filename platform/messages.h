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

// Shows a modal message box and returns the button pressed.
MsgResult msgBox(const QString &text, int style = OKOnly, const QString &title = QString());

// Replaces the implementation (tests); nullptr restores the real one.
void setMessageService(MessageService *service);
MessageService &messageService();

// Hooks run around every modal box: the handler dispatcher uses them so that
// a box's nested event loop starts with a clean slate.
struct ModalScope {
    ModalScope();
    ~ModalScope();
    ModalScope(const ModalScope &) = delete;
    ModalScope &operator=(const ModalScope &) = delete;
};

} // namespace rf
