// The page lifecycle, the toolkit's event rules and the common behaviours,
// on a small page that lives only in the tests.
#include "app/page.h"
#include "platform/dispatch.h"
#include "platform/messages.h"
#include "platform/numbers.h"
#include "platform/picture_cache.h"
#include "tests/support/driver.h"
#include "tests/support/scripted.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QThread>
#include <QMenu>
#include <QMouseEvent>
#include <array>
#include <gtest/gtest.h>

using rftest::PageDriver;

namespace {

// A page that exists only for these tests, with two inputs, a result label, two buttons, two
// option groups and a check box. Each lifecycle event and handler bumps a counter, so a test can
// check how often the framework called it. Tests reach the controls through calc().ui(); the
// friend declaration near the end lets UiPage's ui() read ui_.
class FormTestCalc final : public rf::UiPage<FormTestCalc> {
public:
    FormTestCalc() : UiPage(QStringLiteral("FormTestCalc")) {}
    // Filled in by build; the pointers are only valid while the page's form is loaded.
    struct Ui {
        rf::TextBox *Text1, *Text2;
        rf::Label *Label1;
        rf::CommandButton *Command1, *Command2;
        rf::Frame *Frame1;
        std::array<rf::OptionButton *, 2> Option1, Option2;
        rf::CheckBox *Check1;
    };

