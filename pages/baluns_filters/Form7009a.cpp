/*
 * Lays out three pictures, a wrapped bold note about setting the crossover midway between the
 * bands, and an arrow of three lines from the note to the response picture. The page has no inputs
 * or handlers.
 */
#include "pages/baluns_filters/Form7009a.h"

namespace {
using rf::px;
} // namespace

void Form7009a::build(rf::Form &f)
{
    f.setCaption(QStringLiteral("Αλλες Ιδέες Μικτών"));
    f.setClientSize(15240, 10080);
    f.setBackColor(rf::bgr(0xFFFFFF));
    addFileMenu(QStringLiteral("Αρχείο"));

    Ui &u = ui_;
    u.Image1 = f.image(QStringLiteral("Image1"), px(8), px(8), px(440), px(300), QStringLiteral("Form7009a_Image1.svg"));
    u.Image2 = f.image(QStringLiteral("Image2"), px(480), px(8), px(520), px(300), QStringLiteral("Form7009a_Image2.svg"));
    u.Image3 = f.image(QStringLiteral("Image3"), px(8), px(340), px(520), px(260), QStringLiteral("Form7009a_Image3.svg"));
    u.Label1 = f.label(QStringLiteral("Label1"), px(560), px(440), px(210), px(40),
                       QStringLiteral("Ρυθμιση στο μεσο της ζωνης:                       (146+ 430)/2  =288ΜΗΖ "));
    u.Label1->setWordWrap(true);
    u.Label1->setFontBold(true);
    u.Label1->setForeColor(rf::bgr(0x0000C0));
    // The arrow from the note up to the 288 MHz mark of the response.
    const QColor red = rf::bgr(0x0000C0);
    // The shaft runs from just above the note at (600, 436) to the tip at (240, 200). Line2 and
    // Line3 both start at that tip and form the head, so moving the tip means changing all three
    // lines.
    u.arrow[0] = f.line(QStringLiteral("Line1"), px(600), px(436), px(240), px(200), red);
    u.arrow[1] = f.line(QStringLiteral("Line2"), px(240), px(200), px(254), px(220), red);
    u.arrow[2] = f.line(QStringLiteral("Line3"), px(240), px(200), px(262), px(204), red);
    // All three lines are widened together, so the head matches the shaft.
    for (rf::Line *l : u.arrow)
        l->setBorderWidth(2);
}

RF_REGISTER_PAGE(Form7009a);
