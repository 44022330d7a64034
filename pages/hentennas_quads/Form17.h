#pragma once
// 1.3.10  The double delta: two triangular loops, mirror images of each
// other, fed in parallel across a small gap A. The page is the double-delta
// page type (double_delta_page.h) with its own caption, picture and note;
// its balun menu and picture hand the frequency last read and a 15 cm
// former to the current-balun page Form6005. Nobody writes into it.

#include "pages/hentennas_quads/double_delta_page.h"

class Form17 final : public double_delta::DoubleDeltaPage {
public:
    Form17();
};
