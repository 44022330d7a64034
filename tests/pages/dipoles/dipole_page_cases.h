#pragma once
// What the tests of the dipole pages share: the fixture that starts every
// test from program start, the frequency message of the pages with the
// frequency box at the top left, and the check of the hand-off to the
// current-balun page.
#include "app/index_page.h"
#include "platform/dispatch.h"
#include "tests/support/driver.h"
#include "tests/support/page_test.h"
#include "tests/support/scripted.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <initializer_list>
#include <utility>

namespace dipole_cases {

inline QString u(const char *s) { return QString::fromUtf8(s); }

inline const char *const kTitle = "ΠΡΟΣΟΧΗ ";
inline const char *const kFrequencyMessage = " Δωστε συχνοτητα f > 0 ";

using rftest::PageTest;

// Each label named shows its text.
inline void expectCaptions(rftest::PageDriver &d,
                           std::initializer_list<std::pair<const char *, const char *>> shown)
{
    for (const auto &[label, text] : shown)
        EXPECT_EQ(d.caption(u(label)), u(text)) << label;
}

// Types `f` into Text1 and presses Command1; a refused frequency is
// expected to bring the frequency message.
inline void computeAt(rftest::PageDriver &d, const char *f, bool refused = false)
{
    d.type("Text1", u(f));
    if (refused)
        rftest::expectMessage(u(kTitle), u(kFrequencyMessage), rf::MsgResult::OK, rf::MsgIcon::Information);
    d.press("Command1");
}

// Each case (named by its `what`) on the page as it opens at program
// start: `run(d, c)`.
template <class Case, std::size_t N, class Run> void eachCase(const char *page, const Case (&cases)[N], Run run)
{
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        rftest::resetPages();
        rftest::PageDriver d(u(page));
        run(d, c);
    }
}

// Each case on the page as it opens, its box showing `opening`: the case's
// frequency `f` typed and computed (none: as opened), then `expect(d, c)`.
template <class Case, std::size_t N, class Expect>
void frequencyCases(const char *page, const char *opening, const Case (&cases)[N], Expect expect)
{
    eachCase(page, cases, [&](rftest::PageDriver &d, const Case &c) {
        EXPECT_EQ(d.text("Text1"), u(opening));
        if (c.f)
            computeAt(d, c.f);
        expect(d, c);
    });
}

// Each frequency typed into the page as it opens (its box showing
// `opening`, when one is given) and refused with the frequency message;
// then `expect(d)`.
template <class Expect>
void refusedFrequencies(const char *page, const char *opening, std::initializer_list<const char *> frequencies,
                        Expect expect)
{
    for (const char *f : frequencies) {
        SCOPED_TRACE(f);
        rftest::resetPages();
        rftest::PageDriver d(u(page));
        if (opening) {
            EXPECT_EQ(d.text("Text1"), u(opening));
        }
        computeAt(d, f, true);
        expect(d);
    }
}

// A frequency that passes the check (f > 0) but is so small that the
// wavelength overflows: the press stops with one fault message, and no
// text on the page changes (the results of the opening computation stay).
inline void tinyFrequencyFaultsOnce(const char *page)
{
    for (const char *f : {"1e-307", "1.6e-306"}) {   // 300/f beyond the largest double
        SCOPED_TRACE(f);
        rftest::resetPages();
        rftest::PageDriver d(u(page));
        d.type("Text1", u(f));
        const std::string before = rftest::visibleTexts(d.form()).join(u'|').toStdString();
        rftest::expectMessage(u(rf::kFaultTitle), u(rf::kFaultText));
        const std::size_t shown = rftest::messages().shown.size();
        d.press("Command1");
        EXPECT_EQ(rftest::messages().shown.size() - shown, 1u);
        EXPECT_EQ(rftest::visibleTexts(d.form()).join(u'|').toStdString(), before);
    }
}

// Chooses `page` in the list of the chapter 1.1 index page Form1001, which
// opens it: a built page with an entry there.
inline void chooseOnChapterIndex(const char *page)
{
    const rf::IndexPageData *index = rf::findIndexPage(QStringLiteral("Form1001"));
    ASSERT_NE(index, nullptr);
    ASSERT_TRUE(rf::pages().isBuilt(u(page)));
    int entry = -1;
    for (std::size_t i = 0; i < index->entries.size(); ++i)
        if (QLatin1String(index->entries[i].action.target) == u(page))
            entry = int(i);
    ASSERT_GE(entry, 0);
    rftest::PageDriver chapter("Form1001");
    chapter.select("List1", entry);
}

// The current-balun page is shown with `frequency` and the 15 cm pipe.
inline void expectBalunHandOff(const char *frequency)
{
    rftest::PageDriver balun("Form6005", false);
    EXPECT_TRUE(balun.page().isShown());
    EXPECT_EQ(balun.text("Text1").toStdString(), frequency);
    EXPECT_EQ(balun.text("Text2").toStdString(), "15");
}

} // namespace dipole_cases
