#pragma once
// 19.2  Protecting the transceivers of a station against RF: the station
// drawing with the points where chokes go, the coupler and ferrite pictures,
// and the recipe of the chokes.

#include "app/picture_page.h"

class Form44b final : public rf::pictures::PicturePage {
public:
    Form44b() : PicturePage(QStringLiteral("Form44b"), data()) {}
    static const rf::pictures::PictureSpec &data();
};
