// The simple-circuit pages of chapter 17 (Form17001 … Form17004): captions
// and menus, the contents popup, the paint program that the modem page
// starts at every loading, the response curves of the preamplifier and the
// two-line captions of the antenna switch.
#include "pages/simple_circuits/Form17002.h"
#include "platform/messages.h"
#include "platform/system.h"
#include "tests/support/contents_probe.h"
#include "tests/support/driver.h"
#include "tests/support/menu_checks.h"
#include "tests/support/scripted.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QMenu>
#include <QMouseEvent>
#include <QTextLayout>
#include <gtest/gtest.h>

using rftest::PageDriver;

namespace {

// Converts a UTF-8 literal to a QString; every Greek caption, menu text and message in this file
// goes through it so that the comparisons are against the exact characters.
QString u(const char *s) { return QString::fromUtf8(s); }

// Resets the page registry before and after each test, so no page is still loaded or shown from a
// previous test and the shell and message stubs start empty.
class SimpleCircuitsTest : public ::testing::Test {
protected:
    void SetUp() override { rftest::resetPages(); }
    void TearDown() override { rftest::resetPages(); }
};

// One row per chapter-17 page: the exact caption and menu texts (their accents differ from page to
// page), an optional extra menu-bar command, and whether a right-button release on the page
// surface is handled.
struct PageCase {
    const char *page;
    const char *caption;
    const char *fileMenu;
    const char *print;
    const char *exit;
    const char *menuBarItem;   // a command of the page's own on the menu bar, or null
    bool popup;
};

// The rows are in the order of the chapter index, Form17001 to Form17004; kPages[1] is read
// elsewhere as Form17002's caption.
const PageCase kPages[] = {
    {"Form17001", "17.1  Κατασκευή πυκνωτικού μικροφώνου για όλα τα Kenwood", "Αρχείο", "Εκτύπωση", "Έξοδος",
     nullptr, true},
    {"Form17002",
     "17.2   Κατασκευή μοντεμ για ψηφιακές επικοινωνίες και ομιλία μεσω  μικροφώνου  του Η/Υ για το TS2000X της "
     "kenwood",
     "Αρχειο", "Εκτυπωση", "Εξοδος", nullptr, true},
    {"Form17003",
     "17.3  Κατασκευή προενισχυτή μικροφώνου με ρύθμιση των χαμηλών και υψηλων ακουστικών συχνοτήτων", "Αρχειο",
     "Εκτυπωση", "Εξοδος", "Καμπύλες απόκρισης", true},
    {"Form17004", "17.4  Τηλεχειρισμός 4 κεραιων με ρελέ χωρις καλωδια τηλεχειρισμού", "Αρχείο", "Εκτυπωση",
     "Εξοδος", nullptr, false},
};

TEST_F(SimpleCircuitsTest, CaptionsAndMenus)
{
    for (const PageCase &c : kPages) {
        SCOPED_TRACE(c.page);
        // Each case ends by closing its page with the exit item, so the registry is reset again
        // before the next page is built.
        rftest::resetPages();
        ASSERT_TRUE(rf::pages().isBuilt(u(c.page)));
        PageDriver d(u(c.page));
        EXPECT_EQ(d.form().caption(), u(c.caption));
        // Every page has the same file menu: print, a separator "-" and exit. Only a page with
        // menuBarItem set gets a second, item-less command (mnuApokrisiItem).
        std::vector<rftest::MenuCase> menus = {
            {"mnuFileItem", c.fileMenu, {{"mnuPrintItem", c.print}, {"mnuTipotaItem", "-"}, {"mnuExitItem", c.exit}}}};
        if (c.menuBarItem)
            menus.push_back({"mnuApokrisiItem", c.menuBarItem, {}});
        rftest::expectMenus(d.form(), menus);
        // onRightRelease is a callable, and converting it to bool tells whether a handler is set,
        // which is the popup flag of the row.
        EXPECT_EQ(bool(d.form().surface()->onRightRelease), c.popup);
        // The exit item closes the page.
        d.menu(u("mnuExitItem"));
        EXPECT_FALSE(d.page().isLoaded());
    }
}

TEST_F(SimpleCircuitsTest, ChapterIndexOpensThePages)
{
    const char *pages[] = {"Form17001", "Form17002", "Form17003", "Form17004"};
    // Row n of List1 in Form17000 opens the page at pages[n]; a fresh index is built for each row.
    for (int row = 0; row < 4; ++row) {
        SCOPED_TRACE(pages[row]);
        rftest::resetPages();
        PageDriver index("Form17000");
        index.select(u("List1"), row);
        EXPECT_TRUE(PageDriver::pageNamed(u(pages[row])).isShown());
    }
}

// ---- Form17002: the paint program ------------------------------------------

QString expectedStart() { return u("mspaint.exe ") + rf::programPath(u(Form17002::kCircuitPicture)); }

// The paint program is asked for the picture in the program's folder by its
// full path, never by the bare name it would look for in its current
// directory; and the build delivers that picture beside the program.
TEST_F(SimpleCircuitsTest, Form17002StartsThePaintProgramWithThePictureInTheProgramFolder)
{
    PageDriver d("Form17002");
    // A reference, so it sees every start recorded by the shell stub after this line.
    const QStringList &started = rftest::shellStub().started;
    ASSERT_EQ(started.size(), 1);
    EXPECT_EQ(started[0], expectedStart());
    // Strips the program name and its single blank to leave the path that was passed to it.
    const QString picture = started[0].mid(u("mspaint.exe ").size());
    EXPECT_TRUE(QFileInfo(picture).isAbsolute()) << picture.toStdString();
    EXPECT_EQ(QFileInfo(picture).absoluteDir(), QDir(rftest::tempProgramFolder()));
    EXPECT_EQ(QFileInfo(picture).fileName(), u("TS2000X3.JPG"));
    EXPECT_TRUE(rftest::shellStub().opened.isEmpty());
    EXPECT_TRUE(rftest::messages().shown.empty());

    // The picture must also exist beside the test binary; it must decode as JPEG and be at least
    // 800 pixels wide.
    const QString shipped = QCoreApplication::applicationDirPath() + u("/TS2000X3.JPG");
    ASSERT_TRUE(QFileInfo::exists(shipped));
    const QImage circuit(shipped, "JPEG");
    ASSERT_FALSE(circuit.isNull());
    EXPECT_GE(circuit.width(), 800);
}

// One paint program per loading: opening the page again while it is open
// only shows it; after the exit item the next opening starts another.
TEST_F(SimpleCircuitsTest, Form17002StartsOnePaintProgramPerLoading)
{
    // Held by reference, so the count after each step below includes the starts made since the
    // page was first opened.
    const QStringList &started = rftest::shellStub().started;
    PageDriver index("Form17000");
    index.select(u("List1"), 1);
    rf::Page &page = PageDriver::pageNamed(u("Form17002"));
    ASSERT_TRUE(page.isShown());
    // Opening the page again while it is shown, then activating it, must leave the count at one.
    ASSERT_TRUE(rf::openPage(u("Form17002")));
    page.activate();
    EXPECT_EQ(started.size(), 1);

    page.mnuExitItem_Click();
    EXPECT_FALSE(page.isLoaded());
    EXPECT_EQ(started.size(), 1);   // the first one is left running, nothing asks to stop it
    ASSERT_TRUE(rf::openPage(u("Form17002")));
    EXPECT_TRUE(page.isShown());
    ASSERT_EQ(started.size(), 2);
    EXPECT_EQ(started[1], expectedStart());
}

// Records, for each message, whether the page was already on the screen.
class WatchingMessages final : public rf::MessageService {
public:
    // Records whether Form17002 was already shown when each message appeared, then passes the
    // request to the scripted service so that expectMessage still matches and records it.
    rf::MsgResult show(const rf::MessageRequest &r) override
    {
        pageShownAtMessage.push_back(rf::pages().byName(u("Form17002"))->isShown());
        return rftest::messages().show(r);
    }
    std::vector<bool> pageShownAtMessage;
};

TEST_F(SimpleCircuitsTest, Form17002WithoutAPaintProgramSaysSoThenShowsThePage)
{
    // Makes the stub report that the program could not be started; the attempt is still recorded
    // in started (checked below as 1).
    rftest::shellStub().programsStart = false;
    rftest::expectMessage(u("ΠΡΟΣΟΧΗ "), u("Δεν βρεθηκε το προγραμμα ζωγραφικής mspaint.exe των Windows"),
                          rf::MsgResult::OK, rf::MsgIcon::Information);
    WatchingMessages watch;
    rf::setMessageService(&watch);
    PageDriver d("Form17002");
    // The scripted service is put back before watch, a local, goes out of scope.
    rf::setMessageService(&rftest::messages());

    ASSERT_EQ(rftest::messages().shown.size(), 1u);
    EXPECT_EQ(rftest::messages().shown[0].buttons(), rf::OKOnly);
    ASSERT_EQ(watch.pageShownAtMessage.size(), 1u);
    // The message comes before the page is shown, and the page is still shown afterwards with its
    // caption and file menu intact.
    EXPECT_FALSE(watch.pageShownAtMessage[0]);
    EXPECT_EQ(rftest::shellStub().started.size(), 1);
    EXPECT_TRUE(d.page().isShown());
    EXPECT_EQ(d.form().caption(), u(kPages[1].caption));
    ASSERT_EQ(d.form().menus().size(), 1u);
    EXPECT_EQ(d.form().menus()[0]->caption(), u("Αρχειο"));
    EXPECT_NE(d.form().findMenuItem(u("mnuExitItem")), nullptr);
}

// ---- Form17003: the response curves ----------------------------------------

TEST_F(SimpleCircuitsTest, Form17003CurvesToggleAndStartHiddenAtEveryLoading)
{
    PageDriver d("Form17003");
    EXPECT_TRUE(d.visible(u("Image1")));
    EXPECT_FALSE(d.visible(u("Frame1")));
    // Three presses of the same command show, hide and show the curves again.
    for (bool shown : {true, false, true}) {
        d.menu(u("mnuApokrisiItem"));
        EXPECT_EQ(d.visible(u("Frame1")), shown);
    }
    // Shown, the curves lie over the circuit.
    QWidget *circuit = d.control(u("Image1")).widget();
    QWidget *curves = d.control(u("Frame1")).widget();
    EXPECT_TRUE(curves->geometry().contains(circuit->geometry()));
    // childAt from the shared parent finds the topmost widget at the circuit's centre, which must
    // be the curves frame or one of its children.
    QWidget *top = circuit->parentWidget()->childAt(circuit->geometry().center());
    ASSERT_NE(top, nullptr);
    EXPECT_TRUE(top == curves || curves->isAncestorOf(top));

    // A fresh loading starts with the curves hidden even though they were left shown.
    d.close();
    d.open();
    EXPECT_FALSE(d.visible(u("Frame1")));
    d.menu(u("mnuApokrisiItem"));
    EXPECT_TRUE(d.visible(u("Frame1")));
    EXPECT_TRUE(rftest::messages().shown.empty());
}

// ---- the contents popup ----------------------------------------------------

TEST_F(SimpleCircuitsTest, RightClickOnTheBackgroundOpensTheContentsOnlyWhereThePageHasIt)
{
    rftest::ContentsMenuProbe contents;
    // True when a right-button release over w makes the contents menu pop up.
    auto release = [&contents](QWidget *w) { return contents.popsUpOver(w); };
    {
        PageDriver d("Form17004");
        EXPECT_FALSE(release(d.form().surface()));
        // On a control the release does nothing, and the same holds on Form17001's picture below,
        // even though that page's background does have the popup.
        EXPECT_FALSE(release(d.control(u("Label1")).widget()));
    }
    {
        PageDriver d("Form17001");
        EXPECT_TRUE(release(d.form().surface()));
        EXPECT_FALSE(release(d.control(u("Picture1")).widget()));
    }
}

// ---- Form17004: captions broken at their run of blanks ---------------------

TEST_F(SimpleCircuitsTest, Form17004LabelsBreakIntoTwoLinesAtTheirBlanks)
{
    struct LabelCase {
        const char *name, *text, *first;
    };
    const LabelCase cases[] = {
        {"Label1", "α) Χωρις καλωδια           τηλεχειρισμου", "α) Χωρις καλωδια"},
        {"Label2", "β) Με καλωδια          τηλεχειρισμου", "β) Με καλωδια"},
    };
    PageDriver d("Form17004");
    for (const LabelCase &c : cases) {
        SCOPED_TRACE(c.name);
        auto *label = dynamic_cast<QLabel *>(d.control(u(c.name)).widget());
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), u(c.text));
        EXPECT_TRUE(label->wordWrap());
        // Rebuilds the label's word wrap at its contents width, with the label's font, to find
        // where the lines break.
        QTextLayout layout(label->text(), label->font());
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        std::vector<QString> lines;
        double height = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(label->contentsRect().width());
            // Trimmed, so the run of blanks at the break belongs to neither line.
            lines.push_back(label->text().mid(line.textStart(), line.textLength()).trimmed());
            height += line.height();
        }
        layout.endLayout();
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0], u(c.first));
        EXPECT_EQ(lines[1], u("τηλεχειρισμου"));
        // The summed line heights must fit the label's contents height, or the second line would
        // be cut off.
        EXPECT_LE(height, label->contentsRect().height());
    }
}

} // namespace
