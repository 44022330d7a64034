/*
 * Builds and runs the 5.9 page, which sizes a two-wire line section laid along a Yagi boom from a
 * frequency, a conductor diameter and a balun velocity factor. build lays out the input table, the
 * perspective drawing of the Yagi and the balun sketch, and wires both buttons. Form_Load seeds
 * the three inputs and the fixed boom length. Command1_Click reads the three text boxes back,
 * checks them in order and fills six result captions, and Command2_Click blanks them again.
 * fromYagi writes only the frequency text and the boom caption before showing the page; Freq
 * itself changes only in Form_Load and in a press.
 */
#include "pages/matching_methods/Form167.h"

#include "app/input_check.h"
#include "lib/module1.h"
#include "pages/matching_methods/matching_calc.h"
#include "pages/matching_methods/matching_page.h"
#include "platform/numbers.h"

namespace {
// A slanted element of the Yagi seen in perspective, crossing the boom at
// (x, 6450).
void slantedElement(rf::LineDrawing &lines, double x, const QColor &c)
{
    lines.line(x + 900, 4200, x - 900, 8700, c, 3);
}
} // namespace

void Form167::build(rf::Form &form)
{
    using namespace matching_page;
    setUpWindow(form, QStringLiteral("5.9   Προσαρμογη ενεργου στοιχειου κεραιας Yangi-Uda  με διαταξη γραμμης δυο "
                                   "αγωγων κατα μηκος της δοκου"));
    addFileMenu();
    addHelpMenu();

    Ui &u = ui_;
    // ---- the table of inputs and results ---------------------------------------------
    u.Frame1 = form.frame(QStringLiteral("Frame1"), 120, 60, 10920, 2940);
    // Row n puts the caption at y = 330 + 420·n, level with its box at 300 + 420·n; row 3, for
    // example, gives 1590 beside the width box at 1560. Captions end at x = 7800, just left of the
    // boxes at 7920.
    auto caption = [&](const char *name, int row, const char *text) {
        rf::Label *l = form.label(QString::fromUtf8(name), 120, 330 + row * 420, 7680, 285, QString::fromUtf8(text),
                                  u.Frame1);
        l->setAlignment(rf::Label::RightJustify);
        return l;
    };
    u.Label7 = caption("Label7", 0, "Συχνοτητα λειτουργιας (ΜΗΖ) : f=");
    u.Text1 = form.textBox(QStringLiteral("Text1"), 7920, 300, 1800, 315, QString(), u.Frame1);
    u.Label8 = caption("Label8", 1, "Διαμετρος γραμμης προσαρμογης Α1Β1Γ1Γ2Β2Α2  (mm) d=");
    u.Text2 = form.textBox(QStringLiteral("Text2"), 7920, 720, 1800, 315, QString(), u.Frame1);
    u.Label10 = caption("Label10", 2, "Μηκος γραμμης προσαρμογης Α1-Γ1=Α2-Γ2       (cm)    =");
    u.Label13 = valueBox(form, QStringLiteral("Label13"), 7920, 1140, 1800, kResultGreen, u.Frame1);
    // The length shown in this box must stay shorter than the boom, which Command1_Click checks
    // against boom_.
    u.Label13->setToolTip(QStringLiteral(
        "Η μεθοδος εφαρμοζετε σε κεραιες με πολλα στοιχεια , πρεπει μηκος δοκου > απο μηκος Α1Γ1"));
    u.Label11 = caption("Label11", 3, "Πλατος γραμμης προσαρμογης Α1Α2=Γ1Γ2       (cm)    =");
    u.Label14 = valueBox(form, QStringLiteral("Label14"), 7920, 1560, 1800, kResultGreen, u.Frame1);
    u.Label12 = caption("Label12", 4, "Αποσταση σημειου τροφοδοσιας  γραμμης Α1Β1=Α2Β2  (cm) =");
    u.Label15 = valueBox(form, QStringLiteral("Label15"), 7920, 1980, 1800, kResultGreen, u.Frame1);
    u.Label21 = caption("Label21", 5, "Αντισταση εισοδου κεραιας στα σημεια Β1Β2  (Ω)  =");
    u.Label22 = valueBox(form, QStringLiteral("Label22"), 7920, 2400, 1800, kResultGreen, u.Frame1);
    u.Command1 = form.button(QStringLiteral("Command1"), 11400, 480, 2640, 495, QStringLiteral("ΥΠΟΛΟΓΙΣΜΟΣ"));
    u.Command1->setBackColor(kButtonGreen);
    u.Command1->setFontBold(true);
    u.Command2 = form.button(QStringLiteral("Command2"), 11400, 1140, 2640, 495, QStringLiteral("ΚΑΘΑΡΙΣΜΟΣ"));

    // ---- the Yagi in perspective ---------------------------------------------------------
    // The boom from x = 3600 to 14700 around y = 6450; elements slanted
    // across it; the line section along the boom from the driven element.
    rf::LineDrawing lines(form);
    const QColor boomGrey(0x70, 0x70, 0x70), element(0x00, 0x80, 0x00);
    lines.polyline({{3600, 6300}, {14700, 6300}, {14700, 6600}, {3600, 6600}, {3600, 6300}}, boomGrey, 2);
    slantedElement(lines, 5100, element);
    // The driven element at x = 7500 is drawn in the dipole colour; the A end of the line section
    // below closes on it.
    slantedElement(lines, 7500, kDipoleRed);
    slantedElement(lines, 9900, element);
    slantedElement(lines, 13800, element);
    // Three small dots between the first director at 9900 and the last at 13800 stand for the
    // directors that are not drawn; they take the names Shape1 to Shape3.
    for (int i = 0; i < 3; ++i) {
        rf::Shape *dot = form.shape(QStringLiteral("Shape%1").arg(i + 1), 11640 + i * 300, 5340, 90, 90,
                                    rf::Shape::Circle);
        dot->setFillStyle(0);
        dot->setFillColor(Qt::black);
    }
    u.Label16 = form.label(QStringLiteral("Label16"), 5280, 3900, 1800, 285, QStringLiteral("ανακλαστηρας"));
    u.Label17 = form.label(QStringLiteral("Label17"), 7860, 3900, 1200, 285, QStringLiteral("διπολο"));
    u.Label18 = form.label(QStringLiteral("Label18"), 10260, 3900, 2100, 285, QStringLiteral("1ος κατευθυντηρας"));
    u.Label19 = form.label(QStringLiteral("Label19"), 13020, 3600, 2160, 285, QStringLiteral("ν-στος κατευθυντηρας"));
    u.Label20 = form.label(QStringLiteral("Label20"), 11760, 6720, 2160, 285, QStringLiteral("Μεταλλικη δοκος "));

    // The line section: A1–Γ1 above the boom, A2–Γ2 below it, closed at both ends.
    constexpr double a1x = 7740, g1x = 10740, topY = 5880, a2x = 7260, g2x = 10260, bottomY = 7020;
    // The bottom side is shifted 480 left of the top. This is close to the elements' slant over
    // the 1140 between topY and bottomY (1800·1140/4500 ≈ 456), so the section looks flat on the
    // boom in the same perspective.
    lines.polyline({{a1x, topY}, {g1x, topY}, {g2x, bottomY}, {a2x, bottomY}, {a1x, topY}}, QColor(0xC0, 0x60, 0x00),
                   3);
    // The counter starts after the three dots so that the rings are named Shape4 to Shape7;
    // changing the dot count without changing this would reuse names.
    int shapes = 3;
    auto ring = [&](double x, double y) {
        rf::Shape *s = form.shape(QStringLiteral("Shape%1").arg(++shapes), x - 75, y - 75, 150, 150, rf::Shape::Circle);
        s->setBorderWidth(2);
    };
    ring(8340, topY);
    ring(7860, bottomY);
    // This ring sits at (10500, 6450), on the boom's centre line, and marks where the closed Γ end
    // rests on the boom; the arrow from Label31 points at it.
    ring((g1x + g2x) / 2, (topY + bottomY) / 2);
    // The A-end ring at (7500, 6450) falls on the driven element's crossing point.
    ring((a1x + a2x) / 2, (topY + bottomY) / 2);
    u.Label1 = mark(form, "Label1", a1x - 240, topY - 330, 480, QStringLiteral("A1"));
    u.Label2 = mark(form, "Label2", g1x - 240, topY - 330, 480, QStringLiteral("Γ1"));
    u.Label3 = mark(form, "Label3", g2x - 240, bottomY + 60, 480, QStringLiteral("Γ2"));
    u.Label4 = mark(form, "Label4", a2x - 240, bottomY + 60, 480, QStringLiteral("Α2"));
    u.Label5 = mark(form, "Label5", 8400, topY - 600, 480, QStringLiteral("B1"));
    lines.arrow(8580, topY - 330, 8400, topY - 90);
    u.Label6 = mark(form, "Label6", 7920, bottomY + 330, 480, QStringLiteral("Β2"));
    lines.arrow(8100, bottomY + 360, 7920, bottomY + 90);
    // Label30 starts empty; Command1_Click writes the line's impedance into it beside B1.
    u.Label30 = form.label(QStringLiteral("Label30"), 8700, topY - 330, 1440, 285);
    u.Label30->setFontBold(true);
    u.Label31 = form.label(QStringLiteral("Label31"), 6600, 9000, 4560, 285,
                           QStringLiteral("αγωγιμο σημειο στηριξης στο κατω μερος με την δοκο"));
    lines.arrow(10200, 9000, (g1x + g2x) / 2 + 30, (topY + bottomY) / 2 + 90);

    // The balun at the left: a U loop of coax, its ends to B1 and B2, the
    // 50 Ω line down from it.
    constexpr double uLeft = 2400, uRight = 3240, uTop = 7200, uBottom = 8400;
    lines.polyline({{uLeft, uTop}, {uLeft, uBottom}, {uRight, uBottom}, {uRight, uTop}}, Qt::black, 4);
    u.Label23 = mark(form, "Label23", uLeft - 180, uTop - 330, 360, QStringLiteral("Β1"));
    u.Label24 = mark(form, "Label24", uRight - 180, uTop - 330, 360, QStringLiteral("Β2"));
    u.Label29 = form.label(QStringLiteral("Label29"), uRight + 180, 7560, 1200, 285, QStringLiteral("BalUn 4/1"));
    u.Label29->setFontBold(true);
    // The 50 Ω line leaves the middle of the U at x = 2820, which is also the centre of Label32
    // below it (1500 + 2640/2).
    lines((uLeft + uRight) / 2, uBottom, (uLeft + uRight) / 2, 9240, Qt::black, 3);
    u.Label27 = form.label(QStringLiteral("Label27"), (uLeft + uRight) / 2 + 120, 8700, 1200, 285,
                           QStringLiteral("Zo=50Ω"));
    // Label32 holds the boom length a caller hands in; nothing on this page reads or clears it.
    u.Label32 = form.label(QStringLiteral("Label32"), 1500, 9300, 2640, 285);
    u.Label32->setAlignment(rf::Label::Center);
    u.Label28 = form.label(QStringLiteral("Label28"), 120, 7500, 480, 285, QStringLiteral("Vf="));
    u.Label28->setAlignment(rf::Label::RightJustify);
    u.Text3 = form.textBox(QStringLiteral("Text3"), 660, 7470, 900, 315);
    u.Label25 = form.label(QStringLiteral("Label25"), 120, 7980, 480, 285, QStringLiteral("U="));
    u.Label25->setAlignment(rf::Label::RightJustify);
    u.Label26 = valueBox(form, QStringLiteral("Label26"), 660, 7950, 1560, kResultGreen);

    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
}

