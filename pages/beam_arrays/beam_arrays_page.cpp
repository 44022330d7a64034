/*
 * Implements the layout helpers the beam-array pages share. TextLines collects lines and joins a
 * range of them. window sets up the form and its file menu. The other functions create controls
 * with the pages' common styling and return them, so each page keeps its own pointers.
 */
#include "pages/beam_arrays/beam_arrays_page.h"

#include "lib/module1.h"
#include "platform/numbers.h"

namespace beam_arrays {

TextLines &TextLines::line(const QString &text)
{
    lines_ << text;
    return *this;
}

TextLines &TextLines::line(const QString &text, double value, const QString &mask)
{
    lines_ << text + rf::fmt(value, mask);
    return *this;
}

QString TextLines::text(int from, int to) const
{
    if (to < 0 || to > count())
        to = count();
    QString out;
    for (int i = from; i < to; ++i) {
        if (i > from)
            out += CrLf();
        out += lines_[i];
    }
    return out;
}

void window(rf::Page &page, rf::Form &form, const QString &caption, double width, double height,
            const QString &fileCaption, const QString &fileMenu, const QString &separator)
{
    form.setCaption(caption);
    form.setClientSize(rf::px(width), rf::px(height));
    form.setBackColor(rf::bgr(0xFFFFFF));
    page.addFileMenu(fileCaption, fileMenu, separator);
}

rf::Image *picture(rf::Form &form, int number, double l, double t, double w, double h)
{
    // The picture file is named after the page; for example, page Form3404 with number 1 loads
    // "Form3404_Image1.svg".
    return form.image(QStringLiteral("Image%1").arg(number), rf::px(l), rf::px(t), rf::px(w), rf::px(h),
                      QStringLiteral("%1_Image%2.svg").arg(form.pageName()).arg(number));
}

rf::TextBox *framedInput(rf::Form &form, const QString &frameName, double l, double t, double w, double h,
                         const QString &caption, const QString &boxName, rf::Frame **frame)
{
    // l, t, w and h go to the frame unconverted, so callers pass values already converted with px.
    rf::Frame *fr = form.frame(frameName, l, t, w, h, caption);
    fr->setFontBold(true);
    // The box sits 10 px inside the frame and is 20 px narrower than it.
    rf::TextBox *box = form.textBox(boxName, rf::px(10), rf::px(20), w - rf::px(20), rf::px(23), QString(), fr);
    if (frame)
        *frame = fr;
    return box;
}

rf::Label *resultLabel(rf::Form &form, const QString &name, double l, double t, double w, double h, QWidget *in)
{
    rf::Label *v = form.label(name, l, t, w, h, QString(), in);
    v->setBorder(true);
    v->setFontBold(true);
    v->setForeColor(rf::bgr(0x000080));
    v->setBackColor(rf::bgr(0xFFFFFF));
    return v;
}

rf::Label *resultText(rf::Form &form, const QString &name, double l, double t, double w, double h, QWidget *in)
{
    rf::Label *v = form.label(name, l, t, w, h, QString(), in);
    v->setFontBold(true);
    v->setForeColor(rf::bgr(0x800000));
    v->setAlignment(0);
    return v;
}

void buttonPair(rf::Form &form, double l, double t, double w, double h, const QString &results,
                const QString &clear, rf::CommandButton *&command1, rf::CommandButton *&command2)
{
    command1 = form.button(QStringLiteral("Command1"), l, t, w, h, results);
    // Command2 is placed one button width plus 8 px to the right of Command1.
    command2 = form.button(QStringLiteral("Command2"), l + w + rf::px(8), t, w, h, clear);
}

} // namespace beam_arrays
