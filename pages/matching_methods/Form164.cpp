/*
 * Builds and drives the delta-match page. build lays out the drawing, the three input boxes and
 * the result labels, then wires the two buttons. Form_Load fills the boxes with start values, and
 * Command1_Click reads them back, checks them and writes the element length, tap spacing,
 * centre-to-tap distances, rod length and U-loop length in cm. The band table picks the tap and
 * rod fractions of λ from the frequency. fromYagi fills the page from a caller, locks f and d,
 * shows the caller's length in Label15 over Label1, hides Command2 and shows the page.
 */
#include "pages/matching_methods/Form164.h"

#include "app/input_check.h"
#include "lib/module1.h"
#include "pages/matching_methods/matching_calc.h"
#include "pages/matching_methods/matching_page.h"
#include "platform/numbers.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace {
// Tap spacing kA·λ and rod length kB·λ of the delta match, by band.
struct DeltaBand {
    // Inclusive upper edge of the band. The table runs in ascending order, so the first edge at or
    // above f decides.
    double upTo;   // MHz
    double kA, kB;
};
// At 144.3 MHz the first edge (100) is passed and the second (300) holds, so the tap spacing is
// 0.0792 λ and each rod is 0.0489 λ.
constexpr DeltaBand kDeltaBands[] = {{100, 0.0917, 0.0635}, {300, 0.0792, 0.0489}, {5000, 0.1095, 0.0547}};

// Returns the first band whose edge is at or above f, or nullptr above 5000 MHz. Command1_Click
// has already refused f of 0 or below before it asks.
const DeltaBand *deltaBand(double f)
{
    for (const DeltaBand &b : kDeltaBands)
        if (f <= b.upTo)
            return &b;
    return nullptr;
}
} // namespace

