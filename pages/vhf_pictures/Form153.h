#pragma once
// 1.2.9  A 2 x half-wave collinear for 145 MHz with a folded phasing stub.

#include "app/picture_page.h"

class Form153 final : public rf::pictures::PicturePage {
public:
    Form153() : PicturePage(QStringLiteral("Form153"), data()) {}
    static const rf::pictures::PictureSpec &data();
};
