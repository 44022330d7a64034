#pragma once
// What the tests of the chapter-11 complex and power pages share.
#include "tests/support/driver.h"
#include "tests/support/page_test.h"
#include "tests/support/scripted.h"

#include <gtest/gtest.h>
#include <string>

namespace maths_test {

inline QString u(const char *s) { return QString::fromUtf8(s); }

inline void expectInputMessage(const char *text)
{
    rftest::expectMessage(u("ΠΡΟΣΟΧΗ "), u(text), rf::MsgResult::OK, rf::MsgIcon::Information);
}

// Chooses entry `entry` (0 = 11.1) of the chapter-11 index as a user would.
inline void openFromIndex(int entry)
{
    rftest::PageDriver index(QStringLiteral("Form10012"));
    index.select(QStringLiteral("List1"), -1);
    index.select(QStringLiteral("List1"), entry);
}

// The captions of labels, in order, as one string ("a | b | c").
inline std::string captions(rftest::PageDriver &d, std::initializer_list<const char *> labels)
{
    std::string out;
    bool first = true;
    for (const char *l : labels) {
        if (!first)
            out += " | ";
        first = false;
        out += d.caption(u(l)).toStdString();
    }
    return out;
}

} // namespace maths_test
