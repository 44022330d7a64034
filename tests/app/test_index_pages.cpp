// The chapter index pages against an independent copy of what they must hold:
// window texts, menus, every entry's text and the action of every entry.
#include "app/catalog.h"
#include "app/index_page.h"
#include "tests/app/index_pages_expected.h"
#include "tests/support/driver.h"
#include "tests/support/scripted.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <gtest/gtest.h>

#include <set>

namespace {

QString u(const char *s) { return QString::fromUtf8(s); }

class IndexPages : public ::testing::Test {
protected:
    // Resetting the pages both before and after each test leaves no window from one test open when
    // the next begins. This matters because loadedPages counts every loaded page.
    void SetUp() override { rftest::resetPages(); }
    void TearDown() override { rftest::resetPages(); }

    // Looks a page up by name and throws when the page is missing or is not an IndexPage. A test
    // then fails with the name in its message instead of dereferencing null.
    static rf::IndexPage &indexPage(const char *name)
    {
        auto *p = dynamic_cast<rf::IndexPage *>(rf::pages().byName(u(name)));
        if (!p)
            throw std::runtime_error(std::string(name) + " is no index page");
        return *p;
    }

    // Every page the program knows that is loaded now, apart from `except`
    // (as plain strings, so that a failure prints the names).
    static std::set<std::string> loadedPages(const QString &except = QString())
    {
        // Names come from both the catalog and the pages already built. A set merges them, so a
        // name found in both places is looked at once.
        std::set<QString> names;
        for (const rf::PageCaption &c : rf::pageCatalog())
            names.insert(u(c.name));
        for (const QString &n : rf::pages().builtPages())
            names.insert(n);
        std::set<std::string> loaded;
        for (const QString &n : names) {
            // A name may have no page object. Null pages are skipped, and so are pages that exist
            // but are not loaded.
            rf::Page *p = rf::pages().byName(n);
            if (p && p->isLoaded() && n != except)
                loaded.insert(n.toStdString());
        }
        return loaded;
    }

    // Searches the expected entries linearly for the page name and position pair. It throws if the
    // pair is absent, so asking for a position the table lacks fails the test instead of reading
    // some other entry.
    static const expected_index::Entry &entry(const char *page, int position)
    {
        for (const auto &e : expected_index::kEntries)
            if (QByteArray(e.page) == page && e.position == position)
                return e;
        throw std::runtime_error("no such entry");
    }
};

TEST_F(IndexPages, EveryIndexPageIsRegisteredUnderItsOwnName)
{
    // Each expected name must be built and must resolve to an index page carrying that same name.
    // The names in the program's own index table must also equal the expected set, so an extra or
    // a missing page fails.
    std::set<QString> expected;
    for (const auto &p : expected_index::kPages) {
        expected.insert(u(p.name));
        EXPECT_TRUE(rf::pages().isBuilt(u(p.name))) << p.name;
        EXPECT_EQ(indexPage(p.name).name(), u(p.name));
    }
    std::set<QString> actual;
    for (const rf::IndexPageData &d : rf::indexPageTable())
        actual.insert(u(d.name));
    EXPECT_EQ(actual, expected);
    // Twenty pages, twenty distinct instances.
    std::set<rf::Page *> instances;
    // Collecting the page pointers in a set drops duplicates. If two names resolved to one object,
    // the size would fall below the number of expected pages.
    for (const auto &p : expected_index::kPages)
        instances.insert(&indexPage(p.name));
    EXPECT_EQ(instances.size(), std::size(expected_index::kPages));
}

TEST_F(IndexPages, EachPageOpensWithItsTextsMenusAndAFullListWithNothingSelected)
{
    for (const auto &p : expected_index::kPages) {
        SCOPED_TRACE(p.name);
        // Each pass opens its page through a fresh driver and closes it at the end. Every page is
        // therefore checked as it looks on its first opening.
        rftest::PageDriver d(u(p.name));
        rf::Form &f = d.form();
        EXPECT_EQ(f.caption(), u(p.caption));
        EXPECT_EQ(d.caption("Frame1"), u(p.frameCaption));
        EXPECT_TRUE(f.isMaximized());
        EXPECT_EQ(f.backColor(), QColor(Qt::white));

        auto *list = f.find<rf::ListBox>("List1");
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->backColor(), QColor(255, 255, 192));
        EXPECT_EQ(list->parentWidget(), f.find<rf::Frame>("Frame1"));
        EXPECT_EQ(list->listCount(), p.entries);
        // An index of -1 means that no entry is selected.
        EXPECT_EQ(list->listIndex(), -1);
        // The frame and list lie inside a maximized 1024 × 768 screen.
        auto *frame = f.find<rf::Frame>("Frame1");
        // Sizes are in twips at 15 per pixel. 1024 pixels are 15360 twips, so the frame's right
        // edge must stay within 15360 − 240 = 15120 twips, and its bottom within 9600 twips.
        EXPECT_LE(frame->leftTw() + frame->widthTw(), 1024 * 15 - 240);
        EXPECT_LE(frame->topTw() + frame->heightTw(), 9600);
        // The list's position is relative to its parent frame, so its edges are compared with the
        // frame's width and height rather than the frame's own position.
        EXPECT_LE(list->leftTw() + list->widthTw(), frame->widthTw());
        EXPECT_LE(list->topTw() + list->heightTw(), frame->heightTw());

        // A null fileMenu in the expected table means the page has no menu bar. Otherwise there is
        // exactly one top menu holding print, a separator and exit, in that order.
        if (!p.fileMenu) {
            EXPECT_TRUE(f.menus().empty());
        } else {
            ASSERT_EQ(f.menus().size(), 1u);
            rf::MenuItem *file = f.menus().front();
            EXPECT_EQ(file->name, "mnuFileItem");
            EXPECT_EQ(file->caption(), u(p.fileMenu));
            ASSERT_EQ(file->items().size(), 3u);
            EXPECT_EQ(file->items()[0]->name, u(p.printItem));
            EXPECT_EQ(file->items()[0]->caption(), u(p.printCaption));
            EXPECT_TRUE(file->items()[1]->isSeparator());
            EXPECT_EQ(file->items()[2]->name, "mnuExitItem");
            EXPECT_EQ(file->items()[2]->caption(), u(p.exitCaption));
        }
        // Opening an index page opens no entry page by itself.
        EXPECT_EQ(loadedPages(u(p.name)), std::set<std::string>{});
        d.close();
    }
}

