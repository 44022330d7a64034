/*
 * Builds a white page with a file menu and one picture at fixed twip coordinates, with no inputs.
 */
#include "pages/baluns_filters/Form7008.h"

void Form7008::build(rf::Form &f)
{
    f.setCaption(QStringLiteral("Μικτης 145/435 ΜΗΖ με RG316"));
    f.setClientSize(15240, 10080);
    f.setBackColor(rf::bgr(0xFFFFFF));
    addFileMenu();
    ui_.Image1 = f.image(QStringLiteral("Image1"), 870, 120, 13500, 8400, QStringLiteral("Form7008_Image1.svg"));
}

RF_REGISTER_PAGE(Form7008);
