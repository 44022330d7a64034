/*
 * Builds a page of four pictures in two columns with no handlers or state, the left column topped
 * by the shared response picture.
 */
#include "pages/baluns_filters/Form6004.h"

void Form6004::build(rf::Form &f)
{
    f.setCaption(QStringLiteral("6.4   Ευρυζωνος Μετασχηματιστης 8 λογων μετασχηματισμου  ( Ασυμμετρος/Aσυμμετρος)  "
                                "με δακτυλιοειδη πυρηνα "));
    f.setClientSize(15240, 10080);
    f.setBackColor(rf::bgr(0xFFFFFF));
    addFileMenu();

    Ui &u = ui_;
    u.Image1 = f.image(QStringLiteral("Image1"), 120, 120, 5760, 3840, QStringLiteral("Form6000_Image1.svg"));
    u.Image4 = f.image(QStringLiteral("Image4"), 120, 4080, 5760, 5880, QStringLiteral("Form6004_Image4.svg"));
    u.Image2 = f.image(QStringLiteral("Image2"), 6120, 120, 9000, 4680, QStringLiteral("Form6004_Image2.svg"));
    u.Image3 = f.image(QStringLiteral("Image3"), 6120, 5040, 9000, 4680, QStringLiteral("Form6004_Image3.svg"));
}

RF_REGISTER_PAGE(Form6004);
