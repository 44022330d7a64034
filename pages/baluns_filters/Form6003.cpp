/*
 * Builds a page of three pictures with no handlers: the shared response picture at top left, and
 * two pictures of this transformer below it and on the right.
 */
#include "pages/baluns_filters/Form6003.h"

void Form6003::build(rf::Form &f)
{
    f.setCaption(QStringLiteral(
        "6.3  Ευρυζωνος Μετασχηματιστης 50/75 Ω  Ασυμμετρος/Aσυμμετρος με δακτυλιοειδη πυρηνα "));
    f.setClientSize(15240, 10080);
    f.setBackColor(rf::bgr(0xFFFFFF));
    addFileMenu();

    Ui &u = ui_;
    u.Image1 = f.image(QStringLiteral("Image1"), 420, 120, 6000, 4000, QStringLiteral("Form6000_Image1.svg"));
    u.Image3 = f.image(QStringLiteral("Image3"), 120, 4440, 6600, 5400, QStringLiteral("Form6003_Image3.svg"));
    u.Image2 = f.image(QStringLiteral("Image2"), 6960, 120, 8160, 9600, QStringLiteral("Form6003_Image2.svg"));
}

RF_REGISTER_PAGE(Form6003);
