#pragma once
// The EI and UI lamination types; a button opens their table.

#include "app/picture_page.h"

class Form1303 final : public rf::pictures::PicturePage {
public:
    Form1303() : PicturePage(QStringLiteral("Form1303"), data()) {}
    static const rf::pictures::PictureSpec &data();
};
