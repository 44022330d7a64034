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

void handToBalun(double f) { Form6005::handIn(f, QStringLiteral("15")); }

rf::TextBox *inputBox(rf::Form &f, const QString &frameName, const QString &caption, const QString &boxName,
                      double l, double t, double w, QWidget *in, rf::Frame **frame)
{
    rf::Frame *box = f.frame(frameName, l, t, w, 720, caption, in);
    box->setFontBold(true);
    rf::TextBox *text = f.textBox(boxName, 120, 270, w - 240, 345, QString(), box);
    text->setFontBold(true);
    if (frame)
        *frame = box;
    return text;
}

Buttons buttons(rf::Form &f, double l, double t, double w, const QString &compute, const QString &clear,
                QWidget *in)
{
    Buttons b{};
    b.Command1 = f.button(QStringLiteral("Command1"), l, t, w, 495, compute, in);
    b.Command2 = f.button(QStringLiteral("Command2"), l + w + 120, t, w, 495, clear, in);
    b.Command1->setFontBold(true);
    b.Command2->setFontBold(true);
    return b;
}

rf::Label *resultLabel(rf::Form &f, const QString &name, double l, double t, double w, double h, QWidget *in)
{
    rf::Label *r = f.label(name, l, t, w, h, QString(), in);
    r->setBorder(true);
    r->setFontBold(true);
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

bool frequencyOk(double f) { return rf::inputOk(f > 0, kFrequencyMessage); }

} // namespace wire_beams
