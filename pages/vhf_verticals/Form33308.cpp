/*
 * Builds and calculates the page for two in-line half-wave radiators joined by a λ/4 hairpin and
 * matched by a λ/4 cup. build lays out the inputs, the two buttons, the bifilar-winding note and
 * both drawings, and wires Text1, Command1 and Command2 to their handlers. Command1_Click reads
 * the three inputs, refuses bad ones, and writes each derived length into the result labels placed
 * beside the drawn dimensions. It also stores the inputs and results in members, so they outlive
 * the page. Command2_Click blanks those same labels again.
 */
#include "pages/vhf_verticals/Form33308.h"

#include "app/input_check.h"
#include "app/line_drawing.h"
#include "lib/module1.h"
#include "pages/baluns_filters/Form6001.h"
#include "pages/vhf_verticals/simple_vertical_page.h"
#include "platform/dispatch.h"
#include "platform/numbers.h"

#include <QFontMetricsF>
#include <tuple>

namespace form33308 {

// The bifilar-winding note, line by line; the wire length is shown in the
// blanks that open the third line, right after "λ/4=".
const char *const kNoteLines[] = {
    "Αντι για το stub λ/4 μπορουμε να βαλουμε διμιτη περιελιξη:",
    "δυο εμαγιε συρματα διαμετρου 1mm, μηκους το καθενα λ/4=",
    "                                   , τυλιγμενα μαζι σε κυλινδρικο",
    "μονωτικο σωληνα. Οι αρχες τους ενωνονται (α1=α2), το τελος τ1",
    "παει στο τελος του κατω μαστιγιου και το τελος τ2 στην αρχη",
    "του πανω μαστιγιου. Ολη η διαταξη μπορει να μπει μεσα σε",
    "πλαστικο σωληνα με ταπες στα δυο ακρα για την υγρασια.",
};
// Index into kNoteLines of the line whose leading blanks hold Label20, so it is the third line.
constexpr int kGapLine = 2;

} // namespace form33308

