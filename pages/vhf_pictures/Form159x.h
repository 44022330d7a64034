#pragma once
// 1.2.39  The X200 type dual-band collinear.

#include "app/picture_page.h"

class Form159x final : public rf::pictures::PicturePage {
public:
    Form159x() : PicturePage(QStringLiteral("Form159x"), data()) {}
    static const rf::pictures::PictureSpec &data();
};
