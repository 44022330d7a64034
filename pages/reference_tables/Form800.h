#pragma once
// 12.1  The permitted currents of enamelled winding wires, one table over two pictures side by side.

#include "app/picture_page.h"

class Form800 final : public rf::pictures::PicturePage {
public:
    Form800() : PicturePage(QStringLiteral("Form800"), data()) {}
    static const rf::pictures::PictureSpec &data();
};
