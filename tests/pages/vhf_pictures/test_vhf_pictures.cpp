// The picture pages of the VHF/UHF verticals: captions, menus, contents
// popup, pictures, the buttons and menu items that open pages, the photo
// frame toggle of Form150PubAntB and the two views of Form30.
#include "app/index_page.h"
#include "app/picture_page.h"
#include "tests/support/contents_probe.h"
#include "tests/support/menu_checks.h"
#include "tests/support/driver.h"
#include "platform/system.h"
#include "tests/support/scripted.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMenu>
#include <QMouseEvent>
#include <QSvgRenderer>
#include <gtest/gtest.h>

using rftest::PageDriver;

namespace {

// Reads each literal as UTF-8, so the Greek captions and names in the tables compare equal to what
// the pages hold.
QString u(const char *s) { return QString::fromUtf8(s); }

// Each test starts and ends with rftest::resetPages(), so no page loaded or shown by one test is
// still there for the next.
class VhfPicturesTest : public ::testing::Test {
protected:
    void SetUp() override { rftest::resetPages(); }
    void TearDown() override { rftest::resetPages(); }
};

using rftest::MenuCase;
using Items = std::vector<rftest::MenuItemCase>;
// One control that opens a page. Whether it is a menu item or a button is decided at test time by
// findMenuItem, so the same entry works for both kinds.
struct OpenCase {
    const char *control;   // a button, or a menu-bar item
    const char *caption;
    const char *opens;   // null: the button is the page's own (a frame toggle)
};
// The expected state of one page: its window caption, its menu bar as expectMenus checks it,
// whether its surface has a right-release handler (the contents popup), and every command button
// plus any menu item that opens another page.
struct PageCase {
    const char *page;
    const char *caption;
    std::vector<MenuCase> menus;
    bool popup;
    std::vector<OpenCase> opens;
};

// The two File menus differ only in the accent on the print caption. Pages whose captions differ
// by a letter or a trailing space spell their menus out inline, since captions are compared
// exactly.
const Items kFile = {{"mnuPrintItem", "Εκτυπωση"}, {"mnuTipota1Item", "-"}, {"mnuExitItem", "Εξοδος"}};
const Items kAccentedFile = {{"mnuPrintItem", "Εκτύπωση"}, {"mnuTipota1Item", "-"}, {"mnuExitItem", "Εξοδος"}};
// Shared by Form150 and Form153. Form151 gives its own Help menu because its theory caption
// differs in case and has a trailing space.
const MenuCase kHelp = {"mnuHelpItem", "Βοηθεια",
                        {{"mnuTheoryItem", "Ολιγη θεωρια"}, {"mnuTipota2Item", "-"},
                         {"mnuAboutItem", "Περι του προγραμματος"}}};
const MenuCase kFileMenu = {"mnuFileItem", "Αρχειο", kFile};
const MenuCase kAccentedMenu = {"mnuFileItem", "Αρχείο", kAccentedFile};

// A function-local static, built on first call and shared by the two table-driven tests. Each
// entry's opens list must hold every command button of the page, because the first test counts
// them.
const std::vector<PageCase> &cases()
{
    static const std::vector<PageCase> c = {
        {"Form150", "1.2.1  VHF 145 MHz 3X5/8 κατακορυφη κερδους 8.3dbd", {kFileMenu, kHelp}, true, {}},
        {"Form151",
         "1.2.8  Κατακορυφη κεραια λ/2 για τα VHF  με κερδος 0dbd + 2x 5/8 για τα UHF με κερδος  5 dbd",
         {kFileMenu,
          {"mnuHelpItem", "Βοηθεια",
           {{"mnuTheoryItem", "Ολιγη Θεωρια "}, {"mnuTipota2Item", "-"}, {"mnuAboutItem", "Περι του προγραμματος"}}}},
         true,
         {{"Command1", "ΛΕΠΤΟΜΕΡΕΙΕΣ ΚΑΤΑΣΚΕΥΗΣ", "Form152"}, {"Command2", "Μια 2- η παρομοια κατασκευη", "Form151b"}}},
        {"Form151b",
         "1.2.6.b  Κατακορυφη κεραια λ/2 για τα VHF  με κερδος 0dbd + 2x 5/8 για τα UHF με κερδος  5 dbd",
         {kFileMenu}, true, {{"Command1", "Κατασκευαστικες λεπτομερειες", "Form152"}}},
        {"Form152", "Λεπτομερειες κατασκευης κεραιας V+U", {{"mnuPrintItem", "Εκτυπωση", {}}}, true, {}},
        {"Form153", "1.2.9  Κατακορυφη κεραια 2χλ/2 για τα Vhf απολαβης 3dbd", {kFileMenu, kHelp}, true, {}},
        {"Form154", "1.2.10  Κατακορυφη κεραια 3 Χ 5/8 για τα UHF  (430 - 440 MHZ ) απολαβης 8.0 dbd",
         {{"mnuFileItem", "Aρχειο", kFile}}, true, {}},
        {"Form155", "1.2.11  Συμφασικη στοιχειοκεραια  λ/4 + 1χ5/8 για τα UHF ,απολαβης 4dbd", {kFileMenu}, true,
         {{"Command1", "Κατασκευαστικες λεπτομερειες", "Form152"}}},
        {"Form150VVU",
         "1.2.3      α)  Κεραία 3x5/8 λ για τους 145MHZ ως και  β) Κεραία  2x5/8 λ για τους 145MHZ και 5Χ5/8λ για "
         "τους 435 ΜΗΖ",
         {kAccentedMenu}, false, {{"Command1", "Μια άλλη κατασκευή", "Form150V_U"}}},
        {"Form150V_U", "1.2.37   Κεραία 144/430ΜΗΖ,απολαβής 6,5 και 9dbi αντίστοιχα", {kAccentedMenu}, false, {}},
        {"Form150mobileVU", "1.2.22    Κεραία αυτοκινήτου λ/4 στα VHF και 5/8λ στα UHF", {kAccentedMenu}, false, {}},
        {"Form2000", "1.2.36   Κεραία αυτοκινήτου για τους 1296 ΜΗΖ", {kAccentedMenu}, false, {}},
        {"Form150PubAntB", "1.2.36    Κεραίες αναμεταδοτών (κεραία τύπου τρόμπας B)", {kAccentedMenu}, true,
         {{"Command1", "Φωτογραφίες απο την κατασκευή", nullptr}}},
        {"Form159x", "1.2.39 Κεραία  2x5/8 στα VHF και 4χ5/8 στα UHF(η κεραία Χ200)", {kFileMenu}, true, {}},
        {"Form159X510N",
         "1.2.41   H Κεραία X510N      (3x5/8λ για τα  VHF με 8,3dbi)  και   (8x5/8λ για τα  UHF με 11,7dbi) ",
         {{"mnuFileItem", "Αρχειο",
           {{"mnuTipota1Item", "-"}, {"mnuPrintItem", "Εκτυπωση"}, {"mnuTipota2Item", "-"}, {"mnuExitItem", "Εξοδος"}}}},
         true, {}},
        {"Form159vum", "1.2.40   Κεραία  VHF και  UHF μαστίγιο", {kFileMenu, {"mnuAllesItem", "Αλλες Ιδέες", {}}},
         true, {{"mnuAllesItem", "Αλλες Ιδέες", "Form7"}}},
        {"Form7", "1.2.40   Κεραία  VHF και  UHF με κυπελλο λ/4",
         {{"mnuFileItem", "Αρχειο", {{"mnuPrintItem", "Εκτυπωση"}, {"mnuTipota1Item", "-"}, {"mnuExitItem", "Eξοδος"}}}},
         true, {}},
        {"Form30", "1.2.43   Απλες κεραίες V U από RG58",
         {kAccentedMenu,
          {"mnuTypeItem", "Τύποι κεραιών",
           {{"mnuVUItem", "1)  Κεραία λ/2 για τα V και 2)   λ/2 για τα V συν 2χλ/2 για τα U"},
            {"mnuTipota1Item", "-"},
            {"mnucollinearitem", "3)  Κεραία 2χλ/2 για τα V και 4 χ λ/2 για U"}}}},
         true, {}},
        {"Form159VUJ", "1.2.38   Διπλή κεραία J 144/430ΜΗΖ", {kAccentedMenu}, false, {}},
    };
    return c;
}

// For every page in the table: it is registered, its caption and menus match, the popup is present
// or absent, and each listed opener shows its target while the page itself stays shown.
TEST_F(VhfPicturesTest, CaptionsMenusPopupAndWhatTheButtonsOpen)
{
    for (const PageCase &c : cases()) {
        SCOPED_TRACE(c.page);
        // The reset is repeated per page so that targets such as Form152, reached from several
        // pages, start unloaded. The ASSERT_FALSE on isLoaded below depends on this.
        rftest::resetPages();
        ASSERT_TRUE(rf::pages().isBuilt(u(c.page)));
        PageDriver d(u(c.page));
        EXPECT_EQ(d.form().caption(), u(c.caption));
        rftest::expectMenus(d.form(), c.menus);
        // A set onRightRelease handler is what gives the page its contents popup. In the table,
        // Form150VVU, Form150V_U, Form150mobileVU, Form2000 and Form159VUJ expect none.
        EXPECT_EQ(bool(d.form().surface()->onRightRelease), c.popup);
        // Buttons are only those listed.
        int buttons = 0;
        for (rf::Control *ctl : d.form().controls())
            buttons += dynamic_cast<rf::CommandButton *>(ctl) != nullptr;
        // Counts the opens entries that are not menu items, which should equal the CommandButton
        // count. For example, Form151 lists Command1 and Command2, giving 2. Form159vum lists only
        // mnuAllesItem, giving 0, so that page must have no buttons at all. Form150PubAntB's
        // toggle counts even though it opens nothing.
        int listedButtons = 0;
        for (const OpenCase &o : c.opens)
            listedButtons += d.form().findMenuItem(u(o.control)) == nullptr;
        EXPECT_EQ(buttons, listedButtons);
        for (const OpenCase &o : c.opens) {
            SCOPED_TRACE(o.control);
            // A null target marks the photo-frame toggle of Form150PubAntB. Only its caption is
            // checked here; its behaviour has its own test.
            if (!o.opens) {
                EXPECT_EQ(d.caption(u(o.control)), u(o.caption));
                continue;
            }
            rf::Page &target = PageDriver::pageNamed(u(o.opens));
            // The target must be unloaded before the control is used, so that isShown afterwards
            // proves the control itself loaded it.
            ASSERT_FALSE(target.isLoaded());
            // A name found among the menu items is triggered through the menu. Otherwise it is
            // taken as a button and pressed.
            if (rf::MenuItem *m = d.form().findMenuItem(u(o.control))) {
                EXPECT_EQ(m->caption(), u(o.caption));
                d.menu(u(o.control));
            } else {
                EXPECT_EQ(d.caption(u(o.control)), u(o.caption));
                d.press(u(o.control));
            }
            EXPECT_TRUE(target.isShown());
            EXPECT_TRUE(d.page().isShown()) << "the page stays open";
            // Unloads the target so the page's next entry again starts from an unloaded target.
            target.unload();
        }
    }
}

// Every picture ships beside the program and is shown at its natural size.
TEST_F(VhfPicturesTest, PicturesShipAndShowAtTheirNaturalSize)
{
    for (const PageCase &c : cases()) {
        SCOPED_TRACE(c.page);
        rftest::resetPages();
        PageDriver d(u(c.page));
        int pictures = 0;
        for (rf::Control *ctl : d.form().controls()) {
            auto *img = dynamic_cast<rf::Image *>(ctl);
            if (!img)
                continue;
            ++pictures;
            SCOPED_TRACE(img->picture().toStdString());
            // The path is built from the executable's folder, not from rf::programFolder(),
            // because the test checks what ships beside the program.
            const QString path = QCoreApplication::applicationDirPath() + u("/pictures/") + img->picture();
            ASSERT_TRUE(QFileInfo::exists(path));
            QSvgRenderer svg(path);
            ASSERT_TRUE(svg.isValid());
            // defaultSize is the width and height the SVG declares. Equality means the page draws
            // the picture unscaled.
            EXPECT_EQ(img->size(), svg.defaultSize());
        }
        // Every page in the table must have at least one picture, so a page that lost its Image
        // controls fails here.
        EXPECT_GT(pictures, 0);
    }
}

// The border is the union of the four lines' extents in pixels. It must enclose the picture grown
// by 1 px and lie within the picture grown by 8 px. For a picture spanning x 100..299, the border
// must reach at least 99..300 and stay within 92..307.
TEST_F(VhfPicturesTest, Form150HasARedBorderOfFourTwoPixelLinesJustOutsideThePicture)
{
    PageDriver d("Form150");
    const QRect pic = d.form().find<rf::Image>(u("Image1"))->geometry();
    // Starts null. A null QRect united with another gives the other, so the first line sets the
    // border.
    QRect border;
    for (int i = 1; i <= 4; ++i) {
        auto *line = d.form().find<rf::Line>(QStringLiteral("Line%1").arg(i));
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->borderColor, QColor(Qt::red));
        EXPECT_EQ(line->borderWidth, 2);
        // Uses min/max because a line may run right-to-left or bottom-to-top. QRect(QPoint,
        // QPoint) includes both corners, so a horizontal line gives a one-pixel-high strip.
        border |= QRect(QPoint(rf::toPx(std::min(line->x1, line->x2)), rf::toPx(std::min(line->y1, line->y2))),
                        QPoint(rf::toPx(std::max(line->x1, line->x2)), rf::toPx(std::max(line->y1, line->y2))));
    }
    // No Line5, so the border is exactly four lines.
    EXPECT_EQ(d.form().find<rf::Line>(u("Line5")), nullptr);
    EXPECT_TRUE(border.contains(pic.adjusted(-1, -1, 1, 1)));
    EXPECT_TRUE(pic.adjusted(-8, -8, 8, 8).contains(border));
}

