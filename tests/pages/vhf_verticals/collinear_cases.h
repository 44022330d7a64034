#pragma once
// What the tests of the collinear pages and of Form158/Form159 share: a
// refused input typed into the page's boxes gives its message and leaves
// every result as it was.

#include "tests/pages/vhf_verticals/simple_vertical_cases.h"

#include <functional>
#include <span>
#include <string>

namespace collinear_cases {

// The texts for Text1, Text2 and (when not null) Text3, and the message.
struct Refusal {
    const char *f, *vf, *d, *message;
};

// Types each case, presses Command1, expects the case's message alone and
// then `unchanged` to hold.
inline void expectRefusals(rftest::PageDriver &d, std::span<const Refusal> cases,
                           const std::function<void(rftest::PageDriver &)> &unchanged)
{
    using simple_vertical_cases::u;
    for (const Refusal &c : cases) {
        SCOPED_TRACE(std::string(c.f) + "/" + c.vf + "/" + (c.d ? c.d : "-"));
        d.type("Text1", u(c.f));
        d.type("Text2", u(c.vf));
        if (c.d)
            d.type("Text3", u(c.d));
        const size_t before = rftest::messages().shown.size();
        simple_vertical_cases::expectInformation(c.message);
        d.press("Command1");
        EXPECT_TRUE(rftest::messages().expected.empty());
        EXPECT_EQ(rftest::messages().shown.size(), before + 1);
        unchanged(d);
    }
}

} // namespace collinear_cases
