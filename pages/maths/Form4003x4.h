#pragma once
// 4.3.3  A system of 4 linear equations with complex coefficients.

#include "pages/maths/complex_system.h"

class Form4003x4 final : public complex_system::SolverPage {
public:
    Form4003x4();
};
