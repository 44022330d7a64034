/*
 * Builds the page of a 5/8 λ vertical of tubes. It holds a frequency box, a cable VF box with its
 * note, the two buttons, and a drawing with nine result labels placed on it. Each label's position
 * and its constant come from the one table kDimensions, and build and Command1_Click walk it in
 * the same order. A run reads f and VF, writes each constant over f in cm, and adds the cable's
 * half wave (λ/2)·VF in metres. Command2_Click blanks all ten results.
 */
#include "pages/vhf_verticals/Form158.h"

#include "pages/vhf_verticals/cable_factor_check.h"
#include "pages/vhf_verticals/simple_vertical_page.h"
#include "platform/numbers.h"

#include <tuple>

namespace form158 {
// Each dimension in cm is its constant over f in MHz, with the label that
// shows it and its place on the drawing (pixels of the page).
struct Dimension {
    // This is the numerator of the dimension: the result in cm is constant / f, for example
    // 17922.24 / 144.725 ≈ 123.8 cm for the radiator.
    double constant;
    double x, y;
};
// The top-left corner of the drawing on the page; each entry's x and y is added to it.
constexpr double kDrawingX = 340, kDrawingY = 8;
constexpr Dimension kDimensions[] = {
    {17922.24, 100, 160},   // radiator, top to insulator
    {10828.02, 120, 426},   // mast, insulator to radials
    {7094.22, 60, 614},     // each radial
    {3360.42, 334, 250},    // upper clamp to insulator
    {2240.28, 334, 376},    // insulator to lower clamp
    {1866.9, 424, 392},     // feed tap to lower end
    {373.38, 240, 132},     // spacing of conductor and tubes
    {5600.7, 514, 306},     // matching conductor
    {3733.8, 424, 266},     // upper end to feed tap
};
} // namespace form158

void Form158::build(rf::Form &form)
{
    using namespace form158;
    using rf::px;
    simple_verticals::pageWindow(*this, form, QStringLiteral("1.2.16    Κεραια 5/8 λ απο σωληνες  απολαβης 1.2dbd"), 1000,
                                 680);
    Ui &u = ui_;
    std::tie(u.Frame1, u.Text1) = simple_verticals::inputBox(form, "Frame1", "Συχνοτητα f(MHZ)=", "Text1", 10, 10, 320);
    u.Frame2 = form.frame(QStringLiteral("Frame2"), px(10), px(66), px(320), px(176),
                          QStringLiteral("Μηκος καλωδιου RG...."));
    u.Label10 = form.label(QStringLiteral("Label10"), px(8), px(24), px(200), px(17),
                           QStringLiteral("Συντελ.βραχυνσης καλωδιου VF="), u.Frame2);
    u.Text2 = form.textBox(QStringLiteral("Text2"), px(210), px(21), px(100), px(22), QString(), u.Frame2);
    u.Label11 = form.label(QStringLiteral("Label11"), px(8), px(52), px(304), px(86),
                           QStringLiteral("Σε περιπτωση που δισκολευεστε να ρυθμισετε τα στασιμα με την μετακινηση της "
                                          "ληψης πανω-κατω τοτε :ή αλλαζετε την κλιση των radials ή κοβετε την γραμμη "
                                          "σε μηκοι ακεραια πολλαπλασια του (λ/2)*VF ητοι πολλαπλασια των="),
                           u.Frame2);
    u.Label11->setWordWrap(true);
    u.Label12 = form.label(QStringLiteral("Label12"), px(8), px(144), px(304), px(20), QString(), u.Frame2);
    u.Label12->setFontBold(true);
    u.Label12->setForeColor(simple_verticals::kValue);
    u.Label12->setAlignment(rf::Label::Center);
    std::tie(u.Command1, u.Command2) = simple_verticals::buttons(form, 10, 252, 156);
    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };

    u.Image1 = form.image(QStringLiteral("Image1"), px(kDrawingX), px(kDrawingY), px(652), px(664),
                          QStringLiteral("Form158_Image1.svg"));
    // Pointers to the Ui members let the loop both create each label and store it. Entry k gets
    // the name Label<k+1> and table row k.
    rf::Label **labels[] = {&u.Label1, &u.Label2, &u.Label3, &u.Label4, &u.Label5,
                            &u.Label6, &u.Label7, &u.Label8, &u.Label9};
    for (int k = 0; k < 9; ++k) {
        // The name is held in a local so that the pointer passed as the name stays valid during
        // the call.
        const QByteArray name = QStringLiteral("Label%1").arg(k + 1).toUtf8();
        *labels[k] = simple_verticals::value(form, name.constData(), kDrawingX + kDimensions[k].x,
                                             kDrawingY + kDimensions[k].y, 76, simple_verticals::kResultYellow);
    }
}

void Form158::Form_Load()
{
    ui_.Text1->setText(QStringLiteral("144.725"));
    ui_.Text2->setText(QStringLiteral("0.66"));
}

void Form158::Command1_Click()
{
    using namespace form158;
    Ui &u = ui_;
    // When the read is refused, the results are left as they were.
    if (!cable_factor::readFrequencyAndFactor(u.Text1, u.Text2, f, VF))
        return;
    rf::Label *labels[] = {u.Label1, u.Label2, u.Label3, u.Label4, u.Label5, u.Label6, u.Label7, u.Label8, u.Label9};
    for (int k = 0; k < 9; ++k)
        labels[k]->setCaption(rf::fmt(kDimensions[k].constant / f, QStringLiteral("####0.0 cm")));
    // 150/f m is half the free-space wavelength, and times VF it gives the cable's half wave, for
    // example 150·0.66/144.725 ≈ 0.684 m.
    u.Label12->setCaption(rf::fmt(150 * VF / f, QStringLiteral("####0.000 m")));
}

void Form158::Command2_Click()
{
    Ui &u = ui_;
    // Label12's cable length is blanked together with the nine dimensions.
    simple_verticals::clear({u.Label1, u.Label2, u.Label3, u.Label4, u.Label5, u.Label6, u.Label7, u.Label8, u.Label9,
                             u.Label12});
}

RF_REGISTER_PAGE(Form158);
