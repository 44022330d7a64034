/*
 * Builds the extended double Zepp page. One sketch on the form draws the 2 × 0.64 λ antenna with
 * its open line, tuner and transceiver, and two framed insets draw the end-fed Zepp and the 2 ×
 * λ/2 Zepp, each with its own Sketch. build creates every result label and wires the handlers, and
 * Form_Load puts the opening frequency in place. Command1 reads f, takes all lengths from one
 * dipoles::extendedZepp call and writes them, the λ/2 value three times. Command2 empties the main
 * antenna's lengths.
 */
#include "pages/dipoles/Form117.h"

#include "pages/baluns_filters/Form6001.h"
#include "pages/dipoles/dipole_page.h"
#include "pages/dipoles/dipole_sketch.h"
#include "pages/dipoles/wire_dipole_calc.h"
#include "platform/numbers.h"

namespace {
using dipoles::kDimension;
// Colour shared by every open line, the caption beside the main one and the note in each inset.
const QColor kLine(0x00, 0x60, 0xC0);
using dipoles::kRope;

using dipoles::caption;

// An open two-wire line drawn vertically, with its spreaders.
void openLine(dipoles::Sketch &s, double x1, double x2, double top, double bottom)
{
    s.line(x1, top, x1, bottom, kLine, 2);
    s.line(x2, top, x2, bottom, kLine, 2);
    // Spreaders start 240 below the top and repeat every 300 while more than 60 above the bottom,
    // each reaching 45 past both wires; the main line from 1860 to 4140 gets seven, at 2100, 2400
    // and so on up to 3900.
    for (double y = top + 240; y < bottom - 60; y += 300)
        s.line(x1 - 45, y, x2 + 45, y, kLine, 3);
}

// Note shown in both insets: a 300 Ω line whose length is an odd multiple of λ/4 times the
// shortening factor.
const QString kNote = QStringLiteral("Κυματική αντισταση γραμμης 300Ω.Μήκους περιττα πολλαπλασια του λ/4*συντ.βραχυνσης .");
} // namespace

