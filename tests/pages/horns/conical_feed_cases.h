#pragma once
// What the conical feed pages' tests share: the thirteen result labels and
// the cone the flat-pattern page receives from the menu item.
#include "tests/pages/horns/pyramid_feed_cases.h"
#include "tests/support/driver.h"
#include "platform/numbers.h"

#include <array>
#include <vector>

namespace conical_feed_cases {

using pyramid_feed_cases::u;

inline const char *const kConeResults[] = {"Label1",  "Label2",  "Label11", "Label27", "Label29",
                                           "Label20", "Label26", "Label25", "Label9",  "Label17",
                                           "Label7",  "Label10", "Label8"};

inline std::vector<QString> coneResults(rftest::PageDriver &d)
{
    std::vector<QString> out;
    for (const char *label : kConeResults)
        out.push_back(d.caption(u(label)));
    return out;
}

// The flat-pattern page's small and large diameter and side length (mm)
// after the page's menu item.
inline std::array<double, 3> handedCone(rftest::PageDriver &d)
{
    d.menu(u("mnuAnaptigmaItem"));
    rftest::PageDriver pattern(u("Form200c"), false);
    EXPECT_TRUE(pattern.page().isShown());
    return {rf::val(pattern.caption(u("Label4"))), rf::val(pattern.caption(u("Label6"))),
            rf::val(pattern.caption(u("Label7")))};
}

} // namespace conical_feed_cases
