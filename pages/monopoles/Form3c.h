#pragma once
// 1.9.7  Shortening factor of a λ/2 dipole from two fits against λ/d, for a
// dipole without and with end insulators (Option1, Option2), each with its
// own side panel; the tiny Command1 opens Form3b.
#include "pages/monopoles/shortening_page.h"

class Form3c final : public shortening::ApproximationPage {
public:
    Form3c();
};