// Every entry, in every page: its exact text at its position, and what
// choosing it opens. A slip in any text, order or target fails here.
TEST_F(IndexPages, EveryEntryShowsItsTextAndOpensItsPage)
{
    // What the opened pages do at their own start-up is theirs to test.
    rftest::messages().strict = false;
    // Counts every entry visited. The final check then proves that each row of the expected table
    // belongs to some page in kPages.
    std::size_t checked = 0;
    for (const auto &p : expected_index::kPages) {
        rftest::PageDriver d(u(p.name));
        auto *list = d.form().find<rf::ListBox>("List1");
        ASSERT_NE(list, nullptr);
        for (const auto &e : expected_index::kEntries) {
            if (QByteArray(e.page) != p.name)
                continue;
            SCOPED_TRACE(QStringLiteral("%1 position %2").arg(u(e.page)).arg(e.position).toStdString());
            ++checked;
            // ASSERT ends this page's loop when the position lies past the list, so
            // list(e.position) is never read out of range.
            ASSERT_LT(e.position, list->listCount());
            EXPECT_EQ(list->list(e.position), u(e.text));

            // Before each choice, every page but the index page is unloaded and the shell stub's
            // record is cleared. The loaded set and the opened documents then reflect this one
            // entry alone.
            rf::pages().unloadAll({u(p.name)});
            rftest::shellStub().opened.clear();
            d.select("List1", e.position);
            EXPECT_EQ(list->listIndex(), e.position);

            std::set<std::string> opened;
            // Action kinds come from the expected table. 'P' opens one page. 'C' opens one page
            // and gives it the caption held in extra. '2' opens both target and extra. 'D' hands a
            // document to the shell and loads no page. Any other letter fails.
            switch (e.kind) {
            case 'P':
            case 'C':
                opened = {e.target};
                break;
            case '2':
                opened = {e.target, e.extra};
                break;
            case 'D':
                break;
            default:
                FAIL() << "unknown action kind";
            }
            EXPECT_EQ(loadedPages(u(p.name)), opened);
            for (const std::string &n : opened)
                EXPECT_TRUE(rf::pages().byName(QString::fromStdString(n))->isShown()) << n;
            if (e.kind == 'C') {
                // For 'C' the extra field is a caption, not a page name, so only the target
                // appears in the opened set.
                EXPECT_EQ(rf::pages().byName(u(e.target))->form().caption(), u(e.extra));
            }
            if (e.kind == 'D') {
                // A document entry must pass exactly one path to the shell stub. That path must
                // name the target file and lie in the program folder; the folders are compared as
                // QDir objects rather than as raw strings.
                ASSERT_EQ(rftest::shellStub().opened.size(), 1);
                const QFileInfo doc(rftest::shellStub().opened.front());
                EXPECT_EQ(doc.fileName(), u(e.target));
                EXPECT_EQ(QDir(doc.absolutePath()), QDir(rf::programFolder()));
            } else {
                EXPECT_TRUE(rftest::shellStub().opened.isEmpty());
            }
            // The index page stays open behind, its selection on the entry.
            EXPECT_TRUE(d.page().isShown());
            EXPECT_EQ(list->listIndex(), e.position);
        }
        EXPECT_EQ(list->listCount(), p.entries);
        d.close();
    }
    EXPECT_EQ(checked, std::size(expected_index::kEntries));
}