    // Incremented by Form_Load, Form_Activate, Form_Unload and Command1_Click; the option, check
    // and change counts come from the Click and Change handlers set in build.
    int loads = 0, activations = 0, unloads = 0, results = 0;
    int option1Clicks = 0, option2Clicks = 0, checkClicks = 0, changes = 0;
    // Only Command1_Click sets it, so it holds Text1's value at the last press or activation: 7
    // after the user's press, then 14.2 once the reopened page activates.
    double remembered = 0;   // a page variable: survives unload

private:
    // The texts given here, 14.2 and 2, are the design values a reopened page shows again. The
    // Option1 buttons are placed in Frame1 and the Option2 buttons on the form itself (nullptr
    // container), so they form two separate groups; each button of a group shares its name and is
    // told apart by its index i. The first of each group starts on.
    void build(rf::Form &f) override
    {
        f.setCaption(QStringLiteral("Δοκιμαστικη σελιδα"));
        f.setClientSize(6000, 4000);
        ui_.Text1 = f.textBox(QStringLiteral("Text1"), 120, 120, 1200, 285, QStringLiteral("14.2"));
        ui_.Text2 = f.textBox(QStringLiteral("Text2"), 120, 480, 1200, 285, QStringLiteral("2"));
        ui_.Label1 = f.label(QStringLiteral("Label1"), 1500, 120, 2000, 285);
        ui_.Command1 = f.button(QStringLiteral("Command1"), 120, 900, 1500, 375, QStringLiteral("Αποτελεσματα"));
        ui_.Command2 = f.button(QStringLiteral("Command2"), 1800, 900, 1500, 375, QStringLiteral("Σφαλμα"));
        ui_.Frame1 = f.frame(QStringLiteral("Frame1"), 120, 1500, 2500, 1200, QStringLiteral("Επιλογη"));
        for (int i = 0; i < 2; ++i) {
            ui_.Option1[size_t(i)] = f.option(QStringLiteral("Option1"), 120, 240 + i * 360, 2000, 285,
                                              QStringLiteral("Α%1").arg(i), i == 0, ui_.Frame1, i);
            ui_.Option1[size_t(i)]->Click = [this] { ++option1Clicks; };
            ui_.Option2[size_t(i)] = f.option(QStringLiteral("Option2"), 3000, 1500 + i * 360, 2000, 285,
                                              QStringLiteral("Β%1").arg(i), i == 0, nullptr, i);
            ui_.Option2[size_t(i)]->Click = [this] { ++option2Clicks; };
        }
        // Starts at 0, so the first setValue(1) in the option test is a change and gives one
        // click.
        ui_.Check1 = f.check(QStringLiteral("Check1"), 3000, 2400, 2000, 285, QStringLiteral("Επιλογη"), 0);
        ui_.Check1->Click = [this] { ++checkClicks; };
        ui_.Command1->Click = [this] { Command1_Click(); };
        ui_.Command2->Click = [this] { Command2_Click(); };
        ui_.Text1->Change = [this] { ++changes; };
        // The print test opens mnuPrintItem, and build adds no other menu.
        addFileMenu();
    }
    void Form_Load() override { ++loads; }
    // Clicking Command1 here makes every activation recompute Label1 from the current inputs: with
    // the design values 14.2 × 2 gives "28.40 m".
    void Form_Activate() override
    {
        ++activations;
        ui_.Command1->click();
        ui_.Text1->setFocus();
    }
    void Form_Unload() override { ++unloads; }
    // Reads both inputs with rf::val and writes the product in the "####0.00 m" format. For
    // example, Text1 "10" and Text2 "2" give "20.00 m", and a typed "7,05" is read as 7.05, giving
    // "14.10 m".
    void Command1_Click()
    {
        ++results;
        remembered = rf::val(ui_.Text1->text());
        ui_.Label1->setCaption(rf::fmt(remembered * rf::val(ui_.Text2->text()), QStringLiteral("####0.00 m")));
    }
    // The order of writes is what the fault test checks. With Text2 "0", Label1 already holds
    // "πριν" when the division faults, and the Text1 write after it never runs, so Text1 keeps
    // 14.2.
    void Command2_Click()
    {
        ui_.Label1->setCaption(QStringLiteral("πριν"));
        const double d = rf::val(ui_.Text2->text());
        ui_.Label1->setCaption(rf::fmt(1 / d, QStringLiteral("0.00")));   // faults for d = 0
        ui_.Text1->setText(QStringLiteral("μετα"));
    }
    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
};
RF_REGISTER_PAGE(FormTestCalc);

// A page that other code writes into. Its activation copies Text1 into Label1, so Label1 shows
// whatever Text1 held when the page was last shown. Text2's design text "design" lets a test see
// whether a user's edit survives a later hand-off.
class FormTestTarget final : public rf::UiPage<FormTestTarget> {
public:
    FormTestTarget() : UiPage(QStringLiteral("FormTestTarget")) {}
    struct Ui { rf::TextBox *Text1, *Text2; rf::Label *Label1; };
    int loads = 0, activations = 0;

private:
    void build(rf::Form &f) override
    {
        f.setCaption(QStringLiteral("Στοχος"));
        ui_.Text1 = f.textBox(QStringLiteral("Text1"), 120, 120, 1200, 285, QStringLiteral("1"));
        ui_.Text2 = f.textBox(QStringLiteral("Text2"), 120, 480, 1200, 285, QStringLiteral("design"));
        ui_.Label1 = f.label(QStringLiteral("Label1"), 120, 900, 1200, 285);
    }
    void Form_Load() override { ++loads; }
    void Form_Activate() override
    {
        ++activations;
        ui_.Label1->setCaption(ui_.Text1->text());
    }
    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
};
RF_REGISTER_PAGE(FormTestTarget);

// Pages that refuse what they hold whenever they activate.
class RefusingPage : public rf::Page {
public:
    using Page::Page;
    int activations = 0;
    // The message carries the page's name, so the two refusing pages give different texts; tests
    // expect it with the title "ΠΡΟΣΟΧΗ ", trailing space included.
    QString message() const { return QStringLiteral(" Δεν γινεται ") + name(); }

private:
    void build(rf::Form &f) override { f.setCaption(name()); }
    // A message on every activation, so the count of messages shown equals the count of
    // activations.
    void Form_Activate() override
    {
        ++activations;
        rf::msgBox(message(), rf::Information, QStringLiteral("ΠΡΟΣΟΧΗ "));
    }
};
// The two subclasses only give the refusing behaviour two separately registered names.
class FormTestRefuses1 final : public RefusingPage {
public:
    FormTestRefuses1() : RefusingPage(QStringLiteral("FormTestRefuses1")) {}
};
RF_REGISTER_PAGE(FormTestRefuses1);
class FormTestRefuses2 final : public RefusingPage {
public:
    FormTestRefuses2() : RefusingPage(QStringLiteral("FormTestRefuses2")) {}
};
RF_REGISTER_PAGE(FormTestRefuses2);

// A drawing of six parts that are all one symbol, as the network pages draw.
class FormTestSymbols final : public rf::Page {
public:
    FormTestSymbols() : Page(QStringLiteral("FormTestSymbols")) {}
    static constexpr int kParts = 6;

private:
    void build(rf::Form &f) override
    {
        // The image names are one-based, Image1 to Image6, each 600 units to the right of the one
        // before.
        for (int i = 0; i < kParts; ++i)
            f.image(QStringLiteral("Image%1").arg(i + 1), 120 + 600 * i, 120, 480, 480, QStringLiteral("Symbol.svg"));
    }
};
RF_REGISTER_PAGE(FormTestSymbols);

// Each test starts and ends with rftest::resetPages. The counts checked below, such as loads == 1
// after a first open, assume that start.
class Framework : public ::testing::Test {
protected:
    void SetUp() override { rftest::resetPages(); }
    void TearDown() override { rftest::resetPages(); }
    FormTestCalc &calc() { return rf::pages().get<FormTestCalc>(); }
    FormTestTarget &target() { return rf::pages().get<FormTestTarget>(); }
};

// After the close the page is unloaded but the object remains: unloads is 1 and remembered keeps
// the 7 from the press. Reopening loads the form a second time with its design state, Text1 "14.2"
// and Option1(0) on. The activation's click then sets remembered to 14.2.
TEST_F(Framework, ReopenShowsDesignValuesWhilePageVariablesPersist)
{
    PageDriver d(QStringLiteral("FormTestCalc"));
    d.type(QStringLiteral("Text1"), QStringLiteral("7"));
    d.press(QStringLiteral("Command1"));
    d.choose(QStringLiteral("Option1(1)"));
    d.close();
    EXPECT_FALSE(calc().isLoaded());
    EXPECT_EQ(calc().unloads, 1);
    EXPECT_EQ(calc().remembered, 7);

    d.open();
    EXPECT_EQ(calc().loads, 2);
    EXPECT_EQ(d.text(QStringLiteral("Text1")), QStringLiteral("14.2"));
    EXPECT_TRUE(d.value(QStringLiteral("Option1(0)")));
    EXPECT_FALSE(d.value(QStringLiteral("Option1(1)")));
    EXPECT_EQ(calc().remembered, 14.2);   // recomputed by the activation on opening
}

// openPage on a loaded page does not load again (loads stays 1). It keeps the typed 10 and
// activates, so Label1 becomes 10 × 2 = "20.00 m".
TEST_F(Framework, OpeningAnOpenPageKeepsInputsAndRecomputes)
{
    PageDriver d(QStringLiteral("FormTestCalc"));
    EXPECT_EQ(calc().loads, 1);
    EXPECT_EQ(d.caption(QStringLiteral("Label1")), QStringLiteral("28.40 m"));
    d.type(QStringLiteral("Text1"), QStringLiteral("10"));
    rf::openPage(QStringLiteral("FormTestCalc"));
    EXPECT_EQ(calc().loads, 1);
    EXPECT_EQ(d.text(QStringLiteral("Text1")), QStringLiteral("10"));
    EXPECT_EQ(d.caption(QStringLiteral("Label1")), QStringLiteral("20.00 m"));
}

// Calling onActivated directly stands for the window system's report. While FormTestCalc was the
// last active page it counts nothing. Once FormTestTarget has been opened in between, the report
// counts, and the recompute gives 3 × 2 = "6.00 m".
TEST_F(Framework, SwitchingPagesActivatesButOwnWindowsDoNot)
{
    PageDriver a(QStringLiteral("FormTestCalc"));
    const int before = calc().activations;
    // The page's own message box, popup or dialog closing: still the last
    // active page, so no activation.
    a.form().onActivated();
    EXPECT_EQ(calc().activations, before);
    // Another page of the program was active in between: activation.
    PageDriver b(QStringLiteral("FormTestTarget"));
    a.type(QStringLiteral("Text1"), QStringLiteral("3"));
    a.form().onActivated();
    EXPECT_EQ(calc().activations, before + 1);
    EXPECT_EQ(a.caption(QStringLiteral("Label1")), QStringLiteral("6.00 m"));
}

// A handler that shows two pages activates each once, inside its action;
// the window system's reports of those activations, arriving after it, are
// no new activations. A later switch by the user is one.
TEST_F(Framework, PagesShownByOneActionActivateOnce)
{
    PageDriver a(QStringLiteral("FormTestCalc"));
    auto &first = rf::pages().get<FormTestRefuses1>();
    auto &second = rf::pages().get<FormTestRefuses2>();
    const QString title = QStringLiteral("ΠΡΟΣΟΧΗ ");
    // Each expected message is queued before the action. Both shows run inside one dispatch, so
    // the reports processed afterwards must add no third message.
    rftest::expectMessage(title, first.message());
    rftest::expectMessage(title, second.message());
    rf::dispatch([&] {
        first.show();
        second.show();
    });
    QApplication::processEvents();
    EXPECT_EQ(rftest::messages().shown.size(), 2u);
    EXPECT_EQ(first.activations, 1);
    EXPECT_EQ(second.activations, 1);
    EXPECT_EQ(QApplication::activeWindow(), second.loadedForm());

    // One more expected message: activating the first page's window again is a new activation, and
    // only that page's count rises.
    rftest::expectMessage(title, first.message());
    first.loadedForm()->activateWindow();
    QApplication::processEvents();
    EXPECT_EQ(first.activations, 2);
    EXPECT_EQ(second.activations, 1);
}

// A page the user minimised and then chooses again comes back as it was,
// maximised or at its size, whoever shows it.
TEST_F(Framework, AMinimisedPageShownAgainComesBackAsItWas)
{
    // Run once for a maximised window and once for a normal one.
    for (const Qt::WindowState was : {Qt::WindowMaximized, Qt::WindowNoState}) {
        SCOPED_TRACE(int(was));
        PageDriver d(QStringLiteral("FormTestCalc"));
        rf::Form &f = d.form();
        f.setWindowState(was);
        QApplication::processEvents();
        f.setWindowState(f.windowState() | Qt::WindowMinimized);
        QApplication::processEvents();
        ASSERT_TRUE(f.windowState() & Qt::WindowMinimized);
        rf::openPage(QStringLiteral("FormTestCalc"));
        QApplication::processEvents();
        EXPECT_FALSE(f.windowState() & Qt::WindowMinimized);
        EXPECT_EQ(f.windowState() & Qt::WindowMaximized, Qt::WindowStates(was) & Qt::WindowMaximized);
        EXPECT_TRUE(f.isVisible());
    }
}

// The box keeps the comma as typed, while the computation reads 7.05 × 2 = "14.10 m".
TEST_F(Framework, DecimalCommaIsKeptAsTypedAndReadAsAPoint)
{
    PageDriver d(QStringLiteral("FormTestCalc"));
    d.type(QStringLiteral("Text1"), QStringLiteral("7,05"));
    d.press(QStringLiteral("Command1"));
    EXPECT_EQ(d.text(QStringLiteral("Text1")), QStringLiteral("7,05"));
    EXPECT_EQ(d.caption(QStringLiteral("Label1")), QStringLiteral("14.10 m"));
}

TEST_F(Framework, EnterMovesTheFocusOnWithoutPressingTheButton)
{
    PageDriver d(QStringLiteral("FormTestCalc"));
    d.form().activateWindow();
    calc().ui().Text2->setFocus();
    QApplication::processEvents();
    const int results = calc().results;
    // Key 13 is Enter. An unchanged results count shows that Command1 was not clicked, and Text2
    // keeps "2".
    d.key(QStringLiteral("Text2"), 13);
    QApplication::processEvents();
    EXPECT_EQ(calc().results, results);
    EXPECT_EQ(d.text(QStringLiteral("Text2")), QStringLiteral("2"));
    if (QApplication::focusWidget()) {   // the offscreen platform may keep no focus
        EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget *>(calc().ui().Command1));
    }
}

