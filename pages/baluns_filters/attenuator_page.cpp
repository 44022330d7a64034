/*
 * Layout and input helpers for the chapter 8 attenuator pages, all placing controls on an rf::Form
 * in twips. caption and result make the two kinds of label that resultFrame pairs into rows.
 * designer builds the shared Z-and-a layout through them and returns the control pointers in a
 * Designer, which openDesign, readKnown and showResistances then work on. requireFinite lets a
 * page abandon a computation by throwing before it writes any result.
 */
#include "pages/baluns_filters/attenuator_page.h"

#include "app/input_check.h"
#include "pages/baluns_filters/attenuator_calc.h"
#include "platform/numbers.h"

#include <cmath>

namespace attenuator_page {

void pageWindow(rf::Page &page, rf::Form &f, const QString &caption, double height, const QString &fileMenu)
{
    f.setCaption(caption);
    f.setClientSize(15120, height);
    f.setBackColor(Qt::white);
    page.addFileMenu(fileMenu);
}

rf::Label *caption(rf::Form &f, const QString &name, double right, double top, const QString &text, QWidget *in)
{
    const double width = 2760;
    // The label has a fixed width of 2760 and is placed so that it ends at right. In designer,
    // right = 2880 − 120 = 2760 puts its left edge at 0.
    rf::Label *l = f.label(name, right - width, top, width, 285, text, in);
    l->setAlignment(rf::Label::RightJustify);
    return l;
}

rf::Label *result(rf::Form &f, const QString &name, double left, double top, double width, QWidget *in, int index)
{
    rf::Label *l = f.label(name, left, top, width, 345, QString(), in, index);
    l->setBorder(true);
    l->setBackColor(Qt::white);
    l->setFontBold(true);
    return l;
}

rf::Frame *resultFrame(rf::Form &f, const QString &name, double top, const QString &caption, double split,
                       double valueWidth, const ResultRow &first, const ResultRow &second)
{
    rf::Frame *frame = f.frame(name, 240, top, 5160, 1320, caption);
    // Rows are 420 apart (at 360 and 780). Each caption drops 60 so its text lines up with the
    // 345-high value, and the value starts 120 past split.
    double rowTop = 360;
    for (const ResultRow *r : {&first, &second}) {
        *r->caption = attenuator_page::caption(f, QString::fromUtf8(r->captionName), split, rowTop + 60,
                                               QString::fromUtf8(r->captionText), frame);
        *r->value = result(f, QString::fromUtf8(r->valueName), split + 120, rowTop, valueWidth, frame);
        rowTop += 420;
    }
    return frame;
}

Designer designer(rf::Page &page, rf::Form &f, const QString &caption, const QString &firstNetwork)
{
    pageWindow(page, f, caption);
    Designer u{};
    // boxLeft = 5160 − 2280 = 2880, so the 2040-wide boxes end 240 short of the frame's right
    // edge.
    constexpr double width = 5160, boxLeft = width - 2280;
    u.Frame1 = f.frame(QStringLiteral("Frame1"), 240, 240, width, 1320, QStringLiteral("Γνωστα:"));
    u.Label5 = attenuator_page::caption(f, QStringLiteral("Label5"), boxLeft - 120, 420,
                                        QStringLiteral("Αντισταση Z(Ω)="), u.Frame1);
    u.Text1 = f.textBox(QStringLiteral("Text1"), boxLeft, 360, 2040, 345, QString(), u.Frame1);
    u.Label6 = attenuator_page::caption(f, QStringLiteral("Label6"), boxLeft - 120, 840,
                                        QStringLiteral("Εξασθενιση α(db)="), u.Frame1);
    u.Text2 = f.textBox(QStringLiteral("Text2"), boxLeft, 780, 2040, 345, QString(), u.Frame1);
    const QString tip = QStringLiteral("Αντισταση τερματισμου");
    u.Text1->setToolTip(tip);
    u.Label5->setToolTip(tip);
    u.Command1 = f.button(QStringLiteral("Command1"), 240, 1800, 2520, 495, QStringLiteral("ΥΠΟΛΟΓΙΣΜΟΣ"));
    u.Command2 = f.button(QStringLiteral("Command2"), 2880, 1800, 2520, 495, QStringLiteral("ΚΑΘΑΡΙΣΜΟΣ"));
    u.Frame2 = resultFrame(f, QStringLiteral("Frame2"), 2760, firstNetwork, 1560, 3240,
                           {&u.Label7, "Label7", "R1=", &u.Label1, "Label1"},
                           {&u.Label8, "Label8", "R2=", &u.Label2, "Label2"});
    return u;
}

void openDesign(const Designer &u, double &z, double &a)
{
    z = 50;
    a = 10;
    u.Text1->setText(rf::numText(z));
    u.Text2->setText(rf::numText(a));
    // click runs the page's calculation with these values, so the page opens showing a design.
    u.Command1->click();
}

bool readKnown(const Designer &u, double &z, double &a)
{
    z = rf::val(u.Text1->text());
    a = rf::val(u.Text2->text());
    // Z is checked first; the attenuation message appears only once Z > 0 passes.
    return rf::inputOk(z > 0, QStringLiteral(" Δωστε αντισταση εξοδου - εισοδου Z > 0 ")) &&
           rf::inputOk(a > 0 && !attenuator::lossTooSmall(a), QStringLiteral(" Δωστε εξασθενιση α "));
}

void showResistances(std::initializer_list<Shown> results)
{
    const QString mask = QStringLiteral("####0.0 Ω");
    for (const Shown &r : results)
        r.label->setCaption(rf::fmt(r.ohms, mask));
}

void requireFinite(std::initializer_list<double> values)
{
    for (double v : values)
        if (!std::isfinite(v))
            throw rf::ArithmeticFault("overflow");
}

} // namespace attenuator_page
