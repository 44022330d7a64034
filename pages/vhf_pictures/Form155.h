#pragma once
// 1.2.11  An in-phase quarter wave plus 5/8 wave for 435 MHz; opens the construction page.

#include "app/picture_page.h"

class Form155 final : public rf::pictures::PicturePage {
public:
    Form155() : PicturePage(QStringLiteral("Form155"), data()) {}
    static const rf::pictures::PictureSpec &data();
};