TEST_F(Framework, OptionAndCheckBoxEventsFollowTheToolkitRules)
{
    PageDriver d(QStringLiteral("FormTestCalc"));
    auto &ui = calc().ui();
    // Each row sets one option, then gives the expected click counts and the values of all four
    // buttons. Row one turns Option1(1) on, which turns Option1(0) off but leaves Option2(0) on,
    // because that button is in another container. Row four turns a button off: no click, and both
    // Option2 buttons end off.
    struct Step { rf::OptionButton *option; bool value; int clicks1, clicks2; bool o10, o11, o20, o21; };
    const Step steps[] = {
        {ui.Option1[1], true, 1, 0, false, true, true, false},   // change: one click, clears its own frame only
        {ui.Option1[1], true, 1, 0, false, true, true, false},   // same value: nothing
        {ui.Option2[1], true, 1, 1, false, true, false, true},   // other container
        {ui.Option2[1], false, 1, 1, false, true, false, false}, // set off: no click
    };
    for (const Step &s : steps) {
        s.option->setValue(s.value);
        EXPECT_EQ(calc().option1Clicks, s.clicks1);
        EXPECT_EQ(calc().option2Clicks, s.clicks2);
        EXPECT_EQ(ui.Option1[0]->value(), s.o10);
        EXPECT_EQ(ui.Option1[1]->value(), s.o11);
        EXPECT_EQ(ui.Option2[0]->value(), s.o20);
        EXPECT_EQ(ui.Option2[1]->value(), s.o21);
    }
    // Setting the same value twice gives one click; the change back to 0 gives the second. The
    // same rule holds for Text1's Change at 687–689.
    ui.Check1->setValue(1);
    ui.Check1->setValue(1);
    EXPECT_EQ(calc().checkClicks, 1);
    ui.Check1->setValue(0);
    EXPECT_EQ(calc().checkClicks, 2);
    const int changes = calc().changes;
    ui.Text1->setText(QStringLiteral("5"));
    ui.Text1->setText(QStringLiteral("5"));
    EXPECT_EQ(calc().changes, changes + 1);
}