// The program folder points at the executable's folder only while the page loads, which is when
// the pointer picture is read. It is set back right after, so the rest of the run uses the
// temporary folder.
TEST_F(VhfPicturesTest, Form151DetailsButtonHasItsOwnPointer)
{
    // The pointer picture is read from the program's pictures.
    rf::setProgramFolder(QCoreApplication::applicationDirPath());
    PageDriver d("Form151");
    rf::setProgramFolder(rftest::tempProgramFolder());
    EXPECT_TRUE(d.control("Command1").hasMouseIcon());
    EXPECT_FALSE(d.control("Command2").hasMouseIcon());
}

// The construction page is one page: the second button only brings it
// forward, and so do the other opening buttons and menu items.
TEST_F(VhfPicturesTest, OpenPagesAreBroughtForwardWithoutReloading)
{
    // The page holding the control, the control's name, the page it should bring forward, and
    // whether the control is a menu item.
    struct Case {
        const char *from, *control, *target;
        bool menu;
    };
    PageDriver a("Form151");
    a.press("Command1");
    rf::Page &details = PageDriver::pageNamed("Form152");
    ASSERT_TRUE(details.isShown());
    // The loaded form pointer identifies this load. If the later presses from Form155 and Form151b
    // reloaded the page, the pointer would differ.
    rf::Form *first = details.loadedForm();
    PageDriver b("Form155");
    b.press("Command1");
    EXPECT_TRUE(details.isShown());
    EXPECT_EQ(details.loadedForm(), first);
    PageDriver c("Form151b");
    c.press("Command1");
    EXPECT_EQ(details.loadedForm(), first);

    for (const Case &k : {Case{"Form150VVU", "Command1", "Form150V_U", false},
                          Case{"Form159vum", "mnuAllesItem", "Form7", true}}) {
        SCOPED_TRACE(k.target);
        // The target is opened from the index first and its form recorded. Then the other page's
        // control must show it with that same form.
        ASSERT_TRUE(rf::openPage(u(k.target)));   // from the index
        rf::Page &target = PageDriver::pageNamed(u(k.target));
        rf::Form *form = target.loadedForm();
        PageDriver from(u(k.from));
        if (k.menu)
            from.menu(u(k.control));
        else
            from.press(u(k.control));
        EXPECT_TRUE(target.isShown());
        EXPECT_EQ(target.loadedForm(), form);
    }
}