void Form33308::build(rf::Form &form)
{
    using rf::px;
    using simple_verticals::inputBox;
    using simple_verticals::mark;
    simple_verticals::pageWindow(
        *this, form,
        QStringLiteral("1.2.24  Κατακορυφη κεραια 2 λ/2 σε φαση  με κυπελλο προσαρμογης λ/4  .H απολαβη  αναλογα με "
                       "την κατασκευη ειναι μεταξυ 2 και  3 dbd"),
        1000, 700);
    Ui &u = ui_;
    // inputBox returns the frame and its text box as a pair, which std::tie unpacks into the two
    // Ui fields.
    std::tie(u.Frame1, u.Text1) = inputBox(form, "Frame1", "Συχνοτητα λειτουργιας  f (ΜΗΖ)=", "Text1", 8, 6, 260);
    u.Label14 = simple_verticals::value(form, "Label14", 8, 58, 260);
    u.Label14->setForeColor(QColor(0, 0, 160));
    std::tie(u.Frame2, u.Text2) = inputBox(form, "Frame2", "Διαμετρος κεραιας dk(mm)", "Text2", 8, 84, 260);
    std::tie(u.Frame3, u.Text3) = inputBox(form, "Frame3", "Διαμετρος σωληνα dσ(mm)", "Text3", 8, 138, 260);
    std::tie(u.Command1, u.Command2) = simple_verticals::buttons(form, 8, 196, 126);
    // Each keystroke in Text1 refreshes Label14 only; the results wait for Command1.
    u.Text1->Change = [this] { Text1_Change(); };
    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };

    // ---- the bifilar winding and its note, with the wire length in the note's gap -----------------
    QStringList lines;
    for (const char *line : form33308::kNoteLines)
        lines << QString::fromUtf8(line);
    // Takes everything before the first comma of the gap line, which is just its run of leading
    // blanks. Its pixel width is how much room Label20 gets.
    const QString gapPrefix = lines[form33308::kGapLine].section(QLatin1Char(','), 0, 0);
    double lineHeight = 0, gapWidth = 0;
    {
        // The font metrics are read while the ToolkitCall object is alive, and the block ends its
        // scope straight after.
        rf::ToolkitCall call;
        const QFontMetricsF metrics(rf::pageFont());
        lineHeight = metrics.lineSpacing();
        gapWidth = metrics.horizontalAdvance(gapPrefix);
    }
    const double noteX = 8, noteY = 246;
    // One multi-line label holds the whole note. Its height is lineHeight per line plus 2 px, so
    // all seven lines fit.
    u.Label19 = mark(form, "Label19", noteX, noteY, 392, lines.join(QLatin1Char('\n')), lineHeight * lines.size() + 2);
    // Label20 sits kGapLine line heights below the note's top, so it lands on the third line over
    // the blanks. It is inset 4 px and made 8 px narrower than the blanks, so it stays inside
    // them.
    u.Label20 = simple_verticals::value(form, "Label20", noteX + 4, noteY + lineHeight * form33308::kGapLine + 1,
                                        gapWidth - 8, simple_verticals::kResultYellow);
    u.Label20->setHeight(px(lineHeight - 1));
    mark(form, "Label21", 8, 530, 260, QStringLiteral("α1=α2 Αρχες διμιτης περιελειξης"));
    mark(form, "Label22", 314, 412, 24, QStringLiteral("τ1"));
    mark(form, "Label23", 314, 462, 24, QStringLiteral("τ2"));
    // The winding's lines are numbered from 1, and drawAntenna numbers its own from 40.
    drawWinding(form, 1);

    // ---- the antenna --------------------------------------------------------------------------------
    auto result = [&](const char *name, double x, double y) {
        return simple_verticals::value(form, name, x, y, 84, simple_verticals::kResultYellow);
    };
    // Label4 and Label5 stand beside the upper and lower radiator dimensions at x 740. Label2 and
    // Label3 mark the hairpin. Label1 and Label9 sit at the cup and feed-point dimensions, and
    // Label11 at the arrow to the joint.
    u.Label4 = result("Label4", 748, 110);
    u.Label5 = result("Label5", 748, 330);
    u.Label2 = result("Label2", 560, 184);
    u.Label3 = result("Label3", 412, 220);
    u.Label1 = result("Label1", 566, 470);
    u.Label9 = result("Label9", 580, 560);
    u.Label11 = result("Label11", 830, 470);
    mark(form, "Label24", 706, 204, 24, QStringLiteral("τ2"));
    mark(form, "Label25", 706, 238, 24, QStringLiteral("τ1"));
    mark(form, "Label26", 800, 414, 190, QStringLiteral("Μονωτικη ροδελα"));
    mark(form, "Label27", 800, 520, 190, QStringLiteral("Σημειο προσδεσης σωληνα"));
    mark(form, "Label28", 780, 590, 210, QStringLiteral("Μεταλλικος πατος μορφης ροδελας κολλημενος στον σωληνα"), 34,
         true);
    mark(form, "Label29", 710, 640, 280, QStringLiteral("Καλωδιο Ζο=50Ω ,ο θωρακας εναι κολλημενος στον πατο"), 34, true);
    mark(form, "Label30", 420, 610, 160,
         QStringLiteral("Τοσο ο σωληνας οσο και τα υλικα της κεραις μπορει να ειναι χαλκος ή ορειχαλκος "), 70, true);
    drawAntenna(form);
    u.Label5->Click = [] { rf::pages().get<Form6001>().show(); };
    u.Image1 = form.image(QStringLiteral("Image1"), px(8), px(640), px(48), px(48), QStringLiteral("Form33308_Image1.svg"));
}

