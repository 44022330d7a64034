/*
 * The two-element Moxon page, built on the shared curve-page code. The constructor gives CurvePage
 * the captions, the layout sizes and the start-up values. build adds the drawing, the UHF
 * photograph and two buttons that open other pages to the left column that buildCurvePage makes.
 * resultLines turns the checked f and d into the rectangle's dimensions, while reading, checking,
 * clearing and the balun hand-off stay in CurvePage.
 */
#include "pages/wire_beams/Form3403b.h"

#include "pages/wire_beams/moxon_curve.h"

// After the three captions, the numbers follow Layout's order: client width and height, Frame1's
// width and height, the result frame's height, then the start-up 29.3 MHz and 2 mm.
Form3403b::Form3403b()
    : UiPage(QStringLiteral("Form3403b"),
                {QStringLiteral("1.4.4b    H Αναδιπλουμενη κατευθυνομενη  κεραια δυο στοιχειων"),
                 QStringLiteral("   H Αναδιπλουμενη κατευθυνομενη  κεραια δυο στοιχειων (Moxon)"),
                 QStringLiteral("BalUn Ρευματος"), 15240, 9360, 5280, 6360, 3000, 29.3, 2})
{
}

void Form3403b::build(rf::Form &form)
{
    Ui &u = ui_;
    buildCurvePage(form, u);
    u.Command4 = form.button(QStringLiteral("Command4"), 120, 5520, 5040, 495, QStringLiteral("Moxon 4 στοιχείων"),
                             u.Frame1);
    u.Command4->setFontBold(true);
    u.Image1 = form.image(QStringLiteral("Image1"), 5520, 120, 5640, 9120, QStringLiteral("Form3403b_Image1.svg"));
    u.Image1->setStretch(true);
    u.Frame5 = form.frame(QStringLiteral("Frame5"), 11280, 60, 3840, 4500, QStringLiteral("Φωτογραφια κεραιας UHF"));
    u.Frame5->setFontBold(true);
    u.Image2 = form.image(QStringLiteral("Image2"), 120, 300, 3600, 3960, QStringLiteral("Form3403b_Image2.svg"),
                          u.Frame5);
    u.Image2->setStretch(true);
    // About 9 × 13 pixels, too small for its caption, in the frame's corner.
    u.Command3 = form.button(QStringLiteral("Command3"), 3840 - 150, 4500 - 210, 135, 195, QStringLiteral("Command3"),
                             u.Frame5);

    u.Command3->Click = [this] { Command3_Click(); };
    u.Command4->Click = [this] { Command4_Click(); };
}

QStringList Form3403b::resultLines(double f, double d)
{
    using moxon::Column;
    const double A = moxon::MoxonDimension(Column::A, f, d);
    const double B = moxon::MoxonDimension(Column::B, f, d);
    const double C = moxon::MoxonDimension(Column::C, f, d);
    const double D = moxon::MoxonDimension(Column::D, f, d);
    // Gain 6 dBi, SWR 1.1, F/B -30 dB.
    return moxon::rectangleLines(300 / f, A, B, C, D, C + B + D) + moxon::figureLines(6, 1.1, -30);
}

void Form3403b::Command3_Click() { rf::openPage(QStringLiteral("Form3403")); }

void Form3403b::Command4_Click() { rf::openPage(QStringLiteral("Form3403c")); }

RF_REGISTER_PAGE(Form3403b);
