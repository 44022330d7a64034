#pragma once
// The table of nominal characteristics of the usual coaxial cables, a
// picture page. Opened by the cable chart page and by the tables chapter.

#include "app/page.h"

class Form410a final : public rf::Page {
public:
    Form410a() : Page(QStringLiteral("Form410a")) {}

    struct Ui {
        rf::Image *Image1;
    };
    Ui &ui()
    {
        load();
        return ui_;
    }

private:
    void build(rf::Form &f) override;

    Ui ui_{};
};
