/*
 * Builds the folded-monopole page and computes its dimensions from one frequency. Command1 parses
 * Text1 into f and derives λ, the height H and the tube spacing a. Inside 1.8 to 30 MHz it also
 * reads Cs and Cp from the measured tables through CapasitorCs and CapasitorCp. Command2 only
 * blanks the results, and the member fields keep the last values between clicks. The rest is
 * fixed: a drawn sketch with relay and capacitors, and three scrolling notes.
 */
#include "pages/nvis_small/Form33315.h"

#include "app/input_check.h"
#include "app/line_drawing.h"
#include "pages/nvis_small/small_antenna_page.h"
#include "platform/numbers.h"

#include <array>
#include <tuple>

namespace form33315 {

// The measured capacitor curves: frequency (MHz) against pF.
constexpr std::array<double, 11> kFrequency = {1.8, 3.5, 7, 8, 10, 14, 18, 21, 24, 28, 30};
// Both columns are indexed like kFrequency, so kCs[k] and kCp[k] belong to kFrequency[k]; the
// values rise again after 7 MHz, the point from which kRemote says Δ2 closes.
constexpr std::array<double, 11> kCs = {150, 60, 22, 60, 55, 160, 82, 60, 40, 22, 20};
constexpr std::array<double, 11> kCp = {2000, 650, 100, 1000, 500, 200, 150, 140, 100, 55, 50};

const char *const kWhyFolded =
    "Γιατι αναδιπλωμενο μονοπολο και οχι απλο;\r\n"
    "Εχει μεγαλυτερη αποδοση, γιατι το δικτυο προσαρμογης του εχει μονο πυκνωτες και κανενα πηνιο, "
    "τα οποια γενικα εχουν μεγαλυτερες απωλειες. Επισης, με το ενα ακρο του γειωμενο, προστατευει "
    "καλυτερα απο τα στατικα φορτια.";
const char *const kHighQ =
    "Επειδη η κεραια εχει μεγαλο Q, πρεπει να χρησιμοποιηθουν πυκνωτες υψηλης τασης λειτουργιας. "
    "Δεν πρεπει να χρησιμοποιηθουν αυτοματοι συζευκτες (tuners), γιατι θα καταστραφουν.";
const char *const kRemote =
    "Οι δυο πυκνωτες μπορουν να στρεφονται απο αποσταση με καταλληλα μοτερ.\r\n"
    "Για πολυζωνικη χρηση η κεραια κοβεται για τα 1.8 MHz για λειτουργια εως τα 7 MHz. "
    "Απο τα 7 MHz εως τα 30 MHz κλεινει ο διακοπτης Δ2 και ρυθμιζονται οι Cs και Cp για την "
    "ανωτερη περιοχη των βραχεων.";

} // namespace form33315

double Form33315::CapasitorCs(double f)
{
    // A pure lookup with no member state, which is why both readers are static; readCurve gets the
    // frequency axis and the matching column.
    return small_antennas::readCurve(form33315::kFrequency, form33315::kCs, f);
}

double Form33315::CapasitorCp(double f)
{
    return small_antennas::readCurve(form33315::kFrequency, form33315::kCp, f);
}

