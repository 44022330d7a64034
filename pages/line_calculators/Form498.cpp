/*
 * Shows a fixed display page: a file menu, two stacked pictures and two centred bold notes below
 * them. build creates no input boxes or handlers, so the page only displays.
 */
#include "pages/line_calculators/Form498.h"

using rf::px;

void Form498::build(rf::Form &f)
{
    f.setCaption(QStringLiteral("2.20  Κατασκευη συμμετρικης γραμμης 100Ω και 25Ω και ασυμμετρης 25Ω με RG..."));
    f.setClientSize(px(1000), px(680));
    addFileMenu(QStringLiteral("Αρχειο"), QStringLiteral("mnuFileItem"), QStringLiteral("mnuTipotaItem"));

    Ui &u = ui_;
    u.Image1 = f.image(QStringLiteral("Image1"), px(100), px(6), px(800), px(400), QStringLiteral("Form498_Image1.svg"));
    // Image2 starts at 418, 12 px below Image1's bottom (6 + 400 = 406), and the notes follow at
    // 598 and 628 within the 680 px height.
    u.Image2 = f.image(QStringLiteral("Image2"), px(20), px(418), px(960), px(170), QStringLiteral("Form498_Image2.svg"));
    u.Label1 = f.label(QStringLiteral("Label1"), px(20), px(598), px(960), px(22),
                       QStringLiteral("Προσοχη τα καλωδια των 50Ω και 75Ω πρεπει να εχουν τον ιδιο συντελεστη ταχυτητας vf"));
    u.Label1->setAlignment(rf::Label::Center);
    u.Label1->setFontBold(true);
    u.Label2 = f.label(QStringLiteral("Label2"), px(20), px(628), px(960), px(28),
                       QStringLiteral("Προσαρμογη 75Ω σε 50Ω με ομοαξονικες γραμμες "));
    u.Label2->setAlignment(rf::Label::Center);
    u.Label2->setFontBold(true);
    u.Label2->setFontSize(12);
    u.Label2->setForeColor(QColor(0xFF, 0x00, 0x00));
}

RF_REGISTER_PAGE(Form498);