TEST_F(IndexPages, RetitlingEntryWritesTheCaptionWhichLastsUntilThePageCloses)
{
    // Position 13 of Form1004 is the retitling entry. Asserting its kind is 'C' stops the test
    // from passing silently against a changed table.
    const auto &retitle = entry("Form1004", 13);
    ASSERT_EQ(retitle.kind, 'C');
    const QString ownCaption = rf::catalogCaption(QStringLiteral("Form171c"));

    rftest::PageDriver chapter14(QStringLiteral("Form1004"));
    // Opening Form171c first through position 7 leaves it open with its catalog caption. The
    // retitling that follows then acts on a window that is already open.
    chapter14.select("List1", 7);   // 1.4.8: the same page, its own caption
    rf::Page &yagi = *rf::pages().byName(QStringLiteral("Form171c"));
    EXPECT_EQ(yagi.form().caption(), ownCaption);
    const QString captionBefore = yagi.form().caption();

    chapter14.select("List1", 13);  // 1.4.14 retitles the open page
    EXPECT_EQ(yagi.form().caption(), u(retitle.extra));

    // 1.6.6 brings the same page forward and keeps the new caption.
    rftest::PageDriver chapter16(QStringLiteral("Form1006"));
    // Reaching the same page from Form1006 while it is open must only bring it forward, so the
    // caption written through the other chapter remains.
    chapter16.select("List1", 5);
    EXPECT_TRUE(yagi.isShown());
    EXPECT_EQ(yagi.form().caption(), u(retitle.extra));

    // Closed and opened again, it starts with its own caption.
    yagi.mnuExitItem_Click();
    // After the page's own exit handler unloads it, position 0 is chosen first so that the
    // selection moves before position 5 is chosen again. The page then loads anew.
    chapter16.select("List1", 0);
    chapter16.select("List1", 5);
    EXPECT_EQ(yagi.form().caption(), captionBefore);
}

TEST_F(IndexPages, TwoPageEntryLeavesTheSecondPageInFront)
{
    rftest::PageDriver measurements(QStringLiteral("Form10020"));
    // Position 3 of Form10020 is a two-page entry that opens Form750x and then Form750r.
    measurements.select("List1", 3);
    rf::Page &x = *rf::pages().byName(QStringLiteral("Form750x"));
    rf::Page &r = *rf::pages().byName(QStringLiteral("Form750r"));
    EXPECT_TRUE(x.isShown());
    EXPECT_TRUE(r.isShown());
    // Window activation is delivered through the event loop, so pending events are processed
    // before the active window is read.
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), r.loadedForm());

    // Both open already: both come forward, the same windows, in the same order.
    rf::Form *xForm = x.loadedForm(), *rForm = r.loadedForm();
    // Choosing position 2 and then 3 makes the two-page entry run again while both of its pages
    // are open. The form pointers saved beforehand show that neither window was recreated.
    measurements.select("List1", 2);
    measurements.select("List1", 3);
    QApplication::processEvents();
    EXPECT_EQ(x.loadedForm(), xForm);
    EXPECT_EQ(r.loadedForm(), rForm);
    EXPECT_EQ(QApplication::activeWindow(), r.loadedForm());
}

