#pragma once
// The types of power transformers, their core cross-section A, and the mains filter against RF.

#include "app/picture_page.h"

class Form1301 final : public rf::pictures::PicturePage {
public:
    Form1301() : PicturePage(QStringLiteral("Form1301"), data()) {}
    static const rf::pictures::PictureSpec &data();
};
