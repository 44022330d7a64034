#pragma once
// The outside world of a tool that drives the program's pages by itself:
// every message box answered at once with its default button, every file
// dialog cancelled, no printer, no program started, and a private copy of
// the program's folder for the settings the pages write. With these nothing
// blocks and nothing leaves the process.

#include "platform/messages.h"
#include "platform/system.h"

#include <QString>
#include <QTemporaryFile>
#include <functional>

namespace rftools {

class DefaultAnswers final : public rf::MessageService {
public:
    // Called with each message before it is answered (may be empty).
    std::function<void(const rf::MessageRequest &)> onMessage;
    rf::MsgResult show(const rf::MessageRequest &r) override;
    // The button a user who only presses Enter chooses.
    static rf::MsgResult defaultAnswer(const rf::MessageRequest &r);
};

class CancelledDialogs final : public rf::FileDialogService {
public:
    QString openFile(QWidget *, const QString &, const QString &) override { return {}; }
    QString saveFile(QWidget *, const QString &, const QString &) override { return {}; }
};

class NoPrinter final : public rf::PrinterService {
public:
    bool setLandscape() override { return false; }
    bool printWidget(QWidget *) override { return false; }
};

class NoShell final : public rf::ShellService {
public:
    bool openDocument(const QString &) override { return true; }
    bool startProgram(const QString &, const QString &) override { return true; }
};

// The four services above, installed for as long as this object lives.
class OffscreenWorld {
public:
    OffscreenWorld();
    ~OffscreenWorld();
    OffscreenWorld(const OffscreenWorld &) = delete;
    OffscreenWorld &operator=(const OffscreenWorld &) = delete;
    DefaultAnswers messages;
    CancelledDialogs dialogs;
    NoPrinter printer;
    NoShell shell;
};

// The screen the pages are made for, 1024 × 768, given to the offscreen
// platform (its own is 800 × 800, on which most pages would show scroll
// bars). Made before the application, while the platform named is plain
// "offscreen"; the setting lasts as long as the object and passes to the
// tool's child processes with the environment.
class DesignScreen {
public:
    DesignScreen();

private:
    QTemporaryFile file_;
};

// Fills `target` with the program's folder (`source`, by default the
// executable's): small files copied (the settings among them are written
// to), folders and large files linked. False when it cannot.
bool prepareProgramFolder(const QString &target, const QString &source = QString());

} // namespace rftools
