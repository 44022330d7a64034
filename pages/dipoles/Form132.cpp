/*
 * Builds the folded-dipole page: a frequency box with compute and clear buttons above a drawing of
 * the loop low over the ground, with the length shown over it and the height beside it. Form_Load
 * passes Text1, f and 7.05 MHz to openAt. Command1 reads f, refuses it unless it lies strictly
 * between 0 and 8 MHz, then takes length and height from lowFoldedDipole, keeps them in the fields
 * and writes them into Label1 and Label2. Command2 empties only those two labels; Text1, f and the
 * stored results stay.
 */
#include "pages/dipoles/Form132.h"

#include "app/input_check.h"
#include "pages/dipoles/dipole_calc.h"
#include "pages/dipoles/dipole_page.h"
#include "pages/dipoles/dipole_sketch.h"
#include "platform/numbers.h"

namespace {
using dipoles::kDimension;
using dipoles::kRope;
// The design is for the 160, 80 and 40 m bands: 8 MHz itself is refused.
constexpr double kHighestFrequency = 8;   // MHz
} // namespace

void Form132::build(rf::Form &form)
{
    form.setCaption(QStringLiteral("1.1.17  Οριζοντιο αναδιπλωμενο διπολο σε χαμηλο υψος  καταλληλο για τον Ελλαδικο "
                                   "χωρο (για 160 , 80  και 40 μετρα επικοινωνια σε μεγαλη γωνια ακτινοβολιας )"));
    form.setClientSize(15240, 10080);
    form.setBackColor(rf::bgr(0xFFFFFF));
    addFileMenu();

    Ui &u = ui_;
    u.Frame1 = form.frame(QStringLiteral("Frame1"), 120, 120, 4080, 900, QStringLiteral("Συχνοτητα f(MHZ)="));
    u.Text1 = form.textBox(QStringLiteral("Text1"), 240, 360, 1800, 345, QString(), u.Frame1);
    u.Command1 = form.button(QStringLiteral("Command1"), 120, 1200, 1980, 495, QStringLiteral("ΥΠΟΛΟΓΙΣΜΟΣ"));
    u.Command2 = form.button(QStringLiteral("Command2"), 2220, 1200, 1980, 495, QStringLiteral("ΚΑΘΑΡΙΣΜΟΣ"));

    // ---- the drawing: a folded dipole low over the ground ------------------------------------
    // The loop runs from x = 5400 to 14100; its upper conductor at y = 3600,
    // the lower one, split at the feed point, at y = 3900; ground at 7800.
    dipoles::Sketch s(form);
    // The drawing is not to scale: the loop spans 8700 twips whatever the frequency, and the
    // ground line is 3900 twips below the lower conductor.
    const double left = 5400, right = 14100, centre = 9750, upper = 3600, lower = 3900, groundY = 7800;

    s.ground(4440, 15120, groundY);
    s.pole(4560, 3300, groundY);
    s.pole(14940, 3300, groundY);
    // Ropes and insulators meet the loop halfway between its conductors: (3600 + 3900) / 2 = 3750.
    const double mid = (upper + lower) / 2;
    s.line(4560, mid, 4860, mid, kRope, 1, 2);
    s.line(14640, mid, 14940, mid, kRope, 1, 2);
    s.insulator(4980, mid);
    s.insulator(14520, mid);
    s.line(5100, mid, left, mid);
    s.line(14400, mid, right, mid);

    s.line(left, upper, right, upper, Qt::black, 2);
    // A gap of 240 twips is left around the centre as the feed point, and the coax lines below
    // start from its two ends.
    s.line(left, lower, centre - 120, lower, Qt::black, 2);
    s.line(centre + 120, lower, right, lower, Qt::black, 2);
    s.line(left, upper, left, lower, Qt::black, 2);
    s.line(right, upper, right, lower, Qt::black, 2);

    // The coaxial cable from the feed point down to the transceiver.
    s.line(centre - 120, lower, centre - 30, 4200);
    s.line(centre + 120, lower, centre + 30, 4200);
    s.line(centre - 30, 4200, centre - 30, 6000, Qt::black, 2);
    s.line(centre + 30, 4200, centre + 30, 6000, Qt::black, 2);
    u.Image1 = form.image(QStringLiteral("Image1"), 9030, 6000, 1440, 960, QStringLiteral("Form132_Image1.svg"));
    u.Label3 = form.label(QStringLiteral("Label3"), 9960, 4920, 1500, 285, QStringLiteral("RG... 50Ω"));

    // Length over the loop, height beside it.
    s.extension(left, 2580, left, upper - 60, kDimension);
    s.extension(right, 2580, right, upper - 60, kDimension);
    s.dimH(left, right, 2700, kDimension);
    // Centred over the loop: it runs from 8550 to 10950, and centre is 9750.
    u.Frame2 = form.frame(QStringLiteral("Frame2"), centre - 1200, 1620, 2400, 780, QStringLiteral("Μηκος="));
    u.Label1 = form.label(QStringLiteral("Label1"), 120, 330, 2160, 345, QString(), u.Frame2);
    // Measured from the lower conductor (3900) down to the ground (7800), so it matches the height
    // shown in Label2.
    s.dimV(12600, lower, groundY, kDimension);
    u.Frame3 = form.frame(QStringLiteral("Frame3"), 12780, 5400, 2040, 780, QStringLiteral("Υψος="));
    u.Label2 = form.label(QStringLiteral("Label2"), 120, 330, 1800, 345, QString(), u.Frame3);
    for (rf::Label *l : {u.Label1, u.Label2}) {
        l->setAlignment(rf::Label::Center);
        l->setFontBold(true);
        l->setForeColor(kDimension);
    }

    u.Label4 = form.label(QStringLiteral("Label4"), 5400, 4320, 3840, 510,
                          QStringLiteral("Αναδιπλωμενο διπολο απο διπλη  γραμμη 300 ή 450 Ω"));
    u.Label4->setFontBold(true);

    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
}

void Form132::Form_Load()
{
    dipoles::openAt(ui_.Text1, f, 7.05);
}

void Form132::Command1_Click()
{
    Ui &u = ui_;
    // f is overwritten before the check, so a refused value stays in f and the old results stay
    // shown.
    f = rf::val(u.Text1->text());
    // Both ends are open: 0 and 8 are refused, 7.05 passes.
    if (f <= 0 || f >= kHighestFrequency) {
        rf::inputMessage(QStringLiteral(" Δωστε συχνοτητα f > 0 και μικροτερη των 8 MHZ"));
        return;
    }
    const dipoles::LowFoldedDipole d = dipoles::lowFoldedDipole(f);
    length = d.length;
    height = d.height;
    // Two decimals with the unit, e.g. 20.5 shows as "20.50 m".
    u.Label1->setCaption(rf::fmt(length, QStringLiteral("####0.00 m")));
    u.Label2->setCaption(rf::fmt(height, QStringLiteral("####0.00 m")));
}

void Form132::Command2_Click()
{
    // Only the results are emptied; the frequency box and the stored values are left as they are.
    ui_.Label1->setCaption(QString());
    ui_.Label2->setCaption(QString());
}

RF_REGISTER_PAGE(Form132);
