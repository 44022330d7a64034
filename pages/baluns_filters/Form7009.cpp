/*
 * Builds a page with one large picture, a file menu captioned "Αρχείο" and a top-level command
 * that opens Form7009a.
 */
#include "pages/baluns_filters/Form7009.h"

#include "pages/baluns_filters/Form7009a.h"

void Form7009::build(rf::Form &f)
{
    f.setCaption(QStringLiteral("7.9     Πολλές ιδέες για μίκτες 2m/70cm"));
    f.setClientSize(15240, 10080);
    f.setBackColor(rf::bgr(0xFFFFFF));
    addFileMenu(QStringLiteral("Αρχείο"));
    rf::MenuItem *more = f.menuCommand(QStringLiteral("mnuAllesIdees"), QStringLiteral("Αλλες Ιδέες"));
    more->Click = [this] { mnuAllesIdees_Click(); };
    ui_.Image1 = f.image(QStringLiteral("Image1"), 120, 120, 15000, 9000, QStringLiteral("Form7009_Image1.svg"));
}

// The registry returns the Form7009a page by type and shows it; nothing is passed to it.
void Form7009::mnuAllesIdees_Click() { rf::pages().get<Form7009a>().show(); }

RF_REGISTER_PAGE(Form7009);
