#pragma once
// What the tests of the line-impedance pages share: a fresh program for
// every test, captions as std::string, the input message, and choosing an
// entry of the chapter-2 index as a user does.
#include "tests/support/driver.h"
#include "tests/support/page_test.h"
#include "tests/support/scripted.h"

#include <QWidget>
#include <gtest/gtest.h>
#include <string>

namespace line_test {

inline QString u(const char *s) { return QString::fromUtf8(s); }

inline std::string cap(rftest::PageDriver &d, const char *control) { return d.caption(u(control)).toStdString(); }
inline std::string txt(rftest::PageDriver &d, const char *box) { return d.text(u(box)).toStdString(); }

// The control that holds (or, on a window not yet active, will get) the
// page's keyboard focus.
inline std::string focusOn(rftest::PageDriver &d)
{
    for (QWidget *w = d.form().focusWidget(); w; w = w->parentWidget())
        if (auto *c = dynamic_cast<rf::Control *>(w))
            return c->fullName().toStdString();
    return {};
}

// The input message of the pages (information icon, "ΠΡΟΣΟΧΗ ").
inline void expectInputMessage(const char *text)
{
    rftest::expectMessage(u("ΠΡΟΣΟΧΗ "), u(text), rf::MsgResult::OK, rf::MsgIcon::Information);
}

// Chooses an entry of the chapter-2 index (0 = 2.1) as a user would.
inline void openFromChapter2(int entry)
{
    rftest::PageDriver index(QStringLiteral("Form10010"));
    index.select(QStringLiteral("List1"), -1);
    index.select(QStringLiteral("List1"), entry);
}

} // namespace line_test
