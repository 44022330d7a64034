// Starts the program as main() does, then opens every built page through the
// page registry, as the contents menu does, and presses each of its buttons
// with the inputs the page starts with. Every message box that appears is
// answered with its default button and printed, one line each:
//
//     <page> <button> | <icon> | <title> | <text>
//
// Run on two platforms and compared (tests/x11/compare_sweep.sh): a message
// that the X11 platform shows and the offscreen one does not is the
// toolkit's doing, not the program's.
//
//     QT_QPA_PLATFORM=xcb xvfb-run -a build/sweep_messages
//
// Nothing leaves the program: no printing, no program started, every file
// dialog cancelled, and the settings are written to a copy of the program's
// folder.
#include "app/page.h"
#include "platform/application.h"
#include "platform/controls.h"
#include "platform/dispatch.h"
#include "platform/form.h"
#include "platform/messages.h"
#include "platform/system.h"
#include "tools/offscreen_services.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

namespace {

QString g_when = QStringLiteral("start-up");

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

// Every message printed, one line each, then answered with its default button.
void printMessage(const rf::MessageRequest &r)
{
    std::printf("%s | %s | %s | %s\n", qPrintable(g_when), iconName(r.icon()), qPrintable(r.title),
                qPrintable(QString(r.text).replace(QLatin1Char('\n'), QLatin1String("\\n"))));
    std::fflush(stdout);
}

// The window system answers a request to show and activate a window later,
// on X11 after a round trip to the server: until the window shown last is
// the active one, an activation of a window shown before may still come and
// run that page's activation. Every step waits for the answers, so that
// both platforms see the same order of activations.
class WindowSystemWatch final : public QObject {
public:
    QPointer<QWidget> shownLast;   // the top-level page window shown last
    QElapsedTimer sinceEvent;      // since its last mapping, focus or activation event

    WindowSystemWatch() { sinceEvent.start(); }

    bool eventFilter(QObject *o, QEvent *e) override
    {
        switch (e->type()) {
        case QEvent::Show:
            if (auto *f = dynamic_cast<rf::Form *>(o))
                shownLast = f;
            sinceEvent.restart();
            break;
        case QEvent::Hide:
        case QEvent::Expose:
        case QEvent::WindowActivate:
        case QEvent::WindowDeactivate:
        case QEvent::ActivationChange:
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            sinceEvent.restart();
            break;
        default:
            break;
        }
        return false;
    }

    bool settled() const
    {
        const bool answered = !shownLast || !shownLast->isVisible() || QApplication::activeWindow() == shownLast;
        return answered && sinceEvent.elapsed() >= 50;
    }
};

WindowSystemWatch *g_watch = nullptr;

void settle()
{
    QElapsedTimer waited;
    waited.start();
    do {
        QEventLoop loop;
        QTimer::singleShot(10, &loop, &QEventLoop::quit);
        loop.exec();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    } while (!g_watch->settled() && waited.elapsed() < 5000);
}

// The page's buttons by name, in the order they were built.
QStringList buttonsOf(rf::Page &page)
{
    QStringList names;
    for (rf::Control *c : page.form().controls())
        if (dynamic_cast<rf::CommandButton *>(c))
            names << c->fullName();
    return names;
}

} // namespace

int main(int argc, char **argv)
{
    rf::Application app(argc, argv);
    rf::installApplicationDefaults();
    rftools::OffscreenWorld world;
    world.messages.onMessage = printMessage;
    QTemporaryDir folder;
    if (!folder.isValid() || !rftools::prepareProgramFolder(folder.path())) {
        std::fprintf(stderr, "sweep_messages: cannot prepare a program folder\n");
        return 2;
    }
    rf::setProgramFolder(folder.path());
    WindowSystemWatch watch;
    g_watch = &watch;
    app.installEventFilter(&watch);

    // The start-up of main().
    rf::Page *mainWindow = rf::pages().byName(QStringLiteral("Form1"));
    if (!mainWindow)
        return 2;
    mainWindow->load();
    settle();

    // The main window's own buttons end the program: its start-up is swept.
    QStringList names = rf::pages().builtPages();
    names.removeAll(QStringLiteral("Form1"));
    names.sort();
    long long presses = 0;
    for (const QString &name : names) {
        rf::Page *page = rf::pages().byName(name);
        g_when = name + QStringLiteral(" open");
        rf::dispatch([&] { rf::openPage(name); });
        settle();
        if (!page->isLoaded())
            continue;
        for (const QString &button : buttonsOf(*page)) {
            if (!page->isLoaded()) {   // a button closed it: open it again
                g_when = name + QStringLiteral(" open");
                rf::dispatch([&] { rf::openPage(name); });
                settle();
            }
            auto *b = page->isLoaded() ? page->form().find<rf::CommandButton>(button) : nullptr;
            if (!b || !b->isEnabled() || b->isHidden())
                continue;
            g_when = name + QLatin1Char(' ') + button;
            b->click();
            ++presses;
            settle();
        }
        g_when = name + QStringLiteral(" close");
        rf::pages().unloadAll({QStringLiteral("Form1")});
        settle();
    }
    g_when = QStringLiteral("end");
    rf::pages().reset();
    std::printf("sweep done: %lld pages, %lld buttons pressed\n", static_cast<long long>(names.size()), presses);
    return 0;
}
