#pragma once
// What the tests of the vertical-array pages share: each page with its
// inputs and results as it opens, and the check of a page's results.
#include "tests/pages/dipoles/dipole_page_cases.h"

#include <utility>
#include <vector>

namespace vertical_array_cases {

using dipole_cases::u;
using Captions = std::vector<std::pair<const char *, const char *>>;

struct ArrayPage {
    const char *name;
    const char *f, *d;    // Text1, Text2 as the page opens
    Captions opening;     // every result label with its value at opening, in clearing order
    Captions fixed;       // fixed texts among the labels (clear leaves them)
};

inline const ArrayPage kForm177 = {
    "Form177",
    "29.3",
    "25",
    {{"Label1", "5.12 m"},
     {"Label5", "2.42 m"},
     {"Label6", "2.42 m"},
     {"Label7", "2.42 m"},
     {"Label2", "5.12 m"},
     {"Label8", "81.9 pF"},
     {"Label9", "0.07 m"},
     {"Label11", "8.3 mm"},
     {"Label3", "0.48 m"},
     {"Label4", "10.24 m"}},
    {{"Label10", "Coax 50Ω"}, {"Label12", "αγωγος 1,5 εως 2,5 mm^2"}, {"Label13", "αγωγος 1,5 εως 2,5 mm^2"}},
};

inline const ArrayPage kForm178 = {
    "Form178",
    "3.8",
    "50",
    {{"Label1", "39.47 m"},
     {"Label5", "19.39 m"},
     {"Label6", "19.39 m"},
     {"Label7", "19.39 m"},
     {"Label2", "39.47 m"},
     {"Label8", "39.08 m"},
     {"Label9", "39.08 m"},
     {"Label3", "39.08 m"},
     {"Label4", "78.95 m"}},
    {{"Label10", "Rg213"}, {"Label11", "50Ω"}, {"Label12", "50Ω"}, {"Label13", "25Ω"}},
};

inline const ArrayPage kForm179 = {
    "Form179",
    "3.8",
    "50",
    {{"Label1", "23.68 m"},
     {"Label5", "19.39 m"},
     {"Label7", "19.39 m"},
     {"Label9", "13.03 m"},
     {"Label3", "39.08 m"},
     {"Label4", "78.95 m"}},
    {{"Label2", "Ταφ"}, {"Label10", "Rg213"}},
};

inline const ArrayPage *const kArrayPages[] = {&kForm177, &kForm178, &kForm179};

inline void expectCaptions(rftest::PageDriver &d, const Captions &shown)
{
    for (const auto &[label, text] : shown)
        EXPECT_EQ(d.caption(u(label)), u(text)) << label;
}

// The page's results as it opens, its inputs untouched.
inline void expectOpeningResults(rftest::PageDriver &d, const ArrayPage &page)
{
    EXPECT_EQ(d.text("Text1"), u(page.f));
    EXPECT_EQ(d.text("Text2"), u(page.d));
    expectCaptions(d, page.opening);
}

// Types f and d and presses "ΥΠΟΛΟΓΙΣΜΟΣ".
inline void computeAt(rftest::PageDriver &d, const char *f, const char *dia)
{
    d.type("Text1", u(f));
    d.type("Text2", u(dia));
    d.press("Command1");
}

// Each case typed and computed on the page as it opens at program start:
// the labels named show their values.
struct Example {
    const char *what, *f, *d;
    Captions shown;
};
inline void expectExamples(const char *page, const std::vector<Example> &cases)
{
    for (const Example &c : cases) {
        SCOPED_TRACE(c.what);
        rftest::resetPages();
        rftest::PageDriver d(u(page));
        computeAt(d, c.f, c.d);
        expectCaptions(d, c.shown);
    }
}

} // namespace vertical_array_cases
