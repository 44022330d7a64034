/*
 * Shows the printed square spiral page for known turns N, outer side d and track width p, using
 * the shared SpiralPage layout. Command1 computes the gap q and stops when the gap is too narrow.
 * Otherwise it shows q and computes the inductance into CoilL. The other two options close this
 * page and open the sibling page that owns them.
 */
#include "pages/coils/Form11c.h"

#include "app/input_check.h"
#include "lib/module1.h"
#include "pages/coils/Form11a.h"
#include "pages/coils/Form11d.h"
#include "pages/coils/spiral_calc.h"
#include "platform/numbers.h"

RF_REGISTER_PAGE(Form11c);

void Form11c::build(rf::Form &f)
{
    buildLayout(f,
                QStringLiteral("9.5b    Υπολογισμος αυτεπαγωγης  σπειροειδους πηνιου σχεδιασμενο πανω σε πλακετα "
                               ". Γνωστα τα Ν, d,p  και   Αγνωστα τα L, q "),
                QStringLiteral("Form11c_Image1.svg"));
    ui_.Option1->Click = [this] { Option1_Click(); };
    ui_.Option3->Click = [this] { Option3_Click(); };
}

void Form11c::Form_Load()
{
    // The example coil: 7 turns, 56 mm outer side, 2 mm track.
    loadExample({7, 56, 2});
    ui_.Option2->setValue(true);
    ui_.Command1->click();
}

std::array<SpiralPage::Input, 3> Form11c::inputs()
{
    return {{{&N, " Δωστε N>0"}, {&d, " Δωστε d>0"}, {&p, " Δωστε p>0"}}};
}

void Form11c::Command1_Click()
{
    Ui &u = ui_;
    if (!readInputs())
        return;
    rf::FaultSteps steps = calculationSteps();
    // The gap is stored before it is shown, so the width check below can reject it and leave
    // Label2 and Label1 with their earlier text.
    steps.run([&] { steps.store(q, spiral_calc::gap(N, d, p)); });
    // A gap of a tenth of a millimetre or less cannot be etched.
    if (!rf::inputOk(q > 0.1, QStringLiteral(" Αλλαξτε ή το Ν ή το d ή το p ")))
        return;
    steps.run([&] { u.Label2->setCaption(rf::fmt(q, QStringLiteral("####0.0 mm"))); });
    steps.run([&] {
        // The inductance depends on d and N only; p and q do not enter it.
        steps.store(CoilL, spiral_calc::inductance(d, N));
        u.Label1->setCaption(rf::fmt(CoilL, QStringLiteral("####0.00 μΗ")));
    });
}

// Switching away closes this page first.
void Form11c::Option1_Click()
{
    unload();
    auto &other = rf::pages().get<Form11a>();
    other.show();
    // Form11a binds no handler to its Option1, so marking it only shows the selection there.
    other.ui().Option1->setValue(true);
}

void Form11c::Option3_Click()
{
    unload();
    auto &other = rf::pages().get<Form11d>();
    other.show();
    other.ui().Option3->setValue(true);
}
