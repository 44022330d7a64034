/*
 * Builds and computes the quarter-wave monopole gamma page. build places two input frames, the λ
 * result inside the frequency frame and two more result frames. It also draws the monopole, strap,
 * rod, capacitor, coax and transceiver, whose yellow labels carry h, the rod length and C.
 * Form_Load seeds 14.2 MHz and 30 mm. Command1 derives every result from λ and from h, half the
 * library's element, and Command2 blanks them. The members hold the last press, and the public
 * getters return them.
 */
#include "pages/matching_methods/Form162bb.h"

#include "app/input_check.h"
#include "app/line_drawing.h"
#include "lib/module1.h"
#include "pages/matching_methods/matching_calc.h"
#include "pages/matching_methods/matching_page.h"
#include "platform/numbers.h"

namespace {
// This helper makes every yellow result box; with no frame given, the box goes straight onto the
// form, as the drawing's labels do.
rf::Label *yellowResult(rf::Form &f, const char *name, double l, double t, double w, QWidget *in = nullptr)
{
    return matching_page::valueBox(f, QString::fromUtf8(name), l, t, w, matching_page::kYellow, in);
}
} // namespace

void Form162bb::build(rf::Form &form)
{
    using matching_page::kDipoleRed;
    using matching_page::kRodPink;
    using matching_page::kYellow;
    matching_page::setUpWindow(form, QStringLiteral(
        "5.1.β   Προσαρμογη κατακορυφου μονοπολου  με στοιχειο  τυπου  Γαμμα (Προσεγγιστικος Τροπος)"));
    addFileMenu();

    Ui &u = ui_;
    // ---- inputs, buttons and the two results in frames ------------------------------
    u.Frame1 = form.frame(QStringLiteral("Frame1"), 240, 240, 4200, 1320, QStringLiteral("Συχνοτητα f(MHZ)="));
    // Coordinates of a control given a frame are relative to that frame, which is why Text1 and
    // Text2 both sit at 240, 360.
    u.Text1 = form.textBox(QStringLiteral("Text1"), 240, 360, 1800, 345, QString(), u.Frame1);
    u.Label1 = form.label(QStringLiteral("Label1"), 240, 870, 480, 285, QStringLiteral("λ="), u.Frame1);
    u.Label1->setAlignment(rf::Label::RightJustify);
    u.Label2 = yellowResult(form, "Label2", 780, 840, 1800, u.Frame1);
    u.Frame2 = form.frame(QStringLiteral("Frame2"), 240, 1740, 4200, 900, QStringLiteral("Διαμετρος μονοπολου d(mm)="));
    u.Text2 = form.textBox(QStringLiteral("Text2"), 240, 360, 1800, 345, QString(), u.Frame2);
    u.Command1 = form.button(QStringLiteral("Command1"), 240, 2880, 2040, 495, QStringLiteral("Υπολογισμος"));
    u.Command1->setBackColor(kYellow);
    u.Command1->setFontBold(true);
    u.Command2 = form.button(QStringLiteral("Command2"), 2400, 2880, 2040, 495, QStringLiteral("Καθαρισμος"));
    u.Command2->setBackColor(QColor(0xFF, 0xC0, 0xFF));   // pink
    u.Frame3 = form.frame(QStringLiteral("Frame3"), 240, 3720, 4200, 840, QStringLiteral("Διαμετρος ραβδου dγ="));
    u.Label7 = yellowResult(form, "Label7", 240, 360, 1800, u.Frame3);
    u.Frame4 = form.frame(QStringLiteral("Frame4"), 240, 4740, 4200, 840, QStringLiteral("Αποσταση S="));
    u.Label8 = yellowResult(form, "Label8", 240, 360, 1800, u.Frame4);

    // ---- the drawing -----------------------------------------------------------------
    // The monopole at x = 9000 from y = 720 down to the ground at y = 8640;
    // the rod at x = 9540 from the strap (y = 5400) down to 7560; the
    // capacitor below the rod, the coaxial line from it to the transceiver.
    rf::LineDrawing lines(form);
    constexpr double groundY = 8640, mastX = 9000, mastTop = 720;
    // The rod runs from the strap at 5400 down to 7380; the capacitor plates and the coax below
    // it, at 7560, 7680 and 8040, all stay above the ground at 8640.
    constexpr double rodX = 9540, strapY = 5400, rodBottom = 7380, coaxY = 8040, coaxEnd = 12720;
    lines(6000, groundY, 14400, groundY, Qt::black, 2);
    // Strokes start every 240 from 6120 while x < 14400, so the last one starts at 14280, giving
    // 35 strokes, each slanting 180 left and down below the ground line.
    for (double x = 6120; x < 14400; x += 240)   // ground hatching
        lines(x, groundY, x - 180, groundY + 180);
    lines(mastX, mastTop, mastX, groundY, kDipoleRed, 8);
    lines(rodX, strapY, rodX, rodBottom, kRodPink, 4);
    // The strap joins mast and rod at strapY; Label5 and its arrow point at it.
    lines(mastX, strapY, rodX, strapY, QColor(0x60, 0x60, 0x60), 4);
    u.Label5 = form.label(QStringLiteral("Label5"), 9720, 5040, 2400, 285, QStringLiteral("Βραχυκυκλωτηρας"));
    lines.arrow(9700, 5190, 9300, strapY - 30);

    // Capacitor: two plates across the lead from the rod's lower end.
    constexpr double plate1 = 7560, plate2 = 7680;
    lines(rodX, rodBottom, rodX, plate1, Qt::black, 2);
    lines(rodX - 180, plate1, rodX + 180, plate1, Qt::black, 3);
    lines(rodX - 180, plate2, rodX + 180, plate2, Qt::black, 3);
    // From the lower plate the lead runs down to the coax level, then right to the line's end at x
    // = 10200.
    lines.polyline({{rodX, plate2}, {rodX, coaxY}, {10200, coaxY}}, Qt::black, 2);
    // The C value sits on the form rather than in a frame, just right of the plates.
    u.Label6 = yellowResult(form, "Label6", 9840, plate1 - 90, 1320);

    // Coaxial line: braid between two rules, grounded at the antenna's end.
    lines(10200, coaxY - 90, coaxEnd, coaxY - 90, Qt::black, 2);
    lines(10200, coaxY + 90, coaxEnd, coaxY + 90, Qt::black, 2);
    // The centre conductor is dashed, midway between the braid rules at ±90.
    lines(10200, coaxY, coaxEnd, coaxY, Qt::darkGray)->setBorderStyle(2);
    lines(10200, coaxY - 90, 10200, coaxY + 90, Qt::black, 2);
    // The drop from the lower braid rule to the ground line grounds the braid at the antenna end.
    lines(10200, coaxY + 90, 10200, groundY, Qt::black, 2);
    u.Label9 = form.label(QStringLiteral("Label9"), 11040, coaxY + 150, 900, 285, QStringLiteral("50Ω"));
    u.Label9->setFontBold(true);
    // The transceiver picture starts where the coax ends and is centred on its line: 960 tall from
    // coaxY − 480.
    u.Image1 = form.image(QStringLiteral("Image1"), coaxEnd, coaxY - 480, 1440, 960,
                          QStringLiteral("Form162bb_Image1.svg"));

    // Height of the monopole, left of it; length of the rod, right of it.
    lines(8160, mastTop, mastX - 90, mastTop)->setBorderStyle(3);
    // This dimension, left of the mast, spans mastTop to groundY: the monopole height that Label3
    // shows.
    lines.dimension(8280, mastTop, 8280, groundY);
    u.Label3 = yellowResult(form, "Label3", 6840, 4500, 1320);
    lines(rodX + 60, rodBottom, 10320, rodBottom)->setBorderStyle(3);
    lines.dimension(10200, strapY, 10200, rodBottom);
    // The box is centred on the rod's dimension: (5400 + 7380) / 2 − 150 = 6240.
    u.Label4 = yellowResult(form, "Label4", 10380, (strapY + rodBottom) / 2 - 150, 1320);

    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
}

