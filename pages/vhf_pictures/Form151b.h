#pragma once
// 1.2.6.b  The second build of the 145/435 MHz wire vertical; opens the construction page.

#include "app/picture_page.h"

class Form151b final : public rf::pictures::PicturePage {
public:
    Form151b() : PicturePage(QStringLiteral("Form151b"), data()) {}
    static const rf::pictures::PictureSpec &data();
};
