#include "tests/support/driver.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <gtest/gtest.h>
#include <stdexcept>

namespace rftest {

PageDriver::PageDriver(const QString &pageName, bool openIt) : page_(rf::pages().byName(pageName))
{
    if (!page_)
        throw std::runtime_error("unknown page " + pageName.toStdString());
    if (openIt)
        open();
}

void PageDriver::open() { page_->show(); }

rf::Control &PageDriver::control(const QString &name)
{
    rf::Control *c = form().control(name);
    if (!c)
        throw std::runtime_error("no control " + name.toStdString() + " on " + page_->name().toStdString());
    return *c;
}

void PageDriver::type(const QString &box, const QString &text)
{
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
    o->setValue(true);
}

void PageDriver::check(const QString &box, int v)
{
    auto *c = dynamic_cast<rf::CheckBox *>(&control(box));
    if (!c)
        throw std::runtime_error(box.toStdString() + " is no check box");
    c->setValue(v);
}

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

void PageDriver::key(const QString &box, int keyAscii)
{
    auto *t = dynamic_cast<rf::TextBox *>(&control(box));
    if (!t)
        throw std::runtime_error(box.toStdString() + " is no text box");
    QWidget *target = t->lineEdit() ? static_cast<QWidget *>(t->lineEdit()) : t->plainEdit();
    const int qtKey = keyAscii == 13 ? Qt::Key_Return : keyAscii == 8 ? Qt::Key_Backspace : keyAscii;
    const QString txt = keyAscii >= 32 ? QString(QChar(keyAscii)) : (keyAscii == 13 ? QStringLiteral("\r") : QString());
    QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier, txt);
    QApplication::sendEvent(target, &press);
    QApplication::processEvents();
}

QString PageDriver::caption(const QString &name)
{
    rf::Control &c = control(name);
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
    return caption(name);
}

bool PageDriver::visible(const QString &name) { return control(name).visibleFlag(); }
bool PageDriver::enabled(const QString &name) { return control(name).enabled(); }

bool PageDriver::value(const QString &name)
{
    rf::Control &c = control(name);
    if (auto *o = dynamic_cast<rf::OptionButton *>(&c)) return o->value();
    if (auto *k = dynamic_cast<rf::CheckBox *>(&c)) return k->value() == 1;
    throw std::runtime_error(name.toStdString() + " has no value");
}

void PageDriver::close() { page_->mnuExitItem_Click(); }

rf::Page &PageDriver::pageNamed(const QString &name)
{
    rf::Page *p = rf::pages().byName(name);
    if (!p)
        throw std::runtime_error("unknown page " + name.toStdString());
    return *p;
}

QStringList visibleTexts(rf::Form &form)
{
    QStringList out;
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

void resetPages() { rf::pages().reset(); }

} // namespace rftest
