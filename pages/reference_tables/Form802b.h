#pragma once
// 12.2b  Iron-powder toroidal cores: dimensions and the magnetic data derived from them.

#include "app/picture_page.h"

class Form802b final : public rf::pictures::PicturePage {
public:
    Form802b() : PicturePage(QStringLiteral("Form802b"), data()) {}
    static const rf::pictures::PictureSpec &data();
};
