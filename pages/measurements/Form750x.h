#pragma once
// 10.4b  Input reactance chart of a vertical monopole over perfect ground:
// one picture, X against the height in degrees for h/d from 5 to 1000.
// Opened together with Form750r (10.4a), which lies on top of it.

#include "app/page.h"

class Form750x final : public rf::UiPage<Form750x> {
public:
    Form750x() : UiPage(QStringLiteral("Form750x")) {}

    struct Ui {
        rf::Image *Image1;
    };

private:
    void build(rf::Form &form) override;

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
};
