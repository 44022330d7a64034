// The main window: start-up with every kind of stored tips flag, the two
// tips boxes that keep each other in step, the closing of the program, the
// about-page timer, the menu bar and the contents popup.
#include "app/Form1.h"
#include "app/Form8.h"
#include "lib/module1.h"
#include "lib/settings.h"
#include "tests/support/driver.h"
#include "tests/support/scripted.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMouseEvent>
#include <QTextStream>
#include <QTimer>
#include <gtest/gtest.h>
#include <optional>

using rftest::expectMessage;

namespace {

const QString kNoValue = QStringLiteral("Το .ini Αρχειο δεν βρεθηκε");

// A page that stores what the user typed when it closes, like the pages that
// remember their inputs in the settings file.
class FormTestRemembers final : public rf::Page {
public:
    FormTestRemembers() : Page(QStringLiteral("FormTestRemembers")) {}

private:
    void build(rf::Form &f) override
    {
        f.setCaption(QStringLiteral("Σελιδα που θυμαται"));
        text_ = f.textBox(QStringLiteral("Text1"), 120, 120, 1200, 285, QStringLiteral("7"));
    }
    void Form_Unload() override
    {
        WriteIniValue(QStringLiteral("ATFormasTest"), QStringLiteral("Text1"), text_->text());
    }
    rf::TextBox *text_ = nullptr;
};
RF_REGISTER_PAGE(FormTestRemembers);

void writeSettings(const std::optional<QByteArray> &tipValue)
{
    if (!tipValue)
        return;
    QFile f(QDir(rftest::tempProgramFolder()).filePath(QStringLiteral("tervak.ini")));
    // ASSERT_TRUE in a void helper returns only from this helper on failure, so the calling test
    // carries on and fails at its own checks.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The value bytes are written as given after "ss=" in the [Tip] section, with CRLF line ends,
    // so an empty QByteArray gives a key with no value at all, which is the case the start-up test
    // expects a warning for.
    f.write("[Tip]\r\nss=" + *tipValue + "\r\n");
}

// Same path as writeSettings builds, so this tells whether any start-up left a tervak.ini behind.
bool settingsFileExists() { return QFileInfo::exists(QDir(rftest::tempProgramFolder()).filePath("tervak.ini")); }

// The flag is read back as text, so "1.4" and "1" stay distinguishable in the checks.
QString storedFlag() { return ReadIniValue(QStringLiteral("Tip"), QStringLiteral("ss")); }

rf::Page &page(const char *name) { return rftest::PageDriver::pageNamed(QLatin1String(name)); }

class MainWindow : public ::testing::Test {
public:
    void SetUp() override
    {
        rftest::resetPages();
        savedEnd_ = Form1::endProgram;
        // Each ending is only counted here, so the closing tests can check that the sequence ran
        // exactly once without the event loop really ending; the real ending is kept in savedEnd_
        // for TearDown and for the real-loop test.
        Form1::endProgram = [this] { ++programEnds; };
    }
    void TearDown() override
    {
        // Reset again on the way out so that pages loaded by one test are not found loaded by the
        // next.
        rftest::resetPages();
        Form1::endProgram = savedEnd_;
    }

