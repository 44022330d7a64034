#pragma once
// 1.3.6  Photograph of a built Hula-Hoop antenna: the ring on insulating
// supports over a wire mesh that serves as its ground. Opened only by the
// photograph button of Form33306.

#include "app/page.h"

class Form33306b final : public rf::UiPage<Form33306b> {
public:
    Form33306b() : UiPage(QStringLiteral("Form33306b")) {}

    struct Ui {
        rf::Image *Image1;
        rf::Shape *Shape1;
    };

private:
    void build(rf::Form &form) override;

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
};
