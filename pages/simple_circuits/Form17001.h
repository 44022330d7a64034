#pragma once
// 17.1  A condenser (electret) microphone for the transceivers' 8-pin
// microphone socket: the construction, and beside it the socket's pins.

#include "app/picture_page.h"

class Form17001 final : public rf::pictures::PicturePage {
public:
    Form17001() : PicturePage(QStringLiteral("Form17001"), data()) {}
    static const rf::pictures::PictureSpec &data();

private:
    void buildOwn(rf::Form &f) override;
};
