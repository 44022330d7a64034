#pragma once
// What the tests of the lossy-line study pages share: texts, messages, the
// lines of the results label and opening a page from the chapter-2 index.
#include "platform/numbers.h"
#include "tests/support/driver.h"
#include "tests/support/page_test.h"
#include "tests/support/scripted.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <string>

namespace lines_test {

inline QString u(const char *s) { return QString::fromUtf8(s); }

inline void expectInputMessage(const char *text)
{
    rftest::expectMessage(u("ΠΡΟΣΟΧΗ "), u(text), rf::MsgResult::OK, rf::MsgIcon::Information);
}

constexpr const char *kStudyFault = " Σε καποια απο τα δεδομενα δοθηκαν μη αποδεκτες τιμες,αλλαξτε τες ";

// Line n (from 1) of the 23-line results text.
inline std::string resultLine(rftest::PageDriver &d, int n, const char *label = "Label1")
{
    const QStringList lines = d.caption(u(label)).split(QStringLiteral("\r\n"));
    return n >= 1 && n <= lines.size() ? lines[n - 1].toStdString() : std::string("<no line>");
}

// Chooses entry `entry` (0 = 2.1) of the chapter-2 index as a user would.
inline void openFromIndex(int entry)
{
    rftest::PageDriver index(QStringLiteral("Form10010"));
    index.select(QStringLiteral("List1"), -1);
    index.select(QStringLiteral("List1"), entry);
}

} // namespace lines_test
