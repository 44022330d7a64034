#pragma once
// 12.1 b  American (AWG), British (SWG) and metric wire sizes side by side.

#include "app/picture_page.h"

class Form801 final : public rf::pictures::PicturePage {
public:
    Form801() : PicturePage(QStringLiteral("Form801"), data()) {}
    static const rf::pictures::PictureSpec &data();
};
