#pragma once
// 20.  The azimuthal equidistant map centred on Athens: great-circle beam
// headings and distances from Athens to the whole world, with a note of
// thanks beside it.

#include "app/picture_page.h"

class Form35 final : public rf::pictures::PicturePage {
public:
    Form35() : PicturePage(QStringLiteral("Form35"), data()) {}
    static const rf::pictures::PictureSpec &data();
};
