/*
 * Draws a transceiver, an SWR and power meter, and an antenna mast, then converts between SWR and
 * reflected power for a given forward power. build puts each input box and a yellow result label
 * in the same rectangle, so only the visibility switches in swrGiven and reflectedGiven decide
 * which one the user sees. Form_Load fills P = 100, SWR = 3 and Pr = 4 and selects Option2. Both
 * option clicks and Form_Activate press Command1, and its handler dispatches on the options.
 * Label1 takes the ratio, Label2 the reflected power and Label3 the SWR.
 */
#include "pages/line_calculators/Form481.h"

#include "app/input_check.h"
#include "app/line_drawing.h"
#include "pages/line_calculators/line_measure.h"
#include "platform/numbers.h"

using rf::px;

namespace form481 {
const QColor kMeterGreen(0xC0, 0xFF, 0xC0);
const QColor kResultYellow(0xFF, 0xFF, 0x80);

// Every result label gets the same look: bordered, bold, centred, on kResultYellow, 22 px high.
// The caller gives only the place and width, so a result and the box it stands in for line up when
// both get the same left, top and width.
rf::Label *yellowResult(rf::Form &f, const QString &name, double left, double top, double width, QWidget *in)
{
    rf::Label *l = f.label(name, left, top, width, px(22), QString(), in);
    l->setBorder(true);
    l->setFontBold(true);
    l->setBackColor(kResultYellow);
    l->setAlignment(rf::Label::Center);
    return l;
}
} // namespace form481

using namespace form481;

void Form481::build(rf::Form &f)
{
    f.setCaption(QStringLiteral("2.17   Σχεση στασιμων SWR  και (ανακλωμενης / οδευουσα)  ισχυ"));
    f.setClientSize(px(900), px(440));
    addFileMenu(QStringLiteral("Αρχειο"), QStringLiteral("mnuFileItem"), QStringLiteral("mnuTipotaItem"));

    Ui &u = ui_;
    // The transceiver, joined to the meter by a short piece of coax.
    u.Image1 = f.image(QStringLiteral("Image1"), px(20), px(150), px(110), px(62), QStringLiteral("Transceiver.svg"));
    // Each later LineDrawing starts from the number the previous one reached through nextNumber().
    // The chain draw, inSelection, inForward, outside must keep this order even though the four
    // draw into different parents.
    rf::LineDrawing draw(f);
    draw(px(130), px(181), px(170), px(181), Qt::black, 3);

    // The meter with its three frames.
    u.Frame6 = f.frame(QStringLiteral("Frame6"), px(170), px(14), px(470), px(340),
                       QStringLiteral("Στασιμομετρο - Βαττομετρο"));
    u.Frame6->setBackColor(kMeterGreen);

    u.Frame8 = f.frame(QStringLiteral("Frame8"), px(12), px(24), px(446), px(112),
                       QStringLiteral("Τι γνωριζετε;="), u.Frame6);
    u.Option1 = f.option(QStringLiteral("Option1"), px(12), px(24), px(200), px(22),
                         QStringLiteral("Τα στασιμα SWR="), false, u.Frame8);
    // Text2 and Label3 share one rectangle. swrGiven shows Text2 as the input; reflectedGiven
    // hides it and shows the computed SWR in Label3.
    u.Text2 = f.textBox(QStringLiteral("Text2"), px(230), px(24), px(140), px(22), QString(), u.Frame8);
    u.Label3 = yellowResult(f, QStringLiteral("Label3"), px(230), px(24), px(140), u.Frame8);
    u.Option2 = f.option(QStringLiteral("Option2"), px(12), px(60), px(210), px(22),
                         QStringLiteral("Ανακλωμενη Ισχυ (W)="), false, u.Frame8);
    // Text3 and Label2 share one rectangle in the same way: reflectedGiven shows Text3, and
    // swrGiven shows the computed reflected power in Label2.
    u.Text3 = f.textBox(QStringLiteral("Text3"), px(230), px(60), px(140), px(22), QString(), u.Frame8);
    u.Label2 = yellowResult(f, QStringLiteral("Label2"), px(230), px(60), px(140), u.Frame8);
    // The reflected power runs back towards the transmitter.
    rf::LineDrawing inSelection(f, draw.nextNumber(), u.Frame8);
    inSelection.arrow(px(400), px(96), px(230), px(96));

    u.Frame5 = f.frame(QStringLiteral("Frame5"), px(12), px(146), px(446), px(86),
                       QStringLiteral("Οδευουσα ισχυς προς την κεραια Pοδ (W)="), u.Frame6);
    u.Text1 = f.textBox(QStringLiteral("Text1"), px(12), px(28), px(140), px(22), QString(), u.Frame5);
    // The forward power runs on towards the antenna.
    rf::LineDrawing inForward(f, inSelection.nextNumber(), u.Frame5);
    inForward.arrow(px(180), px(39), px(380), px(39));

    u.Frame7 = f.frame(QStringLiteral("Frame7"), px(12), px(242), px(446), px(86),
                       QStringLiteral("Λογος P  ανακλωμενης / P οδευουσης %="), u.Frame6);
    u.Label1 = yellowResult(f, QStringLiteral("Label1"), px(12), px(30), px(180), u.Frame7);
    for (rf::Frame *fr : {u.Frame8, u.Frame5, u.Frame7})
        fr->setBackColor(kMeterGreen);

    // The line from the meter to the antenna, a mast with a dipole and a
    // few elements drawn with lines.
    rf::LineDrawing outside(f, inForward.nextNumber());
    // The line leaves the meter at its right edge (x = 640) and turns up at x = 790, which is the
    // mast. The bars at 60, 85 and 110 shorten towards the bottom; the mast also continues down to
    // the bar at 240.
    outside(px(640), px(181), px(790), px(181), Qt::black, 3);
    outside(px(790), px(181), px(790), px(60), Qt::black, 3);
    outside(px(740), px(60), px(840), px(60), Qt::black, 2);
    outside(px(750), px(85), px(830), px(85), Qt::black, 2);
    outside(px(760), px(110), px(820), px(110), Qt::black, 2);
    outside(px(770), px(240), px(810), px(240), Qt::black, 2);
    outside(px(790), px(181), px(790), px(240), Qt::black, 2);
    u.Label5 = f.label(QStringLiteral("Label5"), px(660), px(158), px(110), px(20), QStringLiteral("Γραμμη"));
    u.Label5->setTransparent(true);
    u.Label5->setAlignment(rf::Label::Center);
    u.Label4 = f.label(QStringLiteral("Label4"), px(745), px(30), px(90), px(20), QStringLiteral("κεραια"));
    u.Label4->setTransparent(true);
    u.Label4->setAlignment(rf::Label::Center);

    u.Command1 = f.button(QStringLiteral("Command1"), px(170), px(370), px(220), px(40),
                          QStringLiteral("ΥΠΟΛΟΓΙΣΜΟΣ"));
    u.Command2 = f.button(QStringLiteral("Command2"), px(420), px(370), px(220), px(40),
                          QStringLiteral("ΚΑΘΑΡΙΣΜΟΣ"));

    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
    // Picking an option runs the computation at once, through the same click path as the button.
    u.Option1->Click = [this] { ui_.Command1->click(); };
    u.Option2->Click = [this] { ui_.Command1->click(); };
}