TEST_F(IndexPages, MissingDocumentChangesNothingAndShowsNoMessage)
{
    // Even when the shell stub cannot open documents, the entry still passes one path to the
    // shell. No message may appear and no page may load.
    rftest::shellStub().documentsOpen = false;   // no program for the document
    rftest::PageDriver baluns(QStringLiteral("Form10016"));
    baluns.select("List1", 10);
    EXPECT_EQ(rftest::shellStub().opened.size(), 1);
    EXPECT_TRUE(rftest::messages().shown.empty());
    EXPECT_EQ(loadedPages(QStringLiteral("Form10016")), std::set<std::string>{});
    EXPECT_TRUE(baluns.page().isShown());
    EXPECT_EQ(baluns.form().find<rf::ListBox>("List1")->listIndex(), 10);
}

TEST_F(IndexPages, ChoosingAnOpenPageBringsItForwardWithoutRunningItsStartUp)
{
    rftest::PageDriver horizontal(QStringLiteral("Form1001"));
    horizontal.select("List1", 0);
    rf::Page &dipole = *rf::pages().byName(QStringLiteral("Form110c"));
    ASSERT_TRUE(dipole.isShown());
    rf::Form *window = dipole.loadedForm();
    // A dynamic property marks this window. A form loaded afresh would lack the property, so the
    // check below tells reuse from reloading.
    window->setProperty("touchedByUser", true);   // stands for the user's inputs

    horizontal.select("List1", 1);                 // another page comes in front
    horizontal.select("List1", 0);
    EXPECT_TRUE(dipole.isShown());
    EXPECT_EQ(dipole.loadedForm(), window);        // not loaded afresh
    EXPECT_TRUE(window->property("touchedByUser").toBool());

    // Two entries of two chapters open one and the same page.
    rftest::PageDriver directional(QStringLiteral("Form1004"));
    directional.select("List1", 8);                // 1.4.9 → Form172
    // Form172 is reached from two chapters. The window loaded through the first chapter must be
    // the one the second chapter brings forward.
    rf::Form *reflector = rf::pages().byName(QStringLiteral("Form172"))->loadedForm();
    ASSERT_NE(reflector, nullptr);
    rftest::PageDriver microwave(QStringLiteral("Form1006"));
    microwave.select("List1", 8);                  // 1.6.9 → Form172
    EXPECT_EQ(rf::pages().byName(QStringLiteral("Form172"))->loadedForm(), reflector);
}

TEST_F(IndexPages, ReopeningShowsEveryEntryOnceAndNoSelection)
{
    // Form1001 is closed through its exit menu item. Form10018 has no menu, so it is closed
    // through its window. Both routes must unload the page.
    for (const char *name : {"Form1001", "Form10018"}) {   // with and without a menu bar
        SCOPED_TRACE(name);
        // Fetches the expected row for this name; the name is one of those in kPages.
        const auto &p = *std::find_if(std::begin(expected_index::kPages), std::end(expected_index::kPages),
                                      [&](const auto &x) { return QByteArray(x.name) == name; });
        rftest::PageDriver d(u(name));
        d.select("List1", 2);

        // Chosen again while open: it only comes forward; list and selection stay.
        rf::openPage(u(name));
        auto *list = d.form().find<rf::ListBox>("List1");
        EXPECT_EQ(list->listCount(), p.entries);
        EXPECT_EQ(list->listIndex(), 2);

        if (p.fileMenu) {
            d.menu("mnuExitItem");
        } else {
            d.form().close();                          // the window's close button
            QApplication::processEvents();
        }
        EXPECT_FALSE(d.page().isLoaded());

        // After unloading, opening builds the page anew. The list holds the expected texts in
        // order, with nothing selected.
        rf::openPage(u(name));
        list = d.form().find<rf::ListBox>("List1");
        EXPECT_EQ(list->listCount(), p.entries);
        EXPECT_EQ(list->listIndex(), -1);
        for (int i = 0; i < list->listCount(); ++i)
            EXPECT_EQ(list->list(i), u(entry(name, i).text));
        // Closing the index page left the pages it opened alone.
        EXPECT_TRUE(rf::pages().byName(u(entry(name, 2).target))->isShown());
    }
}

TEST_F(IndexPages, PositionWithoutAnEntryDoesNothing)
{
    rftest::PageDriver d(QStringLiteral("Form1005"));
    d.select("List1", 3);    // past the last of three entries
    // -1 clears the selection. Like the out-of-range index before it, it must load no page.
    d.select("List1", -1);
    EXPECT_EQ(loadedPages(QStringLiteral("Form1005")), std::set<std::string>{});
}

