#pragma once
// What the tests of the matching pages share: a fresh program for every
// test, captions as std::string, the common fault message, stacking order
// of an overlay label, opening a page from the chapter 5 index.
#include "platform/dispatch.h"
#include "tests/support/driver.h"
#include "tests/support/scripted.h"

#include <QWidget>
#include <gtest/gtest.h>
#include <string>

namespace matching_test {

inline QString u(const char *s) { return QString::fromUtf8(s); }

inline const char *const kTitle = "ΠΡΟΣΟΧΗ ";

class PageTest : public ::testing::Test {
protected:
    void SetUp() override { rftest::resetPages(); }
    void TearDown() override { rftest::resetPages(); }
};

inline std::string cap(rftest::PageDriver &d, const char *label) { return d.caption(u(label)).toStdString(); }

// The input message of the pages (information icon, "ΠΡΟΣΟΧΗ ").
inline void expectInputMessage(const char *text)
{
    rftest::expectMessage(u(kTitle), u(text), rf::MsgResult::OK, rf::MsgIcon::Information);
}

// The one message of an arithmetic fault.
inline void expectFault()
{
    rftest::expectMessage(QString::fromUtf8(rf::kFaultTitle), QString::fromUtf8(rf::kFaultText));
}

// Whether `over` is drawn above `under` (same container, later in its
// stacking order) and covers exactly the same rectangle.
inline bool liesExactlyOver(rf::Control &over, rf::Control &under)
{
    QWidget *a = over.widget(), *b = under.widget();
    if (a->parentWidget() != b->parentWidget() || a->geometry() != b->geometry())
        return false;
    const QObjectList &order = a->parentWidget()->children();
    return order.indexOf(a) > order.indexOf(b);
}

// Chooses an entry of the chapter 5 index (0 = 5.1) as a user would.
inline void openFromIndex(int entry)
{
    rftest::PageDriver index(QStringLiteral("Form10015"));
    // The index may still show this entry from an earlier opening: a list
    // runs Click only when its entry changes, so start from none.
    index.select(QStringLiteral("List1"), -1);
    index.select(QStringLiteral("List1"), entry);
}

} // namespace matching_test