// Disabling the button only blocks the user; a click from code still runs the handler.
TEST_F(Framework, DisabledButtonStillRunsItsHandlerFromCode)
{
    PageDriver d(QStringLiteral("FormTestCalc"));
    calc().ui().Command1->setEnabled(false);
    const int results = calc().results;
    calc().ui().Command1->click();
    EXPECT_EQ(calc().results, results + 1);
}

TEST_F(Framework, HandOffToAClosedPageLoadsItBeforeTheWrite)
{
    auto &t = target();
    EXPECT_FALSE(t.isLoaded());
    // Reaching ui() of an unloaded page loads it (loads 1) but does not activate it. The show at
    // 708 activates it and copies "42" into Label1.
    t.ui().Text1->setText(QStringLiteral("42"));   // first touch loads
    EXPECT_EQ(t.loads, 1);
    EXPECT_EQ(t.activations, 0);
    t.show();
    EXPECT_EQ(t.activations, 1);
    EXPECT_EQ(t.ui().Label1->caption(), QStringLiteral("42"));
}

// A second show of an open page does not load again. It keeps the user's Text2 and copies the
// newly written Text1 into Label1.
TEST_F(Framework, HandOffToAnOpenPageKeepsUnwrittenControls)
{
    auto &t = target();
    t.show();
    t.ui().Text2->setText(QStringLiteral("user"));
    t.ui().Text1->setText(QStringLiteral("7"));
    t.show();
    EXPECT_EQ(t.loads, 1);
    EXPECT_EQ(t.ui().Text2->text(), QStringLiteral("user"));
    EXPECT_EQ(t.ui().Label1->caption(), QStringLiteral("7"));
}

