/*
 * Turns a style word into a Qt message box, sends every box through a replaceable service, and
 * remembers the answers given during the open user action. msgBox takes the current action's memo
 * and returns a remembered answer when the icon, title and text match. Otherwise it shows the box
 * inside a ModalScope and records the answer. The outermost MessageAction owns the memo; nested
 * ones join it and own nothing.
 */
#include "platform/messages.h"

#include "platform/application.h"
#include "platform/window_state.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include <vector>

namespace rf {

MsgIcon MessageRequest::icon() const
{
    // The icon values 16, 32, 48 and 64 sit in bits 4 to 6, so the mask drops the button-set and
    // default-button bits. For example, YesNo | Critical | DefaultButton2 is 276, and 276 & 0x70
    // is 16, which is Critical.
    switch (style & 0x70) {
    case Critical: return MsgIcon::Critical;
    case Question: return MsgIcon::Question;
    case Exclamation: return MsgIcon::Exclamation;
    case Information: return MsgIcon::Information;
    default: return MsgIcon::None;
    }
}

namespace {

class QtMessageService final : public MessageService {
public:
    MsgResult show(const MessageRequest &r) override
    {
        QMessageBox box(ownerWindow());
        box.setWindowTitle(r.title.isEmpty() ? applicationTitle() : r.title);
        box.setText(r.text);
        switch (r.icon()) {
        case MsgIcon::Critical: box.setIcon(QMessageBox::Critical); break;
        case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
        case MsgIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
        case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
        case MsgIcon::None: break;
        }
        struct B { QMessageBox::StandardButton qt; MsgResult result; };
        std::vector<B> buttons;
        switch (r.buttons()) {
        case OKCancel: buttons = {{QMessageBox::Ok, MsgResult::OK}, {QMessageBox::Cancel, MsgResult::Cancel}}; break;
        case AbortRetryIgnore:
            buttons = {{QMessageBox::Abort, MsgResult::Abort}, {QMessageBox::Retry, MsgResult::Retry},
                       {QMessageBox::Ignore, MsgResult::Ignore}};
            break;
        case YesNoCancel:
            buttons = {{QMessageBox::Yes, MsgResult::Yes}, {QMessageBox::No, MsgResult::No},
                       {QMessageBox::Cancel, MsgResult::Cancel}};
            break;
        case YesNo: buttons = {{QMessageBox::Yes, MsgResult::Yes}, {QMessageBox::No, MsgResult::No}}; break;
        case RetryCancel: buttons = {{QMessageBox::Retry, MsgResult::Retry}, {QMessageBox::Cancel, MsgResult::Cancel}}; break;
        default: buttons = {{QMessageBox::Ok, MsgResult::OK}}; break;
        }
        // Greek captions on the buttons, as a Greek system would show them.
        auto caption = [](MsgResult m) -> QString {
            switch (m) {
            case MsgResult::OK: return QStringLiteral("OK");
            case MsgResult::Cancel: return QStringLiteral("Άκυρο");
            case MsgResult::Abort: return QStringLiteral("Τερματισμός");
            case MsgResult::Retry: return QStringLiteral("Επανάληψη");
            case MsgResult::Ignore: return QStringLiteral("Παράβλεψη");
            case MsgResult::Yes: return QStringLiteral("Ναι");
            case MsgResult::No: return QStringLiteral("Όχι");
            }
            return {};
        };
        for (auto &b : buttons)
            box.addButton(b.qt)->setText(caption(b.result));
        // defaultButton ranges from 0 to 3. An index past the set, such as DefaultButton3 with
        // YesNo, leaves Qt's own default in place.
        int def = r.defaultButton();
        if (def < int(buttons.size()))
            box.setDefaultButton(buttons[size_t(def)].qt);
        box.exec();
        const auto pressed = box.standardButton(box.clickedButton());
        for (auto &b : buttons)
            if (b.qt == pressed)
                return b.result;
        // Closed with Escape or the caption button: the cancelling choice.
        for (auto &b : buttons)
            if (b.result == MsgResult::Cancel || b.result == MsgResult::No)
                return b.result;
        // Reached only for sets that have neither Cancel nor No, such as OKOnly or
        // AbortRetryIgnore, so closing the box answers with the first button.
        return buttons.front().result;
    }
};

MessageService *g_service = nullptr;

} // namespace

MessageService &messageService()
{
    // The real service is built on first use; a non-null g_service takes precedence over it.
    static QtMessageService real;
    return g_service ? *g_service : real;
}

void setMessageService(MessageService *service) { g_service = service; }

struct MessageAction::Memo {
    struct Shown {
        MsgIcon icon;
        QString title, text;
        MsgResult answer;
    };
    std::vector<Shown> shown;
    unsigned long long number = 0;
};

MessageAction::Memo *MessageAction::current_ = nullptr;

MessageAction::MessageAction()
{
    // Counts every action that opens, across the whole run, so the first action is number 1.
    static unsigned long long opened = 0;
    // When an action is already open, this instance joins it: own_ stays null, so its destructor
    // leaves the memo alone.
    if (!current_) {
        current_ = own_ = new Memo;
        own_->number = ++opened;
    }
}

unsigned long long MessageAction::number() { return current_ ? current_->number : 0; }

MessageAction::~MessageAction()
{
    if (own_) {
        if (current_ == own_)
            current_ = nullptr;
        delete own_;
    }
}

MsgResult msgBox(const QString &text, int style, const QString &title)
{
    const MessageRequest request{text, title, style};
    // The memo of the action that is open when the box is asked for: the
    // box's own event loop runs outside it.
    MessageAction::Memo *action = MessageAction::current_;
    if (action)
        for (const auto &m : action->shown)
            if (m.icon == request.icon() && m.title == title && m.text == text)
                return m.answer;
    MsgResult answer;
    {
        // The memo pointer is taken before this scope clears the open action for the box's loop,
        // so the answer is recorded into the right memo afterwards.
        ModalScope scope;
        answer = messageService().show(request);
    }
    if (action)
        action->shown.push_back({request.icon(), title, text, answer});
    return answer;
}

} // namespace rf
