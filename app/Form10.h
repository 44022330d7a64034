#pragma once
// The theory page: one page that every page's theory item opens, with a
// note on the theory still being written and an invitation to send remarks.

#include "app/Form9.h"
#include "app/page.h"

class Form10 final : public rf::Page {
public:
    Form10();

    // The text that the start-up writes on the page.
    static std::vector<SurfaceTextLine> textLines();

private:
    void build(rf::Form &f) override;
    void Form_Load() override;
};
