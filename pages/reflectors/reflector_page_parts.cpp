/*
 * Shared builders for the reflector pages. Each wraps a call on rf::Form with the sizes, colours
 * and styles those pages use alike, takes positions in page units that px converts, and returns
 * the control so the page can keep it in its Ui.
 */
#include "pages/reflectors/reflector_page_parts.h"

#include "platform/controls.h"

namespace reflector_parts {

using rf::px;

void pageWindow(rf::Form &form, const QString &caption, double w, double h)
{
    form.setCaption(caption);
    form.setClientSize(px(w), px(h));
    form.setBackColor(QColor(0xFF, 0xFF, 0xFF));
}

rf::Label *result(rf::Form &form, const QString &name, double l, double t, double w, QWidget *in)
{
    // Result boxes are 19 high, yellow, bordered and bold, and start empty; pages fill them with
    // setCaption.
    rf::Label *value = form.label(name, px(l), px(t), px(w), px(19), QString(), in);
    value->setBackColor(kYellow);
    value->setBorder(true);
    value->setFontBold(true);
    value->setAlignment(2);
    return value;
}

rf::Label *framedResult(rf::Form &form, rf::Frame *&frame, const QString &frameName, const QString &caption,
                        const QString &labelName, double l, double t, double w, QWidget *in)
{
    frame = form.frame(frameName, px(l), px(t), px(w), px(48), caption, in);
    // The value sits 10 px inside both edges of the 48-high frame, hence the width of w − 20.
    return result(form, labelName, 10, 20, w - 20, frame);
}

rf::TextBox *framedInput(rf::Form &form, rf::Frame *&frame, const QString &frameName, const QString &caption,
                         const QString &boxName, double l, double t, double w, double boxW, QWidget *in)
{
    frame = form.frame(frameName, px(l), px(t), px(w), px(48), caption, in);
    return form.textBox(boxName, px(10), px(19), px(boxW), px(22), QString(), frame);
}

rf::Label *drawnText(rf::Form &form, const QString &name, double l, double t, double w, const QString &text,
                     int lines, QWidget *in)
{
    // The height is 16 per line plus 2, so a five-line text gets 82; only texts of more than one
    // line wrap.
    rf::Label *label = form.label(name, px(l), px(t), px(w), px(16 * lines + 2), text, in);
    label->setTransparent(true);
    if (lines > 1)
        label->setWordWrap(true);
    return label;
}

void dimension(rf::LineDrawing &draw, double ex1, double ey1, double x1, double y1, double ex2, double ey2,
               double x2, double y2)
{
    draw(px(ex1), px(ey1), px(x1), px(y1), kDrawingInk);
    draw(px(ex2), px(ey2), px(x2), px(y2), kDrawingInk);
    // Both extension lines are drawn first, then the dimension line between their inner ends.
    draw.dimension(px(x1), px(y1), px(x2), px(y2));
}

rf::Shape *dot(rf::Form &form, const QString &name, double cx, double cy, double size, const QColor &fill,
               QWidget *in, int index)
{
    // The circle's box is offset by half its size so that (cx, cy) is its centre; the fill and the
    // border share one colour.
    rf::Shape *s =
        form.shape(name, px(cx - size / 2), px(cy - size / 2), px(size), px(size), rf::Shape::Circle, in, index);
    s->setFillStyle(0);
    s->setFillColor(fill);
    s->setBorderColor(fill);
    return s;
}

} // namespace reflector_parts