void Form167::Form_Load()
{
    Ui &u = ui_;
    // Freq is the shared frequency, not a page field, so loading this page overwrites whatever
    // another page left in it. Each seeded value is mirrored in its text box because
    // Command1_Click reads only the boxes.
    Freq = 183;
    u.Text1->setText(QStringLiteral("183"));
    d_ = 3.175;
    u.Text2->setText(QStringLiteral("3.175"));
    vf_ = 0.66;
    u.Text3->setText(QStringLiteral("0.66"));
    // boom_ is set only here and read only by the boom check, so that check always compares
    // against 100000 cm.
    boom_ = 100000;
}

void Form167::Command1_Click()
{
    Ui &u = ui_;
    // Freq is overwritten before validation, so even a rejected frequency stays in the shared
    // value.
    Freq = rf::val(u.Text1->text());
    d_ = rf::val(u.Text2->text());
    vf_ = rf::val(u.Text3->text());
    // The checks run in order and stop at the first failure, before anything is computed, so the
    // result captions keep what an earlier press wrote.
    if (!rf::inputOk(Freq > 0, QStringLiteral(" Δωστε συχνοτητα f > 0 ")) ||
        !rf::inputOk(d_ > 0, QStringLiteral(" Δωστε διαμετρο του αγωγου της γραμμης οδηγησης της κεραιας  > 0 ")) ||
        !rf::inputOk(vf_ > 0 && vf_ <= 1, QStringLiteral(" Δωστε τον συντελεστη βραχυνσης του καλωδιου του BalUn 4/1 "
                                                         "πχ για RG-213 ή RG-8  vf=0.66  ")))
        return;
    // The published proportions of the arrangement, in wavelengths.
    lambda_ = matching::wavelength(matching::kLightRounded, Freq);
    // The factors 0.45629, 0.03812 and 0.05277 are fractions of the wavelength, and the ×100 gives
    // the cm shown. For a wavelength of 1.6: length 1.6·0.45629·100 = 73.0 cm, width 6.10 cm, feed
    // distance 73.0·0.05277 = 3.85 cm, and widthMm_ 61.0 mm.
    length_ = lambda_ * 0.45629 * 100;
    // With boom_ fixed at 100000 cm, this check passes unless the wavelength exceeds about 2192
    // (100000 / 45.629).
    if (!rf::inputOk(boom_ > length_, QStringLiteral(" Για αυτη την κεραια δεν μπορει να εφαρμοστει η μεθοδος, γιατι "
                                                     "η δοκος ειναι κοντοτερη απο την γραμμη οδηγησης   ")))
        return;
    width_ = lambda_ * 0.03812 * 100;
    // The feed distance is a fraction of the line's length, not of the wavelength, so it must
    // follow length_.
    feed_ = length_ * 0.05277;
    // The width in mm lets the diameter check and the impedance formula compare like units with
    // d_.
    widthMm_ = width_ * 10;
    // Above some 3600 MHz a 3.175 mm conductor is wider than the line: no
    // two-wire line can be built (its impedance formula would root a
    // negative number, or give 0 Ω at equality).
    if (!rf::inputOk(widthMm_ > d_, QStringLiteral(" Δωστε διαμετρο d μικροτερη απο το πλατος Α1Α2 της γραμμης ")))
        return;
    // The ×100 puts the U-loop length in cm like the other lengths; it depends only on the
    // wavelength and the balun coax's velocity factor.
    loop_ = matching::uLoopLength(lambda_, vf_) * 100;
    // Both arguments are in mm, the width and the conductor diameter.
    Z0_ = matching::twoWireImpedance(widthMm_, d_);
    // The input resistance at B1, B2 is a fixed 200 Ω that no input changes; it is what the 4:1
    // balun brings down to the 50 Ω line.
    Rin_ = 200;
    const QString cm = QStringLiteral("####0.0 cm"), ohms = QStringLiteral("####0.00 Ω");
    u.Label13->setCaption(rf::fmt(length_, cm));
    u.Label14->setCaption(rf::fmt(width_, cm));
    u.Label15->setCaption(rf::fmt(feed_, cm));
    u.Label22->setCaption(rf::fmt(Rin_, ohms));
    u.Label26->setCaption(rf::fmt(loop_, cm));
    u.Label30->setCaption(rf::fmt(Z0_, ohms));
}

void Form167::Command2_Click()
{
    Ui &u = ui_;
    // Only the six result captions are blanked; the inputs, Freq and the caller's Label32 keep
    // their values.
    for (rf::Label *l : {u.Label22, u.Label13, u.Label14, u.Label15, u.Label30, u.Label26})
        l->setCaption(QString());
    u.Text1->setFocus(Qt::OtherFocusReason);
}

void Form167::fromYagi(double f, double boom)
{
    // Fetching the page loads it on first use, so Form_Load's defaults are in place before the
    // handed frequency replaces the text in Text1.
    auto &page = rf::pages().get<Form167>();
    page.ui().Text1->setText(rf::numText(f));
    // The boom goes only to the display label; boom_ stays at 100000, so a caller's short boom
    // never fails the check.
    page.ui().Label32->setCaption(rf::numText(boom));
    page.show();
}

RF_REGISTER_PAGE(Form167);