// Answering No prints nothing. Answering Yes with no printer counts one print attempt, shows the
// failure message once with the other title (trailing space), and leaves the page loaded. Once
// printerStub().available is set, a Yes prints a second time with no failure message.
TEST_F(Framework, PrintAsksFirstAndReportsAFailureOnce)
{
    PageDriver d(QStringLiteral("FormTestCalc"));
    const QString question = QStringLiteral("Να συνεχιστεί η εκτύπωση ΝΑΙ/ΟΧΙ?");
    const QString failure = QStringLiteral(
        "Η φόρμα δεν μπορεί να εκτυπωθεί (Ελέγξτε αν ο εκτυπωτής είναι,αναμμένος,συνδεδεμενος ή αν έχει χαρτί.");
    rftest::expectMessage(QStringLiteral("ΠΡΟΣΟΧΗ"), question, rf::MsgResult::No, rf::MsgIcon::Critical);
    d.menu(QStringLiteral("mnuPrintItem"));
    EXPECT_EQ(rftest::printerStub().prints, 0);

    rftest::expectMessage(QStringLiteral("ΠΡΟΣΟΧΗ"), question, rf::MsgResult::Yes, rf::MsgIcon::Critical);
    rftest::expectMessage(QStringLiteral("ΠΡΟΣΟΧΗ "), failure, rf::MsgResult::OK, rf::MsgIcon::Information);
    d.menu(QStringLiteral("mnuPrintItem"));
    EXPECT_EQ(rftest::printerStub().prints, 1);
    EXPECT_TRUE(calc().isLoaded());

    rftest::printerStub().available = true;
    rftest::expectMessage(QStringLiteral("ΠΡΟΣΟΧΗ"), question, rf::MsgResult::Yes);
    d.menu(QStringLiteral("mnuPrintItem"));
    EXPECT_EQ(rftest::printerStub().prints, 2);
}

