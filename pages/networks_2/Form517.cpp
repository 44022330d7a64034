/*
 * Builds and runs the evolved-Γ page. build lays out the f and R1 inputs, the R2 and Q boxes, one
 * result label beside each drawn element and the two circuit drawings, then connects the coil
 * links and the R2 mirror. Form_Load fills the inputs with example values. Command1_Click reads
 * and checks them, calls tank_network::evolvedGamma, writes both versions' elements and keeps L,
 * L1 and L2 for the links. Command2_Click empties only the element labels, so a later coil link
 * still hands over the last computed coil.
 */
#include "pages/networks_2/Form517.h"

#include "app/input_check.h"
#include "app/line_drawing.h"
#include "pages/networks_1/network_page.h"
#include "pages/networks_2/tank_network.h"
#include "platform/numbers.h"

namespace form517 {
// Each version (pixels): input terminals, the shunt element, the two series
// elements and the load, between its rails.
constexpr double kTerminalX = 40, kShuntX = 130, kSeries1X = 250, kSeries2X = 390, kLoadX = 520;
// A version spans from its rail down to rail + kRailGap, so the top one runs 170–290 and the
// bottom one 440–560.
constexpr double kTopVersion = 170, kBottomVersion = 440, kRailGap = 120;
} // namespace form517

