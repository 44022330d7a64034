/*
 * Builds a fixed page that has only a caption, a file menu and one picture filling the 700 × 560
 * client area; it computes nothing.
 */
#include "pages/monopoles/Form103b.h"

void Form103b::build(rf::Form &form)
{
    using rf::px;
    form.setCaption(QStringLiteral("1.5.4.β   Εκπομπη  πυργου με την βοηθεια του  επιτονου"));
    form.setClientSize(px(700), px(560));
    addFileMenu();
    ui_.Image1 = form.image(QStringLiteral("Image1"), px(10), px(10), px(680), px(540),
                            QStringLiteral("Form103b_Image1.svg"));
}

RF_REGISTER_PAGE(Form103b);