// A cylindrical former with the two wires wound side by side, their starts
// joined on the left and their ends τ1 and τ2 on the right.
void Form33308::drawWinding(rf::Form &form, int firstLine)
{
    using rf::px;
    rf::LineDrawing d(form, firstLine);
    const QColor former(128, 128, 128), wire1(192, 64, 0), wire2(0, 96, 192);
    d(px(60), px(430), px(300), px(430), former, 1);
    d(px(60), px(480), px(300), px(480), former, 1);
    // Eleven turns 20 px apart, starting at x 80. In each turn wire1 slants from x to x+8 and
    // wire2 from x+8 to x+16, so the two alternate. The last turn, at x 280, ends wire2 at 296,
    // where the τ1 lead begins.
    for (int i = 0; i < 11; ++i) {
        const double x = 80 + 20 * i;
        d(px(x), px(430), px(x + 8), px(480), wire1, 2);
        d(px(x + 8), px(430), px(x + 16), px(480), wire2, 2);
    }
    // The polyline joins the start of wire1 (x 80) and the start of wire2 (x 88) at one point. The
    // arrow below points up to it from the α1=α2 label.
    d.polyline({{px(80), px(430)}, {px(60), px(505)}, {px(88), px(430)}}, QColor(0, 0, 0), 1);
    d.arrow(px(60), px(526), px(60), px(508));
    d(px(296), px(430), px(312), px(420), wire1, 2);
    d(px(304), px(480), px(312), px(470), wire2, 2);
}

// The two radiators in line with the hairpin out to the left between them,
// the cup on the lower radiator with its two washers, the cable through the
// bottom and its inner conductor to the radiator, the dimensions and the
// pointers of the notes.
void Form33308::drawAntenna(rf::Form &form)
{
    using rf::px;
    using simple_verticals::kFeed;
    using simple_verticals::kWire;
    // Vertical layout in px: the upper radiator runs from top to upperEnd, and the lower one from
    // lowerStart down to 24 px above bottom. The cup spans mouth to bottom, and the inner
    // conductor meets the radiator at joint.
    const double x = 700, top = 20, upperEnd = 222, lowerStart = 236, mouth = 440, bottom = 620, joint = 496;
    const double stubEnd = 500;
    form.shape(QStringLiteral("Shape1"), px(x - 20), px(mouth), px(40), px(bottom - mouth))->setBorderWidth(2);
    simple_verticals::solid(form, "Shape2", x - 22, mouth - 4, 44, 6, QColor(255, 255, 255));
    simple_verticals::solid(form, "Shape3", x - 24, bottom, 48, 8, QColor(96, 96, 96));
    rf::LineDrawing d(form, 40);
    d(px(x), px(top), px(x), px(upperEnd), kWire, 3);
    d(px(x), px(lowerStart), px(x), px(bottom - 24), kWire, 3);
    // The hairpin leaves the upper radiator's foot, runs left to stubEnd, drops to lowerStart and
    // returns to the lower radiator's top.
    d.polyline({{px(x), px(upperEnd)}, {px(stubEnd), px(upperEnd)}, {px(stubEnd), px(lowerStart)},
                {px(x), px(lowerStart)}},
               kWire, 2);
    // The inner conductor rises from the cup floor to the joint and turns right onto the radiator.
    // The thicker line below the floor is the cable.
    d(px(x - 8), px(bottom), px(x - 8), px(joint), kFeed, 1);
    d(px(x - 8), px(joint), px(x), px(joint), kFeed, 1);
    d(px(x - 8), px(bottom + 8), px(x - 8), px(690), kFeed, 3);
    d.dimension(px(740), px(top), px(740), px(upperEnd));
    d.dimension(px(740), px(lowerStart), px(740), px(bottom));
    d.dimension(px(stubEnd), px(206), px(x), px(206));
    d.dimension(px(660), px(mouth), px(660), px(bottom));
    d.dimension(px(672), px(joint), px(672), px(bottom));
    d.arrow(px(826), px(480), px(x + 2), px(joint), kFeed);
    d.arrow(px(796), px(424), px(x + 22), px(mouth - 2), kFeed);
    d.arrow(px(796), px(530), px(x + 21), px(560), kFeed);
    d.arrow(px(776), px(600), px(x + 24), px(bottom + 4), kFeed);
    d.arrow(px(706), px(650), px(x - 6), px(660), kFeed);
}