void Form33315::build(rf::Form &form)
{
    using namespace form33315;
    using rf::px;
    using small_antennas::framedResult;
    using small_antennas::mark;
    small_antennas::pageWindow(*this, form, QStringLiteral("1.3.8  Το αναδιπλωμενο κοντο μονοπολο"), 1000, 640);
    Ui &u = ui_;

    u.Frame1 = form.frame(QStringLiteral("Frame1"), px(8), px(8), px(984), px(624),
                          QStringLiteral("Το αναδιπλωμενο κοντο μονοπολο"));
    QWidget *in = u.Frame1;
    u.Frame2 = form.frame(QStringLiteral("Frame2"), px(12), px(24), px(220), px(48), QStringLiteral("f(MHZ)="), in);
    u.Text1 = form.textBox(QStringLiteral("Text1"), px(8), px(18), px(204), px(22), QString(), u.Frame2);
    std::tie(u.Frame7, u.Label7) = framedResult(form, "Frame7", "λ(m)=", "Label7", 12, 80, 220, in);
    std::tie(u.Frame3, u.Label1) = framedResult(form, "Frame3", "Πυκν. φορτισης Cs=", "Label1", 12, 132, 220, in);
    std::tie(u.Frame4, u.Label2) = framedResult(form, "Frame4", "Πυκν, συντονισμου Cp=", "Label2", 12, 184, 220, in);
    u.Command1 = form.button(QStringLiteral("Command1"), px(12), px(242), px(106), px(34), QStringLiteral("Υπολογισμος"), in);
    u.Command2 = form.button(QStringLiteral("Command2"), px(126), px(242), px(106), px(34), QStringLiteral("Καθαρισμος"), in);
    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };

    // ---- the drawing: results at their dimensions, marks, relay, capacitors -----------------
    std::tie(u.Frame6, u.Label5) = framedResult(form, "Frame6", "α(cm) =Η/0,28", "Label5", 420, 20, 150, in);
    std::tie(u.Frame5, u.Label3) = framedResult(form, "Frame5", "Υψος Η(m) = 8,54/f", "Label3", 480, 250, 160, in);
    u.Label4 = mark(form, QStringLiteral("Label4"), 396, 214, 24, QStringLiteral("Δ2"), in);
    u.Label11 = mark(form, QStringLiteral("Label11"), 314, 340, 36, QStringLiteral("H/2"), in);
    u.Label10 = mark(form, QStringLiteral("Label10"), 258, 196, 24, QStringLiteral("Δ1"), in);
    u.Label8 = mark(form, QStringLiteral("Label8"), 256, 150, 14, QStringLiteral("+"), in);
    u.Label9 = mark(form, QStringLiteral("Label9"), 256, 170, 14, QStringLiteral("-"), in);
    u.Label6 = mark(form, QStringLiteral("Label6"), 488, 84, 170,
                    QStringLiteral("Χαλκοσωληνα οσο το δυνατον μεγαλυτερης διαμετρου d >12.5 mm ,    με τις "
                                   "συνδεσεις κολλητες"),
                    in);
    // The note is too long for one line at 170 px width, so the mark is made 70 px tall and wraps.
    u.Label6->setHeight(px(70));
    u.Label6->setWordWrap(true);
    // Shape1 is the relay body, 300 to 340 by 232 to 262; drawMonopole joins the arm to its right
    // edge at mid-height (y 247) and the Δ1 leads to its left edge.
    u.Shape1 = form.shape(QStringLiteral("Shape1"), px(300), px(232), px(40), px(30), rf::Shape::Rectangle, in);
    u.Shape1->setFillStyle(0);
    u.Shape1->setFillColor(rf::bgr(0xC0C0C0));
    // Image1 spans x 318 to 372 at the feed's height, so the feed lines drawn later meet its ends;
    // Image2 spans y 488 to 538 on the fed tube's line for the same reason.
    u.Image1 = form.image(QStringLiteral("Image1"), px(318), px(456), px(54), px(28),
                          QStringLiteral("Form33315_Image1.svg"), in);
    u.Image2 = form.image(QStringLiteral("Image2"), px(364), px(488), px(32), px(50),
                          QStringLiteral("Form33315_Image2.svg"), in);
    drawMonopole(form);

    // ---- the notes ---------------------------------------------------------------------------
    u.Text2 = form.multiLineText(QStringLiteral("Text2"), px(664), px(24), px(308), px(168), QString::fromUtf8(kWhyFolded), in);
    u.Text3 = form.multiLineText(QStringLiteral("Text3"), px(664), px(200), px(308), px(120), QString::fromUtf8(kHighQ), in);
    u.Text4 = form.multiLineText(QStringLiteral("Text4"), px(664), px(328), px(308), px(200), QString::fromUtf8(kRemote), in);
    for (rf::TextBox *t : {u.Text2, u.Text3, u.Text4}) {
        t->setScrollBars(2);
        t->setBackColor(rf::bgr(0xE0FFFF));
    }
}

