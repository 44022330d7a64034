/*
 * Helpers used to build and check the wire-beam pages. pageWindow and balunMenu set up the window
 * and its menus, resultLabel and caption create labels in two fixed styles, and frequencyOk and
 * handToBalun serve a page's compute and balun handlers. Each is a free function that acts only on
 * the form, page or value passed in.
 */
#include "pages/wire_beams/wire_beam_page.h"

#include "app/input_check.h"
#include "pages/baluns_filters/Form6005.h"

namespace wire_beams {

void pageWindow(rf::Page &page, rf::Form &f, const QString &caption, double width, double height,
                const QColor &back, const QString &separatorName, const QString &fileCaption)
{
    f.setCaption(caption);
    f.setClientSize(width, height);
    f.setBackColor(back);
    page.addFileMenu(fileCaption, QStringLiteral("mnuFileItem"), separatorName);
}

void balunMenu(rf::Form &f, std::function<void()> click)
{
    f.menuCommand(QStringLiteral("mnuCurrentBalUnItem"), QStringLiteral("Υπολογισμος BalUn"))->Click =
        std::move(click);
}

// The former size is passed as the text "15", not as a number.
void handToBalun(double f) { Form6005::handIn(f, QStringLiteral("15")); }

rf::Label *resultLabel(rf::Form &f, const QString &name, double l, double t, double w, double h, QWidget *in)
{
    rf::Label *r = f.label(name, l, t, w, h, QString(), in);
    r->setBorder(true);
    r->setFontBold(true);
    // Each result label is always bordered, bold, centred and white, whatever form it is placed
    // on.
    r->setAlignment(rf::Label::Center);
    r->setBackColor(rf::bgr(0xFFFFFF));
    return r;
}

rf::Label *caption(rf::Form &f, const QString &name, double l, double t, double w, double h, const QString &text,
                   QWidget *in, const QColor &color)
{
    rf::Label *c = f.label(name, l, t, w, h, text, in);
    c->setTransparent(true);
    c->setFontBold(true);
    c->setForeColor(color);
    return c;
}

// For f ≤ 0 this shows the message and returns false; a NaN also fails, because the comparison is
// false.
bool frequencyOk(double f) { return rf::inputOk(f > 0, kFrequencyMessage); }

} // namespace wire_beams
