// The fixed trap dipoles: the two designs' lengths and colours, the trap
// data boxes, the trap hand-offs to the coil and capacitor pages (before a
// design is chosen too), the balun preset and the inert coil pictures.
#include "pages/baluns_filters/Form6005.h"
#include "pages/coils/Form11.h"
#include "pages/line_calculators/Form12.h"
#include "pages/multiband_dipoles/Form121.h"
#include "tests/pages/dipoles/dipole_page_cases.h"

#include <QApplication>
#include <gtest/gtest.h>

using rftest::PageDriver;

namespace {

using namespace dipole_cases;
using Form121Test = PageTest;

const char *const kLengths[] = {"Label5", "Label2", "Label3", "Label4", "Label6", "Label7"};

TEST_F(Form121Test, OpensWithNoDesignChosen)
{
    chooseOnChapterIndex("Form121");
    PageDriver d("Form121", false);
    ASSERT_TRUE(d.page().isShown());
    EXPECT_FALSE(d.value("Option1"));
    EXPECT_FALSE(d.value("Option2"));
    EXPECT_TRUE(d.visible("Text1"));
    EXPECT_FALSE(d.visible("Text2"));
    for (const char *l : kLengths)
        EXPECT_EQ(d.control(u(l)).backColor(), QColor(192, 255, 192)) << l;
}

// Whole length, between the traps, outer left and right, inner left and
// right (half the span between the traps), all in the design's colour.
TEST_F(Form121Test, Designs)
{
    const struct {
        const char *option;
        const char *lengths[6];
        QColor colour;
        const char *shown, *hidden, *firstLine;
    } designs[] = {
        {"Option1", {"32.56 m", "19.55 m", "6.70 m", "6.70 m", "9.78 m", "9.78 m"}, QColor(192, 255, 192), "Text1",
         "Text2", "C=50pF/3KV"},
        {"Option2", {"16.78 m", "10.19 m", "3.20 m", "3.20 m", "5.10 m", "5.10 m"}, QColor(255, 255, 0), "Text2",
         "Text1", "C=25pF/3KV"},
    };
    PageDriver d("Form121");
    for (int round = 0; round < 2; ++round) {   // and back again
        for (const auto &g : designs) {
            SCOPED_TRACE(g.option);
            d.chooseWithMouse(u(g.option));
            for (int i = 0; i < 6; ++i) {
                EXPECT_EQ(d.caption(u(kLengths[i])), u(g.lengths[i])) << kLengths[i];
                EXPECT_EQ(d.control(u(kLengths[i])).backColor(), g.colour) << kLengths[i];
            }
            EXPECT_TRUE(d.visible(u(g.shown)));
            EXPECT_FALSE(d.visible(u(g.hidden)));
            EXPECT_EQ(d.text(u(g.shown)).split(u("\r\n")).first(), u(g.firstLine));
        }
    }
}

TEST_F(Form121Test, TrapDataTexts)
{
    PageDriver d("Form121");
    EXPECT_EQ(d.text("Text1"), u("C=50pF/3KV\r\nL=10,339 μΗ\r\nΝ=15 σπειρες,συρμα εμαγιε=2mm\r\nΔιαμετρος=63,5 mm\r\n"
                                 "Μηκος=63,5 mm\r\nΣυχνοτητα συντονισμου=7,0 ΜΗΖ.\r\n"));
    EXPECT_EQ(d.text("Text2"), u("C=25pF/3KV\r\nL=5,169 μΗ\r\nΝ=9 σπειρες,συρμα εμαγιε=2mm\r\nΔιαμετρος=63,5 mm\r\n"
                                 "Μηκος=38,1 mm\r\nΣυχνοτητα συντονισμου=14,0 ΜΗΖ.\r\n"));
    for (const char *box : {"Text1", "Text2"}) {
        QWidget *w = d.control(u(box)).widget();
        EXPECT_EQ(w->cursor().shape(), Qt::PointingHandCursor) << box;
        EXPECT_EQ(w->toolTip(), u("Πατειστε εδω")) << box;
    }
}

// A click on the shown trap data: the coil (6.35 cm, 2 mm wire, p = 2) to
// the coil page, then the capacitor on RG58C/U to the capacitor page, which
// ends in front.
TEST_F(Form121Test, TrapHandOffs)
{
    const struct {
        const char *what, *option, *box, *coil, *capacitor, *length;
    } cases[] = {
        {"before a choice", nullptr, "Text1", "10.339", "50.000 pF", "49.5 cm"},
        {"design 1", "Option1", "Text1", "10.339", "50.000 pF", "49.5 cm"},
        {"design 2", "Option2", "Text2", "5.169", "25.000 pF", "24.7 cm"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        rftest::resetPages();
        PageDriver d("Form121");
        if (c.option)
            d.chooseWithMouse(u(c.option));
        d.click(u(c.box));
        PageDriver coil("Form11", false), capacitor("Form12", false);
        ASSERT_TRUE(coil.page().isShown());
        EXPECT_EQ(coil.caption("Label23"), u(c.coil));
        EXPECT_EQ(coil.text("Text5"), u("6.35"));
        EXPECT_EQ(coil.text("Text6"), u("2"));
        EXPECT_TRUE(coil.value("Option2"));
        ASSERT_TRUE(capacitor.page().isShown());
        EXPECT_EQ(capacitor.caption("Label3"), u(c.capacitor));
        EXPECT_TRUE(capacitor.value("Option2"));
        EXPECT_EQ(capacitor.caption("Label1"), u(c.length));
        QApplication::processEvents();
        EXPECT_EQ(QApplication::activeWindow(), capacitor.page().loadedForm());
    }
}

// The box at the feed point and the menu item both open the balun page on
// its 3.5 - 30 MHz preset, whatever design is shown.
TEST_F(Form121Test, BalunPreset)
{
    const struct {
        const char *what, *option;
        bool menu;
    } cases[] = {{"menu, no design", nullptr, true},
                 {"box, design 1", "Option1", false},
                 {"box, design 2", "Option2", false},
                 {"menu, design 2", "Option2", true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        rftest::resetPages();
        PageDriver d("Form121");
        if (c.option)
            d.chooseWithMouse(u(c.option));
        if (c.menu)
            d.menu("mnuCurrentBalUnItem");
        else
            d.click("Frame1");
        PageDriver balun("Form6005", false);
        ASSERT_TRUE(balun.page().isShown());
        EXPECT_TRUE(balun.value("Option3"));
        EXPECT_EQ(balun.text("Text1"), u("12"));
        EXPECT_FALSE(balun.visible("Text1"));
        EXPECT_EQ(balun.text("Text2"), u("14"));
    }
    PageDriver d("Form121", false);
    QWidget *box = d.control("Frame1").widget();
    EXPECT_EQ(box->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(box->toolTip(), u("Πατειστε εδω"));
}

// The coil pictures invite a click but open nothing.
TEST_F(Form121Test, CoilPicturesDoNothing)
{
    PageDriver d("Form121");
    d.chooseWithMouse("Option2");
    for (const char *picture : {"Image2", "Image3"}) {
        EXPECT_EQ(d.control(u(picture)).widget()->cursor().shape(), Qt::PointingHandCursor) << picture;
        d.click(u(picture));
    }
    EXPECT_FALSE(rf::pages().get<Form11>().isLoaded());
    EXPECT_FALSE(rf::pages().get<Form12>().isLoaded());
    EXPECT_EQ(d.control("Image2").widget()->toolTip(),
              u("Πατειστε εδω για υπολογισετε το πηνιο σωληνοειδους μορφης"));
    EXPECT_EQ(d.control("Image3").widget()->toolTip(),
              u("Πατειστε εδω για να υπολογισετε το  πηνιο σωληνοειδους μορφης"));
}

TEST_F(Form121Test, Menus)
{
    PageDriver d("Form121");
    EXPECT_EQ(d.form().findMenuItem(u("mnuPrintItem"))->caption(), u("Εκτυπωση"));
    EXPECT_EQ(d.form().findMenuItem(u("mnuExitItem"))->caption(), u("Εξοδος"));
    EXPECT_EQ(d.form().findMenuItem(u("mnuCurrentBalUnItem"))->caption(), u("Υπολογισμος ΒalUn "));
    EXPECT_EQ(d.form().findMenuItem(u("mnuHelpItem")), nullptr);
    EXPECT_EQ(d.form().findMenuItem(u("mnuAboutItem")), nullptr);
    EXPECT_EQ(d.control("Frame2").backColor(), QColor(0, 128, 0));
}

} // namespace
