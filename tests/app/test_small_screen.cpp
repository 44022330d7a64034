// Pages on a screen smaller than they are: the window stays inside the
// screen's available area and its client area scrolls, at the page's own
// layout; a page that fits shows no scroll bars.
#include "app/page.h"
#include "tests/support/driver.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <gtest/gtest.h>

namespace {

QRect availableArea() { return QGuiApplication::primaryScreen()->availableGeometry(); }

// A page 300 pixels wider and taller than the screen, with a box in its
// top left and one in its bottom right corner.
class FormTestLarge final : public rf::Page {
public:
    FormTestLarge() : Page(QStringLiteral("FormTestLarge")) {}

private:
    void build(rf::Form &f) override
    {
        f.setCaption(QStringLiteral("Μεγαλη σελιδα"));
        const double w = rf::toTw(availableArea().width() + 300), h = rf::toTw(availableArea().height() + 300);
        f.setClientSize(w, h);
        f.textBox(QStringLiteral("Text1"), 120, 120, 1200, 285);
        f.textBox(QStringLiteral("Text2"), w - 1500, h - 400, 1200, 285);
        addFileMenu();
    }
};
RF_REGISTER_PAGE(FormTestLarge);

// A small page that opens maximized.
class FormTestSmall final : public rf::Page {
public:
    FormTestSmall() : Page(QStringLiteral("FormTestSmall")) {}

private:
    void build(rf::Form &f) override
    {
        f.setCaption(QStringLiteral("Μικρη σελιδα"));
        f.setClientSize(6000, 4500);
        f.textBox(QStringLiteral("Text1"), 120, 120, 1200, 285);
        addFileMenu();
    }
};
RF_REGISTER_PAGE(FormTestSmall);

class SmallScreen : public ::testing::Test {
protected:
    void SetUp() override { rftest::resetPages(); }
    void TearDown() override { rftest::resetPages(); }
};

QSize designSize(rf::Form &f) { return {rf::toPx(f.clientWidthTw()), rf::toPx(f.clientHeightTw())}; }

// The part of the surface the client area shows.
QRect shownPart(QScrollArea &area, rf::Surface &surface)
{
    const QRect viewport = area.viewport()->rect();
    return QRect(surface.mapFrom(area.viewport(), viewport.topLeft()), viewport.size()) & surface.rect();
}

TEST_F(SmallScreen, APageBiggerThanTheScreenScrollsAndAPageThatFitsDoesNot)
{
    struct Case {
        const char *page;
        bool atDesignSize;   // shown at its design size, else maximized
        bool bigger;         // than the screen's available area
    };
    const Case cases[] = {
        {"FormTestLarge", false, true},   {"FormTestLarge", true, true},
        {"Form3202Hat2", false, true},    // 1016 × 680
        {"Form171c50", true, true},       // 1016 × 708, opens at its design size
        {"Form1002", false, true},        // an index page, 1001 × 640
        {"Form2", true, false},           // 462 × 458
        {"FormTestSmall", false, false},
    };
    const QRect avail = availableArea();
    ASSERT_LT(avail.width(), 1016);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.page);
        rf::Page *page = rf::pages().byName(QString::fromLatin1(c.page));
        ASSERT_TRUE(page);
        if (c.atDesignSize)
            page->form().show();
        else
            page->show();
        QApplication::processEvents();
        rf::Form &f = page->form();
        EXPECT_EQ(f.isMaximized(), !c.atDesignSize);
        auto *area = qobject_cast<QScrollArea *>(f.centralWidget());
        ASSERT_TRUE(area);
        rf::Surface &surface = *f.surface();

        // The whole window on the screen (a maximized one is placed by the
        // window system: its client area); the page at its design size, or
        // filling a bigger client area (a maximized page, as before).
        const QRect window = c.atDesignSize ? f.frameGeometry() : f.geometry();
        EXPECT_TRUE(avail.contains(window)) << c.atDesignSize << ": " << window.x() << "," << window.y() << " "
                                            << window.width() << "x" << window.height();
        EXPECT_EQ(surface.size(), designSize(f).expandedTo(area->viewport()->size()));
        const bool bars = area->verticalScrollBar()->isVisible() || area->horizontalScrollBar()->isVisible();
        EXPECT_EQ(bars, c.bigger);
        if (!c.bigger) {
            EXPECT_EQ(shownPart(*area, surface), surface.rect());
            page->unload();
            continue;
        }
        EXPECT_NE(shownPart(*area, surface), surface.rect());

        // Scrolled to the end, the bottom right corner of the page shows.
        area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
        area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->maximum());
        EXPECT_TRUE(shownPart(*area, surface).contains(surface.rect().bottomRight()));
        page->unload();
    }
}

// Tab to a control out of view scrolls it into view; the client area
// itself is no stop of the tab order.
TEST_F(SmallScreen, TheFocusBringsItsControlIntoView)
{
    rftest::PageDriver d("FormTestLarge");
    rf::Form &f = d.form();
    auto *area = qobject_cast<QScrollArea *>(f.centralWidget());
    ASSERT_TRUE(area);
    QWidget *first = f.control(QStringLiteral("Text1"))->widget();
    QWidget *last = f.control(QStringLiteral("Text2"))->widget();
    d.focus("Text1");
    ASSERT_FALSE(shownPart(*area, *f.surface()).contains(last->geometry()));
    d.tab();
    EXPECT_EQ(d.focusedControl().toStdString(), "Text2");
    EXPECT_TRUE(shownPart(*area, *f.surface()).contains(last->geometry().topLeft()))
        << shownPart(*area, *f.surface()).x() << "," << shownPart(*area, *f.surface()).y() << " " << last->x() << ","
        << last->y();
    d.tab();
    EXPECT_EQ(d.focusedControl().toStdString(), "Text1");
    EXPECT_TRUE(shownPart(*area, *f.surface()).contains(first->geometry().topLeft()));
}

} // namespace
