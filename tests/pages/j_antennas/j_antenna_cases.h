#pragma once
// What the J-pole pages' tests share: the message expectation, the lines of
// a multi-line result, a scroll bar by name.

#include "platform/controls.h"
#include "tests/support/driver.h"
#include "tests/support/scripted.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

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

inline rf::ScrollBar &bar(rftest::PageDriver &d)
{
    return dynamic_cast<rf::ScrollBar &>(d.control(QStringLiteral("hsbF")));
}

} // namespace j_antenna_cases
