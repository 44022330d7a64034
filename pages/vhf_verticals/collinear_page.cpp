/*
 * Holds the helpers used by the coaxial collinear pages: building the window and its menus,
 * building a frame with a caption and a box, reading and checking the three design inputs, and
 * drawing the stacked-section diagram.
 */
#include "pages/vhf_verticals/collinear_page.h"

#include "app/input_check.h"
#include "platform/numbers.h"

namespace collinear {

using rf::px;

void pageWindow(rf::Page &page, rf::Form &f, const QString &caption, double widthPx, double heightPx,
                bool helpMenu)
{
    f.setCaption(caption);
    f.setClientSize(px(widthPx), px(heightPx));
    f.setBackColor(QColor(255, 255, 255));
    // The print and exit items both go under one file menu. Theory and about are added only when
    // helpMenu is set.
    rf::MenuItem *file = f.menu(QStringLiteral("mnuFileItem"), QStringLiteral("Αρχειο"));
    page.addStandardItem(rf::Page::StandardItem::Print, file);
    page.addStandardItem(rf::Page::StandardItem::Exit, file);
    if (helpMenu) {
        rf::MenuItem *help = f.menu(QStringLiteral("mnuHelpItem"), QStringLiteral("Βοηθεια"));
        page.addStandardItem(rf::Page::StandardItem::Theory, help);
        page.addStandardItem(rf::Page::StandardItem::About, help);
    }
}

rf::TextBox *captionedBox(rf::Form &f, const QString &frameName, const QString &frameCaption,
                          const QString &labelName, const QString &labelCaption, const QString &boxName, double x,
                          double y, double w, double labelW)
{
    // The frame is a fixed 48 px high; the label and box positions below are relative to it.
    rf::Frame *frame = f.frame(frameName, px(x), px(y), px(w), px(48), frameCaption);
    rf::Label *label = f.label(labelName, px(8), px(21), px(labelW), px(17), labelCaption, frame);
    label->setTransparent(true);
    // The box starts after the label and keeps a 10 px right margin. For example, w = 200 and
    // labelW = 60 give a box from x = 70 that is 120 wide.
    return f.textBox(boxName, px(10 + labelW), px(18), px(w - 20 - labelW), px(22), QString(), frame);
}

bool readDesign(rf::TextBox *fBox, rf::TextBox *vfBox, rf::TextBox *dBox, Inputs &in,
                const QString &diameterMessage)
{
    in.f = rf::val(fBox->text());
    in.vf = rf::val(vfBox->text());
    in.d = rf::val(dBox->text());
    // Unlike the cable-factor check, this check sets no upper bound on vf, only vf > 0.
    return rf::inputOk(in.f > 0, QStringLiteral(" Δωστε συχνοτητα f > 0 "))
           && rf::inputOk(in.vf > 0, QStringLiteral(" Δωστε τον συντελεστη βραχυνσης του καλωδιου που ειναι "
                                                    "κατασκευασμενη υ κεραια (πχ 0.66) "))
           && rf::inputOk(in.d > 0, diameterMessage);
}

void showInputs(rf::TextBox *fBox, rf::TextBox *vfBox, rf::TextBox *dBox, const Inputs &in)
{
    fBox->setText(rf::numText(in.f));
    vfBox->setText(rf::numText(in.vf));
    dBox->setText(rf::numText(in.d));
}

std::vector<double> drawStack(rf::Form &f, rf::LineDrawing &d, double x, double top,
                              const std::vector<double> &heights, int firstCrossed, int lastCrossed,
                              int firstShape)
{
    std::vector<double> middles;
    double y = top;
    int shape = firstShape;
    for (size_t k = 0; k < heights.size(); ++k) {
        // Even-indexed sections use the braid colour and odd-indexed ones the inner colour, so
        // neighbours alternate.
        const QColor colour = k % 2 == 0 ? kBraid : kInner;
        const double end = y + heights[k];
        // The cable: braid outline on both sides, a small gap at each joint.
        d(px(x - 3), px(y + 2), px(x - 3), px(end - 2), colour, 2);
        d(px(x + 3), px(y + 2), px(x + 3), px(end - 2), colour, 2);
        if (int(k) >= firstCrossed && int(k) <= lastCrossed) {
            // The 12×10 shape is centred on the joint at the top of section k, at (x, y). The
            // shape counter advances only for crossed joints.
            rf::Shape *s = f.shape(QStringLiteral("Shape%1").arg(shape++), px(x - 6), px(y - 5), px(12), px(10));
            s->setBorderColor(kInner);
            s->setBorderWidth(2);
            // Inner of one to the braid of the other, crosswise.
            d(px(x - 3), px(y - 4), px(x + 3), px(y + 4), kInner, 1);
            d(px(x + 3), px(y - 4), px(x - 3), px(y + 4), kInner, 1);
        }
        // For example, top = 10 and heights {50, 40} return {35, 80, 100}: the two middles, then
        // the foot.
        middles.push_back((y + end) / 2);
        y = end;
    }
    middles.push_back(y);
    return middles;
}

} // namespace collinear
