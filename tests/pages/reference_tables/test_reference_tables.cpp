// The wire and toroid-core table pages of chapter 12: each page's window,
// menu, pictures (place, size, shown unscaled), red rules over the pictures,
// the yellow buttons to the companion tables, the companions' lifecycle, and
// the contents popup that only the bare background raises.
#include "app/index_page.h"
#include "app/page_traits.h"
#include "tests/support/contents_probe.h"
#include "tests/support/driver.h"
#include "tests/support/scripted.h"

#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QSvgRenderer>
#include <gtest/gtest.h>

using rftest::PageDriver;

namespace {

QString u(const char *s) { return QString::fromUtf8(s); }

class ReferenceTablesTest : public ::testing::Test {
protected:
    void SetUp() override { rftest::resetPages(); }
    void TearDown() override { rftest::resetPages(); }
};

// The window as maximised on a 1024 x 768 screen, whatever the test
// platform's screen: the layout is made for it.
void asOnTheDesignScreen(rf::Form &f)
{
    f.setWindowState(Qt::WindowNoState);
    f.resize(1024, 738);
    QApplication::processEvents();
}

struct PictureCase {
    const char *name;
    int x, y, w, h;   // pixels
};
struct RuleCase {
    const char *name;
    int x1, x2, y;    // pixels
};
struct ButtonCase {
    int x, y, w, h;
    const char *caption;
    const char *opens;
};
struct TableCase {
    const char *page;
    const char *caption;
    int clientW, clientH;   // restored, pixels
    std::vector<PictureCase> pictures;
    std::vector<RuleCase> rules;
    std::vector<ButtonCase> buttons;
    std::vector<QPoint> bare;   // points of the background no control covers
};

const std::vector<TableCase> &tables()
{
    static const std::vector<TableCase> t = {
        {"Form800", "12.1   Επιτρεπομενες εντασεις σε εμαγιε συρματα κατασκευης πηνιων και μετασχηματιστων", 716, 572,
         {{"Image1", 56, -8, 428, 689}, {"Image2", 536, -16, 428, 689}},
         {},
         {{568, 648, 377, 25, "Αντιστοιχιες με AWG και  SWG", "Form801"}},
         {{20, 300}, {500, 300}}},
        {"Form801", "12.1 β  Αντιστοιχειες Αμερικανικων AWG  , Βρετανικων SWG , και Ευρωπαικων συρματων ", 717, 573,
         {{"Image1", 120, 40, 800, 600}},
         {{"Line1", 160, 352, 96}},
         {},
         {{60, 20}, {300, 10}}},
        {"Form802", "12.2a  Στοιχεια δακτυλιοειδων πυρηνων κοκκων σιδηρου", 714, 570,
         {{"Image1", 8, -48, 1024, 768}},
         {{"Line1", 80, 552, 24}, {"Line2", 80, 424, 392}},
         {{792, 208, 153, 73, "ΔΙΑΣΤΑΣΕΙΣ", "Form802b"}},
         {{3, 300}}},
        {"Form802b", "12.2b   Διαστασεις  και Στοιχεια δακτυλιοειδων πυρηνων κοκκων σιδηρου", 718, 570,
         {{"Image1", 8, 16, 1024, 768}},
         {{"Line1", 80, 472, 88}, {"Line2", 80, 496, 424}},
         {},
         {{3, 300}, {300, 8}}},
        {"Form803", "12.3a  Στοιχεια δακτυλιοειδων πυρηνων Φεριττου", 715, 570,
         {{"Image1", 8, 32, 1024, 768}},
         {{"Line3", 80, 664, 104}, {"Line2", 80, 352, 248}, {"Line1", 80, 440, 488}},
         {},
         {{3, 300}, {300, 20}}},
    };
    return t;
}

template <class C> int countOf(rf::Form &f)
{
    int n = 0;
    for (rf::Control *c : f.controls())
        n += dynamic_cast<C *>(c) != nullptr;
    return n;
}

TEST_F(ReferenceTablesTest, WindowMenuPicturesRulesAndButtons)
{
    for (const TableCase &c : tables()) {
        SCOPED_TRACE(c.page);
        rftest::resetPages();
        ASSERT_TRUE(rf::pages().isBuilt(u(c.page)));
        PageDriver d(u(c.page));
        rf::Form &f = d.form();
        EXPECT_EQ(f.caption(), u(c.caption));
        EXPECT_EQ(f.caption(), rf::catalogCaption(u(c.page))) << "the catalogue's caption";
        EXPECT_EQ(f.clientWidthTw(), rf::px(c.clientW));
        EXPECT_EQ(f.clientHeightTw(), rf::px(c.clientH));
        EXPECT_TRUE(f.windowState() & Qt::WindowMaximized);
        EXPECT_FALSE(rf::traits::opensAtDesignSize(u(c.page)));
        EXPECT_TRUE(rf::traits::centresAtLoad(u(c.page)));
        EXPECT_EQ(f.backColor(), QColor(255, 255, 255));

        // "Αρχειο": print, the separator mnuTipotaItem, exit; nothing else.
        ASSERT_EQ(f.menus().size(), 1u);
        EXPECT_EQ(f.menus()[0]->name, u("mnuFileItem"));
        EXPECT_EQ(f.menus()[0]->caption(), u("Αρχειο"));
        const auto &items = f.menus()[0]->items();
        ASSERT_EQ(items.size(), 3u);
        const char *names[] = {"mnuPrintItem", "mnuTipotaItem", "mnuExitItem"};
        const char *captions[] = {"Εκτυπωση", "-", "Εξοδος"};
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(items[i]->name, u(names[i]));
            EXPECT_EQ(items[i]->caption(), u(captions[i]));
        }

        EXPECT_EQ(countOf<rf::Image>(f), int(c.pictures.size()));
        for (const PictureCase &p : c.pictures) {
            SCOPED_TRACE(p.name);
            auto *img = f.find<rf::Image>(u(p.name));
            ASSERT_NE(img, nullptr);
            EXPECT_EQ(img->geometry(), QRect(p.x, p.y, p.w, p.h));
            // Shown unscaled: the drawing's own size is the picture's size.
            const QString file = QCoreApplication::applicationDirPath() + u("/pictures/") + img->picture();
            QSvgRenderer svg(file);
            ASSERT_TRUE(svg.isValid()) << file.toStdString();
            EXPECT_EQ(svg.defaultSize(), QSize(p.w, p.h));
            EXPECT_EQ(img->picture(), u(c.page) + u("_") + u(p.name) + u(".svg"));
        }

        EXPECT_EQ(countOf<rf::Line>(f), int(c.rules.size()));
        for (const RuleCase &r : c.rules) {
            SCOPED_TRACE(r.name);
            auto *line = f.find<rf::Line>(u(r.name));
            ASSERT_NE(line, nullptr);
            EXPECT_EQ(line->x1, rf::px(r.x1));
            EXPECT_EQ(line->x2, rf::px(r.x2));
            EXPECT_EQ(line->y1, rf::px(r.y));
            EXPECT_EQ(line->y2, rf::px(r.y));
            EXPECT_EQ(line->borderColor, QColor(255, 0, 0));
            EXPECT_EQ(line->borderWidth, 1);
            EXPECT_EQ(line->borderStyle, 1);
            EXPECT_TRUE(line->inFront());
        }

        EXPECT_EQ(countOf<rf::CommandButton>(f), int(c.buttons.size()));
        for (const ButtonCase &b : c.buttons) {
            auto *button = f.find<rf::CommandButton>(u("Command1"));
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->geometry(), QRect(b.x, b.y, b.w, b.h));
            EXPECT_EQ(button->caption(), u(b.caption));
            EXPECT_EQ(button->palette().color(QPalette::Button), QColor(255, 255, 0));
            // Drawn above the pictures: the button is what lies at its centre.
            asOnTheDesignScreen(f);
            EXPECT_EQ(f.surface()->childAt(button->geometry().center()), button);
            rf::Page &target = PageDriver::pageNamed(u(b.opens));
            ASSERT_FALSE(target.isLoaded());
            d.press(u("Command1"));
            QApplication::processEvents();
            EXPECT_TRUE(target.isShown());
            EXPECT_EQ(QApplication::activeWindow(), target.loadedForm());
        }
    }
}