void Form517::build(rf::Form &form)
{
    using namespace tank_network;
    using namespace form517;
    namespace sym = networks::symbols;
    setUpWindow(*this, form, QStringLiteral("3.13   Δικτυωματα προσαρμογης εξελιγμενου  Γ"), 860, 640);
    Ui &u = ui_;
    // The three coil items are split by separator items; each one is connected at the end of build
    // to the same handler as its picture and label.
    u.mnuPiniaItem = form.menu(QStringLiteral("mnuPiniaItem"), QStringLiteral("Πηνια"));
    u.mnuLItem = u.mnuPiniaItem->add(QStringLiteral("mnuLItem"), QStringLiteral("L"));
    u.mnuPiniaItem->add(QStringLiteral("mnuTipota2Item"), QStringLiteral("-"));
    u.mnuL1Item = u.mnuPiniaItem->add(QStringLiteral("mnuL1Item"), QStringLiteral("L1"));
    u.mnuPiniaItem->add(QStringLiteral("mnuTipota3Item"), QStringLiteral("-"));
    u.mnuL2Item = u.mnuPiniaItem->add(QStringLiteral("mnuL2Item"), QStringLiteral("L2"));

    // ---- inputs, in tab order -------------------------------------------------------------------
    u.Frame1 = form.frame(QStringLiteral("Frame1"), rf::px(20), rf::px(14), rf::px(340), rf::px(46));
    u.Text1 = captionedBox(form, QStringLiteral("Label4"), QStringLiteral("f(ΜΗΖ)="), QStringLiteral("Text1"), 8, 14,
                           60, 80, u.Frame1, &u.Label4);
    u.Text2 = captionedBox(form, QStringLiteral("Label5"), QStringLiteral("R1(Ω)="), QStringLiteral("Text2"), 170,
                           14, 60, 80, u.Frame1, &u.Label5);
    u.Text3 = framedBox(form, QStringLiteral("Frame2"), QStringLiteral("R2="), QStringLiteral("Text3"), kLoadX + 35,
                        kTopVersion + kRailGap / 2 - 25, 100);
    u.Text4 = framedBox(form, QStringLiteral("Frame3"), QStringLiteral("Qπροσαρμογης="), QStringLiteral("Text4"), 30,
                        kTopVersion + kRailGap + 30, 150);
    u.Label10 = form.label(QStringLiteral("Label10"), rf::px(30), rf::px(80), rf::px(200), rf::px(17),
                           QStringLiteral("Προσοχη R1>R2"));
    u.Label10->setFontBold(true);
    u.Label10->setForeColor(rf::bgr(0x0000FF));

    // ---- results beside their elements --------------------------------------------------------------
    const auto above = [](double x, double rail) { return std::pair{x - 60, rail - 58}; };
    const auto beside = [](double rail) { return std::pair{kShuntX + 25, rail + kRailGap / 2 - 23}; };
    const auto result = [&](const char *frame, const char *caption, const char *label, std::pair<double, double> at) {
        return framedResult(form, QString::fromUtf8(frame), QString::fromUtf8(caption), QString::fromUtf8(label),
                            at.first, at.second, 120);
    };
    u.Label1 = result("Frame4", "C1=", "Label1", beside(kTopVersion));
    u.Label2 = result("Frame5", "C2=", "Label2", above(kSeries1X, kTopVersion));
    u.Label3 = result("Frame6", "L=", "Label3", above(kSeries2X, kTopVersion));
    u.Label6 = result("Frame7", "L1=", "Label6", beside(kBottomVersion));
    u.Label7 = result("Frame8", "L2=", "Label7", above(kSeries1X, kBottomVersion));
    u.Label8 = result("Frame9", "C=", "Label8", above(kSeries2X, kBottomVersion));
    // Label9 belongs to the bottom version's load and echoes the R2 typed in Text3 beside the top
    // load.
    u.Label9 = result("Frame10", "R2=", "Label9", {kLoadX + 35, kBottomVersion + kRailGap / 2 - 23});

    u.Command1 = button(form, QStringLiteral("Command1"), QStringLiteral("ΥΠΟΛΟΓΙΣΜΟΣ"), 690, 540,
                        [this] { Command1_Click(); });
    u.Command2 = button(form, QStringLiteral("Command2"), QStringLiteral("ΚΑΘΑΡΙΣΜΟΣ"), 690, 580,
                        [this] { Command2_Click(); });

    // ---- the two versions ------------------------------------------------------------------------
    const double top = kTopVersion + kRailGap / 2, bottom = kBottomVersion + kRailGap / 2;
    u.Image1 = uprightSymbol(form, QStringLiteral("Image1"), sym::kCapacitorUpright, kShuntX, top);
    u.Image3 = lyingSymbol(form, QStringLiteral("Image3"), sym::kCapacitorLying, kSeries1X, kTopVersion);
    u.Image2 = lyingSymbol(form, QStringLiteral("Image2"), sym::kCoilLying, kSeries2X, kTopVersion);
    u.Image4 = uprightSymbol(form, QStringLiteral("Image4"), sym::kResistorUpright, kLoadX, top);
    u.Image5 = uprightSymbol(form, QStringLiteral("Image5"), sym::kCoilUpright, kShuntX, bottom);
    u.Image6 = lyingSymbol(form, QStringLiteral("Image6"), sym::kCoilLying, kSeries1X, kBottomVersion);
    u.Image7 = lyingSymbol(form, QStringLiteral("Image7"), sym::kCapacitorLying, kSeries2X, kBottomVersion);
    u.Image8 = uprightSymbol(form, QStringLiteral("Image8"), sym::kResistorUpright, kLoadX, bottom);
    // Each drawVersion names its two terminal shapes from firstShape on, so the top version takes
    // Shape1 and Shape2 and the bottom one Shape3 and Shape4. The numbers must not overlap.
    rf::LineDrawing draw(form);
    drawVersion(form, draw, kTopVersion, 1);
    drawVersion(form, draw, kBottomVersion, 3);

    const QString tip = QStringLiteral("Πατειστε εδω για να υπολογισετε το πηνιο");
    markCoil(u.Image2, tip);
    markCoil(u.Label3, tip);
    for (rf::Control *c : std::initializer_list<rf::Control *>{u.Image5, u.Image6, u.Label6, u.Label7})
        markCoil(c, tip, false);
    connectCoilLink([this] { Image2_Click(); }, {u.Image2, u.Label3}, u.mnuLItem);
    connectCoilLink([this] { Image5_Click(); }, {u.Image5, u.Label6}, u.mnuL1Item);
    connectCoilLink([this] { Image6_Click(); }, {u.Image6, u.Label7}, u.mnuL2Item);
    // Every edit of R2 is copied at once to the bottom version's R2 label.
    u.Text3->Change = [this] { Text3_Change(); };
}

