#pragma once
// 1.2.8  A half wave for 145 MHz that works as 2 x 5/8 wave on 435 MHz; opens the construction page and a second build.

#include "app/picture_page.h"

class Form151 final : public rf::pictures::PicturePage {
public:
    Form151() : PicturePage(QStringLiteral("Form151"), data()) {}
    static const rf::pictures::PictureSpec &data();
};