TEST_F(VhfPicturesTest, Form150PubAntBButtonTogglesThePhotographsAndStartsHiddenAtEveryOpening)
{
    PageDriver d("Form150PubAntB");
    // The photograph frame covers the drawing frame; the button lies above both.
    QWidget *photos = d.control("Frame2").widget();
    QWidget *drawing = d.control("Frame1").widget();
    QWidget *button = d.control("Command1").widget();
    EXPECT_TRUE(photos->geometry().contains(drawing->geometry()));
    // For sibling widgets, children() runs from bottom to top of the stacking order (raise() moves
    // a widget to the end). A higher index therefore means drawn above.
    const QObjectList &stack = button->parentWidget()->children();
    EXPECT_GT(stack.indexOf(button), stack.indexOf(photos));
    EXPECT_GT(stack.indexOf(photos), stack.indexOf(drawing));

    EXPECT_FALSE(d.visible("Frame2"));
    // Each press flips Frame2: shown, hidden, shown. The button stays visible throughout because
    // it lies above the photo frame.
    for (bool shown : {true, false, true}) {
        d.press("Command1");
        EXPECT_EQ(d.visible("Frame2"), shown);
        EXPECT_TRUE(d.visible("Command1"));
    }
    d.close();
    // Reopening hides the photos again even though they were shown when the page was closed.
    d.open();
    EXPECT_FALSE(d.visible("Frame2"));
    d.press("Command1");
    EXPECT_TRUE(d.visible("Frame2"));
}

