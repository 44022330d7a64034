/*
 * Builds a static drawing page in pixel units: one tall dimensioned picture, a bold wrapped note
 * beside it, and a file menu with print and exit.
 */
#include "pages/wire_catalogues/Form36.h"

void Form36::build(rf::Form &form)
{
    using rf::px;
    form.setCaption(QStringLiteral(" 4)  Κεραια 2m και 70cm απο Coax RG58.Απολαβη  2,14dbi στα V και 3,6 dbi στα U"));
    form.setClientSize(px(620), px(576));
    form.setBackColor(Qt::white);
    rf::MenuItem *file = form.menu(QStringLiteral("mnuFileItem"), QStringLiteral("Αρχειο"));
    addStandardItem(StandardItem::Print, file, QStringLiteral("PrintItem"));
    // The "-" caption makes this item a separator between Print and Exit.
    file->add(QStringLiteral("mnuTipotaItem"), QStringLiteral("-"));
    addStandardItem(StandardItem::Exit, file);

    // The picture runs from 8 to 568 px, inside the 576 px client height.
    ui_.Image1 = form.image(QStringLiteral("Image1"), px(8), px(8), px(300), px(560), QStringLiteral("Form36_Image1.svg"));
    ui_.Label1 = form.label(QStringLiteral("Label1"), px(324), px(24), px(284), px(80),
                            QStringLiteral("Η κεραια κατασκευαστηκε και δοκιμαστηκε απο ραδιοερασιτεχνες με "
                                           "ικανοποιητικα αποτελεσματα στα 145 MHz και στα 435 MHz."));
    // Word wrap lets the long note break over several lines within the 284 × 80 px label instead
    // of running off it on one line.
    ui_.Label1->setWordWrap(true);
    ui_.Label1->setFontBold(true);
    ui_.Label1->setForeColor(rf::bgr(0x800000));
}

RF_REGISTER_PAGE(Form36);
