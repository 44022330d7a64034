// Common behaviours that some pages lack or have in another form, given as
// page traits: the contents popup on the right button and the window that
// the screen's centre places without any start-up code.
#include "app/page.h"
#include "app/page_traits.h"
#include "platform/system.h"
#include "tests/support/driver.h"

#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <gtest/gtest.h>

namespace {

void rightClickOnSurface(rf::Page &page)
{
    QWidget *w = page.form().surface();
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(3, 3), w->mapToGlobal(QPointF(3, 3)), Qt::RightButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

// The trait belongs to the page name, whatever the page's own code does.
TEST(PageTraits, RightClickOnTheSurfacePopsUpTheContentsOnlyWhereThePageHasIt)
{
    struct Case {
        const char *page;
        bool popup;
    };
    const Case cases[] = {
        {"Form8", false},     {"Form6009", false},   {"Form7009", false}, {"Form7009a", false},
        {"Form180", false},   {"Form180b", false},   {"Form181CB", false}, {"Form44", false},
        {"Form3302c", false}, {"Form6005", true},    {"Form7007", true},   {"Form36", true},
        {"Form181a", true},   {"Form130b", true},
    };
    QMenu menu;
    menu.addAction(QStringLiteral("1. ΚΕΡΑΙΕΣ"));
    rf::setContentsMenu([&menu] { return &menu; });
    rftest::resetPages();
    rftest::messages().strict = false;   // whatever the pages say at start-up is not in question here
    for (const Case &c : cases) {
        const QString name = QString::fromUtf8(c.page);
        EXPECT_EQ(rf::traits::hasContentsPopup(name), c.popup) << c.page;
        rf::Page *page = rf::pages().byName(name);
        ASSERT_NE(page, nullptr) << c.page;
        page->show();
        // The popup itself is the common behaviour (tested with the page
        // framework); here: whether the page's surface offers it at all.
        EXPECT_EQ(bool(page->form().surface()->onRightRelease), c.popup) << c.page;
        if (!c.popup) {
            menu.hide();
            rightClickOnSurface(*page);
            EXPECT_FALSE(menu.isVisible()) << c.page;
        }
        menu.hide();
        page->unload();
    }
    rf::setContentsMenu(nullptr);
    rftest::resetPages();
}

TEST(PageTraits, AWindowCentredByItsStartPositionIsCentredWithoutAStartUp)
{
    rftest::resetPages();
    // Form174 has no start-up, yet opens centred; Form36 has no start-up
    // and keeps the place the window system gives it.
    ASSERT_TRUE(rf::traits::centredByStartPosition(QStringLiteral("Form174")));
    ASSERT_FALSE(rf::traits::centresAtLoad(QStringLiteral("Form174")));
    ASSERT_FALSE(rf::traits::centredByStartPosition(QStringLiteral("Form36")));

    auto centred = [](rf::Form &f) {
        const double top = (rf::screenHeightTw() - f.outerHeightTw()) / 2;
        const double left = (rf::screenWidthTw() - f.outerWidthTw()) / 2;
        return std::abs(f.topTw() - top) <= 15 && std::abs(f.leftTw() - left) <= 15;
    };
    rf::Page *own = rf::pages().byName(QStringLiteral("Form174"));
    ASSERT_NE(own, nullptr);
    own->load();
    EXPECT_TRUE(centred(own->form()));

    rf::Page *none = rf::pages().byName(QStringLiteral("Form36"));
    ASSERT_NE(none, nullptr);
    none->load();
    EXPECT_FALSE(centred(none->form()));
    rftest::resetPages();
}

} // namespace
