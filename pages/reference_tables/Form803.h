#pragma once
// 12.3a  Ferrite toroidal cores: materials, inductance factors and dimensions.

#include "app/picture_page.h"

class Form803 final : public rf::pictures::PicturePage {
public:
    Form803() : PicturePage(QStringLiteral("Form803"), data()) {}
    static const rf::pictures::PictureSpec &data();
};
