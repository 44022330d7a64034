#pragma once
// What the tests of the quad, X-beam, Hentenna-array, reduced-width beam,
// W8JK and Moxon pages share: the antenna pages' cases, opened from the
// chapter 1.4 index, with the balun hand-off on the 15 cm former.
#include "tests/support/antenna_cases.h"

namespace wire_beam_cases {

using namespace antenna_cases;

// Chooses the page's entry on the chapter 1.4 index page, which opens it.
inline void openFromChapterIndex(const char *page) { openFromIndex("Form1004", page); }

// The current-balun page is shown with `frequency` and the former "15".
inline void expectBalun(const char *frequency) { expectBalunWith(frequency, "15"); }

} // namespace wire_beam_cases
