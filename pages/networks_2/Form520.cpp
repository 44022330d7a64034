/*
 * Builds and runs the tapped-coil tank with a capacitive divider. build reuses tank_network's
 * shared controls and coil, adds the R1 and R2 boxes and the C2 and C1 result frames, each with a
 * figure label beneath, and wires up the divider, R2 and the return rail. Form_Load seeds the
 * inputs. Command1 checks them in order and runs tappedDividerTank. It shows g2 and then g1 as it
 * reaches each, stops at the first limit that fails, and otherwise shows L, C1 and C2.
 * Image7_Click hands the stored L on.
 */
#include "pages/networks_2/Form520.h"

#include "app/input_check.h"
#include "app/line_drawing.h"
#include "pages/networks_1/network_page.h"
#include "platform/numbers.h"

namespace form520 {
const tank_network::TappedTankSpec kTank = {
    "3.16   Δικτυωματα  προσαρμογης παραλληλο  LC   με ληψη στο πηνιο και διαιρετη πυκνωτων",
    "Πηνιο  L",
    "",
    "Frame7", "Label14", "κ=(N1+N2)/Ν1=", "Label15", "Label16",
    {"Image7", "Shape2", "Label8", "Label9", "Label10", "Label3", "Label2", "Label1", "κ=οο", "κ=2", "κ=1"},
};
// The drawing (pixels): the divider with its middle node, R1's branch, R2
// and the return rail.
constexpr double kDividerX = 500, kNode = 280, kR1X = 200, kR2X = 700, kRail = 450;
} // namespace form520

Form520::Form520() : UiPage(QStringLiteral("Form520"), form520::kTank) {}

void Form520::build(rf::Form &form)
{
    using namespace tank_network;
    using namespace form520;
    namespace sym = networks::symbols;
    Ui &u = ui_;
    buildWindowAndInputs(form, u);
    buildTapAndCoil(form, u, [this] { Image7_Click(); });
    // Each capacitor is centred on its half of the divider: C2 between the coil top and the middle
    // node at y = 280, and C1 between that node and the coil foot.
    const double c2Y = (kCoilTop + kNode) / 2, c1Y = (kNode + kCoilBottom) / 2;
    u.Text6 = framedBox(form, QStringLiteral("Frame10"), QStringLiteral("R1(Ω)="), QStringLiteral("Text6"), 40,
                        (kTap + kRail) / 2 - 25, 110, &u.Frame10);
    u.Text7 = framedBox(form, QStringLiteral("Frame11"), QStringLiteral("R2(Ω)="), QStringLiteral("Text7"),
                        kR2X + 30, (kNode + kRail) / 2 - 25, 110, &u.Frame11);

    // Each capacitor's frame with its figure below it.
    u.Label17 = framedResult(form, QStringLiteral("Frame8"), QStringLiteral("C2="), QStringLiteral("Label17"),
                             kDividerX + 26, c2Y - 60, 120, &u.Frame8);
    u.Label4 = form.label(QStringLiteral("Label4"), rf::px(kDividerX + 26), rf::px(c2Y - 12), rf::px(120),
                          rf::px(17));
    u.Label18 = framedResult(form, QStringLiteral("Frame9"), QStringLiteral("C1="), QStringLiteral("Label18"),
                             kDividerX + 26, c1Y - 12, 120, &u.Frame9);
    u.Label5 = form.label(QStringLiteral("Label5"), rf::px(kDividerX + 26), rf::px(c1Y + 36), rf::px(120),
                          rf::px(17));
    // C1's label is passed before C2's, the same order as in Form519, even though C2's frame is
    // drawn above C1's here.
    buildButtons(form, u, u.Label18, u.Label17);

    // C2 over C1 across the coil, R2 across C1, R1 at the tap, one return rail.
    u.Image6 = uprightSymbol(form, QStringLiteral("Image6"), sym::kCapacitorUpright, kDividerX, c2Y);
    u.Image8 = uprightSymbol(form, QStringLiteral("Image8"), sym::kCapacitorUpright, kDividerX, c1Y);
    // R2 hangs from the middle node to the rail. With r2Y = (280 + 450)/2 = 365, its wires stop at
    // 330 and resume at 400, keeping the same 70 px symbol gap used for the capacitors.
    const double r2Y = (kNode + kRail) / 2;
    u.Image9 = uprightSymbol(form, QStringLiteral("Image9"), sym::kResistorUpright, kR2X, r2Y);
    rf::LineDrawing draw(form);
    wire(draw, kCoilX, kCoilTop, kDividerX, kCoilTop);
    wire(draw, kDividerX, kCoilTop, kDividerX, c2Y - 35);
    wire(draw, kDividerX, c2Y + 35, kDividerX, c1Y - 35);
    wire(draw, kDividerX, c1Y + 35, kDividerX, kRail);
    wire(draw, kDividerX, kNode, kR2X, kNode);
    wire(draw, kR2X, kNode, kR2X, r2Y - 35);
    wire(draw, kR2X, r2Y + 35, kR2X, kRail);
    wire(draw, kCoilX, kCoilBottom, kCoilX, kRail);
    wire(draw, kR1X, kRail, kR2X, kRail);
    u.Image10 = tapBranch(form, draw, QStringLiteral("Image10"), kCoilX, kTap, kR1X, kRail);
    ground(draw, (kCoilX + kDividerX) / 2, kRail);
}

