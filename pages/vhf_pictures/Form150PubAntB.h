#pragma once
// 1.2.35  The repeater antenna of trumpet type B: a rod continuing a tube
// that stands in a grounded cup, in VHF and UHF versions, with a frame of
// photographs of a build that the button shows and hides.

#include "app/picture_page.h"

#include <cstdint>

class Form150PubAntB final : public rf::pictures::PicturePage {
public:
    Form150PubAntB() : PicturePage(QStringLiteral("Form150PubAntB"), data()) {}
    static const rf::pictures::PictureSpec &data();

private:
    void buildOwn(rf::Form &f) override;
    void Form_Load() override;
    void Command1_Click();

    std::int16_t photoToggle_ = 1;   // 1: photographs hidden, the next press shows them
};
