#pragma once
// 1.2.37  A 144/430 MHz collinear: outline drawing and its construction data.

#include "app/picture_page.h"

class Form150V_U final : public rf::pictures::PicturePage {
public:
    Form150V_U() : PicturePage(QStringLiteral("Form150V_U"), data()) {}
    static const rf::pictures::PictureSpec &data();
};
