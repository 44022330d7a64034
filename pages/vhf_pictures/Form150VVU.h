#pragma once
// 1.2.3  A 3 x 5/8 wave collinear for 145 MHz and a dual-band collinear; opens another build (Form150V_U).

#include "app/picture_page.h"

class Form150VVU final : public rf::pictures::PicturePage {
public:
    Form150VVU() : PicturePage(QStringLiteral("Form150VVU"), data()) {}
    static const rf::pictures::PictureSpec &data();
};
