#pragma once
// 17.4  Four antennas switched by relays over the one feed line: without
// control cables (the relays keyed by DC on the coax) and with them.

#include "app/picture_page.h"

class Form17004 final : public rf::pictures::PicturePage {
public:
    Form17004() : PicturePage(QStringLiteral("Form17004"), data()) {}
    static const rf::pictures::PictureSpec &data();
};
