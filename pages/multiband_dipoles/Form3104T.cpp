/*
 * Builds the tuner picture page and computes nothing. It opens a fixed-size picture window and
 * puts the tuner's front and inside pictures side by side along the top. A grey rule runs under
 * them. Below it sit the schematic with a red caption on white and, beyond a vertical rule, the
 * picture of the open line's construction.
 */
#include "pages/multiband_dipoles/Form3104T.h"

#include "pages/multiband_dipoles/open_line_page.h"

void Form3104T::build(rf::Form &form)
{
    using rf::px;
    openline::pictureWindow(*this, form, QStringLiteral("1.1.25a   Tuner για ανοιχτες γραμμες"), px(900), px(640));
    Ui &u = ui_;
    u.Image1 = form.image(QStringLiteral("Image1"), px(20), px(12), px(420), px(260), QStringLiteral("Form3104T_Front.svg"));
    u.Image2 = form.image(QStringLiteral("Image2"), px(460), px(12), px(420), px(260),
                          QStringLiteral("Form3104T_Inside.svg"));
    u.Line1 = form.line(QStringLiteral("Line1"), px(10), px(282), px(890), px(282), QColor(0x80, 0x80, 0x80));
    u.Image3 = form.image(QStringLiteral("Image3"), px(20), px(292), px(560), px(310),
                          QStringLiteral("Form3104T_Schematic.svg"));
    u.Label1 = form.label(QStringLiteral("Label1"), px(20), px(608), px(560), px(20),
                          QStringLiteral("Ηλεκτρικο διαγραμμα Tuner καταλληλο για συμμετρικη γραμμη τροφοδοσιας"));
    u.Label1->setAlignment(rf::Label::Center);
    u.Label1->setForeColor(QColor(0xFF, 0, 0));
    u.Label1->setBackColor(openline::kWhite);
    // The rule at x 592 runs between the schematic, which ends at 580, and the line picture, which
    // starts at 604.
    u.Line2 = form.line(QStringLiteral("Line2"), px(592), px(292), px(592), px(630), QColor(0x80, 0x80, 0x80));
    u.Image4 = form.image(QStringLiteral("Image4"), px(604), px(292), px(280), px(336),
                          QStringLiteral("Form3104T_Line.svg"));
}

RF_REGISTER_PAGE(Form3104T);
