#pragma once
// What the tests of the antenna pages with a frequency (and conductor
// diameter) box share: the input messages, typing and computing, the focus,
// the lines of a multi-line result, opening a page from its chapter index
// and the check of a hand-off to the current-balun page.
#include "app/index_page.h"
#include "tests/support/driver.h"
#include "tests/support/page_test.h"
#include "tests/support/scripted.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace antenna_cases {

inline QString u(const char *s) { return QString::fromUtf8(s); }

inline const char *const kFrequencyMessage = " Δωστε συχνοτητα f > 0 ";
// The balun page's own message for a frequency not above 0 handed to it.
inline const char *const kBalunFrequencyMessage = " Δωστε συχνοτητα f  > 0 ";

using rftest::PageTest;

// An information message titled "ΠΡΟΣΟΧΗ " is expected next.
inline void expectNotice(const char *text)
{
    rftest::expectMessage(u("ΠΡΟΣΟΧΗ "), u(text), rf::MsgResult::OK, rf::MsgIcon::Information);
}

// Types the boxes (a null leaves a box as it is) and presses Command1.
inline void compute(rftest::PageDriver &d, const char *f, const char *dia = nullptr)
{
    if (f)
        d.type("Text1", u(f));
    if (dia)
        d.type("Text2", u(dia));
    d.press("Command1");
}

// The keyboard focus is in the text box `box`.
inline void expectFocusIn(rftest::PageDriver &d, const char *box)
{
    EXPECT_EQ(d.form().focusWidget(), dynamic_cast<rf::TextBox &>(d.control(u(box))).lineEdit());
}

// The lines of a multi-line result label, split at the line breaks.
inline QStringList linesOf(rftest::PageDriver &d, const char *label)
{
    return d.caption(u(label)).split(QStringLiteral("\r\n"));
}

// Chooses the page's entry on the index page `chapter`, which opens it.
inline void openFromIndex(const char *chapter, const char *page)
{
    const rf::IndexPageData *index = rf::findIndexPage(u(chapter));
    ASSERT_NE(index, nullptr);
    int entry = -1;
    for (std::size_t i = 0; i < index->entries.size(); ++i)
        if (QLatin1String(index->entries[i].action.target) == u(page))
            entry = int(i);
    ASSERT_GE(entry, 0);
    rftest::PageDriver indexPage(u(chapter));
    indexPage.select("List1", entry);
}

// The current-balun page is shown with `frequency` and the former `former`.
inline void expectBalunWith(const char *frequency, const char *former)
{
    rftest::PageDriver balun("Form6005", false);
    EXPECT_TRUE(balun.page().isShown());
    EXPECT_EQ(balun.text("Text1").toStdString(), frequency);
    EXPECT_EQ(balun.text("Text2").toStdString(), former);
}

} // namespace antenna_cases
