#include "pages/coils/Form11d.h"

#include "lib/module1.h"
#include "pages/coils/Form11a.h"
#include "pages/coils/Form11c.h"
#include "pages/coils/spiral_calc.h"
#include "platform/numbers.h"

RF_REGISTER_PAGE(Form11d);

void Form11d::build(rf::Form &f)
{
    buildLayout(f,
                QStringLiteral("9.5c    Υπολογισμος των σπειρων Ν, σπειροειδους πηνιου σχεδιασμενο πανω σε πλακετα "
                               ". Γνωστα τα L, p ,q  και   Αγνωστα τα N, d "),
                QStringLiteral("Form11d_Image1.svg"));
    ui_.Option1->Click = [this] { Option1_Click(); };
    ui_.Option2->Click = [this] { Option2_Click(); };
}

void Form11d::Form_Load()
{
    // The example coil: 1.22 µH with a 2 mm track and 2 mm gaps. No option
    // is marked here: the page that opens this one marks Option3.
    loadExample({1.22, 2, 2});
    ui_.Command1->click();
}

// The inductance is read into the shared CoilL.
std::array<SpiralPage::Input, 3> Form11d::inputs()
{
    return {{{&CoilL, " Δωστε L>0"}, {&p, " Δωστε p>0"}, {&q, " Δωστε q>0"}}};
}

void Form11d::Command1_Click()
{
    Ui &u = ui_;
    if (!readInputs())
        return;
    rf::FaultSteps steps = calculationSteps();
    steps.run([&] {
        steps.store(N, spiral_calc::turns(CoilL, p, q));
        u.Label1->setCaption(rf::fmt(N, QStringLiteral("####0.0")));
    });
    steps.run([&] {
        steps.store(d, spiral_calc::outerSide(N, p, q));
        u.Label2->setCaption(rf::fmt(d, QStringLiteral("####0.0 mm")));
    });
}

// Switching away closes this page, once the other page is in front.
void Form11d::Option1_Click()
{
    auto &other = rf::pages().get<Form11a>();
    other.show();
    unload();
    other.ui().Option1->setValue(true);
}

void Form11d::Option2_Click()
{
    auto &other = rf::pages().get<Form11c>();
    other.show();
    unload();
    other.ui().Option2->setValue(true);
}
