/*
 * Builds and runs the two calculators of the meter page: the left half finds the shunt R2 and the
 * reading factor n from imax, R1 and Io, and the right half finds the series resistor R4 and the
 * factor m from i, R3 and Uo. build lays out each half with the small helpers in form742b, wires
 * the buttons and unit options, then draws the two circuit sketches into the frames it has just
 * made. Form_Load fills the boxes with defaults, and Form_Activate presses both results buttons so
 * each half shows results at once. Each results press rereads its boxes into the members before
 * computing.
 */
#include "pages/measurements/Form742b.h"

#include "app/input_check.h"
#include "app/line_drawing.h"
#include "pages/measurements/solve_for.h"
#include "platform/numbers.h"

namespace form742b {
using rf::px;

// A caption of the page: plain, no background.
rf::Label *text(rf::Form &f, const QString &name, double x, double y, double w, const QString &caption,
                QWidget *in)
{
    // The fixed height of 19 suits one line of bold caption text.
    rf::Label *l = f.label(name, px(x), px(y), px(w), px(19), caption, in);
    l->setTransparent(true);
    l->setFontBold(true);
    return l;
}

// A captioned frame of one half holding its input box.
rf::TextBox *framedBox(rf::Form &f, rf::Frame *&frame, int frameNumber, double x, double y, const QString &caption,
                       int boxNumber, QWidget *in)
{
    // The frame comes back through the reference so the caller keeps it and can place the unit
    // options inside it. The box sits at (10, 22) within the frame, below its caption.
    frame = meter_pages::captionFrame(f, QStringLiteral("Frame%1").arg(frameNumber), x, y, 450, 54, caption, in);
    return f.textBox(QStringLiteral("Text%1").arg(boxNumber), px(10), px(22), px(150), px(22), QString(), frame);
}

// A unit option beside the box of its frame, at place 0, 1 or 2.
rf::OptionButton *unit(rf::Form &f, int number, int place, const QString &caption, QWidget *in)
{
    // Places 0, 1 and 2 give x = 200, 280 and 360. All three lie right of the box, which ends at x
    // = 160.
    return f.option(QStringLiteral("Option%1").arg(number), px(200 + 80 * place), px(22), px(58), px(22), caption,
                    false, in);
}

// The two factor lines of a half, labels first … first+5: "Καθε ενδειξη …"
// with the factor, then "Δηλαδη" <quantity> factor "i  οργανου".
void factorLines(rf::Form &f, QWidget *in, int first, const QString &thatIs, const QString &quantity,
                 rf::Label *&factor1, rf::Label *&factor2)
{
    // With first = 4 this names Label4 to Label9, and the factors land in Label5 and Label8. With
    // first = 13 it names Label13 to Label18, and the factors land in Label14 and Label17.
    auto name = [first](int k) { return QStringLiteral("Label%1").arg(first + k); };
    text(f, name(0), 20, 300, 360, QStringLiteral("Καθε ενδειξη του Οργανου  θα πολλαπλασιαζετε   Χ"), in);
    factor1 = meter_pages::resultLabel(f, name(1), 382, 298, 90, in);
    text(f, name(2), 20, 332, 60, thatIs, in);
    text(f, name(3), 84, 332, 80, quantity, in);
    factor2 = meter_pages::resultLabel(f, name(4), 166, 330, 90, in);
    text(f, name(5), 262, 332, 100, QStringLiteral("i  οργανου"), in);
}

// The results and clear buttons of a half.
void buttons(rf::Form &f, QWidget *in, int first, rf::CommandButton *&results, rf::CommandButton *&clear)
{
    // The left half passes 1, giving Command1 and Command2. The right half passes 3, giving
    // Command3 and Command4.
    results = f.button(QStringLiteral("Command%1").arg(first), px(40), px(620), px(180), px(40),
                       QStringLiteral("ΥΠΟΛΟΓΙΣΜΟΣ"), in);
    clear = f.button(QStringLiteral("Command%1").arg(first + 1), px(270), px(620), px(180), px(40),
                     QStringLiteral("ΚΑΘΑΡΙΣΜΟΣ"), in);
}

// A small resistor picture lying on a lead.
rf::Image *resistor(rf::Form &f, const QString &name, double x, double y, QWidget *in)
{
    // The picture is 60 by 24, so its centre line is 12 below y. The callers choose y so that this
    // line meets the lead drawn by the circuit routines.
    rf::Image *image = f.image(name, px(x), px(y), px(60), px(24), QStringLiteral("Network_ResistorLying.svg"), in);
    image->setStretch(true);
    return image;
}
} // namespace form742b