    // Starts the program as main() does, with the given stored flag (none:
    // no settings file at all).
    Form1 &start(const std::optional<QByteArray> &tipValue = QByteArray("0"))
    {
        // Written before load, because loading the main window is what reads and rewrites the
        // flag.
        writeSettings(tipValue);
        Form1 &main = rf::pages().get<Form1>();
        main.load();
        // load returns before the tips and about pages open; they only come from the event loop,
        // so the loop must run before anything about them is checked.
        untilStartPagesOpen(main);
        return main;
    }
    // The event loop as main() runs it, until the main window has painted
    // and the tips and about pages have opened after it.
    static void untilStartPagesOpen(Form1 &main)
    {
        // At most 100 passes of up to 10 ms each; it stops as soon as nothing is pending, and if
        // the pages never open, the later checks fail instead of the test hanging.
        for (int pass = 0; pass < 100 && main.startPagesPending(); ++pass)
            QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    rf::CheckBox &mainBox() { return *rf::pages().get<Form1>().ui().Check1; }
    rf::CheckBox &tipsBox() { return *rf::pages().get<Form8>().ui().Check1; }
    void clickMenu(const QString &item, int index = -1)
    {
        rf::MenuItem *m = rf::pages().get<Form1>().form().findMenuItem(item, index);
        ASSERT_NE(m, nullptr) << item.toStdString();
        // Triggering the action runs the same handler as choosing the item with the mouse; index
        // -1 is for items that are not part of an array.
        m->action()->trigger();
    }

    // Reset by the loop tests before each case, since one fixture runs several start-ups.
    int programEnds = 0;

protected:
    std::function<void()> savedEnd_;   // the program's own ending
};

// ---- start-up ---------------------------------------------------------------

TEST_F(MainWindow, StartUpReadsTheTipsFlagAndRewritesAnythingButOne)
{
    struct Case {
        const char *label;
        std::optional<QByteArray> stored;   // none: no settings file
        bool tipsShown;
        // The text expected in the file after start-up: a value that rounds to 1 is kept as
        // written, anything else is rewritten as "0".
        const char *storedAfter;
        bool emptyValueMessage;
    };
    // Worked through: "1.4" rounds to 1, so tips show and "1.4" stays; "1.5" rounds half to even
    // to 2 and "0.5" to 0, neither is 1, so both become "0"; "70000" and "-40000" fall outside the
    // 16-bit range and "1E+999" cannot be read at all, and all of them end as "0".
    const Case cases[] = {
        {"no settings file", std::nullopt, false, "0", false},
        {"1", QByteArray("1"), true, "1", false},
        {"0", QByteArray("0"), false, "0", false},
        {"1.4 rounds to 1 and is not rewritten", QByteArray("1.4"), true, "1.4", false},
        {"1.5 rounds half to even, 2", QByteArray("1.5"), false, "0", false},
        {"0.5 rounds half to even, 0", QByteArray("0.5"), false, "0", false},
        {"2", QByteArray("2"), false, "0", false},
        {"empty value", QByteArray(""), false, "0", true},
        {"text without a number", QByteArray("yes"), false, "0", false},
        {"beyond the 16-bit range", QByteArray("70000"), false, "0", false},
        {"below the 16-bit range", QByteArray("-40000"), false, "0", false},
        {"far beyond any integer", QByteArray("1E+300"), false, "0", false},
        {"too large to read at all", QByteArray("1E+999"), false, "0", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        rftest::resetPages();
        // Each case starts with no pages loaded and no settings file, so the "no settings file"
        // case really finds none and no case sees the file written by the one before.
        QFile::remove(QDir(rftest::tempProgramFolder()).filePath(QStringLiteral("tervak.ini")));
        // Counting from here makes the check at the end measure only the messages of this case.
        const size_t messagesBefore = rftest::messages().shown.size();
        // Scripted before start-up, so the warning shown while the main window loads finds its
        // expected text and answer.
        if (c.emptyValueMessage)
            expectMessage(QStringLiteral("ΠΡΟΣΟΧΗ"),
                          QStringLiteral("Καποια μεταβλητη στο tervak.ini δεν εχει καθολου τιμη ,ΣΥΝΕΧΕΙΣΤΕ"),
                          rf::MsgResult::OK, rf::MsgIcon::Critical);
        Form1 &main = start(c.stored);
        EXPECT_TRUE(main.isShown());
        EXPECT_EQ(page("Form8").isShown(), c.tipsShown);
        EXPECT_EQ(mainBox().value(), c.tipsShown ? 1 : 0);
        // The global ShowTips follows the main box: 1 exactly when the tips page opened.
        EXPECT_EQ(ShowTips, c.tipsShown ? 1 : 0);
        if (c.tipsShown) {
            EXPECT_EQ(tipsBox().value(), 1);
        }
        EXPECT_TRUE(page("Form9").isShown()) << "the about page opens at every start";
        // A file exists after every start, even when none was there before, since start-up writes
        // the flag back.
        EXPECT_TRUE(settingsFileExists());
        EXPECT_EQ(storedFlag(), QLatin1String(c.storedAfter));
        EXPECT_EQ(rftest::messages().shown.size() - messagesBefore, c.emptyValueMessage ? 1u : 0u);
    }
}

// Records the windows that appear, in order.
class ShownWindows final : public QObject {
public:
    // Filtering at application level sees the Show event of every window, and the destructor
    // removes the filter so no event reaches this object once the test's stack frame ends.
    ShownWindows() { qApp->installEventFilter(this); }
    ~ShownWindows() override { qApp->removeEventFilter(this); }
    QStringList pages;

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        // Only Show events of rf::Form windows count; other widgets that appear fail the
        // dynamic_cast and are ignored.
        if (e->type() == QEvent::Show)
            if (auto *form = dynamic_cast<rf::Form *>(o))
                pages << form->pageName();
        // Returning false lets every event go on to its window unchanged.
        return false;
    }
};

TEST_F(MainWindow, StartUpShowsTheMainWindowThenTipsThenAboutInFront)
{
    // Created before start, so the main window's own Show event is recorded too.
    ShownWindows shown;
    Form1 &main = start(QByteArray("1"));
    // With the flag at "1" all three windows appear, and the about page comes last, so it lies in
    // front.
    EXPECT_EQ(shown.pages, (QStringList{"Form1", "Form8", "Form9"}));
    EXPECT_TRUE(main.form().isMaximized());
    // 50000 ms, that is, one tick every 50 seconds.
    EXPECT_EQ(main.ui().Timer1->interval(), 50000);
    EXPECT_TRUE(main.ui().Timer1->timerEnabled());
}

// The window the user waits for does not wait for the tips and about pages:
// they open from the event loop once it has painted, in front of it.
TEST_F(MainWindow, StartPagesAndTheIconComeOnlyAfterTheMainWindowsFirstPaint)
{
    writeSettings(QByteArray("1"));
    const QDir folder(rftest::tempProgramFolder());
    ASSERT_TRUE(folder.mkpath(QStringLiteral("pictures")));
    // The icon file is copied into the test program folder, so the icon can really load and the
    // check after the first paint sees it arrive later.
    QFile::copy(QStringLiteral(RFBOOK_SOURCE_DIR "/resources/pictures/Form1_Image1_0.svg"),
                folder.filePath(QStringLiteral("pictures/Form1_Image1_0.svg")));
    Form1 &main = rf::pages().get<Form1>();
    struct FirstPaint final : QObject {
        QStringList loadedThen;   // the start pages loaded when the main window first painted
        bool painted = false, iconThen = false;
        bool eventFilter(QObject *o, QEvent *e) override
        {
            // Only the first Paint counts: it records which start pages were loaded and whether
            // the icon was already set at that moment.
            if (e->type() == QEvent::Paint && !painted) {
                painted = true;
                for (const char *p : {"Form8", "Form9"})
                    if (page(p).isLoaded())
                        loadedThen << QLatin1String(p);
                // The filter is installed only on the main form, so o is that form and the
                // static_cast holds.
                iconThen = !static_cast<QWidget *>(o)->windowIcon().isNull();
            }
            return false;
        }
    } paint;
    // Installed before load, so the very first paint of the window is seen.
    main.form().installEventFilter(&paint);
    main.load();
    EXPECT_TRUE(main.isShown());
    EXPECT_FALSE(page("Form8").isLoaded());
    EXPECT_FALSE(page("Form9").isLoaded());
    // Right after load the window is shown, while both start pages are still waiting for the event
    // loop.
    EXPECT_TRUE(main.startPagesPending());

    untilStartPagesOpen(main);
    EXPECT_TRUE(paint.painted);
    // An empty list: neither Form8 nor Form9 had loaded when the main window first painted.
    EXPECT_EQ(paint.loadedThen, QStringList());
    // The window's icon, an SVG the toolkit reads through its plug-ins,
    // comes after the first paint too.
    EXPECT_FALSE(paint.iconThen);
    EXPECT_FALSE(main.form().windowIcon().isNull());
    EXPECT_TRUE(page("Form8").isShown());
    EXPECT_TRUE(page("Form9").isShown());
    // Removed before resetPages so no later event of that form reaches the local filter object.
    main.form().removeEventFilter(&paint);

    // Closed before its first paint, the main window leaves them closed.
    rftest::resetPages();
    Form1 &again = rf::pages().get<Form1>();
    again.load();
    // Unloaded before the event loop has run even once, so the start pages are still pending; the
    // 20 passes below give them every chance to open, and they must not.
    again.unload();
    for (int pass = 0; pass < 20; ++pass)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_FALSE(page("Form8").isLoaded());
    EXPECT_FALSE(page("Form9").isLoaded());
}

TEST_F(MainWindow, ContentsMenuIsTheMainWindowsAndEveryPagePopsItUp)
{
    Form1 &main = start();
    // The contents menu is the popup of the mnuIndexItem entry in the main window's menu bar.
    QMenu *contents = main.ui().mnuIndexItem->menu();
    ASSERT_NE(contents, nullptr);
    EXPECT_EQ(rf::contentsMenu(), contents);
    main.unload();
    EXPECT_EQ(rf::contentsMenu(), nullptr) << "no popup may reach a destroyed menu";
}

// ---- the tips boxes ---------------------------------------------------------

TEST_F(MainWindow, TickingTheMainBoxOpensTheTipsPageAndUntickingStoresZero)
{
    start(QByteArray("0"));
    // Ticking the main box both opens the tips page and stores "1" at once.
    mainBox().setValue(1);
    EXPECT_TRUE(page("Form8").isShown());
    EXPECT_EQ(storedFlag(), QStringLiteral("1"));
    EXPECT_EQ(ShowTips, 1);

    // Closing the tips page first, then unticking: nothing to copy back.
    rftest::PageDriver("Form8", false).press(QStringLiteral("Command1"));
    // Command1 closes the tips page, so unticking the main box afterwards has no open page whose
    // box could be copied back.
    EXPECT_FALSE(page("Form8").isLoaded());
    mainBox().setValue(0);
    EXPECT_EQ(storedFlag(), QStringLiteral("0"));
    EXPECT_FALSE(page("Form8").isLoaded());
}

TEST_F(MainWindow, UntickingTheMainBoxWhileTipsAreOpenKeepsTheFlagOne)
{
    start(QByteArray("1"));
    // Unticking closes the open tips page; its own box, still ticked, is what gets copied back, so
    // the flag stays "1".
    mainBox().setValue(0);
    EXPECT_FALSE(page("Form8").isLoaded());
    EXPECT_EQ(mainBox().value(), 1) << "the closing tips page ticks the main box again";
    EXPECT_EQ(storedFlag(), QStringLiteral("1"));
}

TEST_F(MainWindow, UntickingTheTipsBoxAtStartUpClosesTheTipsPage)
{
    start(QByteArray("1"));
    // Unticking the tips box of a page opened at start-up closes that page and unticks the main
    // box with it.
    tipsBox().setValue(0);
    EXPECT_FALSE(page("Form8").isLoaded());
    EXPECT_EQ(mainBox().value(), 0);
    EXPECT_EQ(storedFlag(), QStringLiteral("0"));

    rftest::resetPages();   // the next start shows no tips
    // Without a new file the "0" just stored is what this start reads.
    start(std::nullopt);
    EXPECT_FALSE(page("Form8").isLoaded());
}

TEST_F(MainWindow, TipsPageFromTheMenuWithTheFlagAtZero)
{
    start(QByteArray("0"));
    clickMenu(QStringLiteral("mnuTipItem"));
    ASSERT_TRUE(page("Form8").isShown());
    EXPECT_EQ(tipsBox().value(), 1) << "a fresh tips page is ticked";
    EXPECT_EQ(mainBox().value(), 0);

    // Unticking its box stores "0" and leaves it open.
    tipsBox().setValue(0);
    EXPECT_TRUE(page("Form8").isShown());
    EXPECT_EQ(storedFlag(), QStringLiteral("0"));

    // Choosing it again only brings it to the front.
    clickMenu(QStringLiteral("mnuTipItem"));
    EXPECT_EQ(tipsBox().value(), 0);

    // Closing it now stores "0" again; reopening shows the box ticked.
    rftest::PageDriver("Form8", false).press(QStringLiteral("Command1"));
    EXPECT_FALSE(page("Form8").isLoaded());
    EXPECT_EQ(storedFlag(), QStringLiteral("0"));
    EXPECT_EQ(mainBox().value(), 0);
    clickMenu(QStringLiteral("mnuTipItem"));
    EXPECT_EQ(tipsBox().value(), 1);
}

TEST_F(MainWindow, ClosingAnUntouchedTipsPageStoresOne)
{
    start(QByteArray("0"));
    clickMenu(QStringLiteral("mnuTipItem"));
    // close() goes through the same close event as the caption button; processEvents lets the
    // unloading that follows it finish.
    page("Form8").form().close();   // the caption close button
    QApplication::processEvents();
    EXPECT_FALSE(page("Form8").isLoaded());
    // The page was closed with its box still ticked, so "1" is stored and the main box is ticked
    // to match.
    EXPECT_EQ(storedFlag(), QStringLiteral("1"));
    EXPECT_EQ(mainBox().value(), 1);
}

// ---- closing the program ----------------------------------------------------

TEST_F(MainWindow, EveryWayOfClosingRunsTheClosingSequenceOnce)
{
    enum class Way { ExitButton, ExitItem, CaptionClose };
    for (Way way : {Way::ExitButton, Way::ExitItem, Way::CaptionClose}) {
        // The trace shows 0, 1 or 2, the ways in the order of the enum.
        SCOPED_TRACE(int(way));
        rftest::resetPages();
        programEnds = 0;
        Form1 &main = start(QByteArray("1"));
        // A second page is opened through the menu, so the closing sequence has another page to
        // close besides the start pages.
        clickMenu(QStringLiteral("mnuTlenksItem"));
        ASSERT_TRUE(page("Form2").isShown());
        switch (way) {
        case Way::ExitButton: main.ui().Command2->click(); break;
        case Way::ExitItem: clickMenu(QStringLiteral("mnuExitItem")); break;
        case Way::CaptionClose:
            main.form().close();
            // The caption close is only complete once the event loop has handled it.
            QApplication::processEvents();
            break;
        }
        EXPECT_FALSE(main.isLoaded());
        for (const char *p : {"Form2", "Form8", "Form9"})
            EXPECT_FALSE(page(p).isLoaded()) << p;
        EXPECT_EQ(programEnds, 1);
        EXPECT_EQ(storedFlag(), QStringLiteral("1"));
    }
}

// The real ending, in the real event loop: the loop is left at once,
// whatever pages are open, hidden or minimised, however the main window
// closes. A watchdog ends a loop that would otherwise run for ever.
TEST_F(MainWindow, ClosingLeavesTheEventLoopWhateverPagesAreOpen)
{
    // The real ending is restored here, since only it can make exec() below return 0.
    Form1::endProgram = savedEnd_;
    enum class Way { ExitButton, ExitItem, CaptionClose };
    for (Way way : {Way::ExitButton, Way::ExitItem, Way::CaptionClose}) {
        SCOPED_TRACE(int(way));
        rftest::resetPages();
        Form1 &main = start(QByteArray("0"));
        rftest::PageDriver remembers("FormTestRemembers");
        // "3.5" over the default "7" shows afterwards that this page's Form_Unload ran before the
        // program ended.
        remembers.type(QStringLiteral("Text1"), QStringLiteral("3.5"));
        ASSERT_TRUE(rf::openPage(QStringLiteral("Form10010")));
        // One page minimised and one hidden: neither may keep the loop running once the main
        // window closes.
        page("Form10010").form().showMinimized();
        ASSERT_TRUE(rf::openPage(QStringLiteral("Form22")));
        page("Form22").hide();
        QTimer watchdog;
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        // After 3 s the watchdog ends the loop with 99; it is a local object, so each case gets
        // its own and none outlives its loop.
        watchdog.start(3000);
        // Queued with zero delay, so the closing runs inside exec() rather than before it.
        QTimer::singleShot(0, [&] {
            switch (way) {
            case Way::ExitButton: main.ui().Command2->click(); break;
            case Way::ExitItem: clickMenu(QStringLiteral("mnuExitItem")); break;
            case Way::CaptionClose: main.form().close(); break;
            }
        });
        // 0 comes from the program's own ending; 99 means only the watchdog ended the loop.
        EXPECT_EQ(QApplication::exec(), 0) << "the program did not end";
        EXPECT_FALSE(main.isLoaded());
        EXPECT_EQ(storedFlag(), QStringLiteral("0"));
        EXPECT_EQ(ReadIniValue(QStringLiteral("ATFormasTest"), QStringLiteral("Text1")), QStringLiteral("3.5"));
    }
}

TEST_F(MainWindow, EndingTheProgramLetsOpenPagesStoreTheirInputs)
{
    Form1 &main = start();
    rftest::PageDriver remembers("FormTestRemembers");
    remembers.type(QStringLiteral("Text1"), QStringLiteral("14.2"));
    // Form22 only has to be open, not touched, to be closed by the ending.
    ASSERT_TRUE(rf::openPage(QStringLiteral("Form22")));   // any other page, built or not
    // Command2 is the exit button.
    main.ui().Command2->click();
    EXPECT_EQ(ReadIniValue(QStringLiteral("ATFormasTest"), QStringLiteral("Text1")), QStringLiteral("14.2"));
    EXPECT_FALSE(page("FormTestRemembers").isLoaded());
    EXPECT_FALSE(page("Form22").isLoaded());
    EXPECT_EQ(programEnds, 1);
}

// A tips page still open at the end keeps its box like every open page
// keeps its inputs: its box is the flag stored.
TEST_F(MainWindow, EndingWithTheTipsPageOpenStoresItsBox)
{
    struct Case {
        const char *label;
        const char *storedAtStart;
        // Each case acts through the fixture's helpers before the exit button is pressed.
        std::function<void(MainWindow &)> actions;
        const char *storedAtEnd;
    };
    // For example, in the third case the flag starts at "0", the page is opened from the menu and
    // its box unticked, so "0" is what the ending stores; left ticked, as in the first case, it
    // stores "1".
    const Case cases[] = {
        {"tips opened from the menu with the flag at 0, untouched (ticked)", "0",
         [](MainWindow &t) { t.clickMenu(QStringLiteral("mnuTipItem")); }, "1"},
        {"tips box unticked, then ticked again", "0",
         [](MainWindow &t) {
             t.clickMenu(QStringLiteral("mnuTipItem"));
             t.tipsBox().setValue(0);
             t.tipsBox().setValue(1);
         },
         "1"},
        {"tips box unticked while the main box was unticked", "0",
         [](MainWindow &t) {
             t.clickMenu(QStringLiteral("mnuTipItem"));
             t.tipsBox().setValue(0);
         },
         "0"},
        {"tips shown at start-up, untouched", "1", [](MainWindow &) {}, "1"},
        {"main box ticked: tips open", "0", [](MainWindow &t) { t.mainBox().setValue(1); }, "1"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        rftest::resetPages();
        programEnds = 0;
        Form1 &main = start(QByteArray(c.storedAtStart));
        c.actions(*this);
        // Every case must leave the tips page loaded, or it would not test ending with that page
        // open.
        ASSERT_TRUE(page("Form8").isLoaded());
        main.ui().Command2->click();
        EXPECT_FALSE(page("Form8").isLoaded());
        EXPECT_EQ(storedFlag(), QLatin1String(c.storedAtEnd));
        EXPECT_EQ(programEnds, 1);
    }
}

// ---- the about-page timer -------------------------------------------------------

TEST_F(MainWindow, TimerClosesTheAboutPageAtEveryTick)
{
    Form1 &main = start();
    rf::Timer &timer = *main.ui().Timer1;
    ASSERT_TRUE(page("Form9").isShown());
    // dispatch runs the tick handler straight away instead of waiting 50 s.
    rf::dispatch(timer.Tick);
    EXPECT_FALSE(page("Form9").isLoaded());

    rf::dispatch(timer.Tick);   // nothing to close: nothing happens
    EXPECT_FALSE(page("Form9").isLoaded());

    clickMenu(QStringLiteral("mnuAboutItem"));   // opened later, closed at the next tick
    ASSERT_TRUE(page("Form9").isShown());
    rf::dispatch(timer.Tick);
    EXPECT_FALSE(page("Form9").isLoaded());
    EXPECT_TRUE(main.isShown());
    // Never stopped: it keeps ticking every 50 s.
    EXPECT_TRUE(timer.timerEnabled());
    EXPECT_EQ(timer.interval(), 50000);
}

// ---- menus ----------------------------------------------------------------------

struct MenuRowText {
    // Depth in the menu tree, 0 for a top-level menu.
    int level;
    QString name;
    // The item's array index; a negative value is looked up as -1 further down.
    int index;
    QString caption;
    QString opens;
};

std::vector<MenuRowText> expectedMenuRows()
{
    // The table is found next to this source file through __FILE__, so it must sit in the same
    // folder as this file.
    const QString path = QFileInfo(QString::fromUtf8(__FILE__)).dir().filePath(QStringLiteral("main_window_menu.tsv"));
    QFile f(path);
    std::vector<MenuRowText> rows;
    if (!f.open(QIODevice::ReadOnly)) {
        // A missing table leaves the list empty, and the size check in the test then fails.
        ADD_FAILURE() << "cannot read " << path.toStdString();
        return rows;
    }
    const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        // Blank lines and lines starting with '#' are not rows.
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList cells = line.split(QLatin1Char('\t'));
        // A row needs exactly five tab-separated cells; any other row is reported and skipped.
        if (cells.size() != 5) {
            ADD_FAILURE() << "bad row: " << line.toStdString();
            continue;
        }
        rows.push_back({cells[0].toInt(), cells[1], cells[2].toInt(), cells[3], cells[4]});
    }
    return rows;
}

void collectMenu(rf::MenuItem *item, int level, std::vector<MenuRowText> &out)
{
    // collectMenu records the item before its children, depth first, so the rows come out in the
    // order the menus show them.
    out.push_back({level, item->name, item->index, item->caption(), QString()});
    for (rf::MenuItem *child : item->items())
        collectMenu(child, level + 1, out);
}

TEST_F(MainWindow, EveryMenuItemHasItsExactCaptionInItsPlace)
{
    Form1 &main = start();
    std::vector<MenuRowText> built;
    for (rf::MenuItem *top : main.form().menus())
        collectMenu(top, 0, built);
    const std::vector<MenuRowText> expected = expectedMenuRows();
    // ASSERT stops the test before the loop below could index past the end of the shorter list.
    ASSERT_EQ(built.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        const MenuRowText &e = expected[i], &b = built[i];
        SCOPED_TRACE(e.name.toStdString() + "(" + std::to_string(e.index) + ")");
        EXPECT_EQ(b.level, e.level);
        EXPECT_EQ(b.name, e.name);
        EXPECT_EQ(b.index, e.index);
        // Compared as std::string, so a failure prints both captions as text.
        EXPECT_EQ(b.caption.toStdString(), e.caption.toStdString());
        rf::MenuItem *item = main.form().findMenuItem(b.name, b.index < 0 ? -1 : b.index);
        ASSERT_NE(item, nullptr);
        // A caption of "-" marks a separator, and only such items may be separators.
        EXPECT_EQ(item->action()->isSeparator(), e.caption == QLatin1String("-"));
        if (e.caption != QLatin1String("-")) {
            EXPECT_EQ(item->action()->text().toStdString(), e.caption.toStdString()) << "as shown";
        }
    }
}

TEST_F(MainWindow, MenuItemsOpenTheirPages)
{
    struct Case {
        const char *item;
        int index;
        const char *page;
    };
    const Case cases[] = {
        {"mnuHorizontalItem", 110, "Form1001"},   // sub-chapter of chapter 1
        {"mnuMelontikaItem", 1100, "Form22"},     // a page straight from chapter 1
        {"mnugramesItem", 2, "Form10010"},        // a chapter's index page
        {"mnuHlektrotexniaItem", 11, "Form10012"},
        {"mnuMathItem", 0, "Form4000"},           // one array, chosen by index
        {"mnuMathItem", 2, "Form4001"},
        {"mnuMathItem", 4, "Form4003"},
        {"mnuMathItem", 6, "Form40"},
        {"mnuZefxeis1Item", 0, "Form1400b"},
        {"mnuRadioekthesi1Item", 0, "Form1500"},
        {"mnuTuners1Item", 0, "Form601"},
        {"mnuTransformerItem", 0, "Form1300"},
        {"mnuCodeItem", 18, "Form5"},
        {"mnuAntiRfItem", -1, "Form44b"},
        {"mnuAthensItem", -1, "Form35"},
        {"mnuTheoryItem", -1, "Form10"},
        {"mnuTlenksItem", -1, "Form2"},
    };
    start();
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.item) + "(" + std::to_string(c.index) + ")");
        clickMenu(QLatin1String(c.item), c.index);
        rf::Page &opened = page(c.page);
        EXPECT_TRUE(opened.isShown());
        // Each page is unloaded after its check, so the next item opens its page afresh while the
        // main window stays up.
        opened.unload();
    }
    EXPECT_TRUE(rf::pages().get<Form1>().isShown());
}

