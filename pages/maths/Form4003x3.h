#pragma once
// 4.3.2  A system of 3 linear equations with complex coefficients.

#include "pages/maths/complex_system.h"

class Form4003x3 final : public complex_system::SolverPage {
public:
    Form4003x3();
};
