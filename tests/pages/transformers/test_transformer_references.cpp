// The transformer reference pages of chapter 13: the types page with its
// mains-filter drawing and the marked core cross-section, the M and EI/UI
// lamination pages and their table pages: captions, pictures, menus, the
// contents popup, centring, the buttons to the tables and the pairs' lifecycle.
#include "app/catalog.h"
#include "app/page.h"
#include "app/page_traits.h"
#include "platform/system.h"
#include "tests/support/contents_probe.h"
#include "tests/support/menu_checks.h"
#include "tests/support/driver.h"
#include "tests/support/scripted.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QSvgRenderer>
#include <gtest/gtest.h>

#include <cmath>

using rftest::PageDriver;

namespace {

QString u(const char *s) { return QString::fromUtf8(s); }

class TransformerReferencesTest : public ::testing::Test {
protected:
    void SetUp() override { rftest::resetPages(); }
    void TearDown() override
    {
        rf::setContentsMenu(nullptr);
        rftest::resetPages();
    }
};

using rftest::MenuCase;
struct PictureCase {
    const char *name;
    const char *file;
    const char *in;   // the frame holding it, or null for the page
};
struct PageCase {
    const char *page;
    const char *caption;
    std::vector<MenuCase> menus;
    bool popup;
    std::vector<PictureCase> pictures;
    QPoint bare;   // a point of the background that no control covers
};

const std::vector<PageCase> &cases()
{
    static const MenuCase printOnly = {"mnuPrintItem", "Εκτυπωση", {}};
    static const std::vector<PageCase> c = {
        {"Form1301",
         "13.1b Τυποι μετασχηματιστων ισχυος",
         {{"mnuFileItem", "Αρχειο",
           {{"mnuPrintItem", "Εκτυπωση"}, {"mnuTipota1Item", "-"}, {"mnuExitItem", "Εξοδος"}}}},
         true,
         {{"Image1", "Form1301_Image1.svg", nullptr},
          {"Image2", "Form1301_Capacitor.svg", "Frame1"},
          {"Image3", "Form1301_Capacitor.svg", "Frame1"},
          {"Image4", "Form1301_Capacitor.svg", "Frame1"}},
         {200, 600}},
        {"Form1302", "Σχημα 9.27:  Ελασματα  μετασχηματιστων τυπου Μ", {printOnly}, false,
         {{"Image1", "Form1302_Image1.svg", nullptr}}, {100, 480}},
        {"Form1302a", "Πινακας Π5.ΧΙ:    Μεγιστη επιτρεπομενη ισχυς και διαστασεις ελασματων τυπου Μ", {printOnly},
         false, {{"Image1", "Form1302a_Image1.svg", nullptr}}, {8, 440}},
        {"Form1303", "Σχημα 9.28:   Τυποι ελασματων  ΕΙ και UI  ", {printOnly}, false,
         {{"Image1", "Form1303_Image1.svg", nullptr}}, {100, 600}},
        {"Form1303a", "Πινακας Π5.ΧIΙ:    Μεγιστη επιτρεπομενη ισχυς και διαστασεις ελασματων τυπου EI και UI",
         {printOnly}, false, {{"Image1", "Form1303a_Image1.svg", nullptr}}, {8, 655}},
    };
    return c;
}

bool centred(rf::Form &f)
{
    const double top = (rf::screenHeightTw() - f.outerHeightTw()) / 2;
    const double left = (rf::screenWidthTw() - f.outerWidthTw()) / 2;
    return std::abs(f.topTw() - top) <= 15 && std::abs(f.leftTw() - left) <= 15;
}


QString catalogCaption(const char *page)
{
    for (const rf::PageCaption &p : rf::pageCatalog())
        if (QString::fromUtf8(p.name) == u(page))
            return u(p.caption);
    return QString();
}

TEST_F(TransformerReferencesTest, CaptionsMenusPicturesPopupAndCentring)
{
    rftest::ContentsMenuProbe contents;
    for (const PageCase &c : cases()) {
        SCOPED_TRACE(c.page);
        rftest::resetPages();
        ASSERT_TRUE(rf::pages().isBuilt(u(c.page)));
        // Centred at load: the place the window takes when it is restored.
        EXPECT_TRUE(rf::traits::centresAtLoad(u(c.page)));
        rf::Page &page = PageDriver::pageNamed(u(c.page));
        page.load();
        EXPECT_TRUE(centred(page.form()));
        PageDriver d(u(c.page));
        rf::Form &f = d.form();
        EXPECT_EQ(f.caption(), u(c.caption));
        EXPECT_EQ(f.caption(), catalogCaption(c.page));

        rftest::expectMenus(f, c.menus);
        for (const char *none : {"mnuExitItem", "mnuAboutItem", "mnuTheoryItem"})
            if (c.menus.front().items.empty()) {
                EXPECT_EQ(f.findMenuItem(u(none)), nullptr) << none;
            }

        // Every picture ships beside the program, shows unscaled, sits where
        // it belongs; there are no others.
        int images = 0;
        for (rf::Control *ctl : f.controls())
            images += dynamic_cast<rf::Image *>(ctl) != nullptr;
        EXPECT_EQ(images, int(c.pictures.size()));
        for (const PictureCase &p : c.pictures) {
            SCOPED_TRACE(p.name);
            auto *img = f.find<rf::Image>(u(p.name));
            ASSERT_NE(img, nullptr);
            EXPECT_EQ(img->picture(), u(p.file));
            const QString path = QCoreApplication::applicationDirPath() + u("/pictures/") + img->picture();
            ASSERT_TRUE(QFileInfo::exists(path));
            QSvgRenderer svg(path);
            ASSERT_TRUE(svg.isValid());
            EXPECT_EQ(img->size(), svg.defaultSize());
            QWidget *holder = p.in ? f.control(u(p.in))->widget() : f.surface();
            EXPECT_EQ(img->parentWidget(), holder);
            // Inside the client area of a maximised window on 1024 × 768.
            const QRect onPage(img->mapTo(f.surface(), QPoint(0, 0)), img->size());
            EXPECT_TRUE(QRect(0, 0, 1024, 690).contains(onPage));
        }

        // The contents popup: the bare background only, and only where the
        // page has it; a picture takes its own mouse events.
        EXPECT_EQ(rf::traits::hasContentsPopup(u(c.page)), c.popup);
        EXPECT_EQ(f.surface()->childAt(c.bare), nullptr);
        EXPECT_EQ(contents.popsUpAt(f, c.bare), c.popup);
        auto *image1 = f.find<rf::Image>(u("Image1"));
        EXPECT_FALSE(contents.popsUpAt(f, image1->mapTo(f.surface(), QPoint(40, 40))));
        EXPECT_EQ(f.windowState() & Qt::WindowMaximized, Qt::WindowMaximized);
    }
}

struct PairCase {
    const char *page, *table, *caption;
};
const PairCase kPairs[] = {{"Form1302", "Form1302a", "Εδω ΔΙΑΣΤΑΣΕΙΣ"}, {"Form1303", "Form1303a", "Εδω"}};

TEST_F(TransformerReferencesTest, TheButtonOpensTheTableBesideThePage)
{
    for (const PairCase &p : kPairs) {
        SCOPED_TRACE(p.page);
        rftest::resetPages();
        PageDriver d(u(p.page));
        int buttons = 0;
        for (rf::Control *ctl : d.form().controls())
            buttons += dynamic_cast<rf::CommandButton *>(ctl) != nullptr;
        EXPECT_EQ(buttons, 1);
        EXPECT_EQ(d.caption(u("Command1")), u(p.caption));
        // The button is what lies at its centre: nothing covers it.
        auto *button = d.form().find<rf::CommandButton>(u("Command1"));
        EXPECT_EQ(d.form().surface()->childAt(button->geometry().center()), button);
        rf::Page &table = PageDriver::pageNamed(u(p.table));
        ASSERT_FALSE(table.isLoaded());
        d.press(u("Command1"));
        QApplication::processEvents();   // the activation arrives through the event loop
        EXPECT_TRUE(table.isShown());
        EXPECT_EQ(QApplication::activeWindow(), table.loadedForm());
        EXPECT_TRUE(d.page().isShown()) << "the page stays open";
    }
    // The types page has no button.
    PageDriver types(u("Form1301"));
    for (rf::Control *ctl : types.form().controls())
        EXPECT_EQ(dynamic_cast<rf::CommandButton *>(ctl), nullptr) << ctl->name.toStdString();
}

// An open table is only brought forward: the same window, not built again.
TEST_F(TransformerReferencesTest, AnOpenTableIsBroughtForwardNotLoadedAgain)
{
    for (const PairCase &p : kPairs) {
        SCOPED_TRACE(p.page);
        rftest::resetPages();
        PageDriver d(u(p.page));
        d.press(u("Command1"));
        rf::Page &table = PageDriver::pageNamed(u(p.table));
        ASSERT_TRUE(table.isShown());
        QPointer<rf::Image> picture = table.loadedForm()->find<rf::Image>(u("Image1"));
        d.open();
        QApplication::processEvents();
        ASSERT_EQ(QApplication::activeWindow(), &d.form());
        d.press(u("Command1"));
        QApplication::processEvents();
        EXPECT_FALSE(picture.isNull()) << "the table was loaded again";
        EXPECT_EQ(QApplication::activeWindow(), table.loadedForm());
        int windows = 0;
        for (QWidget *w : QApplication::topLevelWidgets())
            windows += w->windowTitle() == table.loadedForm()->caption() && w->isVisible();
        EXPECT_EQ(windows, 1);
    }
}

// Without an exit item the window's close box closes a page; either page of
// a pair closes alone.
TEST_F(TransformerReferencesTest, ClosingOnePageOfAPairLeavesTheOtherOpen)
{
    for (const PairCase &p : kPairs) {
        for (bool closeTable : {true, false}) {
            SCOPED_TRACE(std::string(p.page) + (closeTable ? " closing the table" : " closing the page"));
            rftest::resetPages();
            PageDriver d(u(p.page));
            d.press(u("Command1"));
            rf::Page &table = PageDriver::pageNamed(u(p.table));
            rf::Page &closed = closeTable ? table : d.page();
            rf::Page &stays = closeTable ? d.page() : table;
            closed.form().close();
            QCoreApplication::processEvents();
            EXPECT_FALSE(closed.isLoaded());
            EXPECT_TRUE(stays.isShown());
            // It opens again as before.
            closed.show();
            EXPECT_TRUE(closed.isShown());
            EXPECT_NE(closed.form().find<rf::Image>(u("Image1")), nullptr);
        }
    }
}

// The mains filter is one connected drawing: every capacitor's leads meet a
// drawn wire, and each branch wire ends on one of the two conductors.
TEST_F(TransformerReferencesTest, Form1301FilterDrawingIsConnected)
{
    PageDriver d(u("Form1301"));
    rf::Form &f = d.form();
    EXPECT_EQ(d.caption(u("Frame1")), u("Αντιαρεφικη προστασια τροφοδοτικων"));
    QWidget *frame = f.control(u("Frame1"))->widget();
    std::vector<rf::Line *> wires;
    for (rf::Control *ctl : f.controls())
        if (auto *l = dynamic_cast<rf::Line *>(ctl); l && l->widget() == frame)
            wires.push_back(l);
    ASSERT_GE(wires.size(), 2u);
    auto end = [](rf::Line *l, int i) {
        return QPoint(rf::toPx(i ? l->x2 : l->x1), rf::toPx(i ? l->y2 : l->y1));
    };
    auto endsAt = [&](QPoint p) {
        for (rf::Line *l : wires)
            for (int i : {0, 1})
                if ((end(l, i) - p).manhattanLength() <= 1)
                    return true;
        return false;
    };
    // The two conductors: the longest horizontal lines, upper and lower.
    std::vector<rf::Line *> horizontal;
    for (rf::Line *l : wires)
        if (l->y1 == l->y2)
            horizontal.push_back(l);
    std::sort(horizontal.begin(), horizontal.end(),
              [](rf::Line *a, rf::Line *b) { return std::abs(a->x2 - a->x1) > std::abs(b->x2 - b->x1); });
    ASSERT_GE(horizontal.size(), 2u);
    rf::Line *upper = horizontal[0]->y1 < horizontal[1]->y1 ? horizontal[0] : horizontal[1];
    rf::Line *lower = upper == horizontal[0] ? horizontal[1] : horizontal[0];
    auto onConductor = [](rf::Line *c, QPoint p) {
        const int y = rf::toPx(c->y1);
        const int a = rf::toPx(std::min(c->x1, c->x2)), b = rf::toPx(std::max(c->x1, c->x2));
        return p.y() == y && p.x() > a && p.x() < b;
    };

    for (const char *cap : {"Image2", "Image3", "Image4"}) {
        SCOPED_TRACE(cap);
        auto *img = f.find<rf::Image>(u(cap));
        const QPoint top(img->x() + img->width() / 2, img->y());
        EXPECT_TRUE(endsAt(top));
        EXPECT_TRUE(endsAt(top + QPoint(0, img->height())));
    }
    // Two branches stand between the conductors.
    int onUpper = 0, onLower = 0;
    for (rf::Line *l : wires)
        for (int i : {0, 1}) {
            onUpper += onConductor(upper, end(l, i));
            onLower += onConductor(lower, end(l, i));
        }
    EXPECT_EQ(onUpper, 2);
    EXPECT_EQ(onLower, 2);

    // The conductors' ends: "~230V" on both sides of the upper one, the
    // terminal circles "o" at the lower one's ends.
    auto label = [&](const char *name) { return f.find<rf::Label>(u(name)); };
    struct EndCase {
        const char *label, *text;
        rf::Line *conductor;
        bool left;
    };
    const EndCase ends[] = {{"Label1", "~230V", upper, true}, {"Label2", "~230V", upper, false},
                            {"Label3", "o", lower, true},     {"Label4", "o", lower, false}};
    for (const EndCase &e : ends) {
        SCOPED_TRACE(e.label);
        rf::Label *l = label(e.label);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->caption(), u(e.text));
        const int y = rf::toPx(e.conductor->y1);
        EXPECT_TRUE(l->y() < y && l->y() + l->height() > y);
        const int x = rf::toPx(e.left ? std::min(e.conductor->x1, e.conductor->x2)
                                      : std::max(e.conductor->x1, e.conductor->x2));
        if (e.left)
            EXPECT_LE(std::abs(l->x() + l->width() - x), 12);
        else
            EXPECT_LE(std::abs(l->x() - x), 12);
    }
    // The single capacitor carries "10nF /450V", the two in series
    // "470pF/450V"; the earth is labelled.
    auto nearest = [&](const char *labelName) {
        rf::Label *l = label(labelName);
        QString best;
        int bestDistance = 1 << 30;
        for (const char *cap : {"Image2", "Image3", "Image4"}) {
            auto *img = f.find<rf::Image>(u(cap));
            const int dist = (img->geometry().center() - l->geometry().center()).manhattanLength();
            if (dist < bestDistance) {
                bestDistance = dist;
                best = u(cap);
            }
        }
        return best;
    };
    EXPECT_EQ(d.caption(u("Label5")), u("10nF /450V"));
    EXPECT_EQ(d.caption(u("Label6")), u("470pF/450V"));
    EXPECT_EQ(d.caption(u("Label7")), u("470pF/450V"));
    EXPECT_EQ(d.caption(u("Label8")), u("Γειωση"));
    EXPECT_EQ(nearest("Label5"), u("Image2"));
    EXPECT_EQ(nearest("Label6"), u("Image3"));
    EXPECT_EQ(nearest("Label7"), u("Image4"));
    auto *x = f.find<rf::Image>(u("Image2"));
    auto *y1 = f.find<rf::Image>(u("Image3"));
    auto *y2 = f.find<rf::Image>(u("Image4"));
    EXPECT_NE(x->x(), y1->x()) << "the X capacitor stands in its own branch";
    EXPECT_EQ(y1->x(), y2->x()) << "the Y capacitors stand in series";
}

