#pragma once
// Drives a page as a user would: open it, type, press, choose, read.
//
//   PageDriver d("Form110c");
//   d.type("Text1", "14,2");
//   d.press("Command1");
//   EXPECT_EQ(d.caption("Label10"), "10.07 m");
//
// Messages are expected through rftest::expectMessage before the action that
// shows them; an unexpected message fails the test.

#include "app/page.h"
#include "platform/dispatch.h"
#include "tests/support/scripted.h"

#include <QString>
#include <vector>

namespace rftest {

class PageDriver {
public:
    explicit PageDriver(const QString &pageName, bool open = true);
    rf::Page &page() { return *page_; }
    rf::Form &form() { return page_->form(); }

    void open();                                 // load and show (activates)
    void activate() { page_->activate(); }       // coming back from another page
    void type(const QString &box, const QString &text);
    void press(const QString &button);           // CommandButton, or any control's Click
    void menu(const QString &item, int index = -1);
    void choose(const QString &option);          // option button on
    void check(const QString &box, int value);   // check box value
    void select(const QString &list, int index); // list or combo entry
    void key(const QString &box, int keyAscii);  // a key typed into a text box

    // ---- the mouse and the keys, as the user works them ----
    // Coordinates are in the control's own scale (twips; a page, frame or
    // picture box: its user scale); button 1 left, 2 right, 4 middle.
    void click(const QString &control);          // MouseDown, MouseUp, Click
    void doubleClick(const QString &control);    // MouseDown, MouseUp, Click, DblClick, MouseUp
    void mouseDown(const QString &control, double x, double y, int button = 1);
    void mouseUp(const QString &control, double x, double y, int button = 1);
    void mouseMove(const QString &control, double x, double y, int buttonsHeld = 0);
    void chooseWithMouse(const QString &option);     // Click, then MouseUp
    void chooseWithKeyboard(const QString &option);  // the focus onto it, then the space bar: Click only
    // Moves the keyboard focus onto a control as a click or Tab would (the
    // page is made the active window first); Tab moves it on.
    void focus(const QString &control);
    void tab();
    QString focusedControl();                    // the control holding the focus, "" when none of this page
    // Scroll bars: +1 is the right (down) arrow or the trough after the
    // thumb, -1 the other side; a key step is an arrow key, or Page Up/Down.
    void scrollArrow(const QString &bar, int direction);
    void scrollTrough(const QString &bar, int direction);
    void scrollKey(const QString &bar, int direction, bool page = false);
    // Drags the thumb through the positions (Scroll at each) and lets go.
    void dragThumb(const QString &bar, const std::vector<int> &positions);
    int scrollValue(const QString &bar);
    // A drop-down list or combo: the user picks an entry from the open list
    // (also the entry already shown).
    void pick(const QString &combo, int index);
    int listIndex(const QString &listOrCombo);

    QString caption(const QString &control);     // label, button, frame, option, check caption
    QString text(const QString &control);        // text box or combo text
    bool visible(const QString &control);
    bool enabled(const QString &control);
    bool value(const QString &optionOrCheck);
    rf::Control &control(const QString &name);
    void close();                                // the exit behaviour: hide, then unload

    // The target of a hand-off, by name.
    static rf::Page &pageNamed(const QString &name);

private:
    rf::Page *page_;
};

// Every text on the page's controls, for sweeps ("nan", "inf").
QStringList visibleTexts(rf::Form &form);

// Unloads every page and forgets every instance: the next test starts as
// the program does.
void resetPages();

} // namespace rftest
