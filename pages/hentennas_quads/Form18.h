#pragma once
// 1.3.11  The butterfly: the double delta with a short vertical lead from
// each feed point to the cable. The double-delta page type
// (double_delta_page.h) with its own caption, picture, note and balun
// caption. Nobody writes into it.

#include "pages/hentennas_quads/double_delta_page.h"

class Form18 final : public double_delta::DoubleDeltaPage {
public:
    Form18();
};
