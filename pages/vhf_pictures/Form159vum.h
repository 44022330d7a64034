#pragma once
// 1.2.40  A dual-band whip of tube and rod, and a three-wire variant; opens the cup antennas (Form7).

#include "app/picture_page.h"

class Form159vum final : public rf::pictures::PicturePage {
public:
    Form159vum() : PicturePage(QStringLiteral("Form159vum"), data()) {}
    static const rf::pictures::PictureSpec &data();
};
