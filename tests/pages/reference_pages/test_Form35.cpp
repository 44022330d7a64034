// The azimuthal map page: caption and file menu, the shipped square map
// with the note at its left, the contents popup only over the bare
// background, no centring at load, exit and reopen.
#include "app/page_traits.h"
#include "platform/system.h"
#include "tests/support/contents_probe.h"
#include "tests/support/page_test.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMenu>
#include <QMouseEvent>
#include <QSvgRenderer>
#include <gtest/gtest.h>

#include <cmath>

using rftest::PageDriver;

namespace {

QString u(const char *s) { return QString::fromUtf8(s); }

using Form35Test = rftest::PageTest;

TEST_F(Form35Test, CaptionAndFileMenu)
{
    PageDriver d("Form35");
    EXPECT_EQ(d.form().caption(), u("20.    Αζιμουθιακος χαρτης με κεντρο την Αθηνα"));
    const auto &menus = d.form().menus();
    ASSERT_EQ(menus.size(), 1u);
    EXPECT_EQ(menus[0]->name, u("mnuFileItem"));
    EXPECT_EQ(menus[0]->caption(), u("Αρχειο"));
    const std::pair<const char *, const char *> items[] = {
        {"mnuPrintItem", "Εκτυπωση"}, {"mnuTipotaItem", "-"}, {"mnuExitItem", "Εξοδος"}};
    const auto &got = menus[0]->items();
    ASSERT_EQ(got.size(), std::size(items));
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i]->name, u(items[i].first));
        EXPECT_EQ(got[i]->caption(), u(items[i].second));
    }
    d.menu("mnuExitItem");
    EXPECT_FALSE(d.page().isLoaded());
}

// The map is shipped beside the program, drawn square and shown at its own
// size, so the rings stay circles and headings read true; the note stands
// clear of it on the left.
TEST_F(Form35Test, SquareMapShippedWithTheNoteAtItsLeft)
{
    PageDriver d("Form35");
    auto *map = d.form().find<rf::Image>(u("Image1"));
    ASSERT_NE(map, nullptr);
    const QString file = QCoreApplication::applicationDirPath() + u("/pictures/") + map->picture();
    ASSERT_TRUE(QFileInfo::exists(file)) << file.toStdString();
    QSvgRenderer svg(file);
    ASSERT_TRUE(svg.isValid());
    EXPECT_EQ(svg.defaultSize().width(), svg.defaultSize().height());
    const QRect shown = map->widget()->geometry();
    EXPECT_EQ(shown.size(), svg.defaultSize());

    const QRect note = d.control("Label1").widget()->geometry();
    EXPECT_LE(note.right(), shown.left());
    EXPECT_TRUE(d.caption("Label1").startsWith(u("Ευχαριστίες")));
}

// A right-button release over the map or the note opens nothing; over the
// page's own background it pops up the contents menu.
TEST_F(Form35Test, ContentsPopupOnlyOverTheBareBackground)
{
    EXPECT_TRUE(rf::traits::hasContentsPopup(u("Form35")));
    rftest::ContentsMenuProbe contents;
    auto release = [&contents](QWidget *w) { return contents.popsUpOver(w); };
    PageDriver d("Form35");
    EXPECT_FALSE(release(d.control("Image1").widget()));
    EXPECT_FALSE(release(d.control("Label1").widget()));
    EXPECT_TRUE(release(d.form().surface()));
}

// The page has no start-up: its window keeps the place the window system
// gives it, at the first load and at a reload alike.
TEST_F(Form35Test, NotCentredAtLoad)
{
    EXPECT_FALSE(rf::traits::centresAtLoad(u("Form35")));
    auto centred = [](rf::Form &f) {
        const double top = (rf::screenHeightTw() - f.outerHeightTw()) / 2;
        const double left = (rf::screenWidthTw() - f.outerWidthTw()) / 2;
        return std::abs(f.topTw() - top) <= 60 && std::abs(f.leftTw() - left) <= 60;
    };
    PageDriver d("Form35");
    EXPECT_FALSE(centred(d.form()));
    d.close();
    d.open();
    EXPECT_FALSE(centred(d.form()));
}

} // namespace