TEST_F(VhfPicturesTest, Form30ShowsOneViewAtATimeAndOpensInViewA)
{
    // A means Frame1 and Frame2 shown with Frame3 hidden; B is the reverse. Any mix returns '?',
    // so a half-switched view fails the comparison.
    auto view = [](PageDriver &d) {
        const bool a = d.visible("Frame1") && d.visible("Frame2") && !d.visible("Frame3");
        const bool b = !d.visible("Frame1") && !d.visible("Frame2") && d.visible("Frame3");
        EXPECT_TRUE(d.visible("Text1")) << "the note stays in both views";
        return a ? 'A' : b ? 'B' : '?';
    };
    PageDriver d("Form30");
    EXPECT_EQ(view(d), 'A');
    d.menu("mnucollinearitem");
    EXPECT_EQ(view(d), 'B');
    // Choosing the collinear item again keeps view B. The item selects a view rather than toggling
    // it.
    d.menu("mnucollinearitem");
    EXPECT_EQ(view(d), 'B');

    // Printing prints the view shown and leaves it.
    rftest::printerStub().available = true;
    rftest::expectMessage(u("ΠΡΟΣΟΧΗ"), u("Να συνεχιστεί η εκτύπωση ΝΑΙ/ΟΧΙ?"), rf::MsgResult::Yes,
                          rf::MsgIcon::Critical);
    d.menu("mnuPrintItem");
    EXPECT_EQ(rftest::printerStub().prints, 1);
    EXPECT_EQ(view(d), 'B');

    d.close();
    d.open();
    // Reopening always starts in view A. Going to B and back through mnuVUItem shows that the VU
    // item selects view A.
    EXPECT_EQ(view(d), 'A');
    d.menu("mnucollinearitem");
    d.menu("mnuVUItem");
    EXPECT_EQ(view(d), 'A');
}

