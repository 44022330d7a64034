/*
 * Shared helpers for the small-antenna pages: set up a page window, check a typed frequency, and
 * place marks and framed results. Every size and position passed in is in pixel units and goes
 * through px.
 */
#include "pages/nvis_small/small_antenna_page.h"

#include "app/input_check.h"
#include "platform/numbers.h"

namespace small_antennas {

using rf::px;

void pageWindow(rf::Page &page, rf::Form &f, const QString &caption, double widthPx, double heightPx,
                const QString &fileCaption, const QString &separatorName)
{
    f.setCaption(caption);
    f.setClientSize(px(widthPx), px(heightPx));
    f.setBackColor(rf::bgr(0xFFFFFF));
    page.addFileMenu(fileCaption, QStringLiteral("mnuFileItem"), separatorName);
}

bool frequencyOk(rf::TextBox *box, double &f, const QString &message)
{
    // f is written before the check, so the caller keeps even a refused value.
    f = rf::val(box->text());
    return rf::inputOk(f > 0, message);
}

rf::Label *mark(rf::Form &f, const QString &name, double x, double y, double w, const QString &text, QWidget *in,
                int index)
{
    // Marks have a fixed height of 17 px. Only the width varies.
    rf::Label *label = f.label(name, px(x), px(y), px(w), px(17), text, in, index);
    label->setTransparent(true);
    label->setForeColor(rf::bgr(0x800000));
    return label;
}

FramedResult framedResult(rf::Form &f, const char *frameName, const char *caption, const char *labelName, double x,
                          double y, double w, QWidget *in)
{
    rf::Frame *frame =
        f.frame(QString::fromUtf8(frameName), px(x), px(y), px(w), px(44), QString::fromUtf8(caption), in);
    // The label is inset 8 px on each side, hence w − 16, and sits 18 px down inside the 44 px
    // frame.
    rf::Label *label =
        f.label(QString::fromUtf8(labelName), px(8), px(18), px(w - 16), px(19), QString::fromUtf8(labelName), frame);
    label->setFontBold(true);
    label->setForeColor(rf::bgr(0x000080));
    label->setAlignment(rf::Label::Center);
    return {frame, label};
}

} // namespace small_antennas
