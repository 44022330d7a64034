#pragma once
// 1.9.5  Shortening factor of a λ/2 dipole from the fit to the ARRL table
// against λ/d, with the λ/4 monopole; the tiny Command1 opens Form3.
#include "pages/monopoles/shortening_page.h"

class Form3b final : public shortening::ApproximationPage {
public:
    Form3b();
};
