// The classic event order of the controls, worked through the page driver
// as a user works them: option buttons, picture box, scroll bar, drop-down
// lists, labels and the focus events of text boxes.
#include "app/page.h"
#include "platform/numbers.h"
#include "tests/support/driver.h"

#include <QApplication>
#include <QWidget>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using rftest::PageDriver;

namespace {

using Log = std::vector<std::string>;

// Every event of interest writes "<control> <event>" into the log.
class FormTestControls final : public rf::UiPage<FormTestControls> {
public:
    FormTestControls() : UiPage(QStringLiteral("FormTestControls")) {}
    struct Ui {
        rf::TextBox *Text1, *Text2;
        rf::Frame *Frame1;
        rf::OptionButton *Option1, *Option2;
        rf::PictureBox *Picture1;
        rf::ScrollBar *hsb1;
        rf::ComboBox *Combo1, *Combo2;
        rf::Label *Label1;
        rf::CommandButton *Command1;
    };
    Log log;
    double mouseX = 0, mouseY = 0;

private:
    void note(rf::Control *c, const char *event) { log.push_back(c->name.toStdString() + " " + event); }
    void watch(rf::Control *c)
    {
        c->Click = [this, c] { note(c, "Click"); };
        c->DblClick = [this, c] { note(c, "DblClick"); };
        c->GotFocus = [this, c] { note(c, "GotFocus"); };
        c->LostFocus = [this, c] { note(c, "LostFocus"); };
        c->MouseDown = [this, c](int, int, double, double) { note(c, "MouseDown"); };
        c->MouseUp = [this, c](int, int, double, double) { note(c, "MouseUp"); };
    }
    void build(rf::Form &f) override
    {
        f.setCaption(QStringLiteral("Δοκιμη χειριστηριων"));
        f.setClientSize(9000, 6000);
        auto &u = ui_;
        u.Text1 = f.textBox(QStringLiteral("Text1"), 120, 120, 1200, 285, QStringLiteral("1"));
        u.Text2 = f.textBox(QStringLiteral("Text2"), 120, 480, 1200, 285, QStringLiteral("2"));
        u.Frame1 = f.frame(QStringLiteral("Frame1"), 120, 900, 2400, 1000, QStringLiteral("Επιλογη"));
        u.Option1 = f.option(QStringLiteral("Option1"), 120, 240, 2000, 285, QStringLiteral("Α"), true, u.Frame1);
        u.Option2 = f.option(QStringLiteral("Option2"), 120, 600, 2000, 285, QStringLiteral("Β"), false, u.Frame1);
        u.Picture1 = f.pictureBox(QStringLiteral("Picture1"), 3000, 120, 3000, 1500);
        u.hsb1 = f.hScroll(QStringLiteral("hsb1"), 120, 2100, 3000, 255);
        u.Combo1 = f.comboBox(QStringLiteral("Combo1"), 3300, 2100, 1500, 315, 2);
        u.Combo2 = f.comboBox(QStringLiteral("Combo2"), 5000, 2100, 1500, 315, 0);
        u.Label1 = f.label(QStringLiteral("Label1"), 120, 2700, 2000, 285, QStringLiteral("Ετικετα"));
        u.Command1 = f.button(QStringLiteral("Command1"), 120, 3200, 1500, 375, QStringLiteral("Εντολη"));
        for (rf::Control *c : std::initializer_list<rf::Control *>{u.Text1, u.Text2, u.Option1, u.Option2,
                                                                   u.Picture1, u.hsb1, u.Combo1, u.Combo2,
                                                                   u.Label1, u.Command1})
            watch(c);
        u.Picture1->MouseMove = [this](int, int, double x, double y) {
            log.push_back("Picture1 MouseMove");
            mouseX = x;
            mouseY = y;
        };
        u.hsb1->setMin(0);
        u.hsb1->setMax(1000);
        u.hsb1->setSmallChange(1);
        u.hsb1->setLargeChange(100);
        u.hsb1->setValue(500);
        u.hsb1->Change = [this] { log.push_back("hsb1 Change " + std::to_string(ui_.hsb1->value())); };
        u.hsb1->Scroll = [this] { log.push_back("hsb1 Scroll " + std::to_string(ui_.hsb1->value())); };
        for (const char *e : {"2.45", "5.5", "10"}) {
            u.Combo1->addItem(QString::fromUtf8(e));
            u.Combo2->addItem(QString::fromUtf8(e));
        }
        u.Combo1->Click = [this] { log.push_back("Combo1 Click " + ui_.Combo1->text().toStdString()); };
        u.Combo2->Click = [this] { log.push_back("Combo2 Click " + ui_.Combo2->text().toStdString()); };
        u.Combo2->Change = [this] { log.push_back("Combo2 Change " + ui_.Combo2->text().toStdString()); };
        u.Command1->Click = [this] { log.push_back("Command1 Click"); };
    }
    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
};
RF_REGISTER_PAGE(FormTestControls);

// A second page, to move the focus between pages.
class FormTestControls2 final : public rf::UiPage<FormTestControls2> {
public:
    FormTestControls2() : UiPage(QStringLiteral("FormTestControls2")) {}
    struct Ui { rf::TextBox *Text1; };

private:
    void build(rf::Form &f) override
    {
        f.setCaption(QStringLiteral("Δευτερη"));
        ui_.Text1 = f.textBox(QStringLiteral("Text1"), 120, 120, 1200, 285);
    }
    void Form_Activate() override {}
    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
};
RF_REGISTER_PAGE(FormTestControls2);

class Controls : public ::testing::Test {
protected:
    void SetUp() override
    {
        rftest::resetPages();
        d = std::make_unique<PageDriver>(QStringLiteral("FormTestControls"));
        page().log.clear();
    }
    void TearDown() override
    {
        d.reset();
        rftest::resetPages();
    }
    FormTestControls &page() { return rf::pages().get<FormTestControls>(); }
    // The events logged since the last look; focus events only when asked
    // for (a click gives the focus too where the platform has one).
    Log take(bool withFocus = false)
    {
        Log out;
        out.swap(page().log);
        if (!withFocus)
            std::erase_if(out, [](const std::string &e) { return e.find("Focus") != std::string::npos; });
        return out;
    }
    // The window system on the test platform may give no window the focus;
    // focus tests need it.
    bool focusWorks()
    {
        d->focus(QStringLiteral("Text2"));
        const bool works = d->focusedControl() == QStringLiteral("Text2");
        page().log.clear();
        return works;
    }
    std::unique_ptr<PageDriver> d;
};

// A label is drawn on its container like a line: beneath every windowed
// control there, also those made before it (the boxes, the frame, the
// picture box, the scroll bar and the lists here), so a label that runs
// under a box never covers it.
TEST_F(Controls, ALabelLiesBeneathEveryWindowedControlWhateverTheOrderOfMaking)
{
    QWidget *label = d->control(QStringLiteral("Label1")).widget();
    const QObjectList stacking = label->parentWidget()->children();   // bottom first
    for (const char *name : {"Text1", "Text2", "Frame1", "Picture1", "hsb1", "Combo1", "Combo2", "Command1"}) {
        QWidget *w = d->control(QString::fromLatin1(name)).widget();
        ASSERT_EQ(w->parentWidget(), label->parentWidget()) << name;
        EXPECT_LT(stacking.indexOf(label), stacking.indexOf(w)) << name;
    }
}

TEST_F(Controls, OptionChosenWithTheMouseClicksThenReleasesWithTheKeyboardOnlyClicks)
{
    d->chooseWithMouse(QStringLiteral("Option2"));
    EXPECT_EQ(take(), (Log{"Option2 MouseDown", "Option2 Click", "Option2 MouseUp"}));
    EXPECT_TRUE(d->value(QStringLiteral("Option2")));
    EXPECT_FALSE(d->value(QStringLiteral("Option1")));

    // Choosing the chosen one again: no Click, but its mouse release.
    d->chooseWithMouse(QStringLiteral("Option2"));
    EXPECT_EQ(take(), (Log{"Option2 MouseDown", "Option2 MouseUp"}));

    d->chooseWithKeyboard(QStringLiteral("Option1"));
    EXPECT_EQ(take(), (Log{"Option1 Click"}));
    EXPECT_TRUE(d->value(QStringLiteral("Option1")));
}

TEST_F(Controls, LabelDoubleClickGivesOneClickThenDblClick)
{
    d->click(QStringLiteral("Label1"));
    EXPECT_EQ(take(), (Log{"Label1 MouseDown", "Label1 MouseUp", "Label1 Click"}));
    d->doubleClick(QStringLiteral("Label1"));
    EXPECT_EQ(take(), (Log{"Label1 MouseDown", "Label1 MouseUp", "Label1 Click", "Label1 DblClick", "Label1 MouseUp"}));
    // The next single click is a click again.
    d->click(QStringLiteral("Label1"));
    EXPECT_EQ(take(), (Log{"Label1 MouseDown", "Label1 MouseUp", "Label1 Click"}));
}

TEST_F(Controls, ScrollBarChangesOncePerStepAndOnceAtTheEndOfADrag)
{
    struct Case {
        const char *what;
        std::function<void(PageDriver &)> act;
        Log expected;
    };
    const Case cases[] = {
        {"right arrow", [](PageDriver &p) { p.scrollArrow("hsb1", +1); }, {"hsb1 Change 501"}},
        {"left arrow", [](PageDriver &p) { p.scrollArrow("hsb1", -1); }, {"hsb1 Change 500"}},
        {"trough after the thumb", [](PageDriver &p) { p.scrollTrough("hsb1", +1); }, {"hsb1 Change 600"}},
        {"trough before the thumb", [](PageDriver &p) { p.scrollTrough("hsb1", -1); }, {"hsb1 Change 500"}},
        {"arrow key to the right", [](PageDriver &p) { p.scrollKey("hsb1", +1); }, {"hsb1 Change 501"}},
        {"arrow key to the left", [](PageDriver &p) { p.scrollKey("hsb1", -1); }, {"hsb1 Change 500"}},
        {"Page Up", [](PageDriver &p) { p.scrollKey("hsb1", -1, true); }, {"hsb1 Change 400"}},
        {"Page Down", [](PageDriver &p) { p.scrollKey("hsb1", +1, true); }, {"hsb1 Change 500"}},
        {"drag: Scroll on the way, one Change at the release",
         [](PageDriver &p) { p.dragThumb("hsb1", {510, 550, 700}); },
         {"hsb1 Scroll 510", "hsb1 Scroll 550", "hsb1 Scroll 700", "hsb1 Change 700"}},
        {"drag back to where it started: no Change", [](PageDriver &p) { p.dragThumb("hsb1", {720, 700}); },
         {"hsb1 Scroll 720", "hsb1 Scroll 700"}},
        {"Value from code", [](PageDriver &) { rf::pages().get<FormTestControls>().ui().hsb1->setValue(2); },
         {"hsb1 Change 2"}},
        {"the same Value again: nothing",
         [](PageDriver &) { rf::pages().get<FormTestControls>().ui().hsb1->setValue(2); }, {}},
        {"a Value past Max stops at Max",
         [](PageDriver &) { rf::pages().get<FormTestControls>().ui().hsb1->setValue(5000); }, {"hsb1 Change 1000"}},
        {"a smaller Max moves the thumb",
         [](PageDriver &) { rf::pages().get<FormTestControls>().ui().hsb1->setMax(300); }, {"hsb1 Change 300"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        c.act(*d);
        EXPECT_EQ(take(), c.expected);
    }
}

TEST_F(Controls, ScrollBarAndPictureBoxTakeTheFocus)
{
    ASSERT_TRUE(focusWorks()) << "the page window never got the focus";
    d->focus(QStringLiteral("hsb1"));
    EXPECT_EQ(d->focusedControl(), QStringLiteral("hsb1"));
    EXPECT_EQ(take(true), (Log{"Text2 LostFocus", "hsb1 GotFocus"}));
    // A click on the picture takes the focus to it.
    d->click(QStringLiteral("Picture1"));
    EXPECT_EQ(d->focusedControl(), QStringLiteral("Picture1"));
    EXPECT_EQ(take(true), (Log{"hsb1 LostFocus", "Picture1 GotFocus", "Picture1 MouseDown", "Picture1 MouseUp",
                           "Picture1 Click"}));
}

TEST_F(Controls, PictureBoxMouseEventsComeInItsOwnScale)
{
    auto &pic = *page().ui().Picture1;   // 200 × 100 pixels
    pic.scale(0, 10, 6.28, -10);
    d->mouseMove(QStringLiteral("Picture1"), 1.57, 5);
    EXPECT_EQ(take(), (Log{"Picture1 MouseMove"}));
    EXPECT_NEAR(page().mouseX, 1.57, 0.04);   // one pixel is 0.0314 across, 0.2 down
    EXPECT_NEAR(page().mouseY, 5, 0.2);
    pic.scaleTwips();
    d->mouseMove(QStringLiteral("Picture1"), 1500, 750);
    EXPECT_NEAR(page().mouseX, 1500, 1);
    EXPECT_NEAR(page().mouseY, 750, 1);
}

TEST_F(Controls, DropDownListClicksForEveryPickAndForListIndexFromCode)
{
    auto &u = page().ui();
    EXPECT_EQ(u.Combo1->listIndex(), -1);   // nothing shown after filling
    d->pick(QStringLiteral("Combo1"), 1);
    EXPECT_EQ(take(), (Log{"Combo1 Click 5.5"}));
    d->pick(QStringLiteral("Combo1"), 1);   // the entry shown, picked again
    EXPECT_EQ(take(), (Log{"Combo1 Click 5.5"}));
    u.Combo1->showEntry(2);                 // quietly
    EXPECT_EQ(take(), Log{});
    EXPECT_EQ(d->text(QStringLiteral("Combo1")), QStringLiteral("10"));
    u.Combo1->setListIndex(2);              // from code: Click, also for the entry shown
    EXPECT_EQ(take(), (Log{"Combo1 Click 10"}));
    u.Combo1->setText(QStringLiteral("2.45"));   // a drop-down list shows that entry quietly
    EXPECT_EQ(take(), Log{});
    EXPECT_EQ(d->listIndex(QStringLiteral("Combo1")), 0);
    u.Combo1->setListIndex(-1);
    EXPECT_EQ(take(), Log{});
    EXPECT_EQ(d->listIndex(QStringLiteral("Combo1")), -1);
}

TEST_F(Controls, DropDownComboChangesOnTextButNotOnAPick)
{
    auto &u = page().ui();
    d->pick(QStringLiteral("Combo2"), 2);
    EXPECT_EQ(take(), (Log{"Combo2 Click 10"}));
    d->type(QStringLiteral("Combo2"), QStringLiteral("7"));
    EXPECT_EQ(take(), (Log{"Combo2 Change 7"}));
    d->pick(QStringLiteral("Combo2"), 0);
    EXPECT_EQ(take(), (Log{"Combo2 Click 2.45"}));
    EXPECT_EQ(u.Combo2->text(), QStringLiteral("2.45"));
}

TEST_F(Controls, TextBoxFocusEventsOnlyForMovesBetweenControlsOfThePages)
{
    ASSERT_TRUE(focusWorks()) << "the page window never got the focus";
    d->focus(QStringLiteral("Text1"));
    EXPECT_EQ(take(true), (Log{"Text2 LostFocus", "Text1 GotFocus"}));

    // Another window takes the focus (a message box, a dialog, another
    // program) and gives it back: no event.
    {
        QWidget other;
        other.setWindowTitle(QStringLiteral("αλλο"));
        other.show();
        other.activateWindow();
        QApplication::processEvents();
        other.setFocus();
        QApplication::processEvents();
    }
    d->focus(QStringLiteral("Text1"));
    EXPECT_EQ(take(true), Log{});

    // A control of another page takes it: that is the other page's
    // activation, not a leaving of this box (a LostFocus handler that checks
    // the box must not run when the user turns to another page); coming
    // back: GotFocus.
    PageDriver second(QStringLiteral("FormTestControls2"));
    second.focus(QStringLiteral("Text1"));
    EXPECT_EQ(take(true), Log{});
    d->focus(QStringLiteral("Text1"));
    EXPECT_EQ(take(true), (Log{"Text1 GotFocus"}));

    // Tab moves it on to the next control.
    d->tab();
    EXPECT_EQ(take(true), (Log{"Text1 LostFocus", "Text2 GotFocus"}));
}

} // namespace

