/*
 * Sizes a square magnetic loop in a fixed order of steps: read the inputs, store λ, check the size
 * limit, then the geometry and the electrical values. Form_Load writes the defaults, selects
 * Option1 and clicks Command1, so the page opens showing results. Choosing Option2 opens the
 * circular-loop page Form3305b.
 */
#include "pages/loops/Form3305.h"

#include "lib/module1.h"
#include "pages/loops/Form3305b.h"
#include "pages/loops/simple_loop_page.h"
#include "platform/numbers.h"

#include <cmath>

RF_REGISTER_PAGE(Form3305);

using rf::px;

void Form3305::build(rf::Form &f)
{
    Ui &u = ui_;
    buildLayout(f, {"1.3.5   Τετραγωνη μαγνητικη βροχοκεραια εκπομπης - ληψης  με μηκος περιφερειας < λ/3",
                    "Form3305.svg", "Πλευρα τετραγωνου α(m)=", "Διαμετρου(mm)=", "Συνολικο μηκος σωληνων (m)=",
                    "Label26", 640});
    u.Label26 = u.current;

    // On the drawing: the side mark and, inside the coupling triangle, the
    // frame with the coupling loop's length.
    u.Label12 = simple_loops::mark(f, QStringLiteral("Label12"), 85, 94, 30, QStringLiteral("α"),
                                   simple_loops::kNote, true, 22);
    u.Label12->setFontSize(12);
    u.Frame6 = f.frame(QStringLiteral("Frame6"), px(130), px(224), px(210), px(50),
                       QStringLiteral("Συνολικο μηκος Βροχου Faraday ="));
    u.Label11 = magnetic_loop::resultLabel(f, QStringLiteral("Label11"), 50, 20, 110, u.Frame6);

    u.Option2->Click = [this] { Option2_Click(); };
}

void Form3305::Form_Load()
{
    writeDefaults();
    ui_.Option1->setValue(true);
    ui_.Command1->click();
}

void Form3305::Command1_Click()
{
    Ui &u = ui_;
    if (!readInputs(QStringLiteral(" Δωστε α>0")))
        return;
    rf::FaultSteps steps = calculationSteps();
    storeWavelength(steps);
    // The check is given the loop circumference 4α and the limit λ / 12 = 300 / (12 f). If it
    // fails, no geometry or electrical result is written.
    if (!withinLimit([&] { return 4 * v_.size; }, QStringLiteral(" Δωστε πλευρα α < λ/12 "),
                     [&] { return 300 / (12 * v_.f); }, QStringLiteral("####0.00 μετρα >= α")))
        return;
    geometryStep(steps, u.Label24, v_.length, [&] { return v_.length; });
    // The coupling loop is one fifth of the total length: 5.00 m of pipe gives a 1.00 m Faraday
    // loop.
    geometryStep(steps, u.Label11, faraday_, [&] { return v_.length / 5; });
    // The area is α². The inductance formula works in cm, with s the side and t = d / 10 the
    // diameter, and takes the base-10 log as ln / ln 10. For α = 1 m and d = 22 mm: s = 100, t =
    // 2.2, log10(90.9) ≈ 1.959, so 0.8 × (4.511 + 0.011 − 0.774) ≈ 3.00.
    electricalSteps(steps, v_.size * v_.size, [&] {
        const double s = 100 * v_.size, t = v_.d / 10;
        return 0.008 * s * (2.303 * (std::log(2 * s / t) / std::log(10.0)) + t / (2 * s) - 0.774);
    });
}

void Form3305::Command2_Click()
{
    Ui &u = ui_;
    clear({u.Label2, u.Label3, u.Label24, u.Label13, u.Label15, u.Label16, u.Label17, u.Label18, u.Label9});
}

void Form3305::Option2_Click()
{
    // Shows Form3305b first and then sets that page's own Option2.
    auto &circular = rf::pages().get<Form3305b>();
    circular.show();
    circular.ui().Option2->setValue(true);
}
