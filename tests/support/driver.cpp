/*
 * Carries out a page driver's actions by finding a named control on the page's form, casting it to
 * the kind the action needs, and then either setting its state directly (type, choose, check,
 * select) or sending it the mouse and key events a user would (click, focus, tab, scroll, pick).
 * Every lookup goes through control(), which throws std::runtime_error for an unknown name, and
 * every failed cast throws too, so a test that names the wrong control stops at once. A mouse
 * press first activates the window and moves the focus, as a real press does. Most event-sending
 * actions end with processEvents, so queued work settles before the test reads captions, texts or
 * values back.
 */
#include "tests/support/driver.h"

#include "app/Form1.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionSlider>
#include <gtest/gtest.h>
#include <stdexcept>

namespace rftest {

// An unknown page name throws before anything is shown; with openIt false the driver only reaches
// the page in whatever state it already has.
PageDriver::PageDriver(const QString &pageName, bool openIt) : page_(rf::pages().byName(pageName))
{
    if (!page_)
        throw std::runtime_error("unknown page " + pageName.toStdString());
    if (openIt)
        open();
}

void PageDriver::open()
{
    page_->show();
    // The main window's tips and about pages come at once, not after its
    // first paint: a test sees the start-up whole.
    if (auto *main = dynamic_cast<Form1 *>(page_))
        main->openStartPages();
}

// Every named action resolves its control here; a null from the form becomes an exception naming
// both the control and the page, so callers never check for null.
rf::Control &PageDriver::control(const QString &name)
{
    rf::Control *c = form().control(name);
    if (!c)
        throw std::runtime_error("no control " + name.toStdString() + " on " + page_->name().toStdString());
    return *c;
}

void PageDriver::type(const QString &box, const QString &text)
{
    // A text box takes the text through setText; a combo box named as a box takes it too; any
    // other kind throws.
    auto *t = dynamic_cast<rf::TextBox *>(&control(box));
    if (!t) {
        if (auto *c = dynamic_cast<rf::ComboBox *>(&control(box))) {
            c->setText(text);
            return;
        }
        throw std::runtime_error(box.toStdString() + " is no text box");
    }
    t->setText(text);
}

// A command button is clicked through its own click(); any other control only runs its Click
// handler through rf::dispatch, and a control with neither is left alone.
void PageDriver::press(const QString &button)
{
    rf::Control &c = control(button);
    if (auto *b = dynamic_cast<rf::CommandButton *>(&c))
        b->click();
    else if (c.Click)
        rf::dispatch(c.Click);
}

void PageDriver::menu(const QString &item, int index)
{
    // The index goes unchanged to findMenuItem; with the default of -1 the item is found by name
    // alone.
    rf::MenuItem *m = form().findMenuItem(item, index);
    if (!m)
        throw std::runtime_error("no menu item " + item.toStdString());
    m->click();
}

void PageDriver::choose(const QString &option)
{
    auto *o = dynamic_cast<rf::OptionButton *>(&control(option));
    if (!o)
        throw std::runtime_error(option.toStdString() + " is no option button");
    // The option is set directly, with no mouse or key events; chooseWithMouse and
    // chooseWithKeyboard go through the events instead.
    o->setValue(true);
}

void PageDriver::check(const QString &box, int v)
{
    auto *c = dynamic_cast<rf::CheckBox *>(&control(box));
    if (!c)
        throw std::runtime_error(box.toStdString() + " is no check box");
    c->setValue(v);
}

// The entry is set by index without opening any list, unlike pick below.
void PageDriver::select(const QString &list, int index)
{
    rf::Control &c = control(list);
    if (auto *l = dynamic_cast<rf::ListBox *>(&c))
        l->setListIndex(index);
    else if (auto *cb = dynamic_cast<rf::ComboBox *>(&c))
        cb->setListIndex(index);
    else
        throw std::runtime_error(list.toStdString() + " is no list");
}

// Sends only a key press, no release. 13 becomes Return with text "\r", 8 becomes Backspace with
// no text, and a code of 32 or more is both the key and its one-character text: 65 goes as key 65
// with text "A". Any other code below 32 goes as its own key with no text.
void PageDriver::key(const QString &box, int keyAscii)
{
    auto *t = dynamic_cast<rf::TextBox *>(&control(box));
    if (!t)
        throw std::runtime_error(box.toStdString() + " is no text box");
    // A single-line box has a lineEdit; a multi-line box has none and takes its keys on its
    // plainEdit.
    QWidget *target = t->lineEdit() ? static_cast<QWidget *>(t->lineEdit()) : t->plainEdit();
    const int qtKey = keyAscii == 13 ? Qt::Key_Return : keyAscii == 8 ? Qt::Key_Backspace : keyAscii;
    const QString txt = keyAscii >= 32 ? QString(QChar(keyAscii)) : (keyAscii == 13 ? QStringLiteral("\r") : QString());
    QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier, txt);
    QApplication::sendEvent(target, &press);
    QApplication::processEvents();
}

