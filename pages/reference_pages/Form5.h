#pragma once
// 18.  Colour codes of components: the resistor chart with its note on the
// preferred series, the capacitor code charts and the inductor chart, one
// group at a time, chosen from the menu of component kinds.

#include "app/picture_page.h"

class Form5 final : public rf::pictures::PicturePage {
public:
    Form5() : PicturePage(QStringLiteral("Form5"), data()) {}
    static const rf::pictures::PictureSpec &data();

private:
    void buildOwn(rf::Form &f) override;
    void Form_Load() override;
    void mnuRItem_Click();
    void mnuCItem_Click();
    void mnuLItem_Click();
    // The group shown is held only by the frames' visibility.
    void showFrames(bool resistors, bool capacitors, bool inductors);
};
