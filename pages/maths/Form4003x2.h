#pragma once
// 4.3.1  A system of 2 linear equations with complex coefficients.

#include "pages/maths/complex_system.h"

class Form4003x2 final : public complex_system::SolverPage {
public:
    Form4003x2();
};
