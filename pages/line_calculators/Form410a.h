#pragma once
// The table of nominal characteristics of the usual coaxial cables, a
// picture page. Opened by the cable chart page and by the tables chapter.

#include "app/page.h"

class Form410a final : public rf::UiPage<Form410a> {
public:
    Form410a() : UiPage(QStringLiteral("Form410a")) {}

    struct Ui {
        rf::Image *Image1;
    };

private:
    void build(rf::Form &f) override;

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
};
