/*
 * Builds a page of three pictures, a bold dark-red note on stacking cores, and six lines drawn
 * from a table of endpoints; it has no handlers.
 */
#include "pages/baluns_filters/Form6002.h"

void Form6002::build(rf::Form &f)
{
    f.setCaption(QStringLiteral("6.2  Ευρυζωνος Μετασχηματιστης 1:4 Ασυμμετρος/Συμμετρικος με δακτυλιοειδη πυρηνα "));
    f.setClientSize(15240, 10080);
    f.setBackColor(rf::bgr(0xFFFFFF));
    addFileMenu();

    Ui &u = ui_;
    u.Image1 = f.image(QStringLiteral("Image1"), 120, 120, 6240, 4160, QStringLiteral("Form6000_Image1.svg"));
    u.Label1 = f.label(
        QStringLiteral("Label1"), 360, 4560, 5760, 1920,
        QStringLiteral("Δυο ιδιοι πυρηνες τοποθετημενοι ο ενας πανω στον αλλο διπλασιαζουν την ισχυ που αντεχει ο "
                       "μετασχηματιστης, αν οι σπειρες μειωθουν στο 0.707 των αρχικων. Γενικα n πυρηνες μαζι "
                       "αντεχουν n φορες την ισχυ, με τις σπειρες διαιρεμενες δια της τετραγωνικης ριζας του n."));
    u.Label1->setFontBold(true);
    u.Label1->setForeColor(rf::bgr(0x800000));
    u.Image2 = f.image(QStringLiteral("Image2"), 6600, 120, 8520, 4560, QStringLiteral("Form6002_Image2.svg"));
    u.Image3 = f.image(QStringLiteral("Image3"), 6600, 5040, 8520, 4680, QStringLiteral("Form6002_Image3.svg"));

    // A box around the note and the rules between the pictures.
    const std::array<std::array<double, 4>, 6> pts = {{{240, 4440, 6240, 4440},
                                                       {6240, 4440, 6240, 6600},
                                                       {6240, 6600, 240, 6600},
                                                       {240, 6600, 240, 4440},
                                                       {6480, 120, 6480, 9720},
                                                       {6600, 4860, 15120, 4860}}};
    // Each row is x1, y1, x2, y2: the first four close a box from (240, 4440) to (6240, 6600)
    // around the note, the fifth is a rule at x 6480 and the sixth one at y 4860 between Image2
    // and Image3.
    for (size_t i = 0; i < pts.size(); ++i) {
        // Names run Line1 to Line6 from i + 1; the box lines are dark red and 2 wide, the rules
        // black and 1 wide.
        u.lines[i] = f.line(QStringLiteral("Line%1").arg(i + 1), pts[i][0], pts[i][1], pts[i][2], pts[i][3],
                            i < 4 ? rf::bgr(0x800000) : QColor(Qt::black));
        u.lines[i]->setBorderWidth(i < 4 ? 2 : 1);
    }
}

RF_REGISTER_PAGE(Form6002);
