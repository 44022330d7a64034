/*
 * Builds the controls used by the simple vertical pages: the window with its file menu, a framed
 * input box, a framed result, value and mark labels, the two command buttons, link styling, filled
 * shapes, and clearing of result labels. It also computes a design wavelength adjusted for
 * conductor diameter.
 */
#include "pages/vhf_verticals/simple_vertical_page.h"

#include "lib/module1.h"
#include "platform/numbers.h"

namespace simple_verticals {

using rf::px;

void pageWindow(rf::Page &page, rf::Form &f, const QString &caption, double widthPx, double heightPx,
                const QString &separatorName)
{
    f.setCaption(caption);
    f.setClientSize(px(widthPx), px(heightPx));
    f.setBackColor(QColor(255, 255, 255));
    // The file menu is built by the page itself; this function passes only its caption, its name
    // and the separator name.
    page.addFileMenu(QStringLiteral("Αρχειο"), QStringLiteral("mnuFileItem"), separatorName);
}

FramedBox inputBox(rf::Form &f, const char *frameName, const char *caption, const char *boxName, double x, double y,
                   double w)
{
    rf::Frame *frame = f.frame(QString::fromUtf8(frameName), px(x), px(y), px(w), px(48), QString::fromUtf8(caption));
    // The box is inset 10 px on each side of the frame and 18 px from its top.
    rf::TextBox *box = f.textBox(QString::fromUtf8(boxName), px(10), px(18), px(w - 20), px(22), QString(), frame);
    return {frame, box};
}

FramedResult framedResult(rf::Form &f, const char *frameName, const char *caption, const char *labelName, double x,
                          double y, double w)
{
    rf::Frame *frame = f.frame(QString::fromUtf8(frameName), px(x), px(y), px(w), px(46), QString::fromUtf8(caption));
    // The result label is inset 8 px on each side, is bold and centred, and uses the shared value
    // colour.
    rf::Label *label = f.label(QString::fromUtf8(labelName), px(8), px(19), px(w - 16), px(20), QString(), frame);
    label->setFontBold(true);
    label->setForeColor(kValue);
    label->setAlignment(rf::Label::Center);
    return {frame, label};
}

rf::Label *value(rf::Form &f, const char *name, double x, double y, double w, const QColor &back)
{
    rf::Label *label = f.label(QString::fromUtf8(name), px(x), px(y), px(w), px(19));
    label->setFontBold(true);
    label->setForeColor(kValue);
    label->setAlignment(rf::Label::Center);
    // An invalid colour, such as a default-constructed QColor, leaves the label transparent
    // instead of filled.
    if (back.isValid())
        label->setBackColor(back);
    else
        label->setTransparent(true);
    return label;
}

rf::Label *mark(rf::Form &f, const char *name, double x, double y, double w, const QString &text, double h, bool wrap)
{
    rf::Label *label = f.label(QString::fromUtf8(name), px(x), px(y), px(w), px(h), text);
    label->setTransparent(true);
    label->setWordWrap(wrap);
    return label;
}

std::pair<rf::CommandButton *, rf::CommandButton *> buttons(rf::Form &f, double x, double y, double w,
                                                            const QString &clearCaption)
{
    rf::CommandButton *results =
        f.button(QStringLiteral("Command1"), px(x), px(y), px(w), px(30), QStringLiteral("ΥΠΟΛΟΓΙΣΜΟΣ"));
    // The clearing button sits one width plus 8 px to the right; both are named Command1 and
    // Command2, whatever the page.
    rf::CommandButton *clearing = f.button(QStringLiteral("Command2"), px(x + w + 8), px(y), px(w), px(30), clearCaption);
    return {results, clearing};
}

void markLink(rf::Control *control, const QString &tip, bool hand)
{
    // The tooltip is always set; the pointing-hand cursor is added only on request.
    if (hand)
        control->widget()->setCursor(Qt::PointingHandCursor);
    control->widget()->setToolTip(tip);
}

rf::Shape *solid(rf::Form &f, const char *name, double x, double y, double w, double h, const QColor &fill, int kind)
{
    rf::Shape *shape = f.shape(QString::fromUtf8(name), px(x), px(y), px(w), px(h), kind);
    shape->setFillStyle(0);
    shape->setFillColor(fill);
    return shape;
}

void clear(std::initializer_list<rf::Label *> labels)
{
    // Only the captions are emptied; the labels stay visible and keep their formatting.
    for (rf::Label *l : labels)
        l->setCaption(QString());
}

double designWavelength(double f, double d)
{
    // The free-space wavelength in centimetres, 30000/f, scaled by how this diameter's shortening
    // compares with that of 8 mm. At d = 8 the ratio is 1, so 145 MHz gives 206.90 cm.
    return DipoleShorteningFactor(f, d) / DipoleShorteningFactor(f, 8) * 30000 / f;
}

} // namespace simple_verticals
