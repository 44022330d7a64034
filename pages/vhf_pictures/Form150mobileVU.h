#pragma once
// 1.2.22  A car whip, quarter wave on VHF and 5/8 wave on UHF, with its measured SWR.

#include "app/picture_page.h"

class Form150mobileVU final : public rf::pictures::PicturePage {
public:
    Form150mobileVU() : PicturePage(QStringLiteral("Form150mobileVU"), data()) {}
    static const rf::pictures::PictureSpec &data();
};