// Text2 "0" makes Command2's division fault; the press must produce exactly one message.
TEST_F(Framework, FaultInAHandlerGivesOneMessageAndKeepsEarlierWrites)
{
    PageDriver d(QStringLiteral("FormTestCalc"));
    d.type(QStringLiteral("Text2"), QStringLiteral("0"));
    rftest::expectMessage(QStringLiteral("ΠΡΟΣΟΧΗ "), QString(), rf::MsgResult::OK, rf::MsgIcon::Information);
    d.press(QStringLiteral("Command2"));
    EXPECT_EQ(rftest::messages().shown.size(), 1u);
    EXPECT_EQ(d.caption(QStringLiteral("Label1")), QStringLiteral("πριν"));
    EXPECT_EQ(d.text(QStringLiteral("Text1")), QStringLiteral("14.2"));   // stopped before this write
}

TEST_F(Framework, ContentsPopupOnlyOverThePagesOwnSurface)
{
    QMenu menu;
    menu.addAction(QStringLiteral("1. ΚΕΡΑΙΕΣ"));
    rf::setContentsMenu([&menu] { return &menu; });
    PageDriver d(QStringLiteral("FormTestCalc"));
    auto release = [](QWidget *w) {
        QMouseEvent e(QEvent::MouseButtonRelease, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), Qt::RightButton,
                      Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    };
    release(calc().ui().Label1);
    EXPECT_FALSE(menu.isVisible());
    release(d.form().surface());
    EXPECT_TRUE(menu.isVisible());
    menu.hide();
    rf::setContentsMenu(nullptr);
}

TEST_F(Framework, UnknownPageNamesAreRefused)
{
    EXPECT_EQ(rf::pages().byName(QStringLiteral("FormNoSuchPage")), nullptr);
    EXPECT_FALSE(rf::openPage(QStringLiteral("FormNoSuchPage")));
}

// A page names one symbol file for many parts: building it asks the disk
// about that file once, and the next build sees the file as it is then.
TEST_F(Framework, APageBuiltAsksTheDiskAboutEachPictureFileOnce)
{
    // The symbol file is written into the test program folder's pictures directory. write() makes
    // a square SVG of one colour, and centreOf samples the middle pixel of a grabbed widget.
    const QString file = QDir(rftest::tempProgramFolder()).filePath(QStringLiteral("pictures/Symbol.svg"));
    QDir().mkpath(QFileInfo(file).path());
    auto write = [&](const char *colour, int side) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"") + QByteArray::number(side) +
                "\" height=\"" + QByteArray::number(side) + "\"><rect width=\"100%\" height=\"100%\" fill=\"" +
                colour + "\"/></svg>");
    };
    auto centreOf = [](QWidget *w) {
        const QImage image = w->grab().toImage();
        return image.pixelColor(image.width() / 2, image.height() / 2);
    };
    write("#ff0000", 40);
    auto &page = rf::pages().get<FormTestSymbols>();

    const int before = rf::pictureCacheFigures().fileLooks;
    page.load();
    // Six images naming one file count as a single disk look during the build.
    EXPECT_EQ(rf::pictureCacheFigures().fileLooks - before, 1);
    auto *last = page.form().find<rf::Image>(QStringLiteral("Image%1").arg(FormTestSymbols::kParts));
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(centreOf(last), QColor(Qt::red));

    // Outside a build every image asks again.
    const int reloads = rf::pictureCacheFigures().fileLooks;
    for (int i = 0; i < 2; ++i)
        last->loadFile(rf::picturePath(QStringLiteral("Symbol.svg")));
    EXPECT_GE(rf::pictureCacheFigures().fileLooks - reloads, 2);

    // Edited while the page was closed: the next build shows the new drawing.
    page.unload();
    QThread::msleep(20);
    // The file now differs in both colour and size while the page is closed, and the new build
    // must show blue; this time Image1 is checked.
    write("#0000ff", 50);
    page.load();
    last = page.form().find<rf::Image>(QStringLiteral("Image1"));
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(centreOf(last), QColor(Qt::blue));
    page.unload();
    QFile::remove(file);
}

} // namespace
