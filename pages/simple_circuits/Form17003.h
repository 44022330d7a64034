#pragma once
// 17.3  A microphone preamplifier with bass and treble controls; the menu-bar
// item shows its response curves over the circuit and hides them again.

#include "app/picture_page.h"

#include <cstdint>

class Form17003 final : public rf::pictures::PicturePage {
public:
    Form17003() : PicturePage(QStringLiteral("Form17003"), data()) {}
    static const rf::pictures::PictureSpec &data();

private:
    void buildOwn(rf::Form &f) override;
    void Form_Load() override;
    void mnuApokrisiItem_Click();

    std::int16_t curvesShown_ = 0;   // 0: curves hidden, the next click shows them
};
