#pragma once
// The construction shared by the wire verticals Form151, Form151b and Form155: mast fitting, base connector, finished antenna.

#include "app/picture_page.h"

class Form152 final : public rf::pictures::PicturePage {
public:
    Form152() : PicturePage(QStringLiteral("Form152"), data()) {}
    static const rf::pictures::PictureSpec &data();
};
