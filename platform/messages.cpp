#include "platform/messages.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace rf {

MsgIcon MessageRequest::icon() const
{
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
        QMessageBox box(QApplication::activeWindow());
        box.setWindowTitle(r.title.isEmpty() ? QApplication::applicationDisplayName() : r.title);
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
        return buttons.front().result;
    }
};

MessageService *g_service = nullptr;

} // namespace

MessageService &messageService()
{
    static QtMessageService real;
    return g_service ? *g_service : real;
}

void setMessageService(MessageService *service) { g_service = service; }

MsgResult msgBox(const QString &text, int style, const QString &title)
{
    ModalScope scope;
    return messageService().show(MessageRequest{text, title, style});
}

} // namespace rf