// One version's wiring: the input terminals, the shunt element across
// them, the series pair along the top rail and the load; the terminals
// are the shapes firstShape and the next.
void Form517::drawVersion(rf::Form &form, rf::LineDrawing &draw, double rail, int firstShape)
{
    using namespace form517;
    using tank_network::wire;
    // For the top version, rail 170 gives low 290 and mid 230. The shunt and load wires stop 35 px
    // short of mid, leaving room for the upright symbol.
    const double low = rail + kRailGap, mid = rail + kRailGap / 2;
    // The top rail breaks 40 px either side of each series element. With the layout numbers the
    // pieces are 40–210, 290–350 and 430–520.
    wire(draw, kTerminalX, rail, kSeries1X - 40, rail);
    wire(draw, kSeries1X + 40, rail, kSeries2X - 40, rail);
    wire(draw, kSeries2X + 40, rail, kLoadX, rail);
    wire(draw, kTerminalX, low, kLoadX, low);
    for (double x : {kShuntX, kLoadX}) {
        wire(draw, x, rail, x, mid - 35);
        wire(draw, x, mid + 35, x, low);
    }
    // The input terminals.
    int shape = firstShape;
    for (double y : {rail, low}) {
        rf::Shape *t = form.shape(QStringLiteral("Shape%1").arg(shape++), rf::px(kTerminalX - 5), rf::px(y - 5),
                                  rf::px(10), rf::px(10), rf::Shape::Circle);
        t->setBorderWidth(2);
        t->setFillStyle(0);
        t->setFillColor(Qt::white);
    }
}

void Form517::Form_Load()
{
    // The example values pass every check in Command1_Click: R1 = 50 is above R2 = 5, and Q = 3.
    ui_.Text1->setText(QStringLiteral("7.05"));
    ui_.Text2->setText(QStringLiteral("50"));
    ui_.Text3->setText(QStringLiteral("5"));
    ui_.Text4->setText(QStringLiteral("3"));
}

// The raw text is shown as typed; Command1_Click later rewrites the same label through the Ω mask.
void Form517::Text3_Change() { ui_.Label9->setCaption(ui_.Text3->text()); }

void Form517::Command1_Click()
{
    Ui &u = ui_;
    double f = 0, R1 = 0, R2 = 0, Q = 0;
    tank_network::readInputs({{f, u.Text1}, {R1, u.Text2}, {R2, u.Text3}, {Q, u.Text4}});
    // The checks run in this order. The first one that fails shows its message and returns,
    // leaving the earlier results and stored coils untouched.
    if (!rf::inputOk(f > 0, tank_network::kFrequencyMessage) ||
        !rf::inputOk(R1 > 0, QStringLiteral(" Δωστε R1 > 0 ")) ||
        !rf::inputOk(R2 > 0, QStringLiteral(" Δωστε R2>0 και R2 < R1  ")) ||
        !rf::inputOk(Q > 0, tank_network::kQMessage) ||
        !rf::inputOk(R1 > R2, QStringLiteral(" Δωστε  R1 > R2  ")))
        return;
    const tank_network::EvolvedGamma g = tank_network::evolvedGamma(f, R1, R2, Q);
    const QString pF = QStringLiteral("####0.0 pF"), uH = QStringLiteral("####0.00 μΗ");
    // Each coil is stored next to the label that shows it, so a link hands over the value on
    // screen.
    L = g.L;
    u.Label1->setCaption(rf::fmt(g.C1, pF));
    u.Label2->setCaption(rf::fmt(g.C2, pF));
    u.Label3->setCaption(rf::fmt(g.L, uH));
    L1 = g.L1;
    L2 = g.L2;
    u.Label6->setCaption(rf::fmt(g.L1, uH));
    u.Label7->setCaption(rf::fmt(g.L2, uH));
    u.Label8->setCaption(rf::fmt(g.C, pF));
    u.Label9->setCaption(rf::fmt(R2, QStringLiteral("####0.0 Ω")));
}

void Form517::Command2_Click()
{
    Ui &u = ui_;
    // Only the six element labels are emptied. Label9 and the stored coils L, L1 and L2 stay.
    tank_network::clearLabels({u.Label1, u.Label2, u.Label3, u.Label6, u.Label7, u.Label8});
}

// Each handler hands over the coil of the last successful calculation, or 0 if there has been
// none.
void Form517::Image2_Click() { tank_network::handCoil(L); }
void Form517::Image5_Click() { tank_network::handCoil(L1); }
void Form517::Image6_Click() { tank_network::handCoil(L2); }

RF_REGISTER_PAGE(Form517);