void Form742b::build(rf::Form &form)
{
    using namespace form742b;
    using meter_pages::captionFrame;
    meter_pages::pageWindow(*this, form,
                            QStringLiteral("10.6  Επεκταση περιοχης μετρησεως μικροAμπερομετρου και μετατροπη μA  "
                                           "σε βολτομετρο"),
                            1000, 690);
    Ui &u = ui_;

    // ---- left: the shunt ------------------------------------------------------------
    u.Frame1 = captionFrame(form, QStringLiteral("Frame1"), 6, 6, 490, 676,
                            QStringLiteral("1)   Επεκταση της περιοχης μικροαμπερομετρου"));
    u.Frame2 = captionFrame(form, QStringLiteral("Frame2"), 10, 24, 470, 140, QStringLiteral("Στοιχεια οργανου"),
                            u.Frame1);
    u.Text1 = framedBox(form, u.Frame3, 3, 10, 20, QStringLiteral("Μεγιστη ενδειξη οργανου imax σε ="), 1, u.Frame2);
    u.Option4 = unit(form, 4, 0, QStringLiteral("μΑ"), u.Frame3);
    u.Option5 = unit(form, 5, 1, QStringLiteral("mA"), u.Frame3);
    u.Option6 = unit(form, 6, 2, QStringLiteral("Α"), u.Frame3);
    u.Text2 = framedBox(form, u.Frame4, 4, 10, 78, QStringLiteral("Εσωτερικη αντισταση οργανου  R1(Ω)="), 2, u.Frame2);
    u.Text3 = framedBox(form, u.Frame5, 5, 20, 172, QStringLiteral("Μεγιστο ολικο ρευμα Ιο σε ="), 3, u.Frame1);
    u.Option1 = unit(form, 1, 0, QStringLiteral("μΑ"), u.Frame5);
    u.Option2 = unit(form, 2, 1, QStringLiteral("mA"), u.Frame5);
    u.Option3 = unit(form, 3, 2, QStringLiteral("Α"), u.Frame5);
    u.Frame6 = captionFrame(form, QStringLiteral("Frame6"), 20, 234, 450, 54,
                            QStringLiteral("Αντισταση διακλαδωσης R2(Ω)="), u.Frame1);
    u.Label1 = meter_pages::resultLabel(form, QStringLiteral("Label1"), 10, 22, 250, u.Frame6);
    factorLines(form, u.Frame1, 4, QStringLiteral("Δηλαδη "), QStringLiteral("Ι  ολικο="), u.Label5, u.Label8);
    buttons(form, u.Frame1, 1, u.Command1, u.Command2);
    // The picture spans x 210 to 270 with its centre at y 512. That fills the gap left in the
    // lower shunt lead in drawShuntCircuit.
    u.Image1 = resistor(form, QStringLiteral("Image1"), 210, 500, u.Frame1);

    // ---- right: the voltmeter ---------------------------------------------------------
    u.Frame7 = captionFrame(form, QStringLiteral("Frame7"), 504, 6, 490, 676,
                            QStringLiteral("2)  Μετατροπη μικροαμπερομετρου σε βολτομετρο"));
    u.Frame8 = captionFrame(form, QStringLiteral("Frame8"), 10, 24, 470, 140, QStringLiteral("Στοιχεια Οργανου"),
                            u.Frame7);
    u.Text4 = framedBox(form, u.Frame9, 9, 10, 20, QStringLiteral("Μεγιστη ενδειξη  οργανου imax σε ="), 4, u.Frame8);
    u.Option7 = unit(form, 7, 0, QStringLiteral("μA"), u.Frame9);
    u.Option8 = unit(form, 8, 1, QStringLiteral("mA"), u.Frame9);
    u.Text5 = framedBox(form, u.Frame10, 10, 10, 78, QStringLiteral("Εσωτερικη αντισταση οργανου R3(Ω)="), 5, u.Frame8);
    u.Text6 = framedBox(form, u.Frame11, 11, 20, 172, QStringLiteral("Μεγιστη ταση μετρησεως Uo(V)="), 6, u.Frame7);
    u.Frame12 = captionFrame(form, QStringLiteral("Frame12"), 20, 234, 450, 54,
                             QStringLiteral("Αντισταση σειρας βολτομετρου R4(KΩ)="), u.Frame7);
    u.Label12 = meter_pages::resultLabel(form, QStringLiteral("Label12"), 10, 22, 250, u.Frame12);
    factorLines(form, u.Frame7, 13, QStringLiteral("Δηλαδη"), QStringLiteral("Uν(V)="), u.Label14, u.Label17);
    buttons(form, u.Frame7, 3, u.Command3, u.Command4);
    // The picture spans x 120 to 180 with its centre at y 462. That fills the gap left in the lead
    // in drawVoltmeterCircuit.
    u.Image2 = resistor(form, QStringLiteral("Image2"), 120, 450, u.Frame7);

    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
    u.Command3->Click = [this] { Command3_Click(); };
    u.Command4->Click = [this] { Command4_Click(); };
    // Every unit choice of the shunt half recomputes it, that of imax too,
    // so no result stands beside a unit it was not computed in.
    for (rf::OptionButton *o : {u.Option1, u.Option2, u.Option3, u.Option4, u.Option5, u.Option6})
        o->Click = [this] { ui_.Command1->click(); };
    for (rf::OptionButton *o : {u.Option7, u.Option8})
        o->Click = [this] { ui_.Command3->click(); };

    // These must run after the frames exist, because both routines draw into ui_.Frame1 and
    // ui_.Frame7.
    drawShuntCircuit(form);
    drawVoltmeterCircuit(form);
}

