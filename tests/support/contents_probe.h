#pragma once
// Stands in for the main window's contents menu and tells whether a
// right-button release popped it up.
//
//   rftest::ContentsMenuProbe contents;
//   EXPECT_FALSE(contents.popsUpOver(d.control("Image1").widget()));
//   EXPECT_TRUE(contents.popsUpOver(d.form().surface()));
//   EXPECT_TRUE(contents.popsUpAt(d.form(), QPoint(4, 300)));   // where the mouse is

#include "app/page.h"
#include "platform/form.h"

#include <QApplication>
#include <QMenu>
#include <QMouseEvent>

namespace rftest {

class ContentsMenuProbe {
public:
    ContentsMenuProbe()
    {
        menu_.addAction(QStringLiteral("1. ΚΕΡΑΙΕΣ"));
        rf::setContentsMenu([this] { return &menu_; });
    }
    ~ContentsMenuProbe() { rf::setContentsMenu(nullptr); }
    ContentsMenuProbe(const ContentsMenuProbe &) = delete;
    ContentsMenuProbe &operator=(const ContentsMenuProbe &) = delete;

    // A right-button release over the widget, near its top-left corner.
    bool popsUpOver(QWidget *w) { return releaseOn(w, QPointF(3, 3)); }

    // A right-button release at a point of the page's client area: it goes
    // to the control under the point, or to the page's own surface.
    bool popsUpAt(rf::Form &f, QPoint at)
    {
        QWidget *target = f.surface()->childAt(at);
        if (!target)
            target = f.surface();
        return releaseOn(target, target->mapFrom(f.surface(), QPointF(at)));
    }

private:
    bool releaseOn(QWidget *w, QPointF local)
    {
        menu_.hide();
        QMouseEvent e(QEvent::MouseButtonRelease, local, w->mapToGlobal(local), Qt::RightButton, Qt::NoButton,
                      Qt::NoModifier);
        QApplication::sendEvent(w, &e);
        const bool shown = menu_.isVisible();
        menu_.hide();
        return shown;
    }

    QMenu menu_;
};

} // namespace rftest
