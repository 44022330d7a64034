/*
 * Converts a T network of three resistors to the equivalent Π and back, in two independent halves
 * of the page. An unnamed HalfDrawing draws both networks of one half on a shared Sketch and
 * returns where each resistor's value frame goes. build puts text boxes for the given values and
 * labels for the results into those frames, indexed by half. Form_Load fills in default resistors
 * and presses compute. Command1_Click runs the T-to-Π step, then the Π-to-T step, each through
 * convert, which reads one half's boxes, checks them, applies the transform and shows three
 * results.
 */
#include "pages/baluns_filters/Form8000D.h"

#include "app/input_check.h"
#include "pages/baluns_filters/attenuator_calc.h"
#include "pages/baluns_filters/attenuator_page.h"
#include "pages/baluns_filters/balun_sketch.h"
#include "platform/numbers.h"

RF_REGISTER_PAGE(Form8000D);

namespace {
// Geometry of one network, twips. The series arms lie on the top wire, the
// shunt arms between the top and the common bottom wire.
constexpr double kWidth = 5520;                   // terminal to terminal
// The 1080-long shunt resistor is centred between the wires, so each shunt lead is (2400 − 1080) /
// 2 = 660.
constexpr double kWireGap = 2400;                 // top wire to bottom wire
// A resistor image is 1080 by 360: it lies along the wire for series arms and stands upright for
// shunt arms.
constexpr double kResLong = 1080, kResShort = 360;
constexpr double kFrameW = 1440, kFrameH = 660;

// Draws the networks of one half of the page and places the value frames.
class HalfDrawing {
public:
    // The top wire lies 1560 below the half's top. For the first half, top 120 gives yt 1680, yb
    // 4080 and ymid 2880; for the second half, top 4800 gives 6360, 8760 and 7560.
    HalfDrawing(rf::Form &f, Sketch &sketch, Form8000D::Ui &u, int half, double top)
        : f_(f), sk_(sketch), u_(u), half_(half), yt_(top + 1560), yb_(yt_ + kWireGap), ymid_(yt_ + kWireGap / 2)
    {
    }

    // A T from x0: left arm, right arm, shunt. Gives the places of their
    // value frames in that order.
    std::array<QPointF, 3> tee(double x0)
    {
        // The arms are centred 1380 in from each terminal and the shunt sits in the middle, so x0
        // = 480 puts them at 1860, 4620 and 3240.
        const double junction = x0 + kWidth / 2, left = x0 + 1380, right = x0 + kWidth - 1380;
        seriesArm(left, 0);
        seriesArm(right, 1);
        wire(x0, yt_, left - kResLong / 2, yt_);
        wire(left + kResLong / 2, yt_, right - kResLong / 2, yt_);
        wire(right + kResLong / 2, yt_, x0 + kWidth, yt_);
        shuntArm(junction, 0);
        sk_.dot(junction, yt_, 90, true);
        common(x0);
        // The order of these points decides which frame each resistor gets: R1 and R2 of a T are
        // its left and right arms, and R3 is its shunt. Series frames start 1140 above the wire,
        // so the 660-high frame ends 480 above it, clear of the resistor's 180 half-height.
        return {QPointF(left - kFrameW / 2, yt_ - 1140), QPointF(right - kFrameW / 2, yt_ - 1140),
                QPointF(junction + 300, ymid_ - kFrameH / 2)};
    }

    // A Π from x0: series arm, left shunt, right shunt.
    std::array<QPointF, 3> pi(double x0)
    {
        // The shunts stand 840 in from each terminal and the series arm sits in the middle. The
        // top wire runs through both shunt junctions, which get dots at the top and bottom.
        const double a = x0 + 840, b = x0 + kWidth - 840, mid = x0 + kWidth / 2;
        seriesArm(mid, 2);
        wire(x0, yt_, mid - kResLong / 2, yt_);
        wire(mid + kResLong / 2, yt_, x0 + kWidth, yt_);
        shuntArm(a, 1);
        shuntArm(b, 2);
        for (double x : {a, b})
            for (double y : {yt_, yb_})
                sk_.dot(x, y, 90, true);
        common(x0);
        // The shunts' frames lie between them, clear of the arrow.
        return {QPointF(mid - kFrameW / 2, yt_ - 1140), QPointF(a + 300, ymid_ - kFrameH / 2),
                QPointF(b - 300 - kFrameW, ymid_ - kFrameH / 2)};
    }

