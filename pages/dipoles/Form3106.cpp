/*
 * Builds and runs the single-band wire page. build lays out the frequency panel and draws the wire
 * with its feed point a quarter of the way from the left end, then adds the balun, the coax, the
 * transceiver and the notes, and attaches the two buttons last. Form_Load puts the opening value
 * into Text1 through dipoles::openAt. Command1_Click checks the entry and computes through
 * fullWaveWire, then writes the whole length, its two parts and λ into four labels. Command2_Click
 * blanks those four labels. The member wire keeps the last accepted whole length.
 */
#include "pages/dipoles/Form3106.h"

#include "lib/module1.h"
#include "pages/dipoles/dipole_page.h"
#include "pages/dipoles/dipole_sketch.h"
#include "pages/dipoles/wire_dipole_calc.h"
#include "platform/numbers.h"
#include "platform/quiet_step.h"

namespace {
using dipoles::kDimension;
// The coax colour is shared by the cable lines, the "Coax" caption and the impedance label, so
// they read as one part of the drawing.
const QColor kCoax(0x00, 0x60, 0xC0);
using dipoles::kRope;

using dipoles::caption;
} // namespace

void Form3106::build(rf::Form &form)
{
    dipoles::pageWindow(*this, form, QStringLiteral("1.1.25  Η μονοζωνικη κεραια λ"));

    Ui &u = ui_;
    dipoles::Sketch s(form);

    // ---- frequency, wavelength and buttons ------------------------------------------------------
    u.Frame1 = form.frame(QStringLiteral("Frame1"), 120, 120, 3720, 780, QStringLiteral("Συχνοτητα Υπολογισμου MHZ"));
    u.Text1 = form.textBox(QStringLiteral("Text1"), 120, 300, 1800, 345, QString(), u.Frame1);
    u.Text1->setToolTip(QStringLiteral("Δωστε την συχνοτητα υπολογισμου η οποια αντιστοιχει σε 3 λ/2 λειτουργια "));
    u.Frame2 = form.frame(QStringLiteral("Frame2"), 120, 1020, 3720, 780, QStringLiteral("Μηκος κυματος λ(m)="));
    u.Label4 = form.label(QStringLiteral("Label4"), 120, 330, 2400, 345, QString(), u.Frame2);
    u.Label4->setBorder(true);
    u.Label4->setFontBold(true);
    u.Command1 = form.button(QStringLiteral("Command1"), 120, 1920, 1800, 495, QStringLiteral("ΥΠΟΛΟΓΙΣΜΟΣ"));
    u.Command2 = form.button(QStringLiteral("Command2"), 2040, 1920, 1800, 495, QStringLiteral("ΚΑΘΑΡΙΣΜΟΣ"));

    // ---- the wire, fed a quarter of its length from the left end --------------------------------
    const double left = 1200, right = 14040, wireY = 4080;
    // With left 1200 and right 14040 the span is 12840, so the feed sits at 1200 + 3210 = 4410.
    // This matches the L/4 and 3·L/4 split shown in Label3 and Label2.
    const double feed = left + (right - left) / 4;
    // Each half of the wire stops 60 short of the feed, leaving a gap of 120. The two vertical
    // feed lines at feed ± 60 run from the ends of that gap down to the balun.
    s.line(left, wireY, feed - 60, wireY, Qt::black, 2);
    s.line(feed + 60, wireY, right, wireY, Qt::black, 2);
    s.insulator(left - 150, wireY);
    s.insulator(right + 150, wireY);
    // Each rope starts 270 beyond its wire end, outside the insulator drawn 150 beyond it, and
    // runs out to x = 360 on the left and x = 14880 on the right.
    s.line(left - 270, wireY, 360, wireY, kRope, 1, 2);
    s.line(right + 270, wireY, 14880, wireY, kRope, 1, 2);
    // Each wire-size caption is 1440 wide and shifted left by half of that, so it centres under
    // its part. For the near part the centre is (1200 + 4410) / 2 = 2805.
    caption(form, QStringLiteral("Label6"), (left + feed) / 2 - 720, wireY + 90, 1440, QStringLiteral("d=2.5 mm2"))
        ->setAlignment(rf::Label::Center);
    caption(form, QStringLiteral("Label7"), (feed + right) / 2 - 720, wireY + 90, 1440, QStringLiteral("d=2.5 mm2"))
        ->setAlignment(rf::Label::Center);

    // The whole wire over it, its two parts beside the feed point.
    s.extension(left, wireY - 1020, left, wireY - 60, kDimension);
    s.extension(right, wireY - 1020, right, wireY - 60, kDimension);
    // The feed's extension line stops at wireY - 480, so it reaches only the lower row of
    // dimensions at wireY - 420. It does not reach the overall one at wireY - 960.
    s.extension(feed, wireY - 480, feed, wireY - 60, kDimension);
    s.dimH(left, right, wireY - 960, kDimension);
    // The overall length label is 1800 wide and shifted by 900, so it centres on (1200 + 14040) /
    // 2 = 7620, 300 above its dimension line.
    u.Label1 = caption(form, QStringLiteral("Label1"), (left + right) / 2 - 900, wireY - 1260, 1800, QString(), true, kDimension);
    u.Label1->setAlignment(rf::Label::Center);
    s.dimH(left, feed, wireY - 420, kDimension);
    s.dimH(feed, right, wireY - 420, kDimension);
    u.Label3 = caption(form, QStringLiteral("Label3"), (left + feed) / 2 - 900, wireY - 720, 1800, QString(), true, kDimension);
    u.Label3->setAlignment(rf::Label::Center);
    u.Label2 = caption(form, QStringLiteral("Label2"), (feed + right) / 2 - 900, wireY - 720, 1800, QString(), true, kDimension);
    u.Label2->setAlignment(rf::Label::Center);

    // The balun at the feed point and the coax down to the transceiver.
    const double balunTop = wireY + 480;
    s.line(feed - 60, wireY, feed - 60, balunTop, Qt::black, 2);
    s.line(feed + 60, wireY, feed + 60, balunTop, Qt::black, 2);
    // The balun box is 1200 wide and centred on the feed. Its bottom edge, at balunTop + 480, is
    // where the coax line starts.
    s.box(feed - 600, balunTop, 1200, 480, QColor(0xFF, 0xFF, 0xC0));
    u.Label5 = caption(form, QStringLiteral("Label5"), feed - 540, balunTop + 110, 1080, QStringLiteral("BalUn 1/1"), true,
                       rf::bgr(0xC00000));
    u.Label5->setAlignment(rf::Label::Center);
    const double coaxBottom = wireY + 3600;
    s.line(feed, balunTop + 480, feed, coaxBottom, kCoax, 3);
    s.line(feed, coaxBottom, feed + 1080, coaxBottom, kCoax, 3);
    caption(form, QStringLiteral("Label9"), feed + 180, wireY + 1560, 2400, QStringLiteral("Coax Τυχαιου μηκους"), false, kCoax);
    u.Label8 = caption(form, QStringLiteral("Label8"), feed + 180, wireY + 1860, 1440, QStringLiteral("Ζο=50Ω"), true, kCoax);
    u.Label8->setToolTip(QStringLiteral("Γραμμη 50Ω τυχαιου μηκους"));
    // The image is 960 tall and placed at coaxBottom - 480, so the horizontal coax run ends at its
    // vertical middle. It also starts at feed + 1080, exactly where that run ends.
    u.Image1 = form.image(QStringLiteral("Image1"), feed + 1080, coaxBottom - 480, 1440, 960,
                          QStringLiteral("Form3106_Image1.svg"));

    // ---- notes -----------------------------------------------------------------------------------------
    u.Label10 = form.label(
        QStringLiteral("Label10"), 7440, wireY + 960, 7560, 2040,
        QStringLiteral("ΠΛΗΡΟΦΟΡΙΕΣ ΓΙΑ ΤΗΝ ΚΕΡΑΙΑ :") + CrLf() +
            QStringLiteral("1) Η κεραία δουλεύει καλά σε ύψος τουλάχιστον λ/2, γι' αυτό στην πράξη "
                           "χρησιμοποιείται πάνω από τους 10 MHZ.") +
            CrLf() +
            QStringLiteral("2) Το σημείο τροφοδοσίας είναι περίπου λ/4 από το ένα άκρο και χρειάζεται "
                           "BalUn 1:1.") +
            CrLf() +
            QStringLiteral("3) Οι τέσσερις κύριοι λοβοί ακτινοβολίας της σχηματίζουν γωνία περίπου 50 "
                           "μοιρών με τον αγωγό.") +
            CrLf() + QStringLiteral("4) Η απολαβή της είναι περίπου 0.6 dBd.") + CrLf() +
            QStringLiteral("5) Γίνεται πολυζωνική αν τροφοδοτηθεί με ανοιχτή γραμμή και συμμετρικό "
                           "προσαρμογέα (tuner)."));
    u.Label10->setBorder(true);

    // Handlers are attached only after every control they touch has been created.
    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
}

