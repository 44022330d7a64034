/*
 * Relates the input power P1, the output power P2 and the gain or loss in dB of a device, together
 * with the input and output voltages across a terminating resistance R. Three options choose which
 * value is unknown. Command1 reads all four boxes, checks the powers and R, and computes the
 * unknown from the other two. It then computes both voltages as √(R·P), with all results scaled to
 * a readable unit by ScaleUnits. Edits to the P1 and P2 boxes update the matching voltage at once
 * from the last stored R, and edits to the dB box retitle the device frame as gain or attenuation.
 */
#include "pages/measurements/Form703.h"

#include "app/input_check.h"
#include "app/line_drawing.h"
#include "platform/numbers.h"

#include <cmath>

QString Form703::ScaleUnits(double x, bool voltage)
{
    struct Step {
        double from, factor;
        const char *power, *volts;
    };
    // The steps are tried largest first, and the first threshold that x reaches picks the unit.
    // For example, 0.005 fails 1e-2 but passes 1e-5, so it shows as 5.00 mW, or as 5.00 mV for a
    // voltage.
    static const Step kSteps[] = {
        {1e-2, 1, "#####0.00 W", "#####0.00 V"},       {1e-5, 1e3, "#####0.00 mW", "#####0.00 mV"},
        {1e-8, 1e6, "#####0.00 μW", "#####0.00 μV"},   {1e-11, 1e9, "#####0.00 nW", "#####0.00 nV"},
        {1e-14, 1e12, "#####0.00 pW", "#####0.00 pV"},
    };
    for (const Step &s : kSteps)
        if (x >= s.from)
            return rf::fmt(x * s.factor, QString::fromUtf8(voltage ? s.volts : s.power));
    // Reached for anything under 1e-14, including zero and negative values.
    return QStringLiteral("Πολυ μικρη");
}

void Form703::build(rf::Form &form)
{
    using rf::px;
    using meter_pages::captionFrame;
    using meter_pages::resultLabel;
    meter_pages::pageWindow(*this, form,
                            QStringLiteral("10.8  Ευρεση των db οταν γνωριζουμε τις ισχεις εξοδου / εισοδου μιας "
                                           "ηλεκτρονικης διαταξης και αντιστροφως"),
                            1000, 690);
    Ui &u = ui_;
    const double boxW = 180;
    auto box = [&](const char *name, rf::Frame *in) {
        return form.textBox(QString::fromUtf8(name), px(12), px(22), px(boxW), px(22), QString(), in);
    };

    // Input side, device, output side.
    u.Frame1 = captionFrame(form, QStringLiteral("Frame1"), 16, 40, 220, 56, QStringLiteral("Ισχυς εισοδου P1(W) ="));
    u.Text1 = box("Text1", u.Frame1);
    u.Label1 = resultLabel(form, QStringLiteral("Label1"), 12, 22, boxW, u.Frame1);
    u.Frame3 = captionFrame(form, QStringLiteral("Frame3"), 16, 150, 220, 56, QStringLiteral("Ταση εισοδου V1(V) ="));
    u.Label3 = resultLabel(form, QStringLiteral("Label3"), 12, 22, boxW, u.Frame3);

    u.Frame5 = captionFrame(form, QStringLiteral("Frame5"), 350, 20, 300, 250, QStringLiteral("Διαταξη"));
    u.Frame6 = captionFrame(form, QStringLiteral("Frame6"), 30, 30, 240, 56, QStringLiteral("db ="), u.Frame5);
    u.Text3 = box("Text3", u.Frame6);
    u.Label2 = resultLabel(form, QStringLiteral("Label2"), 12, 22, boxW, u.Frame6);
    u.Frame7 = captionFrame(form, QStringLiteral("Frame7"), 30, 170, 240, 56,
                            QStringLiteral("Αντιστασεις τερματισμου R(Ω) ="), u.Frame5);
    u.Text4 = box("Text4", u.Frame7);

    u.Frame2 = captionFrame(form, QStringLiteral("Frame2"), 764, 40, 220, 56, QStringLiteral("Ισχυς εξοδου P2(W) ="));
    u.Text2 = box("Text2", u.Frame2);
    u.Label5 = resultLabel(form, QStringLiteral("Label5"), 12, 22, boxW, u.Frame2);
    u.Frame4 = captionFrame(form, QStringLiteral("Frame4"), 764, 150, 220, 56, QStringLiteral("Ταση εξοδου V2(V) ="));
    u.Label4 = resultLabel(form, QStringLiteral("Label4"), 12, 22, boxW, u.Frame4);

    // The options and the buttons below the device.
    const Choices pick = choices(form, QStringLiteral("Frame8"), 300, 330, 400,
                              {QStringLiteral("Αγνωστα : db   @  Γνωστα : Ρ1,Ρ2"),
                               QStringLiteral("Αγνωστα : P1   @  Γνωστα : db,Ρ2"),
                               QStringLiteral("Αγνωστα : P2   @  Γνωστα : db,Ρ1")},
                              520);
    u.Frame8 = pick.frame;
    u.Option1 = pick.options[0];
    u.Option2 = pick.options[1];
    u.Option3 = pick.options[2];
    u.Command1 = pick.results;
    u.Command2 = pick.clear;

    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
    u.Option1->Click = [this] { Option_Click(0); };
    u.Option2->Click = [this] { Option_Click(1); };
    u.Option3->Click = [this] { Option_Click(2); };
    // Power edits are handled at once, without waiting for Command1: each change updates the
    // stored power and its voltage label.
    u.Text1->Change = [this] {
        powerChanged(ui_.Text1, P1, ui_.Label3, QStringLiteral(" Δωστε Ισχυ P1(W) > 0 "));
    };
    u.Text2->Change = [this] {
        powerChanged(ui_.Text2, P2, ui_.Label4, QStringLiteral(" Δωστε Ισχυ P2(W) > 0 "));
    };
    u.Text3->Change = [this] { Text3_Change(); };

    // The block diagram: the signal line at the height of the voltage
    // frames, into the device and out of it, and the line down to the buttons.
    rf::LineDrawing d(form);
    const QColor c = rf::bgr(0x000000);
    // y = 190 lies inside the voltage frames (150…206). The signal line therefore runs from the V1
    // frame into the device and out to the V2 frame, with arrowheads at the device input and at
    // the output frame.
    const double y = 190;
    d(px(236), px(y), px(350), px(y), c, 2);
    d.arrowHead(px(350), px(y), px(300), px(y), c, 2);
    d(px(650), px(y), px(764), px(y), c, 2);
    d.arrowHead(px(764), px(y), px(700), px(y), c, 2);
    d(px(500), px(270), px(500), px(346), c, 1);
    d(px(500), px(460), px(500), px(520), c, 1);
}

