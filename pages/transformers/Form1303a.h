#pragma once
// The table of maximum power and dimensions of EI and UI laminations.

#include "app/picture_page.h"

class Form1303a final : public rf::pictures::PicturePage {
public:
    Form1303a() : PicturePage(QStringLiteral("Form1303a"), data()) {}
    static const rf::pictures::PictureSpec &data();
};
