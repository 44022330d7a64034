#pragma once
// What the tests of the attenuator designers from Z and a share: the
// fixture, the messages of their checks, and one design from the page as
// it opens.
#include "tests/support/driver.h"
#include "tests/support/page_test.h"
#include "tests/support/scripted.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>

namespace attenuator_cases {

inline const char *const kTitle = "ΠΡΟΣΟΧΗ ";
inline const char *const kZMessage = " Δωστε αντισταση εξοδου - εισοδου Z > 0 ";
inline const char *const kLossMessage = " Δωστε εξασθενιση α ";

using rftest::PageTest;

// Z and a typed (a null one is left as the page opened), the input message
// expected when one is named, then the design button.
inline void design(rftest::PageDriver &d, const char *z, const char *a, const char *message)
{
    if (z)
        d.type("Text1", QString::fromUtf8(z));
    if (a)
        d.type("Text2", QString::fromUtf8(a));
    if (message)
        rftest::expectMessage(kTitle, QString::fromUtf8(message), rf::MsgResult::OK, rf::MsgIcon::Information);
    d.press("Command1");
}

// A design from the page as it opens: Z and a typed (null: as opened), the
// message it brings (null: none), then what Label1, Label2, … show.
template <std::size_t N> struct DesignCase {
    const char *what;
    const char *z, *a;
    const char *message;
    std::array<const char *, N> shown;
};

// Each case at program start; with `countMessages` the design shows
// exactly the case's message, or none.
template <std::size_t N, std::size_t M>
void designCases(const char *page, const DesignCase<N> (&cases)[M], bool countMessages = false)
{
    for (const DesignCase<N> &c : cases) {
        SCOPED_TRACE(c.what);
        rftest::resetPages();
        rftest::PageDriver d(QString::fromUtf8(page));
        const std::size_t before = rftest::messages().shown.size();
        design(d, c.z, c.a, c.message);
        if (countMessages) {
            EXPECT_EQ(rftest::messages().shown.size() - before, c.message ? 1u : 0u);
        }
        for (std::size_t i = 0; i < N; ++i)
            EXPECT_EQ(d.caption(QStringLiteral("Label%1").arg(i + 1)).toStdString(), c.shown[i]);
    }
}

} // namespace attenuator_cases