void Form703::Form_Load()
{
    Ui &u = ui_;
    // R is set before the boxes are filled, so any voltage worked out by a power box's Change
    // handler uses 50 Ω.
    P1 = 100;
    P2 = 50;
    G = 10;
    R = 50;
    u.Text1->setText(rf::numText(P1));
    u.Text2->setText(rf::numText(P2));
    u.Text3->setText(rf::numText(G));
    u.Text4->setText(rf::numText(R));
    u.Option1->setValue(true);
}

std::vector<rf::TextBox *> Form703::inputBoxes()
{
    // The four entry boxes, in the order P1, P2, dB, R.
    return {ui_.Text1, ui_.Text2, ui_.Text3, ui_.Text4};
}

void Form703::Option_Click(size_t sought)
{
    // Pairs are ordered like the options, each a box followed by its result label. Index 0 is the
    // dB pair for Option1, 1 the P1 pair for Option2 and 2 the P2 pair for Option3.
    solveFor({{ui_.Text3, ui_.Label2}, {ui_.Text1, ui_.Label1}, {ui_.Text2, ui_.Label5}}, sought);
}

void Form703::Command1_Click()
{
    Ui &u = ui_;
    P1 = rf::val(u.Text1->text());
    P2 = rf::val(u.Text2->text());
    G = rf::val(u.Text3->text());
    R = rf::val(u.Text4->text());
    // Both powers must be positive whichever option is set, because both boxes are read and
    // checked even when one of them is the unknown. The dB box is not checked.
    if (!rf::inputOk(P1 > 0, QStringLiteral(" Δωστε Ισχυ P1(W) > 0 ")) ||
        !rf::inputOk(P2 > 0, QStringLiteral(" Δωστε Ισχυ P2(W) > 0 ")) ||
        !rf::inputOk(R > 0, QStringLiteral(" Δωστε την αντισταση τερματισμου εισοδου /εξοδου R(Ω) > 0 πχ 50Ω ή 75Ω "
                                           "ή 600Ω")))
        return;
    if (u.Option1->value()) {
        // With the load values this gives 10·log10(50/100) = −3.01 db.
        G = 10 * std::log(P2 / P1) / std::log(10.0);
        u.Label2->setCaption(rf::fmt(G, QStringLiteral("#####0.00 db")));
    } else if (u.Option2->value()) {
        // With P2 = 50 W and G = 10 dB this gives P1 = 50/10 = 5.00 W.
        P1 = P2 / std::pow(10.0, G / 10);
        u.Label1->setCaption(ScaleUnits(P1, false));
    } else if (u.Option3->value()) {
        // With P1 = 100 W and G = 10 dB this gives P2 = 100·10 = 1000.00 W.
        P2 = P1 * std::pow(10.0, G / 10);
        u.Label5->setCaption(ScaleUnits(P2, false));
    }
    // The voltages use P1 and P2 after the chosen one has been recomputed. With R = 50 Ω, P1 = 100
    // W gives √5000 = 70.71 V and P2 = 50 W gives 50.00 V.
    V1 = std::sqrt(R * P1);
    u.Label3->setCaption(ScaleUnits(V1, true));
    V2 = std::sqrt(R * P2);
    u.Label4->setCaption(ScaleUnits(V2, true));
    // Equal powers leave the frame caption as it was.
    if (P1 > P2)
        u.Frame6->setCaption(QStringLiteral("Εξασθενηση σε db ="));
    else if (P1 < P2)
        u.Frame6->setCaption(QStringLiteral("Ενισχυση σε db ="));
}

void Form703::Command2_Click()
{
    for (rf::Label *l : {ui_.Label1, ui_.Label2, ui_.Label3, ui_.Label4, ui_.Label5})
        l->setCaption(QString());
}

void Form703::powerChanged(rf::TextBox *box, double &power, rf::Label *voltage, const QString &message)
{
    // Zero is accepted here, unlike in Command1. The voltage uses R as last stored by Form_Load or
    // Command1, not the current contents of Text4.
    power = rf::val(box->text());
    if (!rf::inputOk(power >= 0, message))
        return;
    voltage->setCaption(ScaleUnits(std::sqrt(R * power), true));
}

void Form703::Text3_Change()
{
    G = rf::val(ui_.Text3->text());
    // The sign of the typed dB value alone picks the caption, and 0 counts as gain.
    ui_.Frame6->setCaption(G >= 0 ? QStringLiteral("Ενισχυση db =") : QStringLiteral("Εξασθενηση db ="));
}

RF_REGISTER_PAGE(Form703);