void Form3106::Form_Load()
{
    dipoles::openAt(ui_.Text1, f, 14.2);
}

void Form3106::Command1_Click()
{
    Ui &u = ui_;
    // If the entry is refused nothing below runs, so the four labels and wire keep their last
    // results.
    if (dipoles::frequencyOk(u.Text1, f)) {   // f is kept even when refused
        const dipoles::FullWaveWire w = dipoles::fullWaveWire(f);
        // A frequency just above 0 can overflow λ while the wire stays
        // finite: stop before anything is kept or shown.
        rf::requireSoundArithmetic();
        // A single pattern gives all four results two fixed decimals and the metre suffix.
        const QString m2 = QStringLiteral("####0.00 m");
        // Only the whole length is stored in a member; the two parts and λ go only to their
        // labels.
        wire = w.wire;
        u.Label1->setCaption(rf::fmt(wire, m2));
        u.Label2->setCaption(rf::fmt(w.longSide, m2));
        u.Label3->setCaption(rf::fmt(w.shortSide, m2));
        u.Label4->setCaption(rf::fmt(w.lambda, m2));
    }
    // Focus returns to Text1 whether or not the entry was accepted.
    u.Text1->setFocus(Qt::OtherFocusReason);
}

void Form3106::Command2_Click()
{
    Ui &u = ui_;
    // Only the four result labels are blanked; Text1, f and wire keep their values.
    for (rf::Label *l : {u.Label1, u.Label2, u.Label3, u.Label4})
        l->setCaption(QString());
    u.Text1->setFocus(Qt::OtherFocusReason);
}

RF_REGISTER_PAGE(Form3106);