void Form520::Form_Load()
{
    Ui &u = ui_;
    tank_network::startInputs(
        {{f, u.fq.f, 7.05}, {Q, u.fq.q, 3}, {ratio, u.tap.ratio, 5}, {R1, u.Text6, 5}, {R2, u.Text7, 50}});
}

void Form520::Command1_Click()
{
    Ui &u = ui_;
    tank_network::readInputs({{f, u.fq.f}, {Q, u.fq.q}, {ratio, u.tap.ratio}, {R1, u.Text6}, {R2, u.Text7}});
    if (!rf::inputOk(f > 0, tank_network::kFrequencyMessage) || !rf::inputOk(Q > 0, tank_network::kQMessage) ||
        !rf::inputOk(ratio >= 1, QStringLiteral("Δωστε λογο μετασχηματισμου κ>=1  ")) ||
        !rf::inputOk(R1 > 0, QStringLiteral(" Δωστε R1b > 0 ")) ||
        !rf::inputOk(R2 > 0, QStringLiteral(" Δωστε R2b>0  ")))
        return;
    // The arguments run f, Q, ratio, R1, R2, unlike tappedCoilTank's order of f, Q, R1, R2, ratio.
    const tank_network::TappedDividerTank t = tank_network::tappedDividerTank(f, Q, ratio, R1, R2);
    // Each figure is shown before its test, also when it fails it.
    g2 = t.g2;
    u.Label4->setCaption(rf::fmt(g2, QStringLiteral("####0.0000=g2")));
    if (!rf::inputOk(t.stop != tank_network::TankStop::FirstLimit,
                     QStringLiteral(" Μικρυνατε το κ μεχρι κ=1 ή Μεγαλωστε το Q ")))
        return;
    // A press refused at the first limit never reaches this line, so figureG1 and Label5 keep the
    // previous press's value beside the new g2.
    g1 = t.g1;
    u.Label5->setCaption(rf::fmt(g1, QStringLiteral("####0.0000=g1")));
    // This refusal carries only a message, because the failing g1 is already shown on Label5.
    if (!rf::inputOk(t.stop != tank_network::TankStop::SecondLimit, QStringLiteral("Μεγαλωστε το k  ")))
        return;
    showResults(t.L, t.C1, t.C2);
}

void Form520::Image7_Click() { tank_network::handCoil(L); }

RF_REGISTER_PAGE(Form520);