    // The double-headed arrow between the two networks.
    void arrow(double x1, double x2) { sk_.dimensionH(x1, x2, ymid_); }

private:
    void wire(double x1, double y1, double x2, double y2) { sk_.line(x1, y1, x2, y2, 2); }
    void seriesArm(double centre, int slot)
    {
        // Image1 holds the series arms as a control array: slots 0 and 1 come from the T and slot
        // 2 from the Π, offset by 3 per half, so indices 0..5 each get exactly one image.
        u_.Image1[3 * half_ + slot] =
            f_.image(QStringLiteral("Image1"), centre - kResLong / 2, yt_ - kResShort / 2, kResLong, kResShort,
                     QStringLiteral("Form8000D_ResistorH.svg"), nullptr, 3 * half_ + slot);
    }
    void shuntArm(double x, int slot)
    {
        // Image2 holds the shunts the same way: slot 0 comes from the T and slots 1 and 2 from the
        // Π.
        u_.Image2[3 * half_ + slot] =
            f_.image(QStringLiteral("Image2"), x - kResShort / 2, ymid_ - kResLong / 2, kResShort, kResLong,
                     QStringLiteral("Form8000D_ResistorV.svg"), nullptr, 3 * half_ + slot);
        wire(x, yt_, x, ymid_ - kResLong / 2);
        wire(x, ymid_ + kResLong / 2, x, yb_);
    }
    // The common wire and the four terminals.
    void common(double x0)
    {
        wire(x0, yb_, x0 + kWidth, yb_);
        // Terminals get a larger dot, with the other flag, than the junction dots drawn in tee and
        // pi.
        for (double x : {x0, x0 + kWidth})
            for (double y : {yt_, yb_})
                sk_.dot(x, y, 150, false);
    }

    rf::Form &f_;
    Sketch &sk_;
    Form8000D::Ui &u_;
    int half_;
    // These are declared in this order because the constructor computes yb_ and ymid_ from yt_;
    // the initialisers run in declaration order, so moving yt_ after them would change what they
    // read.
    double yt_, yb_, ymid_;
};

// A value frame with its text box (a given resistor) or label (a result).
rf::Frame *valueFrame(rf::Form &f, const char *name, int half, QPointF at, const QString &caption)
{
    // The half is passed as the control-array index, so the same name serves both halves.
    return f.frame(QString::fromLatin1(name), at.x(), at.y(), kFrameW, kFrameH, caption, nullptr, half);
}
} // namespace

void Form8000D::build(rf::Form &f)
{
    attenuator_page::pageWindow(*this, f,
                                QStringLiteral("8.3  Μετατροπη Δικτυωματος Τ σε Π και αντιστροφα  (ή Αστερας σε "
                                               "Τριγωνο και αντιστροφα)"),
                                9840);

    Ui &u = ui_;
    const double tops[2] = {120, 4800};
    u.Label4 = f.label(QStringLiteral("Label4"), 240, tops[0], 9000, 300,
                       QStringLiteral("α)  Μετατροπη Τ σε Π (ή Αστερας σε Τριγωνο)"));
    u.Label5 = f.label(QStringLiteral("Label5"), 240, tops[1], 9000, 300,
                       QStringLiteral("β)   Μετατροπη Π σε Τ ( ή Τριγωνο σε Αστερα)"));
    for (rf::Label *l : {u.Label4, u.Label5}) {
        l->setFontBold(true);
        l->setForeColor(rf::bgr(0x800000));
    }
    Sketch sketch(f);
    // The divider at 4560 lies between the first half's bottom wire at 4080 and the second half's
    // heading at 4800.
    u.Line1 = sketch.line(0, 4560, 15120, 4560, 2);

    // Captions of the value frames: inputs then results, for each half.
    const QString inputs[2][3] = {{QStringLiteral("R1T="), QStringLiteral("R2T="), QStringLiteral("R3T=")},
                                  {QStringLiteral("R1Π="), QStringLiteral("R2Π="), QStringLiteral("R3Π=")}};
    const QString results[2][3] = {{QStringLiteral("R1Π="), QStringLiteral("R2Π="), QStringLiteral("R3Π=")},
                                   {QStringLiteral("R1Τ="), QStringLiteral("R2Τ="), QStringLiteral("R3Τ=")}};
    for (int half = 0; half < 2; ++half) {
        HalfDrawing draw(f, sketch, u, half, tops[half]);
        // The given network on the left, the result on the right.
        const double left = 480, right = 7920;
        // The first half draws the given T on the left at 480 and the found Π on the right at
        // 7920. The second half swaps them, so the given values always read on the left.
        const std::array<QPointF, 3> tee = draw.tee(half == 0 ? left : right);
        const std::array<QPointF, 3> pi = draw.pi(half == 0 ? right : left);
        // Each network is 5520 wide, so the left one ends at 6000 and the right one begins at
        // 7920. The arrow spans 6360 to 7560, 360 clear of each.
        draw.arrow(6360, 7560);
        const std::array<QPointF, 3> &given = half == 0 ? tee : pi;
        const std::array<QPointF, 3> &found = half == 0 ? pi : tee;

        u.Frame1[half] = valueFrame(f, "Frame1", half, given[0], inputs[half][0]);
        u.Frame2[half] = valueFrame(f, "Frame2", half, given[1], inputs[half][1]);
        u.Frame3[half] = valueFrame(f, "Frame3", half, given[2], inputs[half][2]);
        // The boxes sit 120 in from each side of the 1440-wide frame.
        u.Text1[half] = f.textBox(QStringLiteral("Text1"), 120, 270, 1200, 315, QString(), u.Frame1[half], half);
        u.Text2[half] = f.textBox(QStringLiteral("Text2"), 120, 270, 1200, 315, QString(), u.Frame2[half], half);
        u.Text3[half] = f.textBox(QStringLiteral("Text3"), 120, 270, 1200, 315, QString(), u.Frame3[half], half);

        u.Frame4[half] = valueFrame(f, "Frame4", half, found[0], results[half][0]);
        u.Frame5[half] = valueFrame(f, "Frame5", half, found[1], results[half][1]);
        u.Frame6[half] = valueFrame(f, "Frame6", half, found[2], results[half][2]);
        u.Label1[half] = attenuator_page::result(f, QStringLiteral("Label1"), 120, 255, 1200, u.Frame4[half], half);
        u.Label2[half] = attenuator_page::result(f, QStringLiteral("Label2"), 120, 255, 1200, u.Frame5[half], half);
        u.Label3[half] = attenuator_page::result(f, QStringLiteral("Label3"), 120, 255, 1200, u.Frame6[half], half);
    }

    u.Command1 = f.button(QStringLiteral("Command1"), 9840, 9180, 2400, 495, QStringLiteral("ΥΠΟΛΟΓΙΣΜΟΣ"));
    u.Command2 = f.button(QStringLiteral("Command2"), 12480, 9180, 2400, 495, QStringLiteral("ΚΑΘΑΡΙΣΜΟΣ"));

    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
}

