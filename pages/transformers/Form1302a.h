#pragma once
// The table of maximum power and dimensions of M laminations.

#include "app/picture_page.h"

class Form1302a final : public rf::pictures::PicturePage {
public:
    Form1302a() : PicturePage(QStringLiteral("Form1302a"), data()) {}
    static const rf::pictures::PictureSpec &data();
};
