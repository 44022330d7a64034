/*
 * A picture page: sets the caption and client size, adds the file menu, and fills the whole
 * 1000×660 area with one image.
 */
#include "pages/line_calculators/Form410a.h"

using rf::px;

void Form410a::build(rf::Form &f)
{
    f.setCaption(QStringLiteral("2.12b   Χαρακτηριστικα καλωδιων RG..."));
    f.setClientSize(px(1000), px(660));
    addFileMenu(QStringLiteral("Αρχειο"), QStringLiteral("mnuFileItem"), QStringLiteral("mnuTipotaItem"));
    ui_.Image1 = f.image(QStringLiteral("Image1"), 0, 0, px(1000), px(660), QStringLiteral("Form410a_Image1.svg"));
}

RF_REGISTER_PAGE(Form410a);