// The list takes the focus when its window is activated: that alone must not
// select an entry, or every opening of an index page would open the page of
// its first entry.
TEST_F(IndexPages, FocusAloneSelectsNothing)
{
    rftest::PageDriver loops(QStringLiteral("Form1003"));
    auto *list = loops.form().find<rf::ListBox>("List1");
    // The focus event carries the reason used on window activation. Pending events are then
    // processed, so any selection queued by the focus handling would show up.
    QFocusEvent focusIn(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(list, &focusIn);
    QApplication::processEvents();
    EXPECT_EQ(list->listIndex(), -1);
    EXPECT_EQ(loadedPages(QStringLiteral("Form1003")), std::set<std::string>{});
}

TEST_F(IndexPages, MouseClickOnAnEntryOpensItsPage)
{
    rftest::PageDriver lowNoise(QStringLiteral("Form1007"));
    auto *list = lowNoise.form().find<rf::ListBox>("List1");
    const auto click = [&](int row) {
        // Each click lands at the centre of the row's visual rectangle. Press and release are sent
        // to the viewport, which is where QListWidget receives mouse input, not to the list widget
        // itself.
        const QPoint at = list->visualItemRect(list->item(row)).center();
        QMouseEvent press(QEvent::MouseButtonPress, at, list->viewport()->mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, at, list->viewport()->mapToGlobal(at), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(list->viewport(), &press);
        QApplication::sendEvent(list->viewport(), &release);
    };
    click(2);
    EXPECT_EQ(list->listIndex(), 2);
    // Apart from the index page, only the page of entry 2 may be loaded.
    EXPECT_EQ(loadedPages(QStringLiteral("Form1007")), std::set<std::string>{entry("Form1007", 2).target});
    click(0);
    EXPECT_EQ(list->listIndex(), 0);
    EXPECT_TRUE(rf::pages().byName(u(entry("Form1007", 0).target))->isShown());
}

TEST_F(IndexPages, ArrowKeysOpenThePageOfEveryEntryPassedOver)
{
    rftest::PageDriver loops(QStringLiteral("Form1003"));
    auto *list = loops.form().find<rf::ListBox>("List1");
    // Starting on entry 0 makes the three Down presses land on entries 1, 2 and 3.
    loops.select("List1", 0);
    const auto press = [&](Qt::Key key) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(list, &event);
    };
    for (int step = 1; step <= 3; ++step) {
        press(Qt::Key_Down);
        EXPECT_EQ(list->listIndex(), step);
        const QString target = u(entry("Form1003", step).target);
        EXPECT_TRUE(rf::pages().byName(target)->isShown()) << target.toStdString();
    }
    // Entries 0 to 3 have each opened their page by now, so the test expects four distinct target
    // pages to be loaded.
    EXPECT_EQ(loadedPages(QStringLiteral("Form1003")).size(), 4u);

    // Back up over an entry whose page is open: the same window comes forward.
    rf::Page &second = *rf::pages().byName(u(entry("Form1003", 2).target));
    rf::Form *window = second.loadedForm();
    // Up from entry 3 returns to entry 2, whose page is still open.
    press(Qt::Key_Up);
    EXPECT_EQ(list->listIndex(), 2);
    EXPECT_EQ(second.loadedForm(), window);
    EXPECT_TRUE(second.isShown());
}

TEST_F(IndexPages, PrintItemOfEveryMenuBarAsksThenPrintsTheIndexPage)
{
    for (const auto &p : expected_index::kPages) {
        if (!p.fileMenu)
            continue;
        SCOPED_TRACE(p.name);
        rftest::PageDriver d(u(p.name));
        // The print counter is zeroed for each page. The confirmation is first answered No while
        // no printer is available, and nothing may print.
        rftest::printerStub().prints = 0;
        rftest::expectMessage(QStringLiteral("ΠΡΟΣΟΧΗ"), QStringLiteral("Να συνεχιστεί η εκτύπωση ΝΑΙ/ΟΧΙ?"),
                              rf::MsgResult::No);
        d.menu(u(p.printItem));
        EXPECT_EQ(rftest::printerStub().prints, 0);

        // With a printer available and the confirmation answered Yes, exactly one print results.
        // Availability is then reset so the next page starts again without a printer.
        rftest::printerStub().available = true;
        rftest::expectMessage(QStringLiteral("ΠΡΟΣΟΧΗ"), QString(), rf::MsgResult::Yes);
        d.menu(u(p.printItem));
        EXPECT_EQ(rftest::printerStub().prints, 1);
        rftest::printerStub().available = false;
        EXPECT_TRUE(d.page().isShown());
        d.close();
    }
}

} // namespace
