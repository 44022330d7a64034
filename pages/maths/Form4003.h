#pragma once
// 4.3  Linear systems with complex coefficients: the chooser of the size.

#include "app/page.h"

class Form4003 final : public rf::Page {
public:
    Form4003() : Page(QStringLiteral("Form4003")) {}

private:
    void build(rf::Form &f) override;
};
