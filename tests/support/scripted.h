#pragma once
// Scripted stand-ins for the services that leave the program. Installed for
// every test by the test main; a test states what it expects.
//
//   expectMessage("ΠΡΟΣΟΧΗ ", " Δωσε Συχνοτητα > 0 ");            // answers OK
//   expectMessage("ΠΡΟΣΟΧΗ", text, rf::MsgResult::No, rf::MsgIcon::Critical);
//
// A message that no expectation covers fails the test; expectations left
// unanswered at the end of a test fail it too.

#include "platform/messages.h"
#include "platform/system.h"

#include <QString>
#include <QStringList>
#include <deque>
#include <optional>
#include <vector>

namespace rftest {

struct ExpectedMessage {
    QString title;
    QString text;                       // empty: any text
    rf::MsgResult answer = rf::MsgResult::OK;
    std::optional<rf::MsgIcon> icon;
};

class ScriptedMessages final : public rf::MessageService {
public:
    rf::MsgResult show(const rf::MessageRequest &request) override;
    std::deque<ExpectedMessage> expected;
    std::vector<rf::MessageRequest> shown;   // every message, in order
    bool strict = true;                      // unexpected message fails the test
};

class ScriptedDialogs final : public rf::FileDialogService {
public:
    QString openFile(QWidget *, const QString &title, const QString &filter) override;
    QString saveFile(QWidget *, const QString &title, const QString &filter) override;
    std::deque<QString> answers;   // paths to return, in order; empty = cancel
    QStringList filters;           // filters asked for
};

class ScriptedPrinter final : public rf::PrinterService {
public:
    bool setLandscape() override { ++setups; return available; }
    bool printWidget(QWidget *) override { ++prints; return available; }
    bool available = false;
    int setups = 0, prints = 0;
};

class ScriptedShell final : public rf::ShellService {
public:
    bool openDocument(const QString &p) override { opened << p; return documentsOpen; }
    bool startProgram(const QString &n, const QString &a) override { started << (a.isEmpty() ? n : n + " " + a); return programsStart; }
    QStringList opened, started;
    bool documentsOpen = true, programsStart = true;
};

// The instances installed for the running test (reset before each test).
ScriptedMessages &messages();
ScriptedDialogs &dialogs();
ScriptedPrinter &printerStub();
ScriptedShell &shellStub();

void expectMessage(const QString &title, const QString &text = QString(),
                   rf::MsgResult answer = rf::MsgResult::OK,
                   std::optional<rf::MsgIcon> icon = std::nullopt);

// Folder that stands in for the program's folder during one test; removed
// afterwards. Holds a copy of nothing: tests put in it what they need.
QString tempProgramFolder();

} // namespace rftest