// ---- the mouse and the keys --------------------------------------------------
namespace {
Qt::MouseButton qtButton(int b)
{
    // 2 maps to right and 4 to middle; every other value, 1 included, maps to left.
    return b == 2 ? Qt::RightButton : b == 4 ? Qt::MiddleButton : Qt::LeftButton;
}
Qt::MouseButtons qtButtons(int held)
{
    // Bit flags combine: 3 gives left and right, 0 gives no buttons.
    Qt::MouseButtons out;
    if (held & 1) out |= Qt::LeftButton;
    if (held & 2) out |= Qt::RightButton;
    if (held & 4) out |= Qt::MiddleButton;
    return out;
}
// What a real press does before it reaches the control: its window becomes
// the active one, and the control (or the nearest container) that takes the
// focus on a click takes it.
void pressFocus(QWidget *w)
{
    QWidget *window = w->window();
    if (QApplication::activeWindow() != window) {
        window->activateWindow();
        QApplication::processEvents();
    }
    // Climbs to the first enabled widget that takes the focus on a click; the climb stops at the
    // window, so without such a widget the focus stays where it was.
    for (QWidget *f = w; f; f = f->parentWidget()) {
        if (f->isEnabled() && (f->focusPolicy() & Qt::ClickFocus) == Qt::ClickFocus) {
            f->setFocus(Qt::MouseFocusReason);
            break;
        }
        if (f->isWindow())
            break;
    }
}
void sendMouse(QWidget *w, QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held)
{
    if (type == QEvent::MouseButtonPress) {
        // Activating and focusing run handlers that may delete the widget; the QPointer is then
        // null and the press is dropped instead of being sent to a freed object.
        QPointer<QWidget> alive(w);
        pressFocus(w);
        if (!alive)
            return;
    }
    // The position is local to w; it is mapped to global coordinates for the event's screen
    // position.
    QMouseEvent e(type, at, w->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}
// Sends a press and then a release, unlike key(), which sends only the press.
void sendKey(QWidget *w, int key, const QString &text = QString())
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &release);
}
// The widget that takes a control's mouse events.
QWidget *mouseTarget(rf::Control &c)
{
    // A multi-line box takes its mouse events on the editor's viewport, the child a QPlainTextEdit
    // receives them on.
    if (auto *t = dynamic_cast<rf::TextBox *>(&c))
        return t->lineEdit() ? static_cast<QWidget *>(t->lineEdit()) : t->plainEdit()->viewport();
    // Lines, shapes and timers have no widget that takes the mouse, so naming one throws.
    if (dynamic_cast<rf::Line *>(&c) || dynamic_cast<rf::Shape *>(&c) || dynamic_cast<rf::Timer *>(&c))
        throw std::runtime_error(c.fullName().toStdString() + " takes no mouse events");
    return c.widget();
}
QPointF pixelsOf(rf::Control &c, double x, double y)
{
    // A canvas converts through its own user scale; every other control's twips are divided by
    // kTwipsPerPixel.
    if (auto *canvas = dynamic_cast<rf::Canvas *>(&c))
        return canvas->toPixels(x, y);
    return {x / rf::kTwipsPerPixel, y / rf::kTwipsPerPixel};
}
QPointF middleOf(QWidget *w) { return QPointF(w->width() / 2.0, w->height() / 2.0); }

