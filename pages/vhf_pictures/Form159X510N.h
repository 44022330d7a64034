#pragma once
// 1.2.41  The X510N type dual-band collinear: diagram, measured SWR and photographs.

#include "app/picture_page.h"

class Form159X510N final : public rf::pictures::PicturePage {
public:
    Form159X510N() : PicturePage(QStringLiteral("Form159X510N"), data()) {}
    static const rf::pictures::PictureSpec &data();
};
