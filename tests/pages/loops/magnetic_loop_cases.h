#pragma once
// The two magnetic-loop pages (Form3305, Form3305b): their results read in
// the order of a page's results table, and one table row of inputs typed,
// the results button pressed, then a message or none, and the results.
#include "tests/support/driver.h"
#include "tests/support/scripted.h"

#include <gtest/gtest.h>
#include <vector>

namespace magnetic_loop_test {

inline std::vector<std::string> results(rftest::PageDriver &d, const std::vector<const char *> &labels)
{
    std::vector<std::string> r;
    for (const char *l : labels)
        r.push_back(d.caption(QString::fromUtf8(l)).toStdString());
    return r;
}

struct Case {
    const char *what;
    const char *text1, *text2, *text3, *text4;   // nullptr: the default
    const char *title, *message;                 // nullptr: no message
    std::vector<std::string> shown;              // empty: as the page opened
};

inline void run(const char *page, const std::vector<const char *> &labels, const std::vector<Case> &cases)
{
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        rftest::resetPages();
        rftest::PageDriver d(QString::fromUtf8(page));
        const std::vector<std::string> opened = results(d, labels);
        const char *boxes[] = {c.text1, c.text2, c.text3, c.text4};
        for (int b = 0; b < 4; ++b)
            if (boxes[b])
                d.type(QStringLiteral("Text%1").arg(b + 1), QString::fromUtf8(boxes[b]));
        if (c.message)
            rftest::expectMessage(QString::fromUtf8(c.title), QString::fromUtf8(c.message), rf::MsgResult::OK,
                                  rf::MsgIcon::Information);
        const std::size_t before = rftest::messages().shown.size();
        d.press(QStringLiteral("Command1"));
        EXPECT_TRUE(rftest::messages().expected.empty());
        EXPECT_EQ(rftest::messages().shown.size() - before, c.message ? 1u : 0u);
        EXPECT_EQ(results(d, labels), c.shown.empty() ? opened : c.shown);
    }
}

} // namespace magnetic_loop_test
