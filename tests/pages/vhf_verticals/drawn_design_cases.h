#pragma once
// The balun hand-off of the VHF design pages (Form33313, Form33314): the
// frequency of the last run and a 15 cm former, into Form6005 closed (its
// start-up runs first) and open (the user's cable choice stays).

#include "tests/pages/vhf_verticals/simple_vertical_cases.h"

#include <gtest/gtest.h>

namespace drawn_design_cases {

inline void expectBalunHandOff(const char *pageName, const char *link)
{
    using simple_vertical_cases::u;
    {
        SCOPED_TRACE("balun page closed");
        rftest::resetPages();
        rftest::PageDriver page(u(pageName));
        page.type("Text1", "430");   // typed, not computed: not handed on
        page.click(u(link));
        rftest::PageDriver balun("Form6005", false);
        EXPECT_TRUE(balun.page().isShown());
        EXPECT_EQ(balun.text("Text1"), "145");
        EXPECT_EQ(balun.text("Text2"), "15");
        EXPECT_TRUE(balun.value("Option1"));
        EXPECT_FALSE(balun.caption("Label1").isEmpty());
    }
    {
        SCOPED_TRACE("balun page open");
        rftest::resetPages();
        rftest::PageDriver balun("Form6005");
        balun.chooseWithMouse("Option2");   // RG58
        rftest::PageDriver page(u(pageName));
        page.type("Text1", "435");
        page.press("Command1");
        page.click(u(link));
        EXPECT_TRUE(balun.page().isShown());
        EXPECT_EQ(balun.text("Text1"), "435");
        EXPECT_EQ(balun.text("Text2"), "15");
        EXPECT_TRUE(balun.value("Option2"));
        EXPECT_EQ(balun.caption("Label16"), "4.953 mm");
    }
}

} // namespace drawn_design_cases
