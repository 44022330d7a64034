#include "platform/application.h"

#include "platform/controls.h"
#include "platform/dispatch.h"

#include <QApplication>
#include <QFontDatabase>
#include <QPixmapCache>
#include <QStyleFactory>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace rf {

Application::Application(int &argc, char **argv) : QApplication(argc, argv)
{
#ifdef __GLIBC__
    // Window buffers and pictures (a page window's back buffer is some 3 MB)
    // get pages of their own that go back to the system when freed. Left to
    // itself the allocator raises this threshold after the first such buffer
    // is freed, and a closed window's buffers then stay in the heap.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
}

bool Application::notify(QObject *receiver, QEvent *event)
{
    ToolkitCall call;
    return QApplication::notify(receiver, event);
}

void installApplicationDefaults()
{
    QApplication::setApplicationName(QStringLiteral("rfbook"));
    QApplication::setApplicationDisplayName(QStringLiteral("ΥΠΟΛΟΓΙΣΜΟΙ ΡΑΔΙΟΕΡΑΣΙΤΕΧΝΩΝ"));
    if (QStyle *s = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(s);
    QApplication::setFont(pageFont());
    // The style keeps its drawn frames, buttons and boxes for reuse; a book
    // of pages of one look needs a few MB of them, not the default ten that
    // stay after every page is closed.
    QPixmapCache::setCacheLimit(3 * 1024);
}

} // namespace rf
