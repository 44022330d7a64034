#pragma once
// One table row of a printed-spiral page: what is typed into the three
// boxes, then ΥΠΟΛΟΓΙΣΜΟΣ; either the two result labels or a message, after
// which the labels still show what they showed before.
#include "tests/support/driver.h"
#include "tests/support/scripted.h"

#include <gtest/gtest.h>

namespace spiral_test {

struct Case {
    const char *what;
    const char *text1, *text2, *text3;   // nullptr: as the page opened
    const char *message;                 // nullptr: no message
    const char *label1, *label2;         // nullptr: as before the press
};

inline void run(const char *page, const Case *cases, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        const Case &c = cases[i];
        SCOPED_TRACE(c.what);
        rftest::resetPages();
        rftest::PageDriver d(QString::fromUtf8(page));
        const char *boxes[] = {c.text1, c.text2, c.text3};
        for (int b = 0; b < 3; ++b)
            if (boxes[b])
                d.type(QStringLiteral("Text%1").arg(b + 1), QString::fromUtf8(boxes[b]));
        const QString before1 = d.caption(QStringLiteral("Label1"));
        const QString before2 = d.caption(QStringLiteral("Label2"));
        if (c.message)
            rftest::expectMessage(QStringLiteral("ΠΡΟΣΟΧΗ "), QString::fromUtf8(c.message), rf::MsgResult::OK,
                                  rf::MsgIcon::Information);
        d.press(QStringLiteral("Command1"));
        EXPECT_TRUE(rftest::messages().expected.empty());
        EXPECT_EQ(d.caption(QStringLiteral("Label1")).toStdString(), c.label1 ? c.label1 : before1.toStdString());
        EXPECT_EQ(d.caption(QStringLiteral("Label2")).toStdString(), c.label2 ? c.label2 : before2.toStdString());
    }
}

} // namespace spiral_test