// The rules show on the screen over the pictures, one pixel high.
TEST_F(ReferenceTablesTest, RulesShowRedOverThePictures)
{
    for (const TableCase &c : tables()) {
        SCOPED_TRACE(c.page);
        rftest::resetPages();
        PageDriver d(u(c.page));
        asOnTheDesignScreen(d.form());
        const QImage shot = d.form().surface()->grab().toImage();
        for (const RuleCase &r : c.rules) {
            SCOPED_TRACE(r.name);
            for (int x : {r.x1 + 1, (r.x1 + r.x2) / 2, r.x2 - 1}) {
                EXPECT_EQ(shot.pixelColor(x, r.y), QColor(255, 0, 0)) << x;
                EXPECT_NE(shot.pixelColor(x, r.y + 1), QColor(255, 0, 0)) << x;
            }
        }
    }
}

// The face shows yellow in the program's style, not only in the palette.
TEST_F(ReferenceTablesTest, ButtonFacesShowYellow)
{
    for (const char *page : {"Form800", "Form802"}) {
        SCOPED_TRACE(page);
        PageDriver d(u(page));
        auto *button = d.form().find<rf::CommandButton>(u("Command1"));
        const QImage shot = button->grab().toImage();
        // A point of the face away from the caption and the border.
        const QColor face = shot.pixelColor(6, shot.height() / 2);
        EXPECT_GT(face.red(), 200);
        EXPECT_GT(face.green(), 200);
        EXPECT_LT(face.blue(), 140);
    }
}

