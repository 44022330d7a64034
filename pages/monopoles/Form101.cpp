/*
 * Computes the length M2 an antenna element needs when it moves from frequency f1 and diameter d1
 * to f2 and d2, by keeping a reactance given by a logarithmic formula. build lays out the framed
 * inputs, the drawing of both elements and two buttons. Form_Load fills in an example, and
 * Form_Activate presses the calculation button so a result shows at once. Command5_Click reads and
 * checks all five inputs, calls L2 and shows M2 only when it is positive; Command2_Click blanks
 * the result.
 */
#include "pages/monopoles/Form101.h"

#include "app/input_check.h"
#include "app/line_drawing.h"
#include "lib/module1.h"
#include "platform/numbers.h"

#include <cmath>

using rf::px;

namespace form101 {
// The two elements of the drawing (pixels): halves from kLeft to kRight
// with a feed gap at kMiddle, the given one on kRowGiven, the new one on
// kRowNew.
constexpr int kLeft = 250, kRight = 650, kMiddle = 450, kGap = 10, kRowGiven = 160, kRowNew = 330;

rf::TextBox *framedBox(rf::Form &form, const QString &frame, const QString &box, int l, int t, int w,
                       const QString &caption, rf::Frame *&out)
{
    // The frame comes back through out. The box sits 10 px inside it and is 20 px narrower.
    out = form.frame(frame, px(l), px(t), px(w), px(52), caption);
    out->setFontBold(true);
    rf::TextBox *b = form.textBox(box, px(10), px(22), px(w - 20), px(22), QString(), out);
    b->setFontBold(true);
    return b;
}
} // namespace form101

// The common logarithm through natural logarithms; x ≤ 0 gives NaN or −∞.
double Form101::Log10(double x) { return std::log(x) / std::log(10.0); }

double Form101::L2(double f1, double f2, double d1, double d2, double M1)
{
    // x1 is twice the wavelength over the diameter, both in mm (299800 / f1 is λ in mm). δ1 is the
    // length over half a wavelength minus 1, and X1 = 40 + δ1 · K1 is the reactance at f1.
    const double x1 = 599600 / f1 / d1;
    const double K1 = 430.3 * Log10(x1) - 320;
    const double delta1 = M1 * 2 * f1 / 299.8 - 1;
    const double X1 = 40 + delta1 * K1;
    // The new diameter against the new wavelength: a tube scaled with the
    // wavelength keeps its reactance and scales exactly.
    const double x2 = 599600 / f2 / d2;
    const double K2 = 430.3 * Log10(x2) - 320;
    // Solves the same reactance at f2 with K2. For example, M1 exactly λ1/2 gives δ1 = 0 and X1 =
    // 40, so M2 = 299.8 / 2 / f2.
    const double length = (299.8 / 2 / f2) * (1 + (X1 - 40) / K2);
    return length;
}

