#pragma once
// 1.2.1  A portable 3 x 5/8 wave collinear for 145 MHz of bare wire with its base coil and two phasing loops.

#include "app/picture_page.h"

class Form150 final : public rf::pictures::PicturePage {
public:
    Form150() : PicturePage(QStringLiteral("Form150"), data()) {}
    static const rf::pictures::PictureSpec &data();
};