void Form33308::Form_Load()
{
    // Default design values shown when the page loads: 144.725 MHz, a 3 mm radiator and a 30 mm
    // tube.
    f = 144.725;
    dk = 3;
    ds = 30;
    ui_.Text1->setText(rf::numText(f));
    ui_.Text2->setText(rf::numText(dk));
    ui_.Text3->setText(rf::numText(ds));
}

void Form33308::Text1_Change()
{
    // val turns the typed text into a number, and fmt shows it with two decimals and the MHZ
    // suffix.
    ui_.Label14->setCaption(rf::fmt(rf::val(ui_.Text1->text()), QStringLiteral("####0.00MHZ")));
}

void Form33308::Command1_Click()
{
    Ui &u = ui_;
    f = rf::val(u.Text1->text());
    dk = rf::val(u.Text2->text());
    ds = rf::val(u.Text3->text());
    // The checks run in order and || stops at the first failure, so only that message is shown and
    // nothing is computed. The tube must be at least five times the radiator diameter. The
    // defaults, 30 ≥ 5·3, pass.
    if (!rf::inputOk(f > 0, QStringLiteral(" Δωστε συχνοτητα f > 0 ")) ||
        !rf::inputOk(dk > 0, QStringLiteral(" Δωστε διαμετρο κεραιας dk > 0 ")) ||
        !rf::inputOk(ds > 0, QStringLiteral(" Δωστε διαμετρο σωληνας dσ>0 ")) ||
        !rf::inputOk(ds >= 5 * dk, QStringLiteral(" Δωστε διαμετρο σωληνας dσ>=5dk ")))
        return;
    const QString cm = QStringLiteral("####0.00 cm");
    // Free-space wavelength in cm for f in MHz. At 144.725 MHz it is about 207.29 cm.
    lambda = 30000 / f;
    halfWave = 100 * HalfWaveElementLength(f, dk);
    u.Label4->setCaption(rf::fmt(halfWave, cm));
    u.Label5->setCaption(rf::fmt(halfWave, cm));
    // The cup is half the half-wave element length, worked out for the tube diameter ds instead of
    // dk. Like halfWave it is scaled by 100 for the cm format.
    cup = 100 * 0.5 * HalfWaveElementLength(f, ds);
    u.Label1->setCaption(rf::fmt(cup, cm));
    // Half of the radial clearance between radiator and tube, in mm. With dk 3 and ds 30 it is (15
    // − 1.5)/2 = 6.75 mm.
    gap = (ds * 0.5 - dk * 0.5) * 0.5;
    u.Label11->setCaption(rf::fmt(gap, QStringLiteral("####0.00 mm")));
    // The feed joint sits 0.15 λ above the cup floor, about 31.09 cm at 144.725 MHz.
    feedHeight = 0.15 * lambda;
    u.Label9->setCaption(rf::fmt(feedHeight, cm));
    // The hairpin is λ/4 shortened to 98%, about 50.79 cm at 144.725 MHz. The same length goes
    // into the note's gap as each wire length of the bifilar winding.
    hairpin = lambda * 0.25 * 0.98;
    u.Label2->setCaption(rf::fmt(hairpin, cm));
    u.Label20->setCaption(rf::fmt(hairpin, cm));
    // The spacing is the 2% taken off the hairpin, so the two add up to exactly λ/4. At 144.725
    // MHz it is about 1.04 cm.
    spacing = lambda * 0.25 * 0.02;
    u.Label3->setCaption(rf::fmt(spacing, cm));
}

void Form33308::Command2_Click()
{
    Ui &u = ui_;
    // Only the result labels are blanked. The inputs and the stored members keep their values.
    simple_verticals::clear({u.Label1, u.Label2, u.Label3, u.Label4, u.Label5, u.Label11, u.Label9, u.Label20});
    u.Text1->setFocus(Qt::OtherFocusReason);
}

RF_REGISTER_PAGE(Form33308);