void Form481::Form_Load()
{
    P = 100;
    SWR = 3;
    Pr = 4;
    ui_.Text1->setText(rf::numText(P));
    ui_.Text2->setText(rf::numText(SWR));
    ui_.Text3->setText(rf::numText(Pr));
    ui_.Option2->setValue(true);   // its click computes the reflected-power case
}

// Every activation recomputes from the boxes as they stand, with the option currently set.
void Form481::Form_Activate() { ui_.Command1->click(); }

void Form481::Command1_Click()
{
    // Both tests are made. With neither option set, the press does nothing. If both were set,
    // reflectedGiven would run last and its visibility settings would be the ones left on screen.
    if (ui_.Option1->value())
        swrGiven();
    if (ui_.Option2->value())
        reflectedGiven();
}

void Form481::swrGiven()
{
    Ui &u = ui_;
    // The inputs go to locals and are copied into P and SWR only after the checks pass, so a
    // refused entry keeps the previous members and results.
    const double p = rf::val(u.Text1->text());
    const double s = rf::val(u.Text2->text());
    // An SWR of exactly 1 (a matched line) is accepted under this wording.
    if (!rf::inputOk(p > 0, QStringLiteral(" Δωστε ισχυ πομπου P>0 "))
        || !rf::inputOk(s >= 1, QStringLiteral(" Δωστε λογο στασιμων SWR>1 ")))
        return;
    P = p;
    SWR = s;
    // SWR is the given quantity here: the SWR box and the reflected-power result show, and their
    // partners in the same places hide.
    u.Text2->setVisible(true);
    u.Label3->setVisible(false);
    u.Text3->setVisible(false);
    u.Label2->setVisible(true);
    q = line_measure::powerRatioFromSwr(SWR);
    u.Label1->setCaption(rf::fmt(q, QStringLiteral("####0.00 % ")));
    // Pr is the forward power scaled by the same q that Label1 shows, so the scale of q also sets
    // the scale of Pr.
    Pr = P * q;
    u.Label2->setCaption(rf::fmt(Pr, QStringLiteral("####0.00 W ")));
}

void Form481::reflectedGiven()
{
    Ui &u = ui_;
    const double p = rf::val(u.Text1->text());
    // The r < p test keeps the reflected power below the forward power, so Pr / P stays under 1
    // for both rho and swrFromPowers.
    const double r = rf::val(u.Text3->text());
    // No reflected power at all is accepted under this wording.
    if (!rf::inputOk(p > 0, QStringLiteral(" Δωστε ισχυ πομπου P>0 "))
        || !rf::inputOk(r >= 0 && r < p,
                        QStringLiteral(" Δωστε ανακλωμενη ισχυ πομπου Pα >0 και < απο την Ρ οδευουσα")))
        return;
    P = p;
    Pr = r;
    // The reverse of swrGiven: Text3 stays as the input, and Label3 shows the computed SWR where
    // Text2 was.
    u.Text2->setVisible(false);
    u.Label3->setVisible(true);
    u.Text3->setVisible(true);
    u.Label2->setVisible(false);
    // With the loaded values, rho = √(4 / 100) = 0.2.
    rho = std::sqrt(Pr / P);
    SWR = line_measure::swrFromPowers(P, Pr);
    u.Label3->setCaption(rf::fmt(SWR, QStringLiteral("####0.00/1")));
    q = line_measure::powerRatioFromSwr(SWR);
    u.Label1->setCaption(rf::fmt(q, QStringLiteral("####0.00 % ")));
}

// Only the results are blanked. The boxes, the members, and which box or label of each pair is
// showing all stay as they were.
void Form481::Command2_Click()
{
    ui_.Label1->setCaption(QString());
    ui_.Label2->setCaption(QString());
    ui_.Label3->setCaption(QString());
}

RF_REGISTER_PAGE(Form481);