TEST_F(VhfPicturesTest, Form152AsksThePrintQuestionAtOnceAndHasNoExitItem)
{
    PageDriver d("Form152");
    EXPECT_EQ(d.form().findMenuItem(u("mnuExitItem")), nullptr);
    rf::MenuItem *print = d.form().findMenuItem(u("mnuPrintItem"));
    ASSERT_NE(print, nullptr);
    EXPECT_TRUE(print->items().empty());
    // Queues the reply No to the print question. It is raised by the menu click itself, with no
    // submenu in between.
    rftest::expectMessage(u("ΠΡΟΣΟΧΗ"), u("Να συνεχιστεί η εκτύπωση ΝΑΙ/ΟΧΙ?"), rf::MsgResult::No,
                          rf::MsgIcon::Critical);
    d.menu("mnuPrintItem");
    EXPECT_EQ(rftest::printerStub().prints, 0);
    EXPECT_TRUE(d.page().isShown());
}

// Texts the pages quote, with their decimal commas.
TEST_F(VhfPicturesTest, NotesKeepTheirDecimalCommas)
{
    PageDriver v("Form150V_U");
    const QString box = v.text("Text1");
    EXPECT_TRUE(box.startsWith(u("ΣΤΟΙΧΕΙΑ ΚΑΤΑΣΚΕΥΗΣ")));
    for (const char *part : {"2,5", "12,5", "11,5", "4,0", "2135", "4-15 pF"})
        EXPECT_TRUE(box.contains(u(part))) << part;
    // "2.5" is also a substring of "12.5", so its absence rules out a dotted form of either value.
    EXPECT_FALSE(box.contains(u("2.5")));
    EXPECT_TRUE(v.form().find<rf::TextBox>(u("Text1"))->locked());

    PageDriver m("Form150mobileVU");
    const QString swr = m.caption("Label2");
    for (const char *part : {"143,725", "1.2", "428,4", "1,7", "146,725", "1,2", "147,725", "1,5", "439,4", "2,6"})
        EXPECT_TRUE(swr.contains(u(part))) << part;
    // The comma-form "1,2" does not contain "1.2". A count of one therefore means only one value
    // in the label uses a point.
    EXPECT_EQ(swr.count(u("1.2")), 1) << "only the first row's SWR has a point";
    EXPECT_EQ(m.caption("Label1"), u("Η κεραία αυτή μπορεί να χρησιμοποιηθεί και σαν κεραία βάσεως αρκεί να  "
                                     "τοποθετηθούν στην βάση : 3 αντίβαρα μήκους 52 cm"));
}

