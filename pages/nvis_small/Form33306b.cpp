/*
 * Builds the photograph page: a grey outline at 14 px, the picture inset at 30 px, and dark
 * two-pixel lines at 24 px between them.
 */
#include "pages/nvis_small/Form33306b.h"

#include "app/line_drawing.h"
#include "pages/nvis_small/small_antenna_page.h"

void Form33306b::build(rf::Form &form)
{
    using rf::px;
    small_antennas::pageWindow(*this, form,
                               QStringLiteral("1.3.6  Φωτογραφια κεραιας Hula-Hoop   (κατακορυφου πολωσεως) "), 760,
                               560);
    ui_.Shape1 = form.shape(QStringLiteral("Shape1"), px(14), px(14), px(732), px(532));
    ui_.Shape1->setBorderColor(rf::bgr(0x808080));
    ui_.Image1 = form.image(QStringLiteral("Image1"), px(30), px(30), px(700), px(500),
                            QStringLiteral("Form33306b_Image1.svg"));
    // A frame of three lines under and beside the photograph.
    rf::LineDrawing draw(form);
    // The polyline covers the top and right edges and the next call the bottom, leaving the left
    // side open.
    draw.polyline({{px(24), px(24)}, {px(736), px(24)}, {px(736), px(536)}}, rf::bgr(0x404040), 2);
    draw(px(24), px(536), px(736), px(536), rf::bgr(0x404040), 2);
}

RF_REGISTER_PAGE(Form33306b);
