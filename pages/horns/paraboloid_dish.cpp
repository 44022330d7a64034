#include "pages/horns/paraboloid_dish.h"

#include "app/input_check.h"
#include "pages/reflectors/reflector_curves.h"
#include "platform/controls.h"
#include "platform/numbers.h"

#include <QColor>

namespace paraboloid_dish {

namespace dish_step {
bool fOverDOk(double fOverD)
{
    return rf::inputOk(!(fOverD < 0.2 || fOverD > 1.2), QStringLiteral(" Δωστε F/D μεταξυ 0,2 και 1,2 "));
}

void writeAngles(const DishBoxes &boxes, double fOverD)
{
    const double phi = reflector_curves::phi10(fOverD);
    boxes.phiH->setText(rf::fmt(phi, QStringLiteral("####0.0")));
    boxes.phiE->setText(rf::fmt(phi, QStringLiteral("####0.0")));
}

const QString kFocus = QStringLiteral("####0.00 cm");
} // namespace dish_step

void DBF_D(const DishBoxes &boxes)
{
    const double D = rf::val(boxes.diameter->text());
    const double depth = rf::val(boxes.depth->text());
    if (!rf::inputOk(D > 0, QStringLiteral(" Δωστε D > 0 ")) || !rf::inputOk(depth > 0, QStringLiteral(" Δωστε B > 0 ")))
        return;
    const double fOverD = D / 16 / depth;
    boxes.fOverD->setText(rf::fmt(fOverD, QStringLiteral("####0.000")));
    boxes.focus->setCaption(rf::fmt(D * D / 16 / depth, dish_step::kFocus));
    if (!dish_step::fOverDOk(fOverD))
        return;
    dish_step::writeAngles(boxes, fOverD);
}

void DF_DB(const DishBoxes &boxes)
{
    const double D = rf::val(boxes.diameter->text());
    const double fOverD = rf::val(boxes.fOverD->text());
    if (!rf::inputOk(D > 0, QStringLiteral(" Δωστε D > 0 ")) || !dish_step::fOverDOk(fOverD))
        return;
    const double depth = D / 16 / fOverD;
    boxes.depth->setText(rf::fmt(depth, QStringLiteral("####0.00")));
    boxes.focus->setCaption(rf::fmt(D * D / 16 / depth, dish_step::kFocus));
    dish_step::writeAngles(boxes, fOverD);
}

void showDishMode(const DishBoxes &boxes, bool depthGiven)
{
    rf::TextBox *computed = depthGiven ? boxes.fOverD : boxes.depth;
    rf::TextBox *given = depthGiven ? boxes.depth : boxes.fOverD;
    computed->setLocked(true);
    computed->setBackColor(QColor(0xFF, 0xFF, 0x80));
    given->setLocked(false);
    given->setBackColor(Qt::white);   // the window colour
}

} // namespace paraboloid_dish
