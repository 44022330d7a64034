/*
 * Builds and drives the screen the stub-matching pages share. buildStubPage draws the transmitter,
 * feed line, tee, stub and antenna, creates the input and result frames, and returns every control
 * the page needs in a StubUi. The page then fills the boxes with defaultInputs through writeInputs
 * and reads them back with readStubInputs. It picks the stub end with showStubEnd and writes its
 * own computed lengths and SWR through showResults. Frame4 and Frame5 occupy the same place, so
 * whichever is visible decides which stub end is drawn.
 */
#include "pages/line_calculators/stub_match.h"

#include "app/input_check.h"
#include "app/line_drawing.h"
#include "pages/line_calculators/line_impedance.h"
#include "platform/numbers.h"

using rf::px;

namespace stub_match {

namespace {
const QColor kLine(0x00, 0x00, 0x00);
const QColor kStub(0x00, 0x00, 0xC0);
const QColor kEnd(0xC0, 0x00, 0x00);

// A frame with two result rows: metres above, degrees below.
void twoRowResult(rf::Form &form, const QString &frameName, const QString &caption, double left, double top,
                  const QString &metresName, const QString &degreesName, rf::Label *&metres, rf::Label *&degrees)
{
    // The labels take coordinates inside the frame: metres at 22 px and degrees 25 px lower, each
    // 160 px wide in the 180 px frame.
    rf::Frame *frame = form.frame(frameName, left, top, px(180), px(76), caption);
    metres = line_impedance::resultLabel(form, metresName, px(10), px(22), px(160), frame);
    degrees = line_impedance::resultLabel(form, degreesName, px(10), px(47), px(160), frame);
}

// A dimension line between two ends marked by short ticks across it.
void lengthMark(rf::LineDrawing &lines, double x1, double y1, double x2, double y2, bool vertical)
{
    // The ticks reach 7 px to each side, across the direction of the mark: horizontal ticks for a
    // vertical mark, vertical ticks for a horizontal one.
    const double t = px(7);
    if (vertical) {
        lines(x1 - t, y1, x1 + t, y1);
        lines(x2 - t, y2, x2 + t, y2);
    } else {
        lines(x1, y1 - t, x1, y1 + t);
        lines(x2, y2 - t, x2, y2 + t);
    }
    lines.dimension(x1, y1, x2, y2);
}
} // namespace

StubUi buildStubPage(rf::Form &form, const StubNames &names)
{
    StubUi u{};
    rf::LineDrawing lines(form);
    const double lineY = px(120), gap = px(4);    // axis of the feed line, half its spacing
    const double teeX = px(380), antennaX = px(650), stubEnd = px(290), endRun = px(32);

    // Transmitter, feed line of any length, tee, antenna.
    u.Image1 = form.image(QStringLiteral("Image1"), px(16), lineY - px(25), px(90), px(50),
                          QStringLiteral("Transceiver.svg"));
    // The upper conductor runs unbroken to the antenna. The lower one is split over 2·gap at the
    // tee, so the two stub conductors can leave downward from the edges of the gap.
    lines(px(106), lineY - gap, antennaX, lineY - gap, kLine, 2);
    lines(px(106), lineY + gap, teeX - gap, lineY + gap, kLine, 2);
    lines(teeX + gap, lineY + gap, antennaX, lineY + gap, kLine, 2);
    form.label(QStringLiteral("Label7"), px(120), lineY - px(24), px(200), px(18),
               QStringLiteral("γραμμη τυχαιου μηκους"));
    rf::Label *tee = form.label(QStringLiteral("Label14"), teeX - px(50), lineY - px(24), px(44), px(18),
                                QStringLiteral("Tαυ"));
    tee->setAlignment(rf::Label::RightJustify);
    tee->setFontBold(true);

    // Stub B hanging from the tee.
    lines(teeX - gap, lineY + gap, teeX - gap, stubEnd, kStub, 2);
    lines(teeX + gap, lineY + gap, teeX + gap, stubEnd, kStub, 2);

    // Lengths A (tee to antenna) and B (the stub).
    lengthMark(lines, teeX, lineY - px(36), antennaX, lineY - px(36), false);
    // The B mark runs 34 px right of the tee, down to stubEnd + endRun, where the stub drawn
    // inside the end frames ends.
    lengthMark(lines, teeX + px(34), lineY + gap, teeX + px(34), stubEnd + endRun, true);
    twoRowResult(form, QStringLiteral("Frame7"), QStringLiteral("Μηκος Α="), px(430), px(4), QStringLiteral("Label2"),
                 names.aDegrees, u.aMetres, u.aDegrees);
    twoRowResult(form, QStringLiteral("Frame8"), QStringLiteral("Μηκος Β="), px(440), px(170), QStringLiteral("Label1"),
                 names.bDegrees, u.bMetres, u.bDegrees);

    // The far end of the stub: one of two frames at the same place, the
    // stub running on into each, shorted across in one, left open in the other.
    const double endLeft = teeX - px(110), endTop = stubEnd;
    u.Frame4 = form.frame(QStringLiteral("Frame4"), endLeft, endTop, px(220), px(50), QStringLiteral("Βραχυκυκλωμα"));
    u.Frame4->setToolTip(QStringLiteral("Η γραμμη Β στο τελος της ειναι βραχυκυκλωμενη"));
    u.Frame5 = form.frame(QStringLiteral("Frame5"), endLeft, endTop, px(220), px(50), QStringLiteral("Ανοιχτοκυκλωμα"));
    u.Frame5->setToolTip(QStringLiteral("H γραμμη Β στο τελος της ειναι ανοιχτοκυκλωμενη"));
    // The line counter passes from the page drawing into each frame's drawing and is taken back
    // after it, so the second frame's lines are numbered after the first frame's.
    int next = lines.nextNumber();
    for (rf::Frame *endFrame : {u.Frame4, u.Frame5}) {
        endFrame->setForeColor(kEnd);
        rf::LineDrawing inFrame(form, next, endFrame);
        // x and bottom are relative to the frame: x is the tee's position less the frame's left
        // edge (110 px), and bottom is endRun below the frame's top.
        const double x = teeX - endLeft, bottom = endRun;
        inFrame(x - gap, 0, x - gap, bottom, kStub, 2);
        inFrame(x + gap, 0, x + gap, bottom, kStub, 2);
        if (endFrame == u.Frame4)
            inFrame(x - gap - px(4), bottom, x + gap + px(4), bottom, kEnd, 4);
        next = inFrame.nextNumber();
    }

    // The antenna and its impedance.
    u.antenna = form.frame(QStringLiteral("Frame6"), antennaX, lineY - px(28), px(180), names.antennaHeight,
                           QStringLiteral("Kεραια"));
    // Text2 sits in its own frame inside the antenna frame, whose height names.antennaHeight
    // leaves each page room for its own antenna controls.
    u.Text2 = line_impedance::framedBox(form, QStringLiteral("Frame2"), names.rkCaption, QStringLiteral("Text2"), px(10),
                                        px(22), px(160), u.antenna);

    // Transmitter side: frequency and line.
    u.Text1 = line_impedance::framedBox(form, QStringLiteral("Frame1"), QStringLiteral("Συχνοτητα (MHZ)"),
                                        QStringLiteral("Text1"), px(16), px(160), px(180));
    rf::Frame *lineFrame = form.frame(QStringLiteral("Frame3"), px(16), px(220), px(250), px(80), QStringLiteral("Γραμμη"));
    line_impedance::rowCaption(form, QStringLiteral("Label5"), QStringLiteral("Ζο(Ω)="), px(6), px(20), px(70), lineFrame);
    u.Text3 = form.textBox(QStringLiteral("Text3"), px(82), px(20), px(150), px(21), QString(), lineFrame);
    line_impedance::rowCaption(form, QStringLiteral("Label6"), QStringLiteral("v.f="), px(6), px(48), px(70), lineFrame);
    u.Text4 = form.textBox(QStringLiteral("Text4"), px(82), px(48), px(150), px(21), QString(), lineFrame);
    u.Text4->setToolTip(QStringLiteral("Δωστε τον συντελεστη βραχυνσης της γραμμης (π.χ ( 0.66 για Rg58,8,213 ) ή "
                                       "(0.975 για σκαλα) κλπ, "));

    // SWR before and after the stub.
    u.swr = line_impedance::framedResult(form, QStringLiteral("Frame9"), QStringLiteral("Στασιμα στην κεραια"),
                                         QStringLiteral("Label3"), px(16), px(372), px(200));
    u.txSwr = line_impedance::framedResult(form, QStringLiteral("Frame10"), QStringLiteral("SWRπομπου"),
                                           QStringLiteral("Label4"), px(226), px(372), px(160));

    u.Command1 = form.button(QStringLiteral("Command1"), px(16), px(436), px(250), px(30), QStringLiteral("ΥΠΟΛΟΓΙΣΜΟΣ"));
    u.Command2 = form.button(QStringLiteral("Command2"), px(276), px(436), px(200), px(30), QStringLiteral("ΚΑΘΑΡΙΣΜΟΣ"));
    // The boxes in their numbered order, whatever place the drawing gives them.
    line_impedance::tabOrder({u.Text1, u.Text2, u.Text3, u.Text4, u.Command1, u.Command2});
    return u;
}

bool readStubInputs(const StubUi &ui, StubInputs &in)
{
    in.f = rf::val(ui.Text1->text());
    in.Rk = rf::val(ui.Text2->text());
    in.Zo = rf::val(ui.Text3->text());
    in.vf = rf::val(ui.Text4->text());
    // The && chain shows only the first failing message. All four values are stored in `in` before
    // any check, so the caller has them even when this returns false.
    return rf::inputOk(in.f > 0, QStringLiteral(" Δωστε συχνοτητα f > 0 ")) &&
           rf::inputOk(in.Rk > 0, QStringLiteral(" Δωστε την αντισταση της κεραιας Rk > 0 ")) &&
           rf::inputOk(in.Zo > 0, QStringLiteral(" Δωστε την κυματικη αντισταση της γραμμης Ζο > 0 ")) &&
           rf::inputOk(in.vf > 0, QStringLiteral(" Δωστε τον συντελεστη βραχυνσης vf > 0 "));
}

// The aggregate order follows StubInputs: f, Rk, Zo, vf.
StubInputs defaultInputs() { return {7.05, 12.5, 50, 0.66}; }

void writeInputs(const StubUi &ui, const StubInputs &in)
{
    ui.Text1->setText(rf::numText(in.f));
    ui.Text2->setText(rf::numText(in.Rk));
    ui.Text3->setText(rf::numText(in.Zo));
    ui.Text4->setText(rf::numText(in.vf));
}

void showStubEnd(const StubUi &ui, bool shortCircuited)
{
    // After each call exactly one of the two frames at that place is visible.
    ui.Frame4->setVisible(shortCircuited);
    ui.Frame5->setVisible(!shortCircuited);
}

void showResults(const StubUi &ui, double A, double Adeg, double B, double Bdeg, double swr, const QString &txSwr)
{
    // The formats give three decimals for metres and two for the SWR and the degrees; txSwr is
    // written as it is passed in.
    ui.bMetres->setCaption(rf::fmt(B, QStringLiteral("####0.000 m")));
    ui.aMetres->setCaption(rf::fmt(A, QStringLiteral("####0.000 m")));
    ui.swr->setCaption(rf::fmt(swr, QStringLiteral("####0.00 /1")));
    ui.aDegrees->setCaption(rf::fmt(Adeg, QStringLiteral("####0.00 μοιρες")));
    ui.bDegrees->setCaption(rf::fmt(Bdeg, QStringLiteral("####0.00 μοιρες")));
    ui.txSwr->setCaption(txSwr);
}

} // namespace stub_match