// The two tubes joined at the top with their dimensions, the switch Δ2 at
// mid-height worked by the relay through Δ1, the feed, Cs, Cp and ground.
void Form33315::drawMonopole(rf::Form &form)
{
    using rf::px;
    const QColor tube = rf::bgr(0x2060C0), black = Qt::black;
    const double fed = 380, grounded = 420, top = 80, foot = 470, ground = 560, mid = 275;
    rf::LineDrawing d(form, 1, ui_.Frame1);
    // One polyline draws both tubes and the bridge: the fed tube stops at foot (470), above Cs and
    // Cp, while the grounded tube runs on to ground (560).
    d.polyline({{px(fed), px(foot)}, {px(fed), px(top)}, {px(grounded), px(top)}, {px(grounded), px(ground)}}, tube, 5);
    // Dimensions: the spacing above, the height on the right, H/2 on the left.
    d.dimension(px(fed), px(66), px(grounded), px(66));
    d(px(fed), px(60), px(fed), px(74), black, 1);
    d(px(grounded), px(60), px(grounded), px(74), black, 1);
    d.dimension(px(470), px(top), px(470), px(ground));
    d(px(grounded + 6), px(top), px(476), px(top), black, 1);
    d(px(grounded + 6), px(ground), px(476), px(ground), black, 1);
    d.dimension(px(352), px(mid), px(352), px(ground));
    // The switch Δ2 across the tubes, its relay and the supply through Δ1.
    d(px(fed), px(mid), px(grounded - 8), px(mid - 14), black, 2);
    d(px(grounded), px(mid), px(grounded - 6), px(mid), black, 2);
    d(px(340), px(247), px(398), px(262), black, 1);                  // the relay's arm
    d(px(300), px(240), px(280), px(240), black, 1);
    d(px(280), px(240), px(268), px(200), black, 1);                  // Δ1, open
    d(px(268), px(190), px(268), px(162), black, 1);
    d(px(300), px(254), px(280), px(254), black, 1);
    d(px(280), px(254), px(280), px(180), black, 1);
    // The feed, Cs lying from it to the fed tube's foot, Cp down to ground.
    d(px(270), px(foot), px(318), px(foot), black, 2);
    d.arrow(px(240), px(foot), px(270), px(foot), black, 1);
    d(px(372), px(foot), px(fed), px(foot), black, 2);
    d(px(fed), px(foot), px(fed), px(488), black, 2);
    d(px(fed), px(538), px(fed), px(ground), black, 2);
    // Ground is four lines, 140, 100, 60 and 20 px wide, 8 px apart and centred on x 400.
    d(px(330), px(ground), px(470), px(ground), black, 3);            // ground
    d(px(350), px(ground + 8), px(450), px(ground + 8), black, 2);
    d(px(370), px(ground + 16), px(430), px(ground + 16), black, 2);
    d(px(390), px(ground + 24), px(410), px(ground + 24), black, 2);
    // The note on the tubes.
    d.arrow(px(488), px(150), px(grounded + 4), px(170), black, 1);
}

void Form33315::Form_Load()
{
    // 1.8 MHz, the lowest table point, is only put into Text1; nothing is computed until Command1
    // is clicked.
    f = 1.8;
    ui_.Text1->setText(rf::numText(f));
}

void Form33315::Command1_Click()
{
    Ui &u = ui_;
    // On a rejected entry the handler stops before any result label is written.
    if (!small_antennas::frequencyOk(u.Text1, f, QStringLiteral(" Δωστε συχνοτητα f(MHZ) > 0 ")))
        return;
    // Worked example for f = 7: λ = 300 / 7 ≈ 42.86 m, H = 8.5344 / 7 ≈ 1.219 m, and a = 1.219 ×
    // 100 / 28 ≈ 4.35 cm, which is H / 0.28 given in centimetres.
    lambda = 300 / f;
    H = 8.5344 / f;
    a = H * 100 / 28;
    u.Label7->setCaption(rf::fmt(lambda, QStringLiteral("####0.00 m")));
    u.Label3->setCaption(rf::fmt(H, QStringLiteral("####0.00 m")));
    u.Label5->setCaption(rf::fmt(a, QStringLiteral("####0.0 cm")));
    // Both ends are inclusive, so 1.8 and 30 MHz read the tables; λ, H and a are shown for every
    // accepted f whichever branch follows.
    if (f >= 1.8 && f <= 30) {
        Cs = CapasitorCs(f);
        Cp = CapasitorCp(f);
        u.Label1->setCaption(rf::fmt(Cs, QStringLiteral("####0.pF")));
        u.Label2->setCaption(rf::fmt(Cp, QStringLiteral("####0.pF")));
    }
    // Outside the table range the capacitor labels are blanked, so no value from an earlier
    // frequency stays beside the new λ and H.
    if (f < 1.8) {
        u.Label1->setCaption(QString());
        u.Label2->setCaption(QString());
        rf::inputMessage(QStringLiteral(" Πολυ μεγαλες χωρητικοτητες οι οποιες να βρεθουν πειραματικα "));
    }
    if (f > 30) {
        u.Label1->setCaption(QString());
        u.Label2->setCaption(QString());
        rf::inputMessage(QStringLiteral(
            " Καλυτερα να κατασκευασετε αναδιπλωμενο μονοπολο υψους λ/4 ,που θα εχει αντισταση εισοδου γυρω στα 150Ω"));
    }
}

void Form33315::Command2_Click()
{
    // Only the five results are blanked; Text1 keeps the last frequency and takes the focus for
    // the next entry.
    for (rf::Label *l : {ui_.Label1, ui_.Label2, ui_.Label3, ui_.Label5, ui_.Label7})
        l->setCaption(QString());
    ui_.Text1->setFocus();
}

RF_REGISTER_PAGE(Form33315);
