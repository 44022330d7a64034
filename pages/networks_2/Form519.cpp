/*
 * Builds and runs the tapped-coil tank page. build lays out the shared frequency, Q and tap
 * controls through tank_network, then adds the R1 and R2 boxes, the C1 and C2 result frames, the
 * symbols and the wiring around the coil. Form_Load seeds every input. Command1 reads the inputs
 * back, refuses the first bad one, runs tappedCoilTank and stops at the first limit it reports;
 * otherwise it shows L, C1 and C2. Image1_Click hands the stored L on to the coil page.
 */
#include "pages/networks_2/Form519.h"

#include "app/input_check.h"
#include "app/line_drawing.h"
#include "pages/networks_1/network_page.h"
#include "platform/numbers.h"

namespace form519 {
const tank_network::TappedTankSpec kTank = {
    "3.15   Δικτυωματα  προσαρμογης παραλληλο  LC   με ληψη στο πηνιο",
    "Πηνιο L",
    "Πατειστε εδω για να υπολογισετε τις σπειρες του πηνιου αερος",
    "Frame6", "Label11", "k=(N1+N2)/Ν1=", "Label13", "Label12",
    {"Image1", "Shape1", "Label1", "Label4", "Label5", "Label9", "Label10", "Label8", "k=oo", "k=2", "k=1"},
};
// The drawing (pixels): the tuning capacitor, the coupling capacitor, R1's
// branch, R2 and the return rail.
constexpr double kC1X = 480, kC2X = 570, kR1X = 200, kR2X = 690, kRail = 500;
} // namespace form519

Form519::Form519() : UiPage(QStringLiteral("Form519"), form519::kTank) {}

void Form519::build(rf::Form &form)
{
    using namespace tank_network;
    using namespace form519;
    namespace sym = networks::symbols;
    Ui &u = ui_;
    buildWindowAndInputs(form, u);
    // R1's box sits at the left edge, with its top 25 px above the midpoint between the tap and
    // the return rail. R2's box sits 30 px right of R2, placed the same way between the coil foot
    // and the rail.
    u.Text3 = framedBox(form, QStringLiteral("Frame2"), QStringLiteral("R1(Ω)="), QStringLiteral("Text3"), 40,
                        (kTap + kRail) / 2 - 25, 110, &u.Frame2);
    u.Text4 = framedBox(form, QStringLiteral("Frame3"), QStringLiteral("R2(Ω)="), QStringLiteral("Text4"),
                        kR2X + 30, (kCoilBottom + kRail) / 2 - 25, 110, &u.Frame3);
    const double middle = (kCoilTop + kCoilBottom) / 2;
    u.Label3 = framedResult(form, QStringLiteral("Frame5"), QStringLiteral("C1="), QStringLiteral("Label3"),
                            kC1X + 30, middle - 23, 120, &u.Frame5);
    u.Label2 = framedResult(form, QStringLiteral("Frame4"), QStringLiteral("C2="), QStringLiteral("Label2"),
                            kC2X - 60, kCoilBottom + 28, 120, &u.Frame4);
    buildTapAndCoil(form, u, [this] { Image1_Click(); });
    buildButtons(form, u, u.Label3, u.Label2);
    u.fq.q->widget()->setToolTip(QStringLiteral("Συντελεστης ποιοτητος του δυκτιωματος Q>0"));
    u.tap.ratio->widget()->setToolTip(QStringLiteral(
        "Δωστε τον λογο μετασχηματισμου κ=σπειρες ολοκληρου του πηνιου /τις σπειρες πανω απο την ληψη, Οταν η "
        "ληψη ειναι στο κατω οριο του πηνιου κ=1, Οταν ειναι στην μεση κ=2, Οσο μετακινουμε την ληψη προς τα ανω "
        "το κ μεγαλωνει"));

    // C1 across the whole coil, C2 from its foot to R2, R1 at the tap.
    u.Image2 = uprightSymbol(form, QStringLiteral("Image2"), sym::kCapacitorUpright, kC1X, middle);
    u.Image3 = lyingSymbol(form, QStringLiteral("Image3"), sym::kCapacitorLying, kC2X, kCoilBottom);
    // Upright symbols take 35 px either side of their centre, as the wire gaps around C1 show. R2
    // is centred 35 px under the coil foot, so its top meets the C2 wire at kCoilBottom and its
    // lower wire starts at kCoilBottom + 70.
    u.Image5 = uprightSymbol(form, QStringLiteral("Image5"), sym::kResistorUpright, kR2X, kCoilBottom + 35);
    rf::LineDrawing draw(form, 2);   // Line2 … Line11
    wire(draw, kCoilX, kCoilTop, kC1X, kCoilTop);
    wire(draw, kC1X, kCoilTop, kC1X, middle - 35);
    wire(draw, kC1X, middle + 35, kC1X, kCoilBottom);
    wire(draw, kCoilX, kCoilBottom, kC2X - 40, kCoilBottom);
    wire(draw, kC2X + 40, kCoilBottom, kR2X, kCoilBottom);
    wire(draw, kR2X, kCoilBottom + 70, kR2X, kRail);
    wire(draw, kR1X, kRail, kR2X, kRail);
    u.Image4 = tapBranch(form, draw, QStringLiteral("Image4"), kCoilX, kTap, kR1X, kRail);
}

void Form519::Form_Load()
{
    Ui &u = ui_;
    tank_network::startInputs(
        {{f, u.fq.f, 7.05}, {Q, u.fq.q, 11}, {R1, u.Text3, 5}, {R2, u.Text4, 50}, {ratio, u.tap.ratio, 11}});
}

void Form519::Command1_Click()
{
    Ui &u = ui_;
    tank_network::readInputs({{f, u.fq.f}, {Q, u.fq.q}, {R1, u.Text3}, {R2, u.Text4}, {ratio, u.tap.ratio}});
    // The checks short-circuit in order, so only the first bad value is reported and the press
    // ends there. The defaults set in Form_Load pass all five checks.
    if (!rf::inputOk(f > 0, tank_network::kFrequencyMessage) || !rf::inputOk(Q > 0, tank_network::kQMessage) ||
        !rf::inputOk(R1 > 0, QStringLiteral(" Δωστε R1a > 0 ")) ||
        !rf::inputOk(R2 > 0, QStringLiteral(" Δωστε R2a>0  ")) ||
        !rf::inputOk(ratio >= 1, QStringLiteral("Δωστε λογο μετασχηματισμου k>=1   ")))
        return;
    const tank_network::TappedCoilTank t = tank_network::tappedCoilTank(f, Q, R1, R2, ratio);
    // k1 is stored before its test, so ratioLimit reports it even for a press refused at the first
    // limit. Q1 is stored only once k1 passes, so a press refused there leaves the previous Q1 in
    // place.
    k1 = t.k1;
    if (!tank_network::limitOk(t.stop != tank_network::TankStop::FirstLimit, k1, QStringLiteral("####0.00 =k1"),
                               QStringLiteral("Μεγαλωστε το λογο μετασχηματισμου k σε τιμη > k1  ")))
        return;
    Q1 = t.Q1;
    if (!tank_network::limitOk(t.stop != tank_network::TankStop::SecondLimit, Q1, QStringLiteral("####0.00 =Q1"),
                               QStringLiteral("Μεγαλωστε το Q σε τιμη >Q1")))
        return;
    showResults(t.L, t.C1, t.C2);
}

void Form519::Image1_Click() { tank_network::handCoil(L, QStringLiteral("2.5")); }

RF_REGISTER_PAGE(Form519);