void Form164::build(rf::Form &form)
{
    using namespace matching_page;
    setUpWindow(form, QStringLiteral("5.8  Προσαρμογη τυπου Δελτα"));
    addFileMenu();
    addHelpMenu();

    Ui &u = ui_;
    // ---- the drawing -------------------------------------------------------------------
    // The element on y = 2400 from 1440 to 13800, the taps at 5820 and 9420,
    // the rods down to the two feed terminals at y = 5100, the U loop
    // hanging from them and the 50 Ω line from the left terminal down to
    // the frequency frame.
    rf::LineDrawing lines(form);
    // Drawing coordinates in form units. The taps are symmetric about the centre: (5820 + 9420) /
    // 2 = 7620, and the two terminals also meet there: (7380 + 7860) / 2 = 7620.
    constexpr double y = 2400, leftEnd = 1440, rightEnd = 13800, centre = 7620, tapL = 5820, tapR = 9420;
    constexpr double feedY = 5100, termL = 7380, termR = 7860, loopBottom = 6420, coaxX = 6300;
    brokenTube(lines, leftEnd, rightEnd, y);
    for (double x : {tapL, tapR}) {
        // The left tap becomes Shape1 and the right tap Shape2. Each is a 150-unit circle whose
        // corner is set 75 back, so it is centred on the tap point.
        rf::Shape *tap = form.shape(QStringLiteral("Shape%1").arg(x == tapL ? 1 : 2), x - 75, y - 75, 150, 150,
                                    rf::Shape::Circle);
        tap->setFillStyle(0);
        tap->setFillColor(Qt::black);
    }
    lines(tapL, y, termL, feedY, kDipoleRed, 2);
    lines(tapR, y, termR, feedY, kDipoleRed, 2);
    u.Label13 = form.label(QStringLiteral("Label13"), 4860, 3600, 1200, 285, QStringLiteral("2.5 mm^2"));
    u.Label14 = form.label(QStringLiteral("Label14"), 9180, 3600, 1200, 285, QStringLiteral("2.5 mm^2"));
    lines.arrow(6000, 3660, 6600, 3660);
    lines.arrow(9180, 3660, 8640, 3660);
    u.Label12 = form.label(QStringLiteral("Label12"), 10800, 4380, 1500, 285, QStringLiteral("Καθε ραβδος="));
    u.Label12->setAlignment(rf::Label::RightJustify);
    u.Label9 = valueBox(form, QStringLiteral("Label9"), 12360, 4350, 1560, kResultGreen);
    lines.arrow(10800, 4500, 8320, 4380);
    // The U loop of coax between the terminals, rounded at the bottom.
    std::vector<QPointF> loop{{termL, feedY}, {termL, loopBottom}};
    // Half the terminal gap, (7860 − 7380) / 2 = 240, so the arc around the centre runs from one
    // terminal's x to the other's.
    const double r = (termR - termL) / 2;
    // Only the inner points i = 1…11 are added. i = 0 and i = 12 would give (7380, 6420) and
    // (7860, 6420), which the straight legs already supply. y grows downward, so at i = 6 the loop
    // reaches (7620, 6660).
    for (int i = 1; i < 12; ++i) {
        const double a = std::numbers::pi * i / 12;
        loop.emplace_back(centre - r * std::cos(a), loopBottom + r * std::sin(a));
    }
    loop.insert(loop.end(), {{termR, loopBottom}, {termR, feedY}});
    lines.polyline(loop, Qt::black, 4);
    // The 50 Ω line leaves 60 units below the left terminal, runs left to coaxX and then down to
    // 8340, the top of the frequency frame built below.
    lines.polyline({{termL, feedY + 60}, {coaxX, feedY + 60}, {coaxX, 8340}}, Qt::black, 3);
    u.Label8 = form.label(QStringLiteral("Label8"), coaxX + 120, 7500, 1200, 285, QStringLiteral("Ζο=50Ω"));
    u.Label8->setFontBold(true);
    lines.arrow(termR + 120, 6000, 9600, 6180);

    // Lengths above the element: the whole, the tap spacing, centre to each tap.
    lengthDimension(lines, leftEnd, rightEnd, y - 150, 600);
    lengthDimension(lines, tapL, tapR, y - 150, 1260);
    extension(lines, centre, y - 150, centre, 1800);
    dimension(lines, tapL, 1920, centre, 1920);
    dimension(lines, centre, 1920, tapR, 1920);
    u.Label1 = valueBox(form, QStringLiteral("Label1"), 6900, 300, 1440, kResultGreen);
    u.Label2 = valueBox(form, QStringLiteral("Label2"), 6900, 960, 1440, kResultGreen);
    u.Label3 = valueBox(form, QStringLiteral("Label3"), 6060, 1620, 1200, kResultGreen);
    u.Label4 = valueBox(form, QStringLiteral("Label4"), 7980, 1620, 1200, kResultGreen);
    // Label15 lies over the element-length cell; only fromYagi fills it and makes it visible.
    u.Label15 = overlayLabel(form, QStringLiteral("Label15"), u.Label1);

    // ---- inputs -------------------------------------------------------------------------
    u.Text1 = framedInput(form, u.Frame1, QStringLiteral("Frame1"), QStringLiteral("Text1"), 4860, 8340, 2880,
                          QStringLiteral("Συχνοτητα (ΜΗΖ)="));
    u.Text2 = framedInput(form, u.Frame2, QStringLiteral("Frame2"), QStringLiteral("Text2"), 240, 3000, 3240,
                          QStringLiteral("Διαμετρος διπολου (mm)="));
    lines.arrow(2400, 3000, 2700, y + 90);
    u.Frame3 = form.frame(QStringLiteral("Frame3"), 9600, 5640, 5400, 1260,
                          QStringLiteral("BalUn  4:1 απο RG-213 ή αλλο 50Ω"));
    u.Label5 = form.label(QStringLiteral("Label5"), 120, 330, 2820, 285, QStringLiteral("Συντελ.βραχυνσης RG...="),
                          u.Frame3);
    u.Label5->setAlignment(rf::Label::RightJustify);
    u.Text3 = form.textBox(QStringLiteral("Text3"), 3000, 300, 1200, 315, QString(), u.Frame3);
    u.Label6 = form.label(QStringLiteral("Label6"), 120, 810, 2820, 285, QStringLiteral("Μηκος RG... σχηματος U ="),
                          u.Frame3);
    u.Label6->setAlignment(rf::Label::RightJustify);
    u.Label7 = valueBox(form, QStringLiteral("Label7"), 3000, 780, 1560, kResultGreen, u.Frame3);
    u.Command1 = form.button(QStringLiteral("Command1"), 240, 4080, 3240, 495, QStringLiteral("ΥΠΟΛΟΓΙΣΜΟΣ"));
    u.Command1->setBackColor(kButtonGreen);
    u.Command1->setFontBold(true);
    u.Command2 = form.button(QStringLiteral("Command2"), 240, 4680, 3240, 495, QStringLiteral("ΚΑΘΑΡΙΣΜΟΣ"));

    // Wired after every control exists, because the handlers reach the Ui pointers set above.
    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
}

