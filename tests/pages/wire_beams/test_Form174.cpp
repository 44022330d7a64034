// The W8JK picture page: its fixed content, no start-up, centred by its
// window's start position, and its menu.
#include "tests/pages/wire_beams/wire_beam_cases.h"

#include <QGuiApplication>
#include <QScreen>

using rftest::PageDriver;

namespace {
using namespace wire_beam_cases;

using Form174Test = PageTest;

TEST_F(Form174Test, OpensCentredWithItsPicturesAndNotes)
{
    // The page is opened through the chapter index, since it has no start-up of its own.
    openFromChapterIndex("Form174");
    PageDriver d("Form174", false);
    ASSERT_TRUE(d.page().isShown());
    EXPECT_TRUE(d.form().caption().startsWith(u("1.4.11   Η πολυζωνικη κεραια")));
    EXPECT_TRUE(d.form().caption().contains(u("W8JK")));
    // Centring is checked on the frame geometry against the primary screen, allowing 2 pixels
    // either way.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_NEAR(d.form().frameGeometry().center().x(), screen.center().x(), 2);
    EXPECT_NEAR(d.form().frameGeometry().center().y(), screen.center().y(), 2);

    EXPECT_EQ(d.caption("Label4"), u("Τα δυο στοιχεια ειναι ολοιδια"));
    EXPECT_EQ(d.caption("Label3"), u("Σωληνες αλουμινιου"));
    EXPECT_EQ(d.caption("Label2"), u("Προσαρμογη Δ απο καλωδιο 2,5 mm^2"));
    EXPECT_EQ(d.caption("Label1"), u("ΠΡΟΣΟΧΗ να χρησιμοποιηθει στο τελος της ανοιχτης γραμμης οπωσδηποτε συσκευη "
                                     "προσαρμογης συμμετρικη/ασυμμετρη"));
    for (const char *image : {"Image2", "Image3"})
        EXPECT_TRUE(d.visible(image)) << image;
    for (const char *line : {"Line1", "Line2", "Line3"})
        EXPECT_NE(d.form().find<rf::Line>(u(line)), nullptr) << line;

    // Only one top-level menu exists; mnuTipotaItem is still found by findMenuItem although it is
    // not in menus().
    QStringList items;
    for (rf::MenuItem *m : d.form().menus())
        items << m->name;
    EXPECT_EQ(items, QStringList({"mnuFileItem"}));
    EXPECT_NE(d.form().findMenuItem("mnuTipotaItem"), nullptr);
    // The exit item unloads the page rather than only hiding it.
    d.menu("mnuExitItem");
    EXPECT_FALSE(d.page().isLoaded());
}

} // namespace
