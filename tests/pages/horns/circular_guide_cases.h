#pragma once
// What the tests of the circular-waveguide pages share: texts, the input
// message with its icon, a table of label texts, the diameter verdicts.
#include "tests/support/driver.h"
#include "tests/support/page_test.h"
#include "tests/support/scripted.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace circular_guide_cases {

inline QString u(const char *s) { return QString::fromUtf8(s); }
using Captions = std::vector<std::pair<const char *, const char *>>;

inline const char *const kBlackVerdict = "Σωστη επιλογη διαμετρου γιατι :  fcTE11 < f < fcTM01 ";
inline const char *const kRedVerdict = "Προσοχη με αυτη την διαμετρο d η κεραια διεγειρετε και απο τον μαγνητικο "
                                       "ρυθμο ΤΜ01 γιατι:  fcTE11 < fcTM01 <  f  ";

// The next message: information icon, OK.
inline void expectInfo(const char *text, const char *title = "ΠΡΟΣΟΧΗ ")
{
    rftest::expectMessage(u(title), u(text), rf::MsgResult::OK, rf::MsgIcon::Information);
}

// Each label (or frame) named shows its text.
inline void expectCaptions(rftest::PageDriver &d, const Captions &expected)
{
    for (const auto &[label, text] : expected)
        EXPECT_EQ(d.caption(u(label)).toStdString(), text) << label;
}

// Each box named holds its text.
inline void expectTexts(rftest::PageDriver &d, const Captions &expected)
{
    for (const auto &[box, text] : expected)
        EXPECT_EQ(d.text(u(box)).toStdString(), text) << box;
}

// The control that holds the page's focus (the one that has it when the
// window is active), by name; "" when none.
inline QString pageFocus(rftest::PageDriver &d)
{
    for (QWidget *w = d.form().focusWidget(); w && w != &d.form(); w = w->parentWidget())
        if (auto *c = dynamic_cast<rf::Control *>(w))
            return c->fullName();
    return {};
}

} // namespace circular_guide_cases
