#pragma once
// 1.2.40  Wires above quarter-wave cups made of tins.

#include "pages/vhf_pictures/picture_page.h"

class Form7 final : public vhf_pictures::PicturePage {
public:
    Form7() : PicturePage(QStringLiteral("Form7"), data()) {}
    static const vhf_pictures::PictureSpec &data();
};
