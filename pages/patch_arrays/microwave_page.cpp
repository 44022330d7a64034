/*
 * Creates one result label 21 pixels high, bordered, bold and centred on white, empty until a page
 * writes a value into it.
 */
#include "pages/patch_arrays/microwave_page.h"

namespace microwave_pages {

rf::Label *resultLabel(rf::Form &f, const QString &name, double l, double t, double w, QWidget *in)
{
    rf::Label *r = f.label(name, rf::px(l), rf::px(t), rf::px(w), rf::px(21), QString(), in);
    r->setBorder(true);
    r->setFontBold(true);
    r->setAlignment(rf::Label::Center);
    r->setBackColor(rf::bgr(0xFFFFFF));
    return r;
}

} // namespace microwave_pages
