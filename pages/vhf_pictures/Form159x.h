#pragma once
// 1.2.39  The X200 type dual-band collinear.

#include "pages/vhf_pictures/picture_page.h"

class Form159x final : public vhf_pictures::PicturePage {
public:
    Form159x() : PicturePage(QStringLiteral("Form159x"), data()) {}
    static const vhf_pictures::PictureSpec &data();
};
