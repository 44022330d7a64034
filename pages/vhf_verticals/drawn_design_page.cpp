/*
 * Creates the labels and note boxes used by the drawn VHF design pages, and passes a frequency to
 * the current-balun page.
 */
#include "pages/vhf_verticals/drawn_design_page.h"

#include "pages/baluns_filters/Form6005.h"
#include "pages/vhf_verticals/simple_vertical_page.h"

namespace drawn_designs {

using rf::px;

rf::Label *value(rf::Form &f, const char *name, double x, double y, double w, QWidget *in)
{
    rf::Label *label = f.label(QString::fromUtf8(name), px(x), px(y), px(w), px(19), QString(), in);
    label->setFontBold(true);
    label->setForeColor(simple_verticals::kValue);
    label->setAlignment(rf::Label::Center);
    label->setTransparent(true);
    return label;
}

rf::Label *note(rf::Form &f, const char *name, double x, double y, double w, const QString &text, double h,
                QWidget *in, const QColor &color)
{
    rf::Label *label = f.label(QString::fromUtf8(name), px(x), px(y), px(w), px(h), text, in);
    label->setTransparent(true);
    // Heights above 20 turn on word wrap, so the default height of 17 keeps a note on one line.
    label->setWordWrap(h > 20);
    label->setForeColor(color);
    return label;
}

rf::TextBox *noteBox(rf::Form &f, const char *name, double x, double y, double w, double h, const QString &text)
{
    rf::TextBox *box = f.multiLineText(QString::fromUtf8(name), px(x), px(y), px(w), px(h), text);
    box->setLocked(true);
    box->setScrollBars(2);
    return box;
}

void handToBalun(double frequency)
{
    // The page's frequency goes to Form6005 together with the fixed former text "15".
    Form6005::handIn(frequency, QStringLiteral("15"));
}

} // namespace drawn_designs
