#pragma once
// What the tests of the Hentenna, double-delta, butterfly, quad and
// two-loop pages share: the antenna pages' cases, opened from the chapter
// 1.3 index, with the balun hand-off's former named by each test.
#include "tests/support/antenna_cases.h"

namespace hentenna_quad_cases {

using namespace antenna_cases;

// Chooses the page's entry on a chapter index page (1.3 unless another is
// named), which opens it.
inline void openFromChapterIndex(const char *page, const char *chapter = "Form1003")
{
    openFromIndex(chapter, page);
}

// The current-balun page is shown with `frequency` and the former `former`.
inline void expectBalun(const char *frequency, const char *former) { expectBalunWith(frequency, former); }

} // namespace hentenna_quad_cases
