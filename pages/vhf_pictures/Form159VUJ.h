#pragma once
// 1.2.38  Two dual-band J antennas of three whips on one base.

#include "pages/vhf_pictures/picture_page.h"

class Form159VUJ final : public vhf_pictures::PicturePage {
public:
    Form159VUJ() : PicturePage(QStringLiteral("Form159VUJ"), data()) {}
    static const vhf_pictures::PictureSpec &data();
};
