#pragma once
// 12.2a  Iron-powder toroidal cores: inductance factors and the mixes.

#include "app/picture_page.h"

class Form802 final : public rf::pictures::PicturePage {
public:
    Form802() : PicturePage(QStringLiteral("Form802"), data()) {}
    static const rf::pictures::PictureSpec &data();
};
