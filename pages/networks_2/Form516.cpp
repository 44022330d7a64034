#include "pages/networks_2/Form516.h"

#include "app/input_check.h"
#include "app/line_drawing.h"
#include "pages/networks_1/network_page.h"
#include "pages/networks_2/tank_network.h"
#include "platform/numbers.h"

namespace form516 {
// The drawing (pixels): the rails, the tap, and the branches' x.
constexpr double kTopRail = 130, kBottomRail = 400, kTap = 265;
constexpr double kR1X = 150, kDividerX = 290, kCoilX = 520, kR2X = 690;
} // namespace form516

void Form516::build(rf::Form &form)
{
    using namespace tank_network;
    using namespace form516;
    namespace sym = networks::symbols;
    setUpWindow(*this, form, QStringLiteral("3.12  Δικτυωμα προσαρμογης με διαιρετη πυκνωτων για R1<R2"), 860, 600);
    Ui &u = ui_;
    u.mnuLItem = form.menuCommand(QStringLiteral("mnuLItem"), QStringLiteral("Υπολογισμος Πηνιου L"));

    // ---- f, Q and the bandwidth ----------------------------------------------------------------
    u.fq = frequencyAndQ(form, "Label5", "f(MHZ)=", "Label7", 20, 14, 580);
    u.Label6 = form.label(QStringLiteral("Label6"), rf::px(270), rf::px(17), rf::px(140), rf::px(17),
                          QStringLiteral("Δf(MHZ)=f2-f1="), u.fq.frame);
    u.Label6->setAlignment(rf::Label::RightJustify);
    u.Label4 = resultLabel(form, QStringLiteral("Label4"), 416, 17, 150, u.fq.frame);

    // ---- the resistances beside their pictures ------------------------------------------------------
    u.Text3 = framedBox(form, QStringLiteral("Frame2"), QStringLiteral("R1(Ω)="), QStringLiteral("Text3"), 24,
                        kBottomRail - 90, 100, &u.Frame2);
    u.Text4 = framedBox(form, QStringLiteral("Frame3"), QStringLiteral("R2(Ω)="), QStringLiteral("Text4"),
                        kR2X + 30, (kTopRail + kBottomRail) / 2 - 25, 100, &u.Frame3);

    // ---- results beside the parts they name ------------------------------------------------------------
    u.Label1 = framedResult(form, QStringLiteral("Frame4"), QStringLiteral("L(μΗ)="), QStringLiteral("Label1"),
                            kCoilX + 30, (kTopRail + kBottomRail) / 2 - 23, 120, &u.Frame4);
    u.Label2 = framedResult(form, QStringLiteral("Frame5"), QStringLiteral("C1(pF)="), QStringLiteral("Label2"),
                            kDividerX + 30, (kTopRail + kTap) / 2 - 23, 120, &u.Frame5);
    u.Label3 = framedResult(form, QStringLiteral("Frame6"), QStringLiteral("C2(pF)="), QStringLiteral("Label3"),
                            kDividerX + 30, (kTap + kBottomRail) / 2 - 23, 120, &u.Frame6);

    // ---- buttons, stacked at the lower right ----------------------------------------------------------
    u.Command1 = button(form, QStringLiteral("Command1"), QStringLiteral("ΥΠΟΛΟΓΙΣΜΟΣ"), 690, 470,
                        [this] { Command1_Click(); });
    u.Command3 = button(form, QStringLiteral("Command3"), QStringLiteral("Μια αλλη λυση"), 690, 508,
                        [this] { Command3_Click(); });
    u.Command2 = button(form, QStringLiteral("Command2"), QStringLiteral("ΚΑΘΑΡΙΣΜΟΣ"), 690, 546,
                        [this] { Command2_Click(); });

    // ---- the drawing ------------------------------------------------------------------------------
    const double mid = (kTopRail + kBottomRail) / 2;
    u.Image1 = uprightSymbol(form, QStringLiteral("Image1"), sym::kResistorUpright, kR1X, (kTap + kBottomRail) / 2);
    u.Image4 = uprightSymbol(form, QStringLiteral("Image4"), sym::kCapacitorUpright, kDividerX, (kTopRail + kTap) / 2);
    u.Image3 = uprightSymbol(form, QStringLiteral("Image3"), sym::kCapacitorUpright, kDividerX, (kTap + kBottomRail) / 2);
    u.Image5 = uprightSymbol(form, QStringLiteral("Image5"), sym::kCoilUpright, kCoilX, mid, 110);
    u.Image2 = uprightSymbol(form, QStringLiteral("Image2"), sym::kResistorUpright, kR2X, mid);
    drawCircuit(form);

    const QString tip = QStringLiteral("Πατειστε εδω για να υπολογισετε το L");
    markCoil(u.Label1, tip);
    markCoil(u.Image5, QString());
    connectCoilLink([this] { Image5_Click(); }, {u.Label1, u.Image5}, u.mnuLItem);
}

