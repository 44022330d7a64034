#pragma once
// 1.2.37  A 144/430 MHz collinear: outline drawing and its construction data.

#include "pages/vhf_pictures/picture_page.h"

class Form150V_U final : public vhf_pictures::PicturePage {
public:
    Form150V_U() : PicturePage(QStringLiteral("Form150V_U"), data()) {}
    static const vhf_pictures::PictureSpec &data();
};
