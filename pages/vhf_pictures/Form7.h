#pragma once
// 1.2.40  Wires above quarter-wave cups made of tins.

#include "app/picture_page.h"

class Form7 final : public rf::pictures::PicturePage {
public:
    Form7() : PicturePage(QStringLiteral("Form7"), data()) {}
    static const rf::pictures::PictureSpec &data();
};