TEST_F(MainWindow, GreekItemOpensTheNoteBesideTheProgram)
{
    start();
    clickMenu(QStringLiteral("mnuGreekItem"));
    // The stub records the path it was asked to open: the program folder plus "\greek.txt".
    EXPECT_EQ(rftest::shellStub().opened,
              QStringList{rf::programFolder() + QStringLiteral("\\greek.txt")});

    // A note that cannot be opened shows nothing.
    rftest::shellStub().documentsOpen = false;
    clickMenu(QStringLiteral("mnuGreekItem"));
    EXPECT_TRUE(rftest::messages().shown.empty());
}

TEST_F(MainWindow, PrintItemAsksFirst)
{
    start();
    // Answering No to the question must leave the printer stub with no print.
    expectMessage(QStringLiteral("ΠΡΟΣΟΧΗ"), QStringLiteral("Να συνεχιστεί η εκτύπωση ΝΑΙ/ΟΧΙ?"), rf::MsgResult::No);
    clickMenu(QStringLiteral("mnuPrintItem"));
    EXPECT_EQ(rftest::printerStub().prints, 0);
}

// ---- the contents popup over the main window ----------------------------------------

bool popsUpContents(QWidget *w, QEvent::Type type, Qt::MouseButton button)
{
    // Without a contents menu there is nothing that could pop up, so this counts as no popup.
    QMenu *contents = rf::contentsMenu();
    if (!contents)
        return false;
    // Hidden before and after, so each call measures only the popup caused by its own event.
    contents->hide();
    const QPointF local(5, 5);
    // The event is sent at (5, 5) in the widget; a release carries no button still held, while a
    // press holds the one pressed.
    QMouseEvent e(type, local, w->mapToGlobal(local), button,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : button, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
    const bool shown = contents->isVisible();
    contents->hide();
    return shown;
}

TEST_F(MainWindow, PicturesAndHintFramePopUpTheContentsMenu)
{
    Form1 &main = start();
    Form1::Ui &u = main.ui();
    // Every picture pops up the menu, on a left press as well as a right release.
    for (rf::Image *image : u.Image1) {
        SCOPED_TRACE(image->fullName().toStdString());
        EXPECT_TRUE(popsUpContents(image, QEvent::MouseButtonPress, Qt::LeftButton));
        EXPECT_TRUE(popsUpContents(image, QEvent::MouseButtonRelease, Qt::RightButton));
    }
    EXPECT_TRUE(popsUpContents(u.Frame2, QEvent::MouseButtonRelease, Qt::RightButton));
    EXPECT_TRUE(popsUpContents(main.form().surface(), QEvent::MouseButtonRelease, Qt::RightButton));
    // A left button elsewhere on the window does not.
    EXPECT_FALSE(popsUpContents(u.Frame2, QEvent::MouseButtonPress, Qt::LeftButton));
    EXPECT_FALSE(popsUpContents(main.form().surface(), QEvent::MouseButtonPress, Qt::LeftButton));
}

// ---- the window itself ----------------------------------------------------------------

TEST_F(MainWindow, WindowShowsItsTitleHintsAndExitButton)
{
    Form1 &main = start();
    const QString caption = main.form().caption();
    // The caption is three spaces followed by the program title, and the title is all upper case.
    EXPECT_TRUE(caption.startsWith(QStringLiteral("   ")));
    EXPECT_EQ(caption.mid(3), programTitle());
    EXPECT_FALSE(programTitle().isEmpty());
    EXPECT_EQ(programTitle(), programTitle().toUpper());

    Form1::Ui &u = main.ui();
    EXPECT_EQ(u.Command2->caption(), QStringLiteral("ΕΞΟΔΟΣ"));
    EXPECT_EQ(u.Command2->backColor(), QColor(255, 255, 0));
    EXPECT_TRUE(u.Command2->font().bold());
    EXPECT_EQ(u.Command2->toolTip(), QStringLiteral("Πατηστε εδω η στο Χ για να βγειτε απο το προγραμμα"));
    EXPECT_EQ(u.Frame2->toolTip(),
              QStringLiteral("Πατειστε στο ΠΕΡΙΕΧΟΜΕΝΑ και επιλεξτε απο το ευρετηριο την εφαρμογη που θελετε να τρεξετε"));
    EXPECT_EQ(u.Image1[0]->toolTip(),
              QStringLiteral("Πατειστε εδω για να δειτε τα  ΠΕΡΙΕΧΟΜΕΝΑ και επιλεξτε απο το ευρετηριο την εφαρμογη "
                             "που θελετε να τρεξετε, ή δεξι  κλικ οπουδηποτε στην επιφανεια της καρτας"));
    EXPECT_EQ(u.Check1->toolTip(),
              QStringLiteral("Σημαδεψτε εδω  V  για να εμφανιζοντα οι συμβουλες  σε καθε εκκινηση "));
    for (rf::Line *l : u.Line1)
        EXPECT_EQ(l->borderColor, QColor(255, 0, 0));
    // The tips box hands the focus on to the exit button in the tab order.
    EXPECT_EQ(u.Check1->nextInFocusChain(), u.Command2) << "Tab moves from the tips box to the exit button";
}

} // namespace
