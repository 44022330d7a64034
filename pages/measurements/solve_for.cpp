/*
 * Holds the layout helpers and the solve-for logic that the measurement pages share. The helpers
 * set a page's caption, size and file menu and build framed captions and result labels in one
 * look. SolveForPage builds its options frame and buttons under fixed names. solveFor and
 * Form_Activate later find the results button by its name Command1 and press it, so a page must
 * create it through choices or under that name.
 */
#include "pages/measurements/solve_for.h"

#include "platform/numbers.h"

namespace meter_pages {

using rf::px;

void pageWindow(rf::Page &page, rf::Form &f, const QString &caption, double widthPx, double heightPx,
                const QString &fileCaption)
{
    f.setCaption(caption);
    f.setClientSize(px(widthPx), px(heightPx));
    // mnuTipotaItem is passed as the separator item of the menu.
    page.addFileMenu(fileCaption, QStringLiteral("mnuFileItem"), QStringLiteral("mnuTipotaItem"));
}

rf::Frame *captionFrame(rf::Form &f, const QString &name, double x, double y, double w, double h,
                        const QString &caption, QWidget *in)
{
    rf::Frame *frame = f.frame(name, px(x), px(y), px(w), px(h), caption, in);
    // rf::bgr takes the colour in blue-green-red order.
    frame->setForeColor(rf::bgr(0x800000));
    return frame;
}

rf::Label *resultLabel(rf::Form &f, const QString &name, double x, double y, double w, QWidget *in)
{
    rf::Label *l = f.label(name, px(x), px(y), px(w), px(21), QString(), in);
    l->setBorder(true);
    l->setFontBold(true);
    l->setForeColor(rf::bgr(0x800000));
    l->setBackColor(rf::bgr(0xC0FFFF));
    l->setAlignment(rf::Label::Center);
    return l;
}

void SolveForPage::solveFor(const std::vector<SolveQuantity> &quantities, size_t sought)
{
    for (size_t k = 0; k < quantities.size(); ++k) {
        const SolveQuantity &q = quantities[k];
        // A null box or result is skipped, so a quantity may have only one of the two.
        if (q.box)
            q.box->setVisibleFlag(k != sought);
        if (q.result)
            q.result->setVisibleFlag(k == sought);
    }
    // The button is found by name, so nothing is pressed if the page has no Command1.
    if (auto *b = form().find<rf::CommandButton>(QStringLiteral("Command1")))
        b->click();
}

SolveForPage::Choices SolveForPage::choices(rf::Form &f, const QString &frameName, double x, double y, double w,
                                            const std::vector<QString> &captions, double buttonsY)
{
    Choices c;
    // Each option takes 34 pixels plus 30 for the caption and margin. Three captions give a height
    // of 132.
    const double h = 34 * double(captions.size()) + 30;
    c.frame = captionFrame(f, frameName, x, y, w, h, QStringLiteral("Επιλεξτε τι γνωριζετε ?"));
    for (size_t k = 0; k < captions.size(); ++k)
        c.options.push_back(f.option(QStringLiteral("Option%1").arg(k + 1), px(16), px(24 + 34 * double(k)),
                                     px(w - 30), px(24), captions[k], false, c.frame));
    const double buttonW = 180;
    // The buttons are created on the form, not in the frame. The clear button ends at x + w, flush
    // with the frame's right edge.
    c.results = f.button(QStringLiteral("Command1"), px(x), px(buttonsY), px(buttonW), px(40),
                         QStringLiteral("Υπολογισμος"));
    c.clear = f.button(QStringLiteral("Command2"), px(x + w - buttonW), px(buttonsY), px(buttonW), px(40),
                       QStringLiteral("Καθαρισμος"));
    return c;
}

void SolveForPage::Form_Activate()
{
    if (auto *b = form().find<rf::CommandButton>(QStringLiteral("Command1")))
        b->click();
    // The results are computed even before the page is loaded; only the focus waits for isLoaded.
    if (!isLoaded())
        return;
    for (rf::TextBox *box : inputBoxes())
        if (box->visibleFlag()) {
            box->setFocus(Qt::OtherFocusReason);
            return;
        }
}

} // namespace meter_pages