void Form162bb::Form_Load()
{
    f_ = 14.2;
    d_ = 30;
    ui_.Text1->setText(QStringLiteral("14.2"));
    ui_.Text2->setText(QStringLiteral("30"));
}

void Form162bb::Command1_Click()
{
    Ui &u = ui_;
    // Both values are stored before the checks, so a rejected press still changes f_ and d_; the
    // checks short-circuit, so with f ≤ 0 only the f message is raised.
    f_ = rf::val(u.Text1->text());
    d_ = rf::val(u.Text2->text());
    if (!rf::inputOk(f_ > 0, QStringLiteral(" Δωστε f>0 ")) || !rf::inputOk(d_ > 0, QStringLiteral(" Δωστε d >0 ")))
        return;
    const QString metres = QStringLiteral("####0.00 m");
    lambda_ = matching::wavelength(matching::kLightExact, f_);
    u.Label2->setCaption(rf::fmt(lambda_, metres));
    // A quarter-wave monopole over ground: half the resonant dipole.
    h_ = HalfWaveElementLength(f_, d_) * 0.5;
    // h, the rod length h/5 and the spacing h/35 all use the metre mask: for h = 5 m they read
    // 5.00 m, 1.00 m and 0.14 m (5 / 35 ≈ 0.143).
    u.Label3->setCaption(rf::fmt(h_, metres));
    u.Label4->setCaption(rf::fmt(h_ / 5, metres));
    u.Label8->setCaption(rf::fmt(h_ / 35, metres));
    // The rod diameter depends on d alone and is shown in mm: 30 mm gives "10.0 mm".
    u.Label7->setCaption(rf::fmt(d_ / 3, QStringLiteral("####0.0 mm")));
    // 8 pF for every metre of wavelength.
    u.Label6->setCaption(rf::fmt(lambda_ * 8, QStringLiteral("####0.0 pF")));
}

void Form162bb::Command2_Click()
{
    Ui &u = ui_;
    // Only the six results are cleared; the "λ=" caption, the typed f and d, and the stored
    // members stay.
    for (rf::Label *l : {u.Label2, u.Label3, u.Label4, u.Label6, u.Label7, u.Label8})
        l->setCaption(QString());
    u.Text1->setFocus(Qt::OtherFocusReason);
}

RF_REGISTER_PAGE(Form162bb);
