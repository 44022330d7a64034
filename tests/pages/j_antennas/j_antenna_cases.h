#pragma once
// What the J-pole pages' tests share: the message expectation, the lines of
// a multi-line result, captions of labels, a computation from typed inputs,
// the messages shown, a scroll bar by name.

#include "platform/controls.h"
#include "tests/support/driver.h"
#include "tests/support/scripted.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <functional>
#include <initializer_list>
#include <utility>

namespace j_antenna_cases {

inline QString u(const char *s) { return QString::fromUtf8(s); }

// The next message: the text under the information icon, titled `title`.
inline void expectInformation(const char *text, const char *title = "ΠΡΟΣΟΧΗ ")
{
    rftest::expectMessage(u(title), u(text), rf::MsgResult::OK, rf::MsgIcon::Information);
}

// The lines of a multi-line label, split at CR LF.
inline QStringList lines(rftest::PageDriver &d, const char *label)
{
    return d.caption(u(label)).split(QStringLiteral("\r\n"));
}

// The lines of a J results text that carry values: every line after the
// frequency line, without the empty lines between them.
inline QStringList valueLines(rftest::PageDriver &d, const char *label = "Label1")
{
    QStringList all = lines(d, label);
    QStringList out;
    for (int i = 1; i < all.size(); ++i)
        if (!all[i].isEmpty())
            out << all[i];
    return out;
}

using Captions = std::initializer_list<std::pair<const char *, const char *>>;

// Each named label shows its caption.
inline void expectCaptions(rftest::PageDriver &d, Captions expected)
{
    for (const auto &[label, caption] : expected)
        EXPECT_EQ(d.caption(u(label)).toStdString(), caption) << label;
}

// Types the texts into Text1, Text2, … and presses Command1.
inline void compute(rftest::PageDriver &d, std::initializer_list<const char *> texts)
{
    int box = 0;
    for (const char *t : texts)
        d.type(QStringLiteral("Text%1").arg(++box), u(t));
    d.press(QStringLiteral("Command1"));
}

// Whether a message with this text was shown since the list was last cleared.
inline bool wasShown(const char *text)
{
    for (const auto &m : rftest::messages().shown)
        if (m.text == u(text))
            return true;
    return false;
}

// A run refused at the frequency (0 typed) hands 0 on anyway: `handOff`
// opens the balun page, which shows the text and `former` it got and says
// itself that 0 is no frequency. Messages from here on are not scripted.
inline void expectRefusedZeroHandedOn(rftest::PageDriver &d, const std::function<void()> &handOff, const char *former)
{
    expectInformation(" Δωστε συχνοτητα f > 0 ");
    d.type(QStringLiteral("Text1"), QStringLiteral("0"));
    d.press(QStringLiteral("Command1"));
    EXPECT_TRUE(rftest::messages().expected.empty());
    rftest::messages().strict = false;   // showing the balun brings its own message
    rftest::messages().shown.clear();
    handOff();
    rftest::PageDriver balun(QStringLiteral("Form6005"), false);
    EXPECT_TRUE(balun.page().isShown());
    EXPECT_EQ(balun.text(QStringLiteral("Text1")), "0");
    EXPECT_EQ(balun.text(QStringLiteral("Text2")), u(former));
    EXPECT_TRUE(wasShown(" Δωστε συχνοτητα f  > 0 "));
}

inline rf::ScrollBar &bar(rftest::PageDriver &d)
{
    return dynamic_cast<rf::ScrollBar &>(d.control(QStringLiteral("hsbF")));
}

} // namespace j_antenna_cases
