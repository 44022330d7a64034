#pragma once
// The construction shared by the wire verticals Form151, Form151b and Form155: mast fitting, base connector, finished antenna.

#include "pages/vhf_pictures/picture_page.h"

class Form152 final : public vhf_pictures::PicturePage {
public:
    Form152() : PicturePage(QStringLiteral("Form152"), data()) {}
    static const vhf_pictures::PictureSpec &data();
};
