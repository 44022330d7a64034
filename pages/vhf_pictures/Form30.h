#pragma once
// 1.2.43  Simple antennas of RG58 inside a PVC tube: the half wave for VHF
// and its foil-sleeved dual-band form (view A), or the stacked version
// (view B), chosen from the menu of antenna types.

#include "app/picture_page.h"

class Form30 final : public rf::pictures::PicturePage {
public:
    Form30() : PicturePage(QStringLiteral("Form30"), data()) {}
    static const rf::pictures::PictureSpec &data();

private:
    void buildOwn(rf::Form &f) override;
    void Form_Load() override;
    void mnuVUItem_Click();
    void mnucollinearitem_Click();
};