void Form8000D::Form_Load()
{
    R1T = 22;
    R2T = 47;
    R3T = 33;
    R1Pin = 100;
    R2Pin = 470;
    R3Pin = 120;
    Ui &u = ui_;
    // Enter in these boxes stays in the box: no move to the next one.
    for (int half = 0; half < 2; ++half)
        for (rf::TextBox *t : {u.Text1[half], u.Text2[half], u.Text3[half]})
            t->enterMovesFocus = false;
    u.Text1[0]->setText(rf::numText(R1T));
    u.Text2[0]->setText(rf::numText(R2T));
    u.Text3[0]->setText(rf::numText(R3T));
    u.Text1[1]->setText(rf::numText(R1Pin));
    u.Text2[1]->setText(rf::numText(R2Pin));
    u.Text3[1]->setText(rf::numText(R3Pin));
    // Pressing compute here shows both conversions of the defaults as soon as the page opens.
    u.Command1->click();
}

// Each half stands by itself: a bad input in one does not stop the other.
void Form8000D::Command1_Click()
{
    teeToPiStep();
    piToTeeStep();
}

void Form8000D::teeToPiStep()
{
    // Half 0 reads R1T..R3T, writes R1P..R3P and uses the T messages with attenuator::teeToPi. The
    // Π step mirrors it with index 1.
    convert({0, R1T, R2T, R3T, R1P, R2P, R3P,
             {QStringLiteral(" Δωστε R1T > 0 "), QStringLiteral(" Δωστε R2T>0 "), QStringLiteral(" Δωστε R3T>0 ")},
             attenuator::teeToPi});
}

void Form8000D::piToTeeStep()
{
    convert({1, R1Pin, R2Pin, R3Pin, R1Tout, R2Tout, R3Tout,
             {QStringLiteral(" Δωστε R1Π > 0 "), QStringLiteral(" Δωστε R2Π>0 "), QStringLiteral(" Δωστε R3Π>0 ")},
             attenuator::piToTee});
}

void Form8000D::convert(const Half &h)
{
    Ui &u = ui_;
    // The new readings go into h.in1..h.in3 before the checks run. A rejected entry still replaces
    // them, while the result labels keep their text.
    h.in1 = rf::val(u.Text1[h.index]->text());
    h.in2 = rf::val(u.Text2[h.index]->text());
    h.in3 = rf::val(u.Text3[h.index]->text());
    const double given[3] = {h.in1, h.in2, h.in3};
    // The checks run in order and stop at the first value that is not above zero, so only its
    // message shows. For example, a 0 in the second box of half 1 gives " Δωστε R2Π>0 ".
    for (int i = 0; i < 3; ++i)
        if (!rf::inputOk(given[i] > 0, h.messages[i]))
            return;
    const attenuator::Three out = h.transform({h.in1, h.in2, h.in3});
    attenuator_page::requireFinite({out.r1, out.r2, out.r3});
    h.out1 = out.r1;
    h.out2 = out.r2;
    h.out3 = out.r3;
    // The same mask is used for all three results and shows two decimals.
    const QString mask = QStringLiteral("####0.00");
    u.Label1[h.index]->setCaption(rf::fmt(h.out1, mask));
    u.Label2[h.index]->setCaption(rf::fmt(h.out2, mask));
    u.Label3[h.index]->setCaption(rf::fmt(h.out3, mask));
}

void Form8000D::Command2_Click()
{
    // Only the result labels are cleared; the given values stay in their boxes.
    for (int half = 0; half < 2; ++half)
        for (rf::Label *l : {ui_.Label1[half], ui_.Label2[half], ui_.Label3[half]})
            l->setCaption(QString());
}
