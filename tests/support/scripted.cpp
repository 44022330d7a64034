/*
 * Gives each test fresh scripted message, file dialog, printer and shell services and a temporary
 * program folder, installed by a googletest listener at every test start. ScriptedMessages matches
 * each shown message against the front of its expectation queue and returns the scripted answer.
 * Expectations still queued when a test ends fail it. The accessors return the instances of the
 * running test.
 */
#include "tests/support/scripted.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace rftest {

namespace {
ScriptedMessages *g_messages = nullptr;
ScriptedDialogs *g_dialogs = nullptr;
ScriptedPrinter *g_printer = nullptr;
ScriptedShell *g_shell = nullptr;
// Reassigned at each test start, which destroys the previous QTemporaryDir and so removes the
// previous test's folder.
std::unique_ptr<QTemporaryDir> g_folder;

const char *iconName(rf::MsgIcon i)
{
    switch (i) {
    case rf::MsgIcon::Critical: return "Critical";
    case rf::MsgIcon::Question: return "Question";
    case rf::MsgIcon::Exclamation: return "Exclamation";
    case rf::MsgIcon::Information: return "Information";
    case rf::MsgIcon::None: return "None";
    }
    return "?";
}

// Installs fresh stand-ins around every test and checks the script was used up.
class ServiceListener final : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo &) override
    {
        g_messages = new ScriptedMessages;
        g_dialogs = new ScriptedDialogs;
        g_printer = new ScriptedPrinter;
        g_shell = new ScriptedShell;
        rf::setMessageService(g_messages);
        rf::setFileDialogService(g_dialogs);
        rf::setPrinterService(g_printer);
        rf::setShellService(g_shell);
        g_folder = std::make_unique<QTemporaryDir>();
        rf::setProgramFolder(g_folder->path());
    }
    void OnTestEnd(const testing::TestInfo &) override
    {
        // Only the message script is checked here; unused file dialog answers do not fail a test.
        if (g_messages && !g_messages->expected.empty()) {
            ADD_FAILURE() << g_messages->expected.size() << " expected message(s) never shown, first: "
                          << g_messages->expected.front().text.toStdString();
        }
    }
};
} // namespace

rf::MsgResult ScriptedMessages::show(const rf::MessageRequest &r)
{
    // Recorded before any check, so `shown` also holds unexpected messages.
    shown.push_back(r);
    if (expected.empty()) {
        if (strict)
            ADD_FAILURE() << "unexpected message: [" << r.title.toStdString() << "] " << r.text.toStdString();
        // With nothing scripted, YesNo and YesNoCancel questions get No and every other message
        // gets OK.
        return (r.buttons() == rf::YesNo || r.buttons() == rf::YesNoCancel) ? rf::MsgResult::No : rf::MsgResult::OK;
    }
    // Expectations are consumed strictly in order: the front one is checked against this message
    // whatever its title.
    ExpectedMessage e = expected.front();
    expected.pop_front();
    EXPECT_EQ(r.title.toStdString(), e.title.toStdString()) << "message text: " << r.text.toStdString();
    if (!e.text.isEmpty()) {
        EXPECT_EQ(r.text.toStdString(), e.text.toStdString());
    }
    if (e.icon) {
        EXPECT_STREQ(iconName(r.icon()), iconName(*e.icon)) << r.text.toStdString();
    }
    // The scripted answer is returned even when a check above failed, so the test runs on.
    return e.answer;
}

QString ScriptedDialogs::openFile(QWidget *, const QString &, const QString &filter)
{
    // The filter is recorded even when the dialog is cancelled (no answers left, empty path).
    filters << filter;
    if (answers.empty())
        return {};
    QString a = answers.front();
    answers.pop_front();
    return a;
}

// Save dialogs share the open dialogs' answer queue and filter list.
QString ScriptedDialogs::saveFile(QWidget *w, const QString &t, const QString &filter) { return openFile(w, t, filter); }

ScriptedMessages &messages() { return *g_messages; }
ScriptedDialogs &dialogs() { return *g_dialogs; }
ScriptedPrinter &printerStub() { return *g_printer; }
ScriptedShell &shellStub() { return *g_shell; }

void expectMessage(const QString &title, const QString &text, rf::MsgResult answer, std::optional<rf::MsgIcon> icon)
{
    g_messages->expected.push_back(ExpectedMessage{title, text, answer, icon});
}

QString tempProgramFolder() { return g_folder->path(); }

// Must run before RUN_ALL_TESTS so the services are in place for the first test.
void installServiceListener() { testing::UnitTest::GetInstance()->listeners().Append(new ServiceListener); }

} // namespace rftest