void Form117::build(rf::Form &form)
{
    dipoles::pageWindow(*this, form,
                        QStringLiteral("1.1.21 Η εκτεταμενη κεραια Zeppelin απολαβης 3dbd για ερασιτεχνες με "
                                       "πολυ χωρο"));

    Ui &u = ui_;
    // The insets make their own Sketch tied to their frame, so their coordinates are measured
    // inside it: Frame3's drawing reaches only x = 6690 although the frame itself starts at 7680.
    dipoles::Sketch s(form);

    // ---- frequency, wavelength and buttons ------------------------------------------------------
    static_cast<dipoles::FrequencyPanel &>(u) =
        dipoles::frequencyPanel(form, QStringLiteral("Label2"), u.Label2, QStringLiteral("Label3"), u.Label3);

    // ---- the extended double Zepp -----------------------------------------------------------------
    const double centre = 9540, gap = 120, tipL = 4440, tipR = 2 * centre - tipL, wireY = 1860;
    rf::Label *title = caption(form, QStringLiteral("Label1"), 4200, 120, 7200, QStringLiteral(" Η εκτεταμενη κεραια Zeppelin απολαβης 3dbd"), true);
    title->setFontSize(10);
    title->setHeight(300);

    // tipR mirrors tipL about the centre (2 × 9540 − 4440 = 14640), and the gap of 120 leaves the
    // feed points at centre ± 60, the same x that the open line's two wires use below.
    s.line(tipL, wireY, centre - gap / 2, wireY, Qt::black, 2);
    s.line(centre + gap / 2, wireY, tipR, wireY, Qt::black, 2);
    // Insulators sit 150 beyond each tip and the ropes run from 270 to 420 beyond, so wire,
    // insulator and rope do not overlap.
    s.insulator(tipL - 150, wireY);
    s.insulator(tipR + 150, wireY);
    s.line(tipL - 270, wireY, tipL - 420, wireY, kRope, 1, 2);
    s.line(tipR + 270, wireY, tipR + 420, wireY, kRope, 1, 2);

    // Overall length and each leg, over the wire.
    s.extension(tipL, 840, tipL, wireY - 60, kDimension);
    s.extension(tipR, 840, tipR, wireY - 60, kDimension);
    // The centre extension starts at 1440 rather than 840 because it only serves the two leg
    // dimensions at 1500, not the overall one at 900.
    s.extension(centre, 1440, centre, wireY - 60, kDimension);
    s.dimH(tipL, tipR, 900, kDimension);
    u.Label8 = caption(form, QStringLiteral("Label8"), centre - 900, 600, 1800, QString(), true, kDimension);
    u.Label8->setAlignment(rf::Label::Center);
    s.dimH(tipL, centre, 1500, kDimension);
    s.dimH(centre, tipR, 1500, kDimension);
    // Leg midpoints (6990 and 12090): the fixed text 0,64λ ends 420 left of each and the value
    // label starts 360 left of it, so the pair reads as one line.
    const double midL = (tipL + centre) / 2, midR = (centre + tipR) / 2;
    caption(form, QStringLiteral("Label6"), midL - 1140, 1200, 720, QStringLiteral("0,64λ"), true)
        ->setAlignment(rf::Label::RightJustify);
    u.Label4 = caption(form, QStringLiteral("Label4"), midL - 360, 1200, 1440, QString(), true, kDimension);
    caption(form, QStringLiteral("Label7"), midR - 1140, 1200, 720, QStringLiteral("0,64λ"), true)
        ->setAlignment(rf::Label::RightJustify);
    u.Label5 = caption(form, QStringLiteral("Label5"), midR - 360, 1200, 1440, QString(), true, kDimension);
    caption(form, QStringLiteral("Label22"), centre + 180, wireY + 90, 1320, QStringLiteral("Ζin=140Ω"), true);

    // The open line down to the tuner and the transceiver.
    const double tunerTop = 4140;
    openLine(s, centre - 60, centre + 60, wireY, tunerTop);
    caption(form, QStringLiteral("Label11"), centre + 240, 2880, 4320,
            QStringLiteral("ανοιχτη γραμμη τυχαιου μηκους και αντιστασης"), false, kLine);
    s.box(centre - 540, tunerTop, 1080, 480, QColor(0xFF, 0xFF, 0xC0));
    caption(form, QStringLiteral("Label12"), centre - 480, tunerTop + 110, 960, QStringLiteral("TUNER"), true)
        ->setAlignment(rf::Label::Center);
    // The wire leaves the 1080-wide tuner box at its right edge, half way down, and ends at x =
    // 11400, the left edge of the transceiver picture.
    s.line(centre + 540, tunerTop + 240, 11400, tunerTop + 240, Qt::black, 2);
    u.Image1 = form.image(QStringLiteral("Image1"), 11400, tunerTop - 240, 1440, 960, QStringLiteral("Form117_Image1.svg"));

    // ---- the end-fed λ/2 Zepp ------------------------------------------------------------------------
    u.Frame2 = form.frame(QStringLiteral("Frame2"), 120, 5160, 7440, 4800, QStringLiteral("H Ζeppelin λ/2 απολαβης 0dbd"));
    {
        dipoles::Sketch z(form, u.Frame2);
        // The section's bottom lies half the radiator span below it: far − end = 4200 for λ/2, so
        // bottom = 1560 + 2100 = 3660, keeping λ/4 to scale.
        const double end = 2100, far = 6300, y = 1560, bottom = y + (far - end) / 2;   // λ/4 drawn to scale
        z.line(end, y, far, y, Qt::black, 2);
        z.insulator(far + 150, y);
        // The line hangs at the feed end, its right wire on the radiator's end at x = 2100.
        openLine(z, end - 120, end, y, bottom);
        z.extension(end, 1080, end, y - 60, kDimension);
        z.extension(far, 1080, far, y - 60, kDimension);
        z.dimH(end, far, 1140, kDimension);
        caption(form, QStringLiteral("Label15"), (end + far) / 2 - 1080, 840, 720, QStringLiteral("λ/2"), true, Qt::black,
                u.Frame2)
            ->setAlignment(rf::Label::RightJustify);
        u.Label9 = caption(form, QStringLiteral("Label9"), (end + far) / 2 - 300, 840, 1440, QString(), true, kDimension,
                           u.Frame2);
        z.extension(960, y, end - 180, y, kDimension);
        z.extension(960, bottom, end - 180, bottom, kDimension);
        z.dimV(1080, y, bottom, kDimension);
        u.Label10 = caption(form, QStringLiteral("Label10"), 120, (y + bottom) / 2 + 60, 900, QString(), true, kDimension,
                            u.Frame2);
        u.Label10->setWordWrap(false);
        caption(form, QStringLiteral("Label16"), end + 120, y + 120, 1560, QStringLiteral("Ζin=4-6KΩ"), true, Qt::black,
                u.Frame2);
        rf::Label *note = caption(form, QStringLiteral("Label17"), 2400, bottom - 480, 4800, kNote, false, kLine, u.Frame2);
        note->setHeight(540);
    }

    // ---- the 2 × λ/2 Zepp ------------------------------------------------------------------------------
    u.Frame3 = form.frame(QStringLiteral("Frame3"), 7680, 5160, 7440, 4800,
                          QStringLiteral("H Ζeppelin  2x λ/2 απολαβης 1.6dbd"));
    {
        dipoles::Sketch z(form, u.Frame3);
        // Each half is 2760 long and stops 60 short of c, so the feed gap matches the open line's
        // wires; the ends land at 900 and 6540.
        const double c = 3720, half = 2760, y = 1560, bottom = 3720;
        z.line(c - 60 - half, y, c - 60, y, Qt::black, 2);
        z.line(c + 60, y, c + 60 + half, y, Qt::black, 2);
        z.insulator(c - 60 - half - 150, y);
        z.insulator(c + 60 + half + 150, y);
        openLine(z, c - 60, c + 60, y, bottom);
        z.extension(c - 60 - half, 1080, c - 60 - half, y - 60, kDimension);
        z.extension(c, 1080, c, y - 60, kDimension);
        z.extension(c + 60 + half, 1080, c + 60 + half, y - 60, kDimension);
        z.dimH(c - 60 - half, c, 1140, kDimension);
        z.dimH(c, c + 60 + half, 1140, kDimension);
        const double ml = c - half / 2, mr = c + half / 2;
        caption(form, QStringLiteral("Label18"), ml - 1080, 840, 720, QStringLiteral("λ/2"), true, Qt::black, u.Frame3)
            ->setAlignment(rf::Label::RightJustify);
        u.Label13 = caption(form, QStringLiteral("Label13"), ml - 300, 840, 1440, QString(), true, kDimension, u.Frame3);
        caption(form, QStringLiteral("Label19"), mr - 1080, 840, 720, QStringLiteral("λ/2"), true, Qt::black, u.Frame3)
            ->setAlignment(rf::Label::RightJustify);
        u.Label14 = caption(form, QStringLiteral("Label14"), mr - 300, 840, 1440, QString(), true, kDimension, u.Frame3);
        caption(form, QStringLiteral("Label20"), c + 240, y + 120, 1200, QStringLiteral("2*Ζin"), true, Qt::black, u.Frame3);
        rf::Label *note = caption(form, QStringLiteral("Label21"), 240, bottom + 240, 6960, kNote, false, kLine, u.Frame3);
        note->setHeight(540);
    }

    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
    u.Label5->Click = [this] { Label5_Click(); };
}