struct PairCase {
    const char *first, *companion;
};
const PairCase kPairs[] = {{"Form800", "Form801"}, {"Form802", "Form802b"}};

// An open companion is only brought forward: its window is the same one,
// not built again. Closing either page of a pair leaves the other open.
TEST_F(ReferenceTablesTest, CompanionIsBroughtForwardAndOutlivesItsOpener)
{
    for (const PairCase &p : kPairs) {
        SCOPED_TRACE(p.first);
        rftest::resetPages();
        PageDriver first(u(p.first));
        first.press(u("Command1"));
        rf::Page &companion = PageDriver::pageNamed(u(p.companion));
        ASSERT_TRUE(companion.isShown());
        QPointer<rf::Image> picture = companion.loadedForm()->find<rf::Image>(u("Image1"));
        first.open();
        QApplication::processEvents();
        ASSERT_EQ(QApplication::activeWindow(), &first.form());
        first.press(u("Command1"));
        QApplication::processEvents();
        EXPECT_FALSE(picture.isNull()) << "the companion was loaded again";
        EXPECT_EQ(QApplication::activeWindow(), companion.loadedForm());
        int windows = 0;
        for (QWidget *w : QApplication::topLevelWidgets())
            windows += w->windowTitle() == companion.loadedForm()->caption() && w->isVisible();
        EXPECT_EQ(windows, 1);

        first.menu(u("mnuExitItem"));
        EXPECT_FALSE(first.page().isLoaded());
        EXPECT_TRUE(companion.isShown());
        EXPECT_FALSE(picture.isNull());

        first.open();
        companion.mnuExitItem_Click();
        EXPECT_FALSE(companion.isLoaded());
        EXPECT_TRUE(first.page().isShown());
    }
}

// A right-button release opens the contents popup over the bare background
// only; over a picture or the button nothing opens.
TEST_F(ReferenceTablesTest, ContentsPopupOnlyOverTheBareBackground)
{
    rftest::ContentsMenuProbe contents;
    auto releaseAt = [&contents](rf::Form &f, QPoint at) { return contents.popsUpAt(f, at); };
    for (const TableCase &c : tables()) {
        SCOPED_TRACE(c.page);
        rftest::resetPages();
        PageDriver d(u(c.page));
        asOnTheDesignScreen(d.form());
        for (const QPoint &at : c.bare) {
            EXPECT_EQ(d.form().surface()->childAt(at), nullptr) << at.x() << "," << at.y();
            EXPECT_TRUE(releaseAt(d.form(), at)) << at.x() << "," << at.y();
        }
        for (const PictureCase &p : c.pictures) {
            // A point of the picture inside the client area, on and off a rule.
            const QRect shown = QRect(p.x, p.y, p.w, p.h).intersected(QRect(0, 0, 700, 560));
            EXPECT_FALSE(releaseAt(d.form(), shown.center())) << p.name;
            for (const RuleCase &r : c.rules)
                EXPECT_FALSE(releaseAt(d.form(), QPoint((r.x1 + r.x2) / 2, r.y))) << r.name;
        }
        for (const ButtonCase &b : c.buttons)
            EXPECT_FALSE(releaseAt(d.form(), QRect(b.x, b.y, b.w, b.h).center())) << "button";
    }
}

// The first three entries of the chapter 12 index open the three
// first-level tables.
TEST_F(ReferenceTablesTest, ChapterIndexOpensTheTables)
{
    const char *tablesInOrder[] = {"Form800", "Form802", "Form803"};
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        rftest::resetPages();
        auto &index = static_cast<rf::IndexPage &>(PageDriver("Form10022").page());
        index.ui().List1->setListIndex(row);
        EXPECT_TRUE(PageDriver::pageNamed(u(tablesInOrder[row])).isShown());
    }
}

} // namespace