rf::ScrollBar &scrollBar(rf::Control &c)
{
    auto *b = dynamic_cast<rf::ScrollBar *>(&c);
    if (!b)
        throw std::runtime_error(c.fullName().toStdString() + " is no scroll bar");
    return *b;
}
// Where the style draws a part of the scroll bar (arrows, trough, thumb).
QRect partOf(rf::ScrollBar &b, QStyle::SubControl part)
{
    // The option is filled from the bar's current range, position and steps, so the style returns
    // the rectangles it draws now.
    QStyleOptionSlider opt;
    opt.initFrom(&b);
    opt.subControls = QStyle::SC_All;
    // SC_None keeps every part unpressed for the measurement.
    opt.activeSubControls = QStyle::SC_None;
    opt.orientation = b.orientation();
    opt.minimum = b.minimum();
    opt.maximum = b.maximum();
    opt.sliderPosition = b.sliderPosition();
    opt.sliderValue = b.value();
    opt.singleStep = b.singleStep();
    opt.pageStep = b.pageStep();
    opt.upsideDown = b.invertedAppearance();
    // Without State_Horizontal the style would lay a horizontal bar's parts out as a vertical
    // one's.
    if (b.orientation() == Qt::Horizontal)
        opt.state |= QStyle::State_Horizontal;
    return b.style()->subControlRect(QStyle::CC_ScrollBar, &opt, part, &b);
}
// A left press followed by a release at the same point: held buttons are left, then none.
void pressAndRelease(QWidget *w, QPointF at)
{
    sendMouse(w, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    sendMouse(w, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}
} // namespace

void PageDriver::click(const QString &name)
{
    QWidget *w = mouseTarget(control(name));
    // Clicks the target at its middle.
    pressAndRelease(w, middleOf(w));
    QApplication::processEvents();
}

void PageDriver::doubleClick(const QString &name)
{
    QWidget *w = mouseTarget(control(name));
    const QPointF at = middleOf(w);
    QPointer<QWidget> alive(w);
    // Between each event the handlers may close the page and delete the widget, so each following
    // event is sent only while it is still alive.
    pressAndRelease(w, at);
    if (alive)
        sendMouse(w, QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
    if (alive)
        sendMouse(w, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    QApplication::processEvents();
}

void PageDriver::mouseDown(const QString &name, double x, double y, int button)
{
    rf::Control &c = control(name);
    // The button is given both as the event's button and as the held set.
    sendMouse(mouseTarget(c), QEvent::MouseButtonPress, pixelsOf(c, x, y), qtButton(button), qtButton(button));
    QApplication::processEvents();
}

void PageDriver::mouseUp(const QString &name, double x, double y, int button)
{
    rf::Control &c = control(name);
    sendMouse(mouseTarget(c), QEvent::MouseButtonRelease, pixelsOf(c, x, y), qtButton(button), Qt::NoButton);
    QApplication::processEvents();
}

void PageDriver::mouseMove(const QString &name, double x, double y, int held)
{
    rf::Control &c = control(name);
    // Moves carry no button of their own, only those held.
    sendMouse(mouseTarget(c), QEvent::MouseMove, pixelsOf(c, x, y), Qt::NoButton, qtButtons(held));
    QApplication::processEvents();
}

void PageDriver::chooseWithMouse(const QString &option)
{
    // The type check comes first, so a wrong name throws instead of clicking some other control.
    auto *o = dynamic_cast<rf::OptionButton *>(&control(option));
    if (!o)
        throw std::runtime_error(option.toStdString() + " is no option button");
    click(option);
}

void PageDriver::chooseWithKeyboard(const QString &option)
{
    auto *o = dynamic_cast<rf::OptionButton *>(&control(option));
    if (!o)
        throw std::runtime_error(option.toStdString() + " is no option button");
    focus(option);
    // The space bar goes to the option button itself once it holds the focus.
    sendKey(o, Qt::Key_Space, QStringLiteral(" "));
    QApplication::processEvents();
}

void PageDriver::focus(const QString &name)
{
    QWidget *w = control(name).widget();
    rf::Form &f = form();
    // A hidden page is shown and activated first, since focus only takes effect in the active
    // window.
    if (!f.isVisible())
        f.show();
    if (QApplication::activeWindow() != &f) {
        f.activateWindow();
        QApplication::processEvents();
    }
    w->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
}

void PageDriver::tab()
{
    QWidget *w = QApplication::focusWidget();
    // When the application reports no focus widget, the form's own focus widget is used.
    if (!w)
        w = form().focusWidget();
    if (!w)
        throw std::runtime_error("no control has the focus");
    sendKey(w, Qt::Key_Tab);
    QApplication::processEvents();
}

QString PageDriver::focusedControl()
{
    // Climbs from the focus widget to the nearest rf::Control; the climb ends on leaving this
    // form's window, so focus on another page gives an empty string.
    for (QWidget *w = QApplication::focusWidget(); w && w->window() == &form(); w = w->parentWidget())
        if (auto *c = dynamic_cast<rf::Control *>(w))
            return c->fullName();
    return {};
}

void PageDriver::scrollArrow(const QString &bar, int direction)
{
    rf::ScrollBar &b = scrollBar(control(bar));
    // Any direction of 0 or less takes the up or left arrow.
    const QRect r = partOf(b, direction > 0 ? QStyle::SC_ScrollBarAddLine : QStyle::SC_ScrollBarSubLine);
    pressAndRelease(&b, QPointF(r.center()));
    QApplication::processEvents();
}

void PageDriver::scrollTrough(const QString &bar, int direction)
{
    rf::ScrollBar &b = scrollBar(control(bar));
    const QRect r = partOf(b, direction > 0 ? QStyle::SC_ScrollBarAddPage : QStyle::SC_ScrollBarSubPage);
    // The trough on one side is empty when the thumb touches that end of the bar.
    if (r.isEmpty())
        throw std::runtime_error(bar.toStdString() + ": no trough on that side of the thumb");
    pressAndRelease(&b, QPointF(r.center()));
    QApplication::processEvents();
}

void PageDriver::scrollKey(const QString &bar, int direction, bool page)
{
    rf::ScrollBar &b = scrollBar(control(bar));
    const bool horizontal = b.orientation() == Qt::Horizontal;
    int key;
    // Page keys are the same for both orientations; arrow keys follow the orientation.
    if (page)
        key = direction > 0 ? Qt::Key_PageDown : Qt::Key_PageUp;
    else if (horizontal)
        key = direction > 0 ? Qt::Key_Right : Qt::Key_Left;
    else
        key = direction > 0 ? Qt::Key_Down : Qt::Key_Up;
    sendKey(&b, key);
    QApplication::processEvents();
}

void PageDriver::dragThumb(const QString &bar, const std::vector<int> &positions)
{
    rf::ScrollBar &b = scrollBar(control(bar));
    // The thumb is taken, moved through exact positions and let go; pixel
    // steps could not reach every position of a long range.
    b.setSliderDown(true);
    for (int p : positions)
        b.setSliderPosition(p);
    b.setSliderDown(false);
    QApplication::processEvents();
}

int PageDriver::scrollValue(const QString &bar) { return scrollBar(control(bar)).value(); }

void PageDriver::pick(const QString &combo, int index)
{
    auto *cb = dynamic_cast<rf::ComboBox *>(&control(combo));
    if (!cb)
        throw std::runtime_error(combo.toStdString() + " is no combo box");
    // Indexes outside 0..count-1 throw before the list is opened.
    if (index < 0 || index >= cb->count())
        throw std::runtime_error(combo.toStdString() + ": no entry " + std::to_string(index));
    // Open the list, mark the entry and take it with Enter, as the user does.
    cb->showPopup();
    QAbstractItemView *view = cb->view();
    view->setCurrentIndex(cb->model()->index(index, cb->modelColumn(), cb->rootModelIndex()));
    sendKey(view, Qt::Key_Return, QStringLiteral("\r"));
    // If Enter left the list open, it is hidden so it does not stay open after the pick.
    if (cb->view()->isVisible())
        cb->hidePopup();
    QApplication::processEvents();
}

// Reads the current index of a list box or combo box; any other kind throws.
int PageDriver::listIndex(const QString &name)
{
    rf::Control &c = control(name);
    if (auto *l = dynamic_cast<rf::ListBox *>(&c)) return l->listIndex();
    if (auto *cb = dynamic_cast<rf::ComboBox *>(&c)) return cb->listIndex();
    throw std::runtime_error(name.toStdString() + " is no list");
}

QString PageDriver::caption(const QString &name)
{
    rf::Control &c = control(name);
    // A text box counts as having a caption: its text.
    if (auto *l = dynamic_cast<rf::Label *>(&c)) return l->caption();
    if (auto *b = dynamic_cast<rf::CommandButton *>(&c)) return b->caption();
    if (auto *f = dynamic_cast<rf::Frame *>(&c)) return f->caption();
    if (auto *o = dynamic_cast<rf::OptionButton *>(&c)) return o->caption();
    if (auto *k = dynamic_cast<rf::CheckBox *>(&c)) return k->caption();
    if (auto *t = dynamic_cast<rf::TextBox *>(&c)) return t->text();
    throw std::runtime_error(name.toStdString() + " has no caption");
}

QString PageDriver::text(const QString &name)
{
    rf::Control &c = control(name);
    if (auto *t = dynamic_cast<rf::TextBox *>(&c)) return t->text();
    if (auto *cb = dynamic_cast<rf::ComboBox *>(&c)) return cb->text();
    if (auto *l = dynamic_cast<rf::ListBox *>(&c)) return l->text();
    // Any other kind falls back to caption, which throws for controls with neither.
    return caption(name);
}

// visible reads the control's own visibleFlag; enabled reads its enabled state.
bool PageDriver::visible(const QString &name) { return control(name).visibleFlag(); }
bool PageDriver::enabled(const QString &name) { return control(name).enabled(); }

bool PageDriver::value(const QString &name)
{
    rf::Control &c = control(name);
    if (auto *o = dynamic_cast<rf::OptionButton *>(&c)) return o->value();
    // A check box reads true only at 1; every other value reads false.
    if (auto *k = dynamic_cast<rf::CheckBox *>(&c)) return k->value() == 1;
    throw std::runtime_error(name.toStdString() + " has no value");
}

// Runs the page's exit menu handler, as choosing that item does.
void PageDriver::close() { page_->mnuExitItem_Click(); }

rf::Page &PageDriver::pageNamed(const QString &name)
{
    // Like the constructor, throws for an unknown page rather than returning null.
    rf::Page *p = rf::pages().byName(name);
    if (!p)
        throw std::runtime_error("unknown page " + name.toStdString());
    return *p;
}

QStringList visibleTexts(rf::Form &form)
{
    QStringList out;
    // The form's caption comes first, then each control's text in the order controls() gives. A
    // list box adds every entry, a combo box only its shown text, and option buttons and check
    // boxes add nothing.
    out << form.caption();
    for (rf::Control *c : form.controls()) {
        if (auto *l = dynamic_cast<rf::Label *>(c)) out << l->caption();
        else if (auto *t = dynamic_cast<rf::TextBox *>(c)) out << t->text();
        else if (auto *b = dynamic_cast<rf::CommandButton *>(c)) out << b->caption();
        else if (auto *f = dynamic_cast<rf::Frame *>(c)) out << f->caption();
        else if (auto *lb = dynamic_cast<rf::ListBox *>(c)) { for (int i = 0; i < lb->count(); ++i) out << lb->list(i); }
        else if (auto *cb = dynamic_cast<rf::ComboBox *>(c)) out << cb->text();
    }
    return out;
}

// Delegates to the page registry's reset.
void resetPages() { rf::pages().reset(); }

} // namespace rftest