// The meter with the shunt R2 across it, the meter current iν and the total Ιν.
void Form742b::drawShuntCircuit(rf::Form &form)
{
    using rf::px;
    using form742b::text;
    QWidget *in = ui_.Frame1;
    // The 60 by 60 circle spans x 210 to 270 and y 400 to 460. Its centre at y 430 lies on the
    // main lead, which stops at both sides of it.
    rf::Shape *meter = form.shape(QStringLiteral("Shape1"), px(210), px(400), px(60), px(60), rf::Shape::Circle, in);
    (void)meter;
    text(form, QStringLiteral("Label20"), 226, 420, 30, QStringLiteral("μΑ"), in);
    text(form, QStringLiteral("Label21"), 186, 410, 16, QStringLiteral("+"), in);
    text(form, QStringLiteral("Label22"), 278, 410, 16, QStringLiteral("-"), in);
    text(form, QStringLiteral("Label23"), 226, 476, 30, QStringLiteral("R2"), in);
    text(form, QStringLiteral("Label24"), 140, 404, 30, QStringLiteral("iν"), in);
    text(form, QStringLiteral("Label25"), 50, 404, 30, QStringLiteral("Ιν"), in);
    rf::LineDrawing d(form, 1, in);
    const QColor c = rf::bgr(0x000000);
    d(px(30), px(430), px(130), px(430), c, 2);       // lead in
    d(px(130), px(430), px(210), px(430), c, 2);
    d(px(270), px(430), px(350), px(430), c, 2);
    d(px(350), px(430), px(450), px(430), c, 2);      // lead out
    // The branch drops from the lead at x = 130 to y = 512 and returns up at x = 350. Along y =
    // 512 it leaves the gap 210 to 270 for the R2 picture.
    d(px(130), px(430), px(130), px(512), c, 2);      // the shunt branch
    d(px(130), px(512), px(210), px(512), c, 2);
    d(px(270), px(512), px(350), px(512), c, 2);
    d(px(350), px(512), px(350), px(430), c, 2);
    // The blue arrows mark the total current Ιν before the junction and the meter current iν after
    // it.
    d.arrow(px(40), px(424), px(90), px(424), rf::bgr(0x0000FF), 1);
    d.arrow(px(150), px(424), px(190), px(424), rf::bgr(0x0000FF), 1);
}

// The series resistor R4 before the meter, and the meter current iν.
void Form742b::drawVoltmeterCircuit(rf::Form &form)
{
    using rf::px;
    using form742b::text;
    QWidget *in = ui_.Frame7;
    // The circle spans y 432 to 492, so its centre at y 462 lies on the lead.
    form.shape(QStringLiteral("Shape2"), px(270), px(432), px(60), px(60), rf::Shape::Circle, in);
    text(form, QStringLiteral("Label26"), 286, 452, 30, QStringLiteral("μA"), in);
    text(form, QStringLiteral("Label27"), 246, 442, 16, QStringLiteral("+"), in);
    text(form, QStringLiteral("Label28"), 338, 442, 16, QStringLiteral("-"), in);
    text(form, QStringLiteral("Label29"), 136, 426, 30, QStringLiteral("R4"), in);
    text(form, QStringLiteral("Label30"), 206, 436, 30, QStringLiteral("iν"), in);
    rf::LineDrawing d(form, 20, in);
    const QColor c = rf::bgr(0x000000);
    // The three segments leave two gaps: x 120 to 180 for the R4 picture and x 270 to 330 for the
    // meter circle.
    d(px(30), px(462), px(120), px(462), c, 2);
    d(px(180), px(462), px(270), px(462), c, 2);
    d(px(330), px(462), px(440), px(462), c, 2);
    d.arrow(px(196), px(456), px(240), px(456), rf::bgr(0x0000FF), 1);
}