// Two leaders with filled ends point from "Διατομη πυρηνα =A(cm^2)" to the
// cross-sections in the picture; the picture is clear where they end, so
// the marks show on it.
TEST_F(TransformerReferencesTest, Form1301MarksPointFromTheLabelToTheCoreSections)
{
    PageDriver d(u("Form1301"));
    rf::Form &f = d.form();
    auto *picture = f.find<rf::Image>(u("Image1"));
    auto *label = f.find<rf::Label>(u("Label9"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->caption(), u("Διατομη πυρηνα =A(cm^2)"));
    EXPECT_TRUE(picture->geometry().contains(label->geometry()));
    // The label stands above the picture.
    EXPECT_EQ(f.surface()->childAt(label->geometry().center()), label);

    QImage drawn(picture->size(), QImage::Format_ARGB32);
    drawn.fill(Qt::transparent);
    {
        QPainter p(&drawn);
        QSvgRenderer(QCoreApplication::applicationDirPath() + u("/pictures/Form1301_Image1.svg")).render(&p);
    }
    std::vector<rf::Shape *> shapes;
    std::vector<rf::Line *> leaders;
    for (rf::Control *ctl : f.controls()) {
        if (auto *s = dynamic_cast<rf::Shape *>(ctl))
            shapes.push_back(s);
        if (auto *l = dynamic_cast<rf::Line *>(ctl); l && l->widget() == f.surface())
            leaders.push_back(l);
    }
    ASSERT_EQ(shapes.size(), 2u);
    ASSERT_EQ(leaders.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        rf::Shape *s = shapes[i];
        EXPECT_EQ(s->fillStyle, 0) << "filled";
        const QRect mark(rf::toPx(s->leftTw()), rf::toPx(s->topTw()), rf::toPx(s->widthTw()),
                         rf::toPx(s->heightTw()));
        EXPECT_LE(mark.width(), 12);
        EXPECT_TRUE(picture->geometry().contains(mark));
        const QPoint inPicture = mark.center() - picture->pos();
        EXPECT_EQ(qAlpha(drawn.pixel(inPicture)), 0) << "the picture hides the mark";

        rf::Line *l = leaders[i];
        EXPECT_TRUE(l->inFront());
        const QPoint a(rf::toPx(l->x1), rf::toPx(l->y1)), b(rf::toPx(l->x2), rf::toPx(l->y2));
        EXPECT_LE((a - b).manhattanLength(), 160) << "a short line";
        EXPECT_TRUE(mark.adjusted(-2, -2, 2, 2).contains(b));
        EXPECT_TRUE(label->geometry().adjusted(-3, -3, 3, 3).contains(a));
    }
    // One mark on each side of the label: the shell-type and the core-type leg.
    EXPECT_LT(shapes[0]->leftTw(), label->geometry().center().x() * 15.0);
    EXPECT_GT(shapes[1]->leftTw(), label->geometry().center().x() * 15.0);
}

} // namespace
