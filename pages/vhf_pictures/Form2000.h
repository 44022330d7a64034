#pragma once
// 1.2.36  A car whip for 1296 MHz of brass wire.

#include "pages/vhf_pictures/picture_page.h"

class Form2000 final : public vhf_pictures::PicturePage {
public:
    Form2000() : PicturePage(QStringLiteral("Form2000"), data()) {}
    static const vhf_pictures::PictureSpec &data();
};
