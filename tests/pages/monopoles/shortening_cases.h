#pragma once
// What the tests of the shortening-factor pages share: the fixture, the
// labels-show-texts check and the input messages.
#include "tests/support/driver.h"
#include "tests/support/page_test.h"
#include "tests/support/scripted.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

namespace shortening_cases {

inline QString u(const char *s) { return QString::fromUtf8(s); }

inline const char *const kFrequencyMessage = " Δωστε συχνοτητα f(MHZ) > 0 ";
inline const char *const kDiameterMessage = " Δωστε διαμετρο aγωγου  d(mm) > 0 ";

// The information message titled "ΠΡΟΣΟΧΗ " with `text`, answered OK.
inline void expectInputMessage(const char *text)
{
    rftest::expectMessage(u("ΠΡΟΣΟΧΗ "), u(text), rf::MsgResult::OK, rf::MsgIcon::Information);
}

// Each label named shows its text.
inline void expectCaptions(rftest::PageDriver &d, std::initializer_list<std::pair<const char *, const char *>> shown)
{
    for (const auto &[label, text] : shown)
        EXPECT_EQ(d.caption(u(label)), u(text)) << label;
}

// The control holding the page's focus (the window's own focus, whether or
// not the window is the active one).
inline QString focused(rftest::PageDriver &d)
{
    for (QWidget *w = d.form().focusWidget(); w; w = w->parentWidget())
        if (auto *c = dynamic_cast<rf::Control *>(w))
            return c->fullName();
    return {};
}

} // namespace shortening_cases
