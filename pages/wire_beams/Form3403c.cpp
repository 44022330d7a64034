/*
 * The four-element Moxon page. build adds only the drawing to the shared left column. resultLines
 * sizes both rectangles and puts the director rectangle's lines between the first rectangle's
 * lines and the fixed gain, SWR and F/B figures. Reading, checking, clearing and the balun
 * hand-off come from CurvePage.
 */
#include "pages/wire_beams/Form3403c.h"

#include "pages/wire_beams/moxon_curve.h"

Form3403c::Form3403c()
    : UiPage(QStringLiteral("Form3403c"),
                {QStringLiteral("1.4.4c    H Αναδιπλουμενη κατευθυνομενη  κεραια 4 στοιχειων"),
                 QStringLiteral("   H Αναδιπλουμενη κατευθυνομενη  κεραια 4 στοιχειων  (Απολαβη 9 dbi)"),
                 QStringLiteral("BalUn ρεύματος"), 15240, 8760, 6240, 7200, 4680, 144, 8})
{
}

void Form3403c::build(rf::Form &form)
{
    Ui &u = ui_;
    buildCurvePage(form, u);
    u.Image1 = form.image(QStringLiteral("Image1"), 6480, 240, 8640, 8208, QStringLiteral("Form3403c_Image1.svg"));
    u.Image1->setStretch(true);
}

QStringList Form3403c::resultLines(double f, double d)
{
    using moxon::Column;
    using moxon::valueLine;
    const double lambda = 300 / f;
    const double A = moxon::MoxonDimension(Column::A, f, d);
    const double B = 1.2 * moxon::MoxonDimension(Column::B, f, d);
    const double D = moxon::MoxonDimension(Column::D, f, d);
    const double E = 0.2 * lambda;
    // The gap is the depth left after both tails, so a longer B shrinks C, and B + D above 0.2 λ
    // would make it negative.
    const double C = E - B - D;
    const double E1 = 0.2 * lambda, Eo = 0.2 * lambda;
    // Each director 0.95 times the driven element stretched, on the width A.
    const double t = ((2 * B + A) * 0.95 - A) * 0.5;
    // The director's gap is whatever is left of its own depth E1 once both director tails are
    // taken out.
    const double C1 = E1 - t - t;
    // Gain 9 dBi, SWR 1.2, F/B -20 dB.
    return moxon::rectangleLines(lambda, A, B, C, D, E) +
           QStringList{QString(), valueLine("    B1 = ", t), valueLine("    C1 = ", C1), valueLine("    D1 = ", t),
                       valueLine("    E1 = ", E1), valueLine("    Eo = ", Eo),
                       valueLine("    E+Eo+E1 >= ", Eo + E + E1), valueLine("    B1+A+B1 = ", t + A + t),
                       valueLine("    D1+A+D1 = ", t + A + t)} +
           moxon::figureLines(9, 1.2, -20);
}

RF_REGISTER_PAGE(Form3403c);