// The rails, the R1 branch up to the tap, the divider, the coil with its
// ground and R2.
void Form516::drawCircuit(rf::Form &form)
{
    using namespace form516;
    using tank_network::wire;
    rf::LineDrawing draw(form);
    const double mid = (kTopRail + kBottomRail) / 2;
    wire(draw, kDividerX, kTopRail, kR2X, kTopRail);
    wire(draw, kR1X, kBottomRail, kR2X, kBottomRail);
    // R1 from the bottom rail up to the tap.
    wire(draw, kR1X, kBottomRail, kR1X, (kTap + kBottomRail) / 2 + 35);
    wire(draw, kR1X, (kTap + kBottomRail) / 2 - 35, kR1X, kTap);
    wire(draw, kR1X, kTap, kDividerX, kTap);
    // C1 from the top rail to the tap, C2 from the tap to the bottom rail.
    wire(draw, kDividerX, kTopRail, kDividerX, (kTopRail + kTap) / 2 - 35);
    wire(draw, kDividerX, (kTopRail + kTap) / 2 + 35, kDividerX, kTap);
    wire(draw, kDividerX, kTap, kDividerX, (kTap + kBottomRail) / 2 - 35);
    wire(draw, kDividerX, (kTap + kBottomRail) / 2 + 35, kDividerX, kBottomRail);
    // The coil, grounded at its foot, and R2.
    for (double x : {kCoilX, kR2X}) {
        const double half = x == kCoilX ? 55 : 35;
        wire(draw, x, kTopRail, x, mid - half);
        wire(draw, x, mid + half, x, kBottomRail);
    }
    tank_network::ground(draw, kCoilX, kBottomRail);
}

void Form516::Form_Load()
{
    Ui &u = ui_;
    tank_network::startInputs({{f, u.fq.f, 3.75}, {Q, u.fq.q, 7.5}, {R1, u.Text3, 50}, {R2, u.Text4, 1000}});
}

// The inputs read, then the tests of both designs in their order; Δf is
// shown before the minimum-Q test.
bool Form516::inputsOk()
{
    Ui &u = ui_;
    tank_network::readInputs({{f, u.fq.f}, {Q, u.fq.q}, {R1, u.Text3}, {R2, u.Text4}});
    if (!rf::inputOk(f > 0, tank_network::kFrequencyMessage) ||
        !rf::inputOk(Q > 0, QStringLiteral(" Δωστε Q>0 ")) ||
        // R1 is divided into R2 in the minimum Q: it must be positive.
        !rf::inputOk(R1 > 0, QStringLiteral(" Δωστε R1 > 0 ")) ||
        !rf::inputOk(R1 < R2, QStringLiteral(" Δωστε R1<R2 ")))
        return false;
    df = f / Q;
    u.Label4->setCaption(rf::fmt(df, QStringLiteral("####0.000 MHZ")));
    const double qmin = tank_network::dividerMinimumQ(R1, R2);
    return tank_network::limitOk(!(qmin >= Q), qmin, QStringLiteral("####0.0 < Q"),
                                 QStringLiteral(" Δωστε : Q >Sqr((R2/R1)-1) "));
}

void Form516::Command1_Click()
{
    if (!inputsOk())
        return;
    showDesign(tank_network::dividerMainDesign(f, Q, R1, R2));
}

void Form516::Command3_Click()
{
    if (!inputsOk())
        return;
    showDesign(tank_network::dividerOtherDesign(f, Q, R1, R2));
}

// Either design: L kept for the coil links, then L, C2 and C1 shown.
void Form516::showDesign(const tank_network::DividerDesign &d)
{
    L = d.L;
    C2 = d.C2;
    C1 = d.C1;
    ui_.Label1->setCaption(rf::fmt(L, QStringLiteral("####0.00 μΗ")));
    ui_.Label3->setCaption(rf::fmt(C2, QStringLiteral("####0.0 pF")));
    ui_.Label2->setCaption(rf::fmt(C1, QStringLiteral("####0.0 pF")));
}

void Form516::Command2_Click()
{
    tank_network::clearLabels({ui_.Label1, ui_.Label2, ui_.Label3, ui_.Label4});
}

void Form516::Image5_Click() { tank_network::handCoil(L); }

RF_REGISTER_PAGE(Form516);