void Form742b::Form_Load()
{
    Ui &u = ui_;
    // With imax = 1 mA and Io = 100 mA, Command1 gives n = 100 and R2 = 12.5 / 99 ≈ 0.126262626 Ω.
    imax = 1;
    R1 = 12.5;
    Io = 100;
    u.Text1->setText(rf::numText(imax));
    u.Text2->setText(rf::numText(R1));
    u.Text3->setText(rf::numText(Io));
    u.Option5->setValue(true);
    u.Option2->setValue(true);
    // With i = 1 mA and Uo = 30 V, Command3 gives m = 30, i = 1000 μA and Rt = 30 kΩ. It then
    // gives R4 = 30 − 0.0125 = 29.9875, shown as 29.99 KΩ.
    i = 1;
    R3 = 12.5;
    Uo = 30;
    u.Text4->setText(rf::numText(i));
    u.Text5->setText(rf::numText(R3));
    u.Text6->setText(rf::numText(Uo));
    u.Option8->setValue(true);
}

void Form742b::Form_Activate()
{
    // Pressing both buttons fills both halves from whatever the boxes hold.
    ui_.Command1->click();
    ui_.Command3->click();
    if (isLoaded())
        ui_.Text1->setFocus(Qt::OtherFocusReason);
}

void Form742b::Command1_Click()
{
    Ui &u = ui_;
    // The members are overwritten before any check. A rejected input leaves the earlier captions
    // on screen while the members already hold the new values.
    imax = rf::val(u.Text1->text());
    R1 = rf::val(u.Text2->text());
    Io = rf::val(u.Text3->text());
    // Io into the unit of imax.
    const int imaxUnit = u.Option4->value() ? 0 : u.Option5->value() ? 1 : 2;   // μΑ, mA, Α
    const int ioUnit = u.Option1->value() ? 0 : u.Option2->value() ? 1 : 2;
    static const double kPerUnit[3] = {1, 1000, 1000000};   // μΑ in one unit
    // The conversion brings Io into the unit of imax. For example, Io = 100 mA with imax in μA
    // becomes 100 × 1000 / 1 = 100000.
    if (ioUnit != imaxUnit)
        Io = Io * kPerUnit[ioUnit] / kPerUnit[imaxUnit];
    // The checks run after the conversion, so Io > imax compares like units. Passing them also
    // makes n > 1, so the divisor n − 1 is never zero or negative.
    if (!rf::inputOk(imax > 0, QStringLiteral(" Δωστε imax οργανου > 0 ")) ||
        !rf::inputOk(R1 > 0, QStringLiteral(" Δωστε R1>0 ")) ||
        !rf::inputOk(Io > imax, QStringLiteral(" Δωστε  ολικο ρευμα Iο >Imax οργανου ")))
        return;
    n = Io / imax;
    // The shunt carries Io − imax at the meter's voltage, so R2 = R1·imax/(Io − imax), which
    // equals R1/(n − 1).
    R2 = R1 / (n - 1);
    u.Label1->setCaption(rf::fmt(R2, QStringLiteral("####0.000000000 Ω")));
    u.Label5->setCaption(rf::fmt(n, QStringLiteral("####0.00")));
    u.Label8->setCaption(rf::fmt(n, QStringLiteral("####0.00")));
}

void Form742b::Command2_Click()
{
    // Only the three result captions are emptied; the boxes keep their values.
    for (rf::Label *l : {ui_.Label1, ui_.Label5, ui_.Label8})
        l->setCaption(QString());
}

void Form742b::Command3_Click()
{
    Ui &u = ui_;
    i = rf::val(u.Text4->text());
    R3 = rf::val(u.Text5->text());
    Uo = rf::val(u.Text6->text());
    if (!rf::inputOk(i > 0, QStringLiteral(" Δωστε I mA > 0 ")) ||
        !rf::inputOk(R3 > 0, QStringLiteral(" Δωστε R mA >0 ")) ||
        !rf::inputOk(Uo > 0, QStringLiteral(" Δωστε Uo>0 ")))
        return;
    // m is taken before the conversion below, so it is volts per unit of the meter as entered.
    m = Uo / i;
    // Option8 means the box holds mA. Otherwise the value is already in μA and stays as it is.
    if (u.Option8->value())
        i = i * 1000;
    // Uo / (i·10⁻⁶) ohms equals 1000·Uo/i kΩ, so Rt is the total resistance in kΩ.
    Rt = 1000 * Uo / i;
    // R3 is in ohms, so dividing by 1000 compares it in kΩ. The check keeps R4 positive.
    if (!rf::inputOk(R3 / 1000 < Rt, QStringLiteral(" Μεγαλωστε την ταση Uο ")))
        return;
    R4 = Rt - R3 / 1000;
    u.Label12->setCaption(rf::fmt(R4, QStringLiteral("####0.00 KΩ")));
    u.Label14->setCaption(rf::fmt(m, QStringLiteral("####0.00")));
    u.Label17->setCaption(rf::fmt(m, QStringLiteral("####0.00")));
}

void Form742b::Command4_Click()
{
    for (rf::Label *l : {ui_.Label12, ui_.Label14, ui_.Label17})
        l->setCaption(QString());
}

RF_REGISTER_PAGE(Form742b);