void Form117::Form_Load()
{
    dipoles::openAt(ui_.Text1, f, 3.7);
}

void Form117::Command1_Click()
{
    Ui &u = ui_;
    if (!dipoles::frequencyOk(u.Text1, f))   // f is kept even when refused
        return;
    // All lengths come from this one call, so λ, both legs, the overall length and the inset
    // lengths always belong to the same f.
    const dipoles::ExtendedZepp z = dipoles::extendedZepp(f);
    const QString m2 = QStringLiteral("####0.00 m");
    leg = z.leg;
    u.Label3->setCaption(rf::fmt(z.lambda, m2));
    // Both legs are equal, so the one stored leg fills the left and the right label.
    u.Label4->setCaption(rf::fmt(leg, m2));
    u.Label5->setCaption(rf::fmt(leg, m2));
    u.Label8->setCaption(rf::fmt(z.overall, m2));
    // z.half fills the end-fed radiator here and both halves of the 2 × λ/2 inset below.
    u.Label9->setCaption(rf::fmt(z.half, m2));
    u.Label10->setCaption(rf::fmt(z.quarter, m2));
    u.Label13->setCaption(rf::fmt(z.half, m2));
    u.Label14->setCaption(rf::fmt(z.half, m2));
}

// Empties only the lengths of the extended Zepp; λ and the insets stay.
void Form117::Command2_Click()
{
    Ui &u = ui_;
    for (rf::Label *l : {u.Label4, u.Label5, u.Label8})
        l->setCaption(QString());
    // Focus returns to Text1 so that a new frequency can be typed at once.
    u.Text1->setFocus(Qt::OtherFocusReason);
}

// The picture page of the 1:1 toroid balun, without values.
void Form117::Label5_Click() { rf::pages().get<Form6001>().show(); }

RF_REGISTER_PAGE(Form117);
