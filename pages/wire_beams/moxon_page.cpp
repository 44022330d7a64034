/*
 * The code shared by the Moxon pages. buildCurvePage makes the left column and wires its buttons.
 * Form_Load fills the boxes with the layout's start-up values. Command1_Click reads both boxes
 * into f_ and d_, checks them, and asks the derived resultLines for the text, which the pages
 * assemble from rectangleLines, figureLines and valueLine. The handlers reach the controls through
 * curveUi, so they rely on buildCurvePage having filled them, and the balun item sends f_ whether
 * or not the last reading was refused.
 */
#include "pages/wire_beams/moxon_page.h"

#include "app/input_check.h"
#include "lib/module1.h"
#include "pages/wire_beams/wire_beam_page.h"
#include "platform/numbers.h"

namespace moxon {

void pageWindow(rf::Page &page, rf::Form &form, const QString &caption, double width, double height,
                const QString &separatorName, const QString &balunCaption, std::function<void()> balun)
{
    // The background is always white; the file menu keeps wire_beams' default caption.
    wire_beams::pageWindow(page, form, caption, width, height, rf::bgr(0xFFFFFF), separatorName);
    // Unlike wire_beams::balunMenu, whose caption is fixed, this item takes each page's own
    // caption from its layout.
    form.menuCommand(QStringLiteral("mnuCurrentBalUnItem"), balunCaption)->Click = std::move(balun);
}

QString valueLine(const char *text, double value, const char *mask)
{
    // Both pieces are read as UTF-8, so the Greek letters and λ in the literals come through.
    return QString::fromUtf8(text) + rf::fmt(value, QString::fromUtf8(mask));
}

QStringList rectangleLines(double lambda, double A, double B, double C, double D, double E)
{
    // B+A+B and D+A+D are the driven element and the reflector laid out straight: the width plus
    // its two tails.
    return {valueLine("   λ = ", lambda, "####0.### m μηκος κυμ"),
            valueLine("    A  = ", A),
            valueLine("    B = ", B),
            valueLine("    C = ", C),
            valueLine("    D = ", D),
            valueLine("    E = ", E),
            valueLine("    B+A+B = ", B + A + B),
            valueLine("    D+A+D = ", D + A + D)};
}

QStringList figureLines(double gain, double swr, double frontToBack)
{
    return {valueLine("    Απολαβη = ", gain, "####0.# dbi"), valueLine("    SWR = ", swr, "####0.# /1"),
            valueLine("    F/B = ", frontToBack, "####0.# db")};
}

void CurvePage::buildCurvePage(rf::Form &form, CurvePageUi &u)
{
    pageWindow(*this, form, layout_.caption, layout_.width, layout_.height, QStringLiteral("mnuTipotaItem"),
               layout_.balunCaption, [this] { mnuCurrentBalUnItem_Click(); });

    // Frame2 sits 120 in from each side of Frame1 (w − 240). Label1 sits another 120 in from each
    // side of Frame2 (w − 480), starting 270 down and ending 120 above Frame2's bottom.
    const double w = layout_.column;
    u.Frame1 = form.frame(QStringLiteral("Frame1"), 120, 60, w, layout_.frameHeight, layout_.frameCaption);
    u.Frame1->setFontBold(true);
    u.Frame1->setForeColor(rf::bgr(0x800000));
    u.Text1 = wire_beams::inputBox(form, QStringLiteral("Frame3"), QStringLiteral("Συχνότητα f(MHZ) ="), QStringLiteral("Text1"),
                       120, 300, 2460, u.Frame1, &u.Frame3);
    u.Text2 = wire_beams::inputBox(form, QStringLiteral("Frame4"), QStringLiteral("Διαμετρος αγωγών d(mm) ="),
                       QStringLiteral("Text2"), 2700, 300, 2460, u.Frame1, &u.Frame4);
    u.Command1 = form.button(QStringLiteral("Command1"), 120, 1140, 2460, 495, QStringLiteral("ΥΠΟΛΟΓΙΣΜΟΣ"), u.Frame1);
    u.Command2 = form.button(QStringLiteral("Command2"), 2700, 1140, 2460, 495, QStringLiteral("ΚΑΘΑΡΙΣΜΟΣ"), u.Frame1);
    u.Command1->setFontBold(true);
    u.Command2->setFontBold(true);
    u.Label3 = form.label(QStringLiteral("Label3"), 120, 1830, 600, 285, QStringLiteral("λ/d="), u.Frame1);
    u.Label3->setFontBold(true);
    u.Label2 = form.label(QStringLiteral("Label2"), 720, 1800, 2100, 345, QString(), u.Frame1);
    u.Label2->setBorder(true);
    u.Label2->setFontBold(true);
    u.Frame2 = form.frame(QStringLiteral("Frame2"), 120, 2280, w - 240, layout_.resultHeight,
                          QStringLiteral("Διαστασεις κεραιας:"), u.Frame1);
    u.Frame2->setFontBold(true);
    u.Label1 = form.label(QStringLiteral("Label1"), 120, 270, w - 480, layout_.resultHeight - 390, QString(), u.Frame2);
    u.Label1->setAlignment(rf::Label::LeftJustify);
    u.Label1->setBackColor(rf::bgr(0x80FFFF));
    u.Label1->setFontBold(true);

    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
}

void CurvePage::Form_Load()
{
    // Only the members and the boxes are set here; nothing is computed until Command1 is clicked.
    f_ = layout_.f0;
    d_ = layout_.d0;
    curveUi().Text1->setText(rf::numText(f_));
    curveUi().Text2->setText(rf::numText(d_));
}

void CurvePage::Command1_Click()
{
    CurvePageUi &u = curveUi();
    // Both values are stored before any check, so a refused entry still becomes f_ and d_.
    f_ = rf::val(u.Text1->text());
    d_ = rf::val(u.Text2->text());
    // The frequency is checked first, and the test short-circuits: with f ≤ 0 only the frequency
    // message appears. The diameter message mentions λ/100, but this test checks only d > 0.
    if (!wire_beams::frequencyOk(f_) || !rf::inputOk(d_ > 0, kCurveDiameterMessage))
        return;
    const double lambda = 300 / f_;
    // λ in m × 1000 over d in mm gives the slenderness r that the curve is read against. At 29.3
    // MHz and 2 mm it shows 5119.5.
    u.Label2->setCaption(rf::fmt(1000 * lambda / d_, QStringLiteral("#########0.0")));
    u.Label1->setCaption(resultLines(f_, d_).join(CrLf()));
    // 1000·λ/100 is λ/100 in mm: about 102.4 mm at 29.3 MHz. So d = 110 still shows its results
    // and then this message.
    if (1000 * lambda / 100 < d_)   // thicker than λ/100: the results stay
        rf::inputMessage(kThicknessMessage);
}

void CurvePage::mnuCurrentBalUnItem_Click() { wire_beams::handToBalun(f_); }

void CurvePage::Command2_Click()
{
    CurvePageUi &u = curveUi();
    u.Label1->setCaption(QString());
    u.Label2->setCaption(QString());
    // Only the two output labels are emptied; the text boxes, f_ and d_ keep their values.
    u.Text1->setFocus(Qt::OtherFocusReason);
}

} // namespace moxon
