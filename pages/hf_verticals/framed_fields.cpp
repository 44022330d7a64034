/*
 * Helpers that place input boxes, result labels and captions on a page in twips. Framed boxes
 * share one frame height, with their row set kRowTop below the frame's caption. preset and
 * emptyForTyping drive a page's results button and the focus of its box.
 */
#include "pages/hf_verticals/framed_fields.h"

namespace framed_fields {

namespace {
// Result labels get a pale yellow background and dark red text.
const QColor kResultBack(0xFF, 0xFF, 0xE0);
const QColor kResultText(0x80, 0, 0);
} // namespace

rf::TextBox *inputBox(rf::Form &f, const QString &frameName, const QString &caption, const QString &boxName,
                      double left, double top, double width)
{
    rf::Frame *frame = f.frame(frameName, left, top, width, kFrameHeight, caption);
    // The box sits 120 twips in from the frame's left edge and is 1680 wide, so a 1920-wide frame
    // leaves 120 on each side.
    return f.textBox(boxName, 120, kRowTop, 1680, kRowHeight, boxName, frame);
}

rf::Label *resultLabel(rf::Form &f, const QString &name, double left, double top, double width, QWidget *in)
{
    rf::Label *l = f.label(name, left, top, width, kRowHeight, name, in);
    l->setBorder(true);
    l->setFontBold(true);
    l->setAlignment(rf::Label::Center);
    l->setBackColor(kResultBack);
    l->setForeColor(kResultText);
    return l;
}

Result resultBox(rf::Form &f, const QString &frameName, const QString &caption, const QString &labelName,
                 double left, double top, double width)
{
    rf::Frame *frame = f.frame(frameName, left, top, width, kFrameHeight, caption);
    // The label is 2040 wide at 120 in, so it is centred in a frame 2280 wide.
    return {frame, resultLabel(f, labelName, 120, kRowTop, 2040, frame)};
}

rf::Label *caption(rf::Form &f, const QString &name, double left, double top, double width, const QString &text,
                   QWidget *in)
{
    // The label is moved 30 twips down and made 30 shorter, so its bottom still lands at top +
    // 300, level with the row it labels.
    return f.label(name, left, top + 30, width, kRowHeight - 30, text, in);
}

rf::Label *note(rf::Form &f, const char *name, double left, double top, double width, double height,
                const char *text, QWidget *in)
{
    rf::Label *label = f.label(QString::fromUtf8(name), left, top, width, height, QString::fromUtf8(text), in);
    label->setTransparent(true);
    return label;
}

rf::Label *darkResult(rf::Form &f, const char *name, double left, double top, double width, QWidget *in)
{
    // The height is given in pixels through rf::px, while the other sizes are in twips.
    rf::Label *label = f.label(QString::fromUtf8(name), left, top, width, rf::px(17), QString::fromUtf8(name), in);
    label->setFontBold(true);
    label->setForeColor(rf::bgr(0x800000));
    return label;
}

void preset(rf::TextBox *box, const QString &value, rf::CommandButton *results)
{
    box->setText(value);
    // Clicking the results button runs that page's handler, so the results follow the preset value
    // at once.
    results->click();
}

void emptyForTyping(rf::TextBox *box)
{
    box->setText(QString());
    box->setFocus(Qt::OtherFocusReason);
}

} // namespace framed_fields
