#pragma once
// What the tests of the simple VHF verticals (Form3201, Form150a, Form33307,
// Form33308) share: the message title, the expectation of a message with the
// information icon, and the check of several captions at once.

#include "tests/support/driver.h"
#include "tests/support/scripted.h"

#include <QString>
#include <gtest/gtest.h>
#include <initializer_list>
#include <utility>

namespace simple_vertical_cases {

inline QString u(const char *s) { return QString::fromUtf8(s); }

inline const char *const kTitle = "ΠΡΟΣΟΧΗ ";

// The next message: the title "ΠΡΟΣΟΧΗ ", the text, the information icon.
inline void expectInformation(const char *text)
{
    rftest::expectMessage(u(kTitle), u(text), rf::MsgResult::OK, rf::MsgIcon::Information);
}

// Types the texts into Text1, Text2, … in order and presses Command1.
inline void compute(rftest::PageDriver &d, std::initializer_list<const char *> texts)
{
    int box = 0;
    for (const char *t : texts)
        d.type(QStringLiteral("Text%1").arg(++box), u(t));
    d.press(QStringLiteral("Command1"));
}

using Captions = std::initializer_list<std::pair<const char *, const char *>>;

// Each named label shows its caption.
inline void expectCaptions(rftest::PageDriver &d, Captions expected)
{
    for (const auto &[label, caption] : expected)
        EXPECT_EQ(d.caption(u(label)).toStdString(), caption) << label;
}

} // namespace simple_vertical_cases
