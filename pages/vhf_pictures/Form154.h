#pragma once
// 1.2.10  A 3 x 5/8 wave collinear for 430-440 MHz of wire and phase-shift coils.

#include "app/picture_page.h"

class Form154 final : public rf::pictures::PicturePage {
public:
    Form154() : PicturePage(QStringLiteral("Form154"), data()) {}
    static const rf::pictures::PictureSpec &data();
};
