/*
 * Builds and computes the circular loop page, reusing the shared magnetic-loop layout and steps,
 * then adding the gamma-feed marks, the Faraday coupling-loop frame and a third bottom picture.
 * Command1_Click reads and checks the inputs, stores λ, applies the circumference limit, writes
 * five geometry results, and then runs the shared electrical steps with this page's circle area
 * and inductance. Form_Load fills the defaults and presses Command1, so the page opens with
 * results.
 */
#include "pages/loops/Form3305b.h"

#include "lib/module1.h"
#include "pages/loops/Form3305.h"
#include "pages/loops/simple_loop_page.h"
#include "platform/numbers.h"

#include <cmath>

RF_REGISTER_PAGE(Form3305b);

using rf::px;

void Form3305b::build(rf::Form &f)
{
    Ui &u = ui_;
    buildLayout(f, {"1.3.6   Κυκλικη  μαγνητικη βροχοκεραια εκπομπης - ληψης με μηκος περιφερειας < λ/3",
                    "Form3305b.svg", "Διαμετρος βροχου D(m)=", "Διαμετροs σωληνα d(mm)=",
                    "Συνολικο μηκος σωληνα (m)=", "Label33", 690});
    // Ui keeps its own Label33 field beside Controls::current. buildLayout created the label named
    // "Label33" and stored it in current, so both fields must point to the same label.
    u.Label33 = u.current;

    // The gamma feed's strap and rod beside their places on the drawing.
    auto drawingValue = [&](const char *name, double l, double t) {
        // Each mark is 70 pixels wide with no text, red and bold, so it is centred. Command1 later
        // writes the value into it.
        return simple_loops::mark(f, QString::fromUtf8(name), l, t, 70, QString(), simple_loops::kNote, true);
    };
    u.Label1 = drawingValue("Label1", 358, 398);
    u.Label12 = drawingValue("Label12", 240, 384);

    // The coupling-loop alternative: the loop with its coupling loop, and
    // the coupling loop's diameter and length.
    simple_loops::mark(f, QStringLiteral("Label28"), 480, 558, 470, QStringLiteral("Τροφοδοσια με βροχο συζευξης"),
                       simple_loops::kFeedLine, true);
    u.Image3 = f.image(QStringLiteral("Image3"), px(480), px(578), px(200), px(106),
                       QStringLiteral("Form3305b_Image3.svg"));
    u.Frame6 = f.frame(QStringLiteral("Frame6"), px(690), px(582), px(260), px(78),
                       QStringLiteral("Βροχος συζευξης Faraday :"));
    auto coupling = [&](const char *captionName, const char *caption, const char *name, double top) {
        rf::Label *c = f.label(QString::fromUtf8(captionName), px(8), px(top + 2), px(110), px(17),
                               QString::fromUtf8(caption), u.Frame6);
        c->setAlignment(rf::Label::RightJustify);
        return magnetic_loop::resultLabel(f, QString::fromUtf8(name), 124, top, 126, u.Frame6);
    };
    u.Label11 = coupling("Label30", "Διαμετρος D1=", "Label11", 20);
    u.Label29 = coupling("Label31", "Μηκος βροχου=", "Label29", 48);

    // The three pictures of the bottom row: coupling loop of coax, motor
    // circuit, motor-tuned octagonal loop with its gamma match.
    u.Image1->moveTo(px(10), px(486));
    // The layout placed the two shared pictures at 70 and 250. They move left to 10 and 166 so
    // that Image4 fits at 322 in the same row.
    u.Image2->moveTo(px(166), px(486));
    u.Image4 = f.image(QStringLiteral("Image4"), px(322), px(486), px(150), px(200),
                       QStringLiteral("Form3305b_Image4.svg"));

    // Only Option1 gets a handler here: choosing the square loop is the way off this page.
    u.Option1->Click = [this] { Option1_Click(); };
}

void Form3305b::Form_Load()
{
    writeDefaults();
    ui_.Command1->click();
}

void Form3305b::Command1_Click()
{
    Ui &u = ui_;
    // If any input check fails, nothing is computed and the old results stay.
    if (!readInputs(QStringLiteral(" Δωστε D>0")))
        return;
    const double pi = 4 * std::atan(1.0);
    rf::FaultSteps steps = calculationSteps();
    storeWavelength(steps);
    // The limit is on the circumference πD. With f = 14.2 MHz, λ = 21.127 m and λ/3 = 7.042 m. The
    // message shows the largest diameter 100/(π·14.2) = 2.24 m, which is λ/(3π), and D = 1 m
    // passes with 3.14 m.
    if (!withinLimit([&] { return pi * v_.size; }, QStringLiteral(" Δωστε διαμετρο D < λ/10 "),
                     [&] { return 100 / (pi * v_.f); }, QStringLiteral("####0.00 μετρα >= D διαμετρο σπειρας")))
        return;
    // For D = 1 m the steps give length 3.14 m, D1 = D/5 = 0.20 m, coupling length 0.63 m, strap
    // λ/200 = 0.106 m and rod 0.31 m.
    geometryStep(steps, u.Label24, v_.length, [&] { return v_.length; });
    geometryStep(steps, u.Label11, couplingD_, [&] { return v_.size / 5; });
    geometryStep(steps, u.Label29, couplingLength_, [&] { return v_.length / 5; });
    geometryStep(steps, u.Label1, strap_, [&] { return Lamda / 200; });
    geometryStep(steps, u.Label12, rod_, [&] { return v_.length / 10; });
    // The inductance takes r = 100·D/2, the radius in cm, and t = d/10, the tube diameter in cm.
    // 2.303·log10 is the natural log, so L = 0.01257·r·(ln(16r/t) − 2). For D = 1 m and d = 15 mm:
    // r = 50, t = 1.5, and L = 0.6285·(6.280 − 2) = 2.69 μΗ.
    electricalSteps(steps, pi / 4 * v_.size * v_.size, [&] {
        const double r = 100 * v_.size / 2, t = v_.d / 10;
        return 0.01257 * r * (2.303 * (std::log(16 * r / t) / std::log(10.0)) - 2);
    });
}

void Form3305b::Command2_Click()
{
    Ui &u = ui_;
    clear({u.Label1, u.Label12, u.Label2, u.Label3, u.Label9, u.Label11, u.Label29, u.Label24, u.Label13, u.Label15,
           u.Label16, u.Label17, u.Label18});
}

void Form3305b::Option1_Click()
{
    // This page unloads first. The square page's Option1 is then marked before it is shown, so it
    // appears with the square choice set.
    unload();
    auto &square = rf::pages().get<Form3305>();
    square.ui().Option1->setValue(true);
    square.show();
}
