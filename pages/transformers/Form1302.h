#pragma once
// The M-type transformer laminations; a button opens their table.

#include "app/picture_page.h"

class Form1302 final : public rf::pictures::PicturePage {
public:
    Form1302() : PicturePage(QStringLiteral("Form1302"), data()) {}
    static const rf::pictures::PictureSpec &data();
};
