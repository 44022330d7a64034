#pragma once
// 1.2.36  A car whip for 1296 MHz of brass wire.

#include "app/picture_page.h"

class Form2000 final : public rf::pictures::PicturePage {
public:
    Form2000() : PicturePage(QStringLiteral("Form2000"), data()) {}
    static const rf::pictures::PictureSpec &data();
};
