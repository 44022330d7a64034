// The double delta (Form17) and the butterfly (Form18), one page type: each
// case runs on both pages. The worked examples, the diameter table (the
// last row above 19 mm), the checks (also f above 111000/d, where the gap
// would be longer than the loop), clearing, the balun hand-off, and what
// tells the two pages apart.
#include "pages/hentennas_quads/Form17.h"
#include "pages/hentennas_quads/Form18.h"
#include "tests/pages/hentennas_quads/hentenna_quad_cases.h"

using rftest::PageDriver;

namespace {
using namespace hentenna_quad_cases;

using DoubleDeltaTest = PageTest;

const char *const kPages[] = {"Form17", "Form18"};
const char *const kDiameterMessage = " Δωστε διαμετρο βραχιονων  d > 0 και οπωσδηποτε d<20 mm";
const char *const kGapMessage = " Δωστε συχνοτητα f < 111000/d ";

const QStringList kAt144 = {
    u("   λ = 2.083 m μηκος κυμ"), u("    A  = 0.015 m"), u("    B = 0.672 m"), u("    C = 0.771 m"),
    u("    D = 0.771 m"),           u("    D+C+D = 2.313 m"), u("    2(D+C+D) = 4.625 m"), u("    Απολαβη = 5.9 dbi"),
    u("    SWR = 1.21 /1"),         u("    Zin =51.1-j9.54 Ω"),
};

// Runs `body` on each of the two pages as it opens at program start.
template <class Body> void onBothPages(Body body)
{
    for (const char *page : kPages) {
        SCOPED_TRACE(page);
        rftest::resetPages();
        PageDriver d(page);
        body(d, page);
    }
}

TEST_F(DoubleDeltaTest, OpensFromTheIndexAt144MHzAnd5mm)
{
    for (const char *page : kPages) {
        SCOPED_TRACE(page);
        rftest::resetPages();
        openFromChapterIndex(page);
        PageDriver d(page, false);
        ASSERT_TRUE(d.page().isShown());
        EXPECT_EQ(d.text("Text1"), u("144"));
        EXPECT_EQ(d.text("Text2"), u("5"));
        EXPECT_EQ(linesOf(d, "Label1"), kAt144);
    }
}

TEST_F(DoubleDeltaTest, WorkedExampleAt142MHzAnd2mm)
{
    onBothPages([](PageDriver &d, const char *) {
        compute(d, "14.2", "2");
        EXPECT_EQ(linesOf(d, "Label1"),
                  QStringList({u("   λ = 21.127 m μηκος κυμ"), u("    A  = 0.006 m"), u("    B = 6.771 m"),
                               u("    C = 7.817 m"), u("    D = 7.817 m"), u("    D+C+D = 23.451 m"),
                               u("    2(D+C+D) = 46.901 m"), u("    Απολαβη = 5.54 dbi"), u("    SWR = 1.29 /1"),
                               u("    Zin =62.2-j7.31 Ω")}));
    });
}

// The row whose range (lower < d ≤ upper) holds d; from 19 to 20 mm the
// last row, not what the previous computation left.
TEST_F(DoubleDeltaTest, DiameterTableRows)
{
    const struct {
        const char *d, *gain, *swr, *zin;
    } cases[] = {
        // Above 19 mm each follows another row, so what that row left
        // would show if the range had none.
        {"0.001", "5.53", "1.33", "66.6+j1.21"}, {"1", "5.53", "1.33", "66.6+j1.21"},
        {"19.5", "6.22", "1.32", "40.8+j8.6"},   {"1.01", "5.54", "1.29", "62.2-j7.31"},
        {"19.99", "6.22", "1.32", "40.8+j8.6"},  {"8.5", "6.18", "1.16", "41.1-j3.4"},
        {"19", "6.22", "1.32", "40.8+j8.6"},
    };
    onBothPages([&](PageDriver &d, const char *) {
        for (const auto &c : cases) {
            SCOPED_TRACE(c.d);
            compute(d, "144", c.d);
            const QStringList lines = linesOf(d, "Label1");
            ASSERT_EQ(lines.size(), 10);
            EXPECT_EQ(lines[7], u("    Απολαβη = ") + u(c.gain) + u(" dbi"));
            EXPECT_EQ(lines[8], u("    SWR = ") + u(c.swr) + u(" /1"));
            EXPECT_EQ(lines[9], u("    Zin =") + u(c.zin) + u(" Ω"));
        }
    });
}

// Refused inputs: the message, the results of the opening stay. The gap A
// may not be longer than the loop (f ≤ 111000 / d, the bound accepted).
TEST_F(DoubleDeltaTest, RefusedInputsKeepTheResults)
{
    const struct {
        const char *f, *d, *message;
    } cases[] = {
        {"", "", kFrequencyMessage},       {"0", "5", kFrequencyMessage},
        {"144", "", kDiameterMessage},     {"144", "20", kDiameterMessage},
        {"144", "-1", kDiameterMessage},   {"23000", "5", kGapMessage},
        {"22200.1", "5", kGapMessage},
    };
    onBothPages([&](PageDriver &d, const char *) {
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(c.f) + " / " + c.d);
            expectNotice(c.message);
            compute(d, c.f, c.d);
            EXPECT_EQ(linesOf(d, "Label1"), kAt144);
        }
        compute(d, "22200", "5");   // A = L: B is 0
        EXPECT_EQ(linesOf(d, "Label1")[2], u("    B = 0. m"));
    });
}

TEST_F(DoubleDeltaTest, ClearEmptiesTheResultsAndFocusesTheFrequency)
{
    onBothPages([](PageDriver &d, const char *) {
        d.press("Command2");
        EXPECT_EQ(d.caption("Label1"), QString());
        EXPECT_EQ(d.text("Text1"), u("144"));
        expectFocusIn(d, "Text1");
    });
}

// The menu item and a click on the picture pass the frequency of the last
// computation and a 15 cm former.
TEST_F(DoubleDeltaTest, BalunPassesTheLastComputedFrequency)
{
    for (bool picture : {false, true}) {
        SCOPED_TRACE(picture ? "picture" : "menu");
        onBothPages([&](PageDriver &d, const char *) {
            compute(d, "50", "5");
            d.type("Text1", u("70"));
            if (picture)
                d.click("Image1");
            else
                d.menu("mnuCurrentBalUnItem");
            expectBalun("50", "15");
        });
    }
}

TEST_F(DoubleDeltaTest, WhatTellsThePagesApart)
{
    const struct {
        const char *page, *caption, *picture, *balun, *note;
    } cases[] = {
        {"Form17", "1.3.10  Διπλη Δελτα", "Form17_Image1.svg", "BalUn", "1.11 λ"},
        {"Form18", "1.3.11  Η Πεταλούδα", "Form18_Image1.svg", "BalUn Ρευματος             ", "5.3 dbi"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.page);
        rftest::resetPages();
        PageDriver d(c.page);
        EXPECT_EQ(d.form().caption(), u(c.caption));
        EXPECT_EQ(dynamic_cast<rf::Image &>(d.control("Image1")).picture(), u(c.picture));
        EXPECT_EQ(d.form().findMenuItem("mnuCurrentBalUnItem")->caption(), u(c.balun));
        EXPECT_TRUE(d.text("Text3").contains(u(c.note)));
        EXPECT_EQ(d.form().findMenuItem("mnuTipotaItem")->caption(), u("-"));
    }
}

} // namespace
