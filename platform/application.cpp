#include "platform/application.h"

#include "platform/book_style.h"
#include "platform/controls.h"
#include "platform/dispatch.h"
#include "platform/picture_cache.h"

#include <QApplication>
#include <QFontDatabase>
#include <QPixmapCache>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace rf {

namespace {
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

Application::Application(int &argc, char **argv) : QApplication(withHeapSettings(argc), argv) {}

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
