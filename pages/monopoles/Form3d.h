#pragma once
// 1.9.8  Shortening factor k(x) of a λ/2 dipole in free space from a fit
// against x = λ/2d (λ = 299.8/f); Enter in Text2 computes; the tiny
// Command1 opens Form3.
#include "pages/monopoles/shortening_page.h"

class Form3d final : public shortening::ApproximationPage {
public:
    Form3d();
};
