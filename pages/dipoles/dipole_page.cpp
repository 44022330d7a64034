/*
 * Builds the controls that the dipole pages share and reads their frequency: the window with its
 * menus, the frequency frame with its compute and clear buttons, bold value labels, and the
 * hand-off of a frequency to the current-balun page. Both frequencyPanel overloads place the frame
 * and its box first, then buttonsUnder puts Command1 and Command2 below the frame. For the plain
 * frame (top 120, 1020 high) they sit at 1320, and for the frame that also shows λ (1500 high) at
 * 1740. frequencyOk stores the parsed value before checking it, so a refused entry still replaces
 * the page's frequency.
 */
#include "pages/dipoles/dipole_page.h"

#include "app/input_check.h"
#include "pages/baluns_filters/Form6005.h"
#include "platform/numbers.h"

namespace dipoles {

void pageWindow(rf::Page &page, rf::Form &f, const QString &caption, double height)
{
    f.setCaption(caption);
    f.setClientSize(15240, height);
    f.setBackColor(rf::bgr(0xFFFFFF));
    page.addFileMenu();
}

void balunMenu(rf::Page &page, rf::Form &f, std::function<void()> click, const QString &caption, bool helpMenu)
{
    // The handler is moved into the item's Click, so the caller's function object is not copied.
    f.menuCommand(QStringLiteral("mnuCurrentBalUnItem"), caption)->Click = std::move(click);
    if (helpMenu)
        page.addHelpMenu();
}

void balunOnPipe(double f)
{
    auto &balun = rf::pages().get<Form6005>();
    balun.ui().Text1->setText(rf::numText(f));   // first touch loads the balun page
    // Text2 always gets the fixed pipe diameter 15, whatever frequency is passed in Text1.
    balun.ui().Text2->setText(QStringLiteral("15"));
    balun.show();
}

namespace {
FrequencyPanel buttonsUnder(rf::Form &f, FrequencyPanel p, double top)
{
    // Both buttons are 1800 wide; the second starts at 2040, leaving 120 twips after the first
    // (120 + 1800 = 1920).
    p.Command1 = f.button(QStringLiteral("Command1"), 120, top, 1800, 495, QStringLiteral("ΥΠΟΛΟΓΙΣΜΟΣ"));
    p.Command2 = f.button(QStringLiteral("Command2"), 2040, top, 1800, 495, QStringLiteral("ΚΑΘΑΡΙΣΜΟΣ"));
    return p;
}
} // namespace

FrequencyPanel frequencyPanel(rf::Form &f, const QString &caption)
{
    FrequencyPanel p{};
    p.Frame1 = f.frame(QStringLiteral("Frame1"), 120, 120, 3720, 1020, caption);
    p.Text1 = f.textBox(QStringLiteral("Text1"), 120, 360, 1800, 345, QString(), p.Frame1);
    return buttonsUnder(f, p, 1320);
}

FrequencyPanel frequencyPanel(rf::Form &f, const QString &captionName, rf::Label *&lambdaCaption,
                              const QString &valueName, rf::Label *&lambda, const QString &valueText)
{
    FrequencyPanel p{};
    p.Frame1 = f.frame(QStringLiteral("Frame1"), 120, 120, 3720, 1500, QStringLiteral("Συχνοτητα f(MHZ)="));
    p.Text1 = f.textBox(QStringLiteral("Text1"), 120, 300, 1800, 345, QString(), p.Frame1);
    // Caption and value share one row under the box: the value starts at 480, just after the
    // 360-wide caption at 120. It sits 30 twips higher because it is 60 twips taller, so the two
    // are centred on each other.
    lambdaCaption = f.label(captionName, 120, 930, 360, 285, QStringLiteral("λ="), p.Frame1);
    lambdaCaption->setFontBold(true);
    lambda = f.label(valueName, 480, 900, 2400, 345, valueText, p.Frame1);
    lambda->setBorder(true);
    lambda->setFontBold(true);
    return buttonsUnder(f, p, 1740);
}

void openAt(rf::TextBox *box, double &f, double value)
{
    f = value;
    box->setText(rf::numText(f));
}

bool frequencyOk(rf::TextBox *box, double &f)
{
    f = rf::val(box->text());
    return rf::inputOk(f > 0, QStringLiteral(" Δωστε συχνοτητα f > 0 "));
}

rf::Label *framedValue(rf::Form &f, const QString &name, QWidget *frame)
{
    // 240, 330 puts the value at the frame's top left, below its caption; 2400 × 345 is the size
    // of the λ value label.
    rf::Label *r = boldLabel(f, name, 240, 330, 2400, 345, QString(), Qt::black, frame);
    r->setBorder(true);
    return r;
}

rf::Label *boldLabel(rf::Form &f, const QString &name, double l, double t, double w, double h, const QString &text,
                     const QColor &colour, QWidget *in)
{
    rf::Label *r = f.label(name, l, t, w, h, text, in);
    r->setAlignment(rf::Label::Center);
    r->setFontBold(true);
    r->setForeColor(colour);
    return r;
}

} // namespace dipoles
