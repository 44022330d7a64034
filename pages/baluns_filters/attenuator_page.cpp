#include "pages/baluns_filters/attenuator_page.h"

#include "pages/baluns_filters/attenuator_calc.h"
#include "platform/messages.h"
#include "platform/numbers.h"

#include <cmath>

namespace attenuator_page {

void warn(const QString &text) { rf::msgBox(text, rf::Information | rf::OKOnly, QStringLiteral("ΠΡΟΣΟΧΗ ")); }

rf::Label *caption(rf::Form &f, const QString &name, double right, double top, const QString &text, QWidget *in)
{
    const double width = 2760;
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

Known buildKnown(rf::Form &f, double left, double top, double width)
{
    Known k;
    k.frame = f.frame(QStringLiteral("Frame1"), left, top, width, 1320, QStringLiteral("Γνωστα:"));
    const double boxLeft = width - 2280;
    k.zCaption = caption(f, QStringLiteral("Label5"), boxLeft - 120, 420, QStringLiteral("Αντισταση Z(Ω)="), k.frame);
    k.z = f.textBox(QStringLiteral("Text1"), boxLeft, 360, 2040, 345, QString(), k.frame);
    k.aCaption = caption(f, QStringLiteral("Label6"), boxLeft - 120, 840, QStringLiteral("Εξασθενιση α(db)="), k.frame);
    k.a = f.textBox(QStringLiteral("Text2"), boxLeft, 780, 2040, 345, QString(), k.frame);
    const QString tip = QStringLiteral("Αντισταση τερματισμου");
    k.z->setToolTip(tip);
    k.zCaption->setToolTip(tip);
    return k;
}

bool readKnown(rf::TextBox *zBox, rf::TextBox *aBox, double &z, double &a)
{
    z = rf::val(zBox->text());
    a = rf::val(aBox->text());
    if (!(z > 0)) {
        warn(QStringLiteral(" Δωστε αντισταση εξοδου - εισοδου Z > 0 "));
        return false;
    }
    if (!(a > 0) || attenuator::lossTooSmall(a)) {
        warn(QStringLiteral(" Δωστε εξασθενιση α "));
        return false;
    }
    return true;
}

void requireFinite(std::initializer_list<double> values)
{
    for (double v : values)
        if (!std::isfinite(v))
            throw rf::ArithmeticFault("overflow");
}

} // namespace attenuator_page