void Form164::Form_Load()
{
    Ui &u = ui_;
    // The frequency goes into the library's shared Freq, not into a page member.
    Freq = 144.3;
    u.Text1->setText(QStringLiteral("144.3"));
    d_ = 10;
    u.Text2->setText(QStringLiteral("10"));
    vf_ = 0.66;
    u.Text3->setText(QStringLiteral("0.66"));
}

void Form164::Command1_Click()
{
    Ui &u = ui_;
    // All three values are stored before any check. A refused press leaves the members holding the
    // typed values while the labels keep the previous results.
    Freq = rf::val(u.Text1->text());
    d_ = rf::val(u.Text2->text());
    vf_ = rf::val(u.Text3->text());
    // The checks short-circuit, so only the first failing message appears. The velocity factor
    // must lie in (0, 1].
    if (!rf::inputOk(Freq > 0, QStringLiteral(" Δωστε συχνοτητα f > 0 ")) ||
        !rf::inputOk(d_ > 0, QStringLiteral(" Δωστε διαμετρο αγωγου κεραιας > 0 ")) ||
        !rf::inputOk(vf_ > 0 && vf_ <= 1, QStringLiteral(" Δωστε Δωστε τον συντελεστη βραχυνσης του RG  πχ 0.66 ")))
        return;
    const QString cm = QStringLiteral("####0.00 cm");
    lambda_ = matching::wavelength(matching::kLightExact, Freq);
    // The element length is converted to cm, like every other result here.
    element_ = HalfWaveElementLength(Freq, d_) * 100;
    u.Label1->setCaption(rf::fmt(element_, cm));
    loop_ = matching::uLoopLength(lambda_, vf_) * 100;
    // Above the last band the published factors give no taps nor rods: those
    // four results are left blank rather than repeat an older design's.
    const DeltaBand *band = deltaBand(Freq);
    if (band) {
        tap_ = lambda_ * band->kA * 100;
        rod_ = lambda_ * band->kB * 100;
    }
    u.Label2->setCaption(band ? rf::fmt(tap_, cm) : QString());
    // Label3 and Label4 both show half the tap spacing, centre to each tap. For example, a 16.00
    // cm spacing gives 8.00 cm on each side.
    u.Label3->setCaption(band ? rf::fmt(tap_ / 2, cm) : QString());
    u.Label4->setCaption(band ? rf::fmt(tap_ / 2, cm) : QString());
    // The U-loop length depends only on λ and the velocity factor, so it is shown whatever the
    // band.
    u.Label7->setCaption(rf::fmt(loop_, cm));
    u.Label9->setCaption(band ? rf::fmt(rod_, cm) : QString());
}

void Form164::Command2_Click()
{
    Ui &u = ui_;
    // Only the six result cells are emptied. The inputs and Label15 keep their contents.
    for (rf::Label *l : {u.Label1, u.Label2, u.Label3, u.Label4, u.Label7, u.Label9})
        l->setCaption(QString());
    u.Text1->setFocus(Qt::OtherFocusReason);
}

void Form164::fromYagi(double f, double d, double drivenLength)
{
    auto &page = rf::pages().get<Form164>();
    Ui &u = page.ui();
    matching_page::writeLocked(u.Text1, f);
    matching_page::writeLocked(u.Text2, d);
    // The caller's length gets one decimal, while the page's own results get two.
    matching_page::showOverlay(u.Label15, rf::fmt(drivenLength, QStringLiteral("####0.0 cm")));
    u.Command2->setVisibleFlag(false);
    page.show();
}

RF_REGISTER_PAGE(Form164);