void Form101::build(rf::Form &form)
{
    using namespace form101;
    Ui &u = ui_;
    form.setCaption(QStringLiteral("1.9.2  Μετατροπη μηκους στοιχειου απο συχνοτητα f1 σε συχνοτητα f2 και d1,d2  αντιστοιχα."));
    form.setClientSize(px(880), px(490));
    addFileMenu(QStringLiteral("Αρχειο"), QStringLiteral("mnuTipota10Item"), QStringLiteral("mnuTipota1Item"));
    addHelpMenu();

    u.Label2 = form.label(QStringLiteral("Label2"), px(16), px(8), px(848), px(44),
                          QStringLiteral("Ενα   στοιχείο κεραίας  λειτούργει σωστά σε συχνότητα f1  και έχει "
                                         "διάμετρο d1  και μήκος Μ1.") +
                              CrLf() +
                              QStringLiteral("Να υπολογιστεί το νέο μήκος του Μ2? ,για να λειτουργεί σωστά σε νέα "
                                             "συχνότητα f2 και νέα διάμετρο d2."));
    u.Label2->setFontBold(true);
    u.Label2->setForeColor(QColor(0, 0, 128));

    // The given element with its inputs, then the new one with the result.
    u.Text1 = framedBox(form, QStringLiteral("Frame1"), QStringLiteral("Text1"), 16, kRowGiven - 26, 210,
                        QStringLiteral("Συχνοτητα f1 (MHZ)="), u.Frame1);
    u.Text3 = framedBox(form, QStringLiteral("Frame3"), QStringLiteral("Text3"), kMiddle - 90, kRowGiven - 106, 180,
                        QStringLiteral("Μηκος Μ1 (m)="), u.Frame3);
    u.Text2 = framedBox(form, QStringLiteral("Frame2"), QStringLiteral("Text2"), 676, kRowGiven - 26, 190,
                        QStringLiteral("Διαμετρος d1 (mm)="), u.Frame2);
    u.Text4 = framedBox(form, QStringLiteral("Frame4"), QStringLiteral("Text4"), 16, kRowNew - 26, 210,
                        QStringLiteral("Συχνοτητα f2 (MHZ)="), u.Frame4);
    u.Frame6 = form.frame(QStringLiteral("Frame6"), px(kMiddle - 90), px(kRowNew - 106), px(180), px(52),
                          QStringLiteral("Μηκος Μ2 (m)="));
    u.Frame6->setFontBold(true);
    u.Label1 = form.label(QStringLiteral("Label1"), px(10), px(22), px(160), px(22), QString(), u.Frame6);
    u.Label1->setBorder(true);
    u.Label1->setAlignment(rf::Label::Center);
    u.Label1->setBackColor(QColor(255, 255, 192));
    u.Label1->setFontBold(true);
    u.Text5 = framedBox(form, QStringLiteral("Frame5"), QStringLiteral("Text5"), 676, kRowNew - 26, 190,
                        QStringLiteral("Διαμετρος d2 (mm)="), u.Frame5);
    drawElements(form);

    u.Command5 = form.button(QStringLiteral("Command5"), px(180), px(420), px(360), px(44),
                             QStringLiteral("ΥΠΟΛΟΓΙΣΜΟΣ ΤΟΥ Μ2 κατα Schelkunoff"));
    u.Command5->setFontBold(true);
    u.Command2 = form.button(QStringLiteral("Command2"), px(560), px(420), px(160), px(44),
                             QStringLiteral("ΚΑΘΑΡΙΣΜΟΣ"));
    u.Command2->setFontBold(true);
    u.Command5->Click = [this] { Command5_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
}

// Each element as two halves about its feed gap, its length dimensioned
// above it, leaders from its frequency and diameter frames.
void Form101::drawElements(rf::Form &form)
{
    using namespace form101;
    const QColor metal(96, 96, 112), leader(0, 0, 160);
    rf::LineDrawing d(form);
    // Shape numbers run on across both rows: Shape1–2 are the given element and Shape3–4 the new
    // one.
    int shape = 1;
    for (int row : {kRowGiven, kRowNew}) {
        for (const auto &[l, r] : {std::pair{kLeft, kMiddle - kGap / 2}, std::pair{kMiddle + kGap / 2, kRight}}) {
            rf::Shape *half = form.shape(QStringLiteral("Shape%1").arg(shape++), px(l), px(row - 4), px(r - l), px(8));
            half->setFillStyle(0);
            half->setFillColor(metal);
        }
        // Feed leads drop 30 px from each side of the gap, and end ticks rise from the element
        // past the dimension line at row − 40.
        d(px(kMiddle - kGap / 2), px(row), px(kMiddle - kGap / 2), px(row + 30), Qt::black, 1);
        d(px(kMiddle + kGap / 2), px(row), px(kMiddle + kGap / 2), px(row + 30), Qt::black, 1);
        d(px(kLeft), px(row - 8), px(kLeft), px(row - 50), Qt::black, 1);
        d(px(kRight), px(row - 8), px(kRight), px(row - 50), Qt::black, 1);
        d.dimension(px(kLeft), px(row - 40), px(kRight), px(row - 40));
        // The leaders run from the frames' inner edges, x = 226 and 676, to just outside the
        // element ends.
        d.arrow(px(226), px(row), px(kLeft - 6), px(row), leader, 1);
        d.arrow(px(676), px(row), px(kRight + 6), px(row), leader, 1);
    }
}

void Form101::Form_Load()
{
    // Example: a 144 MHz element, 9.525 mm thick and 0.9466 m long, carried to 14.2 MHz and 22.225
    // mm.
    f1 = 144;
    d1 = 9.525;
    M1 = 0.9466;
    f2 = 14.2;
    d2 = 22.225;
    ui_.Text1->setText(rf::numText(f1));
    ui_.Text2->setText(rf::numText(d1));
    ui_.Text3->setText(rf::numText(M1));
    ui_.Text4->setText(rf::numText(f2));
    ui_.Text5->setText(rf::numText(d2));
}

void Form101::Form_Activate()
{
    // Pressing Command5 shows the example's M2 as soon as the page appears.
    ui_.Command5->click();
    ui_.Text1->setFocus(Qt::OtherFocusReason);
}

void Form101::Command5_Click()
{
    Ui &u = ui_;
    f1 = rf::val(u.Text1->text());
    d1 = rf::val(u.Text2->text());
    M1 = rf::val(u.Text3->text());
    f2 = rf::val(u.Text4->text());
    d2 = rf::val(u.Text5->text());
    // Stops at the first value that is not positive, and M2 keeps its earlier value.
    if (!rf::inputOk(f1 > 0, QStringLiteral(" Δωστε συχνοτητα f1 > 0 ")) ||
        !rf::inputOk(d1 > 0, QStringLiteral(" Δωστε διαμετρο d1 > 0 ")) ||
        !rf::inputOk(M1 > 0, QStringLiteral(" Δωστε μηκος Μ1 > 0 ")) ||
        !rf::inputOk(f2 > 0, QStringLiteral(" Δωστε συχνοτητα f2 > 0 ")) ||
        !rf::inputOk(d2 > 0, QStringLiteral(" Δωστε διαμετρο d2 > 0 ")))
        return;
    // The reactance formula holds near half-wave resonance: an M1 far from
    // λ/2 at f1 carries it to a new length of zero or less.
    const double length = L2(f1, f2, d1, d2, M1);
    if (!rf::inputOk(length > 0, QStringLiteral(" Δωστε μηκος Μ1 κοντα στο λ/2 = 149.9/f1 (m) ")))
        return;
    M2 = length;
    u.Label1->setCaption(rf::fmt(M2, QStringLiteral("####0.000 m")));
}

void Form101::Command2_Click()
{
    // Clears only the result, so the inputs and M2 stay.
    ui_.Label1->setCaption(QString());
    ui_.Text1->setFocus(Qt::OtherFocusReason);
}

RF_REGISTER_PAGE(Form101);
