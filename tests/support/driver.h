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
