#include "platform/application.h"

#include "platform/book_style.h"
#include "platform/controls.h"
#include "platform/dispatch.h"
#include "platform/picture_cache.h"
#include "platform/toolkit_greek.h"

#include <QApplication>
#include <QFontDatabase>
#include <QPixmapCache>
#include <QThreadPool>
#ifdef __GLIBC__
#include <malloc.h>
#endif

// The toolkit's drawing splits each fill of about a hundred spans or more,
// and each conversion or smooth scaling of a large image, into pieces that
// it hands to its global thread pool and then waits for. Waking the pool's
// threads costs more than the pieces: with the work kept on the thread that
// draws, the benchmark's median page opened and painted in 3.5 ms instead
// of 7.2 ms, every page about twice as fast. The drawing code asks for the
// pool here and draws on its own thread when there is none (each of its
// uses allows for that, as for a program that is closing down); the
// toolkit's core keeps its own pool for its own uses. Our pictures decode
// on a pool of our own (picture_cache.cpp).
QThreadPool *QThreadPool::globalInstance() { return nullptr; }

namespace rf {

namespace {
bool g_ownEventLoopChosen = false;

// The toolkit's own event loop rather than the GLib one it takes by default.
// GLib's wakes itself with a system call for every event posted to the main
// thread, and building and showing a page posts thousands (a polish, a
// layout request, an update for each control): the toolkit's own wakes once
// until it runs. Chosen through the toolkit's environment switch, read as
// the application object starts; the switch is taken back afterwards, so
// that programs the book starts choose for themselves.
int &withOwnEventLoop(int &argc)
{
    if (qEnvironmentVariableIsEmpty("QT_NO_GLIB")) {
        qputenv("QT_NO_GLIB", "1");
        g_ownEventLoopChosen = true;
    }
    return argc;
}

// Set before the toolkit starts any thread.
int &withHeapSettings(int &argc)
{
#ifdef __GLIBC__
    // Window buffers and pictures (a page window's back buffer is some 3 MB)
    // come from the heap and are used again by the next window, rather than
    // fresh pages from the system that must be cleared on first touch and
    // handed back at every closing. Nor does a free shrink the heap: the
    // release after a second of rest (releaseIdleMemorySoon) gives back
    // whatever is free then, wherever it lies.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 512 * 1024 * 1024);
    // One heap for every thread. A thread's heap of its own (the picture
    // decoding's) keeps what it once held resident after the thread ends,
    // out of reach of the release that gives the main heap back; the few
    // threads here allocate little and seldom at the same moment.
    mallopt(M_ARENA_MAX, 1);
#endif
    return argc;
}
} // namespace

Application::Application(int &argc, char **argv) : QApplication(withOwnEventLoop(withHeapSettings(argc)), argv)
{
    if (g_ownEventLoopChosen)
        qunsetenv("QT_NO_GLIB");
    g_ownEventLoopChosen = false;
    // Before any window exists, so that every text the toolkit writes is
    // looked up in it from the start.
    installTranslator(new ToolkitGreek(this));
}

Application::~Application() { finishDecoding(); }

bool Application::notify(QObject *receiver, QEvent *event)
{
    ToolkitCall call;
    return QApplication::notify(receiver, event);
}

QString applicationTitle() { return QStringLiteral("ΥΠΟΛΟΓΙΣΜΟΙ ΡΑΔΙΟΕΡΑΣΙΤΕΧΝΩΝ"); }

void installApplicationDefaults()
{
    QApplication::setApplicationName(QStringLiteral("rfbook"));
    // No display name: the toolkit would append it to every window's title
    // on X11, and each window's title is exactly its own caption.
    if (QStyle *s = makeBookStyle())
        QApplication::setStyle(s);
    QApplication::setFont(pageFont());
    // No pixmap cache for the style: it would keep each button's and box's
    // drawing for reuse, but the toolkit's cache never lets go of the name
    // of anything it held (not when it evicts, not when it is cleared), and
    // a book whose every page has buttons of its own sizes makes thousands
    // of names, scattered through memory that a closed window should give
    // back. The style draws them anew at each paint; the benchmark cannot
    // tell the two apart in time.
    QPixmapCache::setCacheLimit(0);
}

} // namespace rf