// A right-button release over a picture, button or label opens no popup;
// over a page's own background (where it has the popup) it does.
TEST_F(VhfPicturesTest, ContentsPopupOnlyOverTheBackgroundOfPagesThatHaveIt)
{
    rftest::ContentsMenuProbe contents;
    // popsUpOver reports whether a right-button release over the widget opened the contents popup.
    auto release = [&contents](QWidget *w) { return contents.popsUpOver(w); };
    {
        PageDriver d("Form150");
        EXPECT_FALSE(release(d.control("Image1").widget()));
        EXPECT_TRUE(release(d.form().surface()));
    }
    {
        PageDriver d("Form151");
        EXPECT_FALSE(release(d.control("Command1").widget()));
        EXPECT_FALSE(release(d.control("Image1").widget()));
    }
    {
        PageDriver d("Form159vum");
        EXPECT_FALSE(release(d.control("Label1").widget()));
        EXPECT_TRUE(release(d.form().surface()));
    }
    {
        PageDriver d("Form150PubAntB");
        EXPECT_FALSE(release(d.control("Frame1").widget()));
    }
    {
        PageDriver d("Form159VUJ");
        for (const char *name : {"Frame1", "Frame2", "Image1", "Label1", "Label2"})
            EXPECT_FALSE(release(d.control(u(name)).widget())) << name;
        // Form159VUJ has no popup in the table, so even its own background opens nothing.
        EXPECT_FALSE(release(d.form().surface()));
    }
}

// The chapter 1.2 index opens the pages it lists.
TEST_F(VhfPicturesTest, ChapterIndexOpensThePages)
{
    for (const char *name : {"Form150", "Form150VVU", "Form151", "Form153", "Form154", "Form155", "Form150mobileVU",
                             "Form150PubAntB", "Form2000", "Form150V_U", "Form159VUJ", "Form159x", "Form159vum",
                             "Form159X510N", "Form30"}) {
        SCOPED_TRACE(name);
        rftest::resetPages();
        // The cast requires Form1002 to be built as an rf::IndexPage.
        auto &index = static_cast<rf::IndexPage &>(PageDriver("Form1002").page());
        const auto entries = index.data().entries;
        // Finds the row whose action targets this page, skipping entries with no target. If
        // several rows match, the last one is used.
        int row = -1;
        for (size_t i = 0; i < entries.size(); ++i)
            if (entries[i].action.target && u(entries[i].action.target) == u(name))
                row = int(i);
        ASSERT_GE(row, 0);
        // Setting the list index is what opens the page; no separate activation is sent.
        index.ui().List1->setListIndex(row);
        EXPECT_TRUE(PageDriver::pageNamed(u(name)).isShown());
    }
}

} // namespace
