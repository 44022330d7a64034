#pragma once
// 1.2.38  Two dual-band J antennas of three whips on one base.

#include "app/picture_page.h"

class Form159VUJ final : public rf::pictures::PicturePage {
public:
    Form159VUJ() : PicturePage(QStringLiteral("Form159VUJ"), data()) {}
    static const rf::pictures::PictureSpec &data();
};
