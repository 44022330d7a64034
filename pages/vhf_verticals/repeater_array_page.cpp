/*
 * Provides the repeater-array inputs check, the harness line lengths, and a clickable harness
 * picture.
 */
#include "pages/vhf_verticals/repeater_array_page.h"

#include "app/input_check.h"
#include "pages/line_calculators/Form492.h"

namespace repeater_arrays {

bool frequencyAndVfOk(double f, double vf)
{
    return rf::inputOk(f > 0, QStringLiteral(" Δωστε συχνοτητα f > 0 ")) &&
           rf::inputOk(vf > 0 && vf < 1, QStringLiteral(" Δωστε συντελεστη βραχυνσης καλωδιου 0<vf<1 "));
}

Harness harness(double lambda, double vf)
{
    // λ = 200 cm with VF = 0.66 gives 99 cm per dipole line and 165 cm per centre line.
    return {0.75 * lambda * vf, 1.25 * lambda * vf};
}

rf::Image *harnessPicture(rf::Form &f, const QString &picture, double x, double y, double w, double h)
{
    rf::Image *image = f.image(QStringLiteral("Image1"), rf::px(x), rf::px(y), rf::px(w), rf::px(h), picture);
    image->widget()->setCursor(Qt::PointingHandCursor);
    // The click only shows Form492, passing it no value.
    image->Click = [] { rf::pages().get<Form492>().show(); };
    return image;
}

} // namespace repeater_arrays
