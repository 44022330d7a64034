/*
 * Builds the fixed W8JK page and computes nothing. It holds the window with its file menu, the
 * beam picture on the left, and a right-hand column of four coloured notes around the Δ-match
 * detail, set off by three grey lines.
 */
#include "pages/wire_beams/Form174.h"

#include "pages/wire_beams/wire_beam_page.h"

void Form174::build(rf::Form &form)
{
    using wire_beams::caption;
    wire_beams::pageWindow(*this, form,
                           QStringLiteral("1.4.11   Η πολυζωνικη κεραια W8JK για τις μπαντες 14/18/21/24/28 MHz"),
                           15120, 7920, rf::bgr(0xFFFFFF), QStringLiteral("mnuTipotaItem"));
    Ui &u = ui_;
    // Image2 starts at 120 and is 10080 wide, so it ends at 10200, just left of Line1 at 10320 and
    // of the note column at 10440.
    u.Image2 = form.image(QStringLiteral("Image2"), 120, 120, 10080, 7560, QStringLiteral("Form174_Image2.svg"));
    u.Image3 = form.image(QStringLiteral("Image3"), 10440, 1320, 4560, 3420, QStringLiteral("Form174_Image3.svg"));
    u.Label4 = caption(form, QStringLiteral("Label4"), 10440, 240, 4560, 285,
                       QStringLiteral("Τα δυο στοιχεια ειναι ολοιδια"), nullptr, QColor(0x00, 0x00, 0xC0));
    u.Label3 = caption(form, QStringLiteral("Label3"), 10440, 660, 4560, 285, QStringLiteral("Σωληνες αλουμινιου"),
                       nullptr, QColor(0x00, 0x00, 0xC0));
    u.Label2 = caption(form, QStringLiteral("Label2"), 10440, 4920, 4560, 285,
                       QStringLiteral("Προσαρμογη Δ απο καλωδιο 2,5 mm^2"), nullptr, QColor(0x00, 0x00, 0xC0));
    u.Label1 = caption(form, QStringLiteral("Label1"), 10440, 5520, 4560, 1500,
                       QStringLiteral("ΠΡΟΣΟΧΗ να χρησιμοποιηθει στο τελος της ανοιχτης γραμμης οπωσδηποτε "
                                      "συσκευη προσαρμογης συμμετρικη/ασυμμετρη"),
                       nullptr, QColor(0xC0, 0x00, 0x00));
    u.Label1->setWordWrap(true);
    // The notes set apart from the drawings.
    u.Line1 = form.line(QStringLiteral("Line1"), 10320, 120, 10320, 7800);
    // Line2 at y 1080 parts Label3 from Image3 below it, and Line3 at 5340 parts Label2 from the
    // red warning.
    u.Line2 = form.line(QStringLiteral("Line2"), 10440, 1080, 15000, 1080);
    u.Line3 = form.line(QStringLiteral("Line3"), 10440, 5340, 15000, 5340);
    for (rf::Line *l : {u.Line1, u.Line2, u.Line3})
        l->setBorderColor(QColor(0x80, 0x80, 0x80));
}

RF_REGISTER_PAGE(Form174);
