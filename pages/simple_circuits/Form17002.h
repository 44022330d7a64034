#pragma once
// 17.2  A sound-card modem for digital modes and for speech through the
// computer's microphone. The page itself is empty: its circuit is the picture
// TS2000X3.JPG beside the program, which every loading of the page opens in
// the paint program.

#include "app/picture_page.h"

class Form17002 final : public rf::pictures::PicturePage {
public:
    Form17002() : PicturePage(QStringLiteral("Form17002"), data()) {}
    static const rf::pictures::PictureSpec &data();
    static constexpr const char *kCircuitPicture = "TS2000X3.JPG";

private:
    void Form_Load() override;
};
