/*
 * Shows the printed square spiral page for known turns N, track width p and gap q, using the
 * shared SpiralPage layout and input checks. Command1 reads the three inputs. It then computes the
 * outer side d and, from it, the inductance into CoilL, each in its own fault-guarded step.
 */
#include "pages/coils/Form11a.h"

#include "lib/module1.h"
#include "pages/coils/Form11c.h"
#include "pages/coils/Form11d.h"
#include "pages/coils/spiral_calc.h"
#include "platform/numbers.h"

RF_REGISTER_PAGE(Form11a);

void Form11a::build(rf::Form &f)
{
    buildLayout(f,
                QStringLiteral("9.5α   Υπολογισμος αυτεπαγωγης  σπειροειδους πηνιου σχεδιασμενο πανω σε πλακετα "
                               ".Γνωστα τα Ν, p, q  και αγνωστα τα L, d"),
                QStringLiteral("Form11a_Image1.svg"));
    ui_.Option2->Click = [this] { Option2_Click(); };
    ui_.Option3->Click = [this] { Option3_Click(); };
}

void Form11a::Form_Load()
{
    // The example coil: 7 turns of a 2 mm track with 2 mm gaps.
    loadExample({7, 2, 2});
    // Option1 is this page's own choice and has no handler here, so marking it only shows the
    // selection.
    ui_.Option1->setValue(true);
    ui_.Command1->click();
}

std::array<SpiralPage::Input, 3> Form11a::inputs()
{
    return {{{&N, " Δωστε N>0"}, {&p, " Δωστε p>0"}, {&q, " Δωστε q>0"}}};
}

void Form11a::Command1_Click()
{
    Ui &u = ui_;
    if (!readInputs())
        return;
    rf::FaultSteps steps = calculationSteps();
    steps.run([&] {
        steps.store(d, spiral_calc::outerSide(N, p, q));
        u.Label2->setCaption(rf::fmt(d, QStringLiteral("####0.0 mm")));
    });
    // Runs after the step above, since the inductance needs the outer side d that step stored.
    steps.run([&] {
        steps.store(CoilL, spiral_calc::inductance(d, N));
        u.Label1->setCaption(rf::fmt(CoilL, QStringLiteral("####0.00 μΗ")));
    });
}

void Form11a::Option2_Click()
{
    auto &other = rf::pages().get<Form11c>();
    other.show();
    other.ui().Option2->setValue(true);
}

void Form11a::Option3_Click()
{
    auto &other = rf::pages().get<Form11d>();
    other.show();
    other.ui().Option3->setValue(true);
}
