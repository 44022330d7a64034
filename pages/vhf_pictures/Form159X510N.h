#pragma once
// 1.2.41  The X510N type dual-band collinear: diagram, measured SWR and photographs.

#include "pages/vhf_pictures/picture_page.h"

class Form159X510N final : public vhf_pictures::PicturePage {
public:
    Form159X510N() : PicturePage(QStringLiteral("Form159X510N"), data()) {}
    static const vhf_pictures::PictureSpec &data();
};
