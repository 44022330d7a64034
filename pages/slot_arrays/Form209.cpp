/*
 * Sizes a slotted waveguide with longitudinal slots and shows each result in a label over its
 * drawing. build lays out the drawings, the value labels and the shared input column.
 * Command1_Click reads the design through the SlottedGuidePage helpers, checks N, then fills gain,
 * slot sizes, distances, total length, offsets and angles, keeping the numbers in values_.
 * slotOffset reads lamda and lg from values_, so they must be stored before it is called.
 */
#include "pages/slot_arrays/Form209.h"

#include "app/input_check.h"
#include "lib/module1.h"
#include "platform/form.h"
#include "platform/numbers.h"

#include <cmath>

void Form209::build(rf::Form &form)
{
    using rf::px;
    Ui &u = ui_;
    buildWindow(form, "1.6.14  Σχισμοκεραια  (Slot Antenna) με οριζοντια πολωση", "mnuPrintItem", "mnuTipota1Item");

    // The slotted antennas of 8 slots (left) and 32 slots (right of the drawing).
    drawingText(form, "βιδες για ρυθμιση στασιμων", 4, 4, 160, 34);
    form.image(QStringLiteral("Image2"), px(6), px(40), px(150), px(470), QStringLiteral("Form209_Image2.svg"));
    drawingText(form, "8 - σχισμων", 40, 516, 100);

    // The guide with its dimensions (drawing at x 170).
    form.image(QStringLiteral("Image1"), px(170), 0, px(480), px(690), QStringLiteral("Form209_Image1.svg"));
    form.image(QStringLiteral("Image3"), px(652), px(40), px(52), px(600), QStringLiteral("Form209_Image3.svg"));
    drawingText(form, "32-σχισμων", 640, 648, 72);
    constexpr double kX = 170, kChain = kX + 368;
    guideCaptions(form, kX + 6, 140, 32, 290, 524, 632);
    placeValues(form, {{&u.Label9, "Label9", kX + 268, 3, 80},
                       {&u.Label35, "Label35", kX + 268, 19, 80},
                       {&u.Label10, "Label10", kX + 232, 141, 56},
                       {&u.Label15, "Label15", kX + 64, 181, 80, 1},
                       {&u.Label7, "Label7", kX + 4, 392, 142},
                       {&u.Label1, "Label1", kChain, 81, 110},
                       {&u.Label2, "Label2", kChain, 141, 110},
                       {&u.Label3, "Label3", kChain, 221, 110},
                       {&u.Label4, "Label4", kChain, 301, 110},
                       {&u.Label5, "Label5", kChain, 421, 110},
                       {&u.Label6, "Label6", kChain, 521, 110},
                       {&u.Label8, "Label8", kChain, 576, 110}});
    // Label7 carries the longest format text, so it gets two lines' height and wraps rather than
    // being cut off.
    u.Label7->setHeight(px(36));
    u.Label7->setWordWrap(true);

    // Inputs and results at the right.
    u.Text4 = buildBroadWallColumn(form, u, u.Label19);
    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
}

void Form209::Form_Load()
{
    CenterForm();
    loadDefaults(ui_.Text4);
}

void Form209::Command1_Click()
{
    using namespace slot_arrays;
    Ui &u = ui_;
    // values_ is emptied first so that quantities from an earlier press never survive a step that
    // faults or is not reached this time.
    values_ = {};
    rf::FaultTrap trap(QString::fromUtf8(kFaultText));
    Design g;
    if (!readDesign(trap, g, u.Text4) || !guideAndProbe(trap, g, true, u.Label6))
        return;
    Values &v = values_;
    v.lamda = g.lamda;
    v.lg = g.lg;
    v.h = g.h;
    const int N = g.N;
    const double a = g.a, lamda = g.lamda;
    const rf::Quantity lg = g.lg;
    // An even count of at least two: none or a negative count has no slots to design.
    if (!rf::inputOk(N >= 2 && N % 2 == 0,
                     QStringLiteral(" Δωστε αρτιο πληθος σχισμων  N= (2,4,6,8,10,12,14,16... ")))
        return;
    // Each trap.show names in braces the quantities its formula reads. Example: N = 8, λg = 4 cm
    // and λ = 3 cm give 10·log10(8·0.5·4/3) + 2.14 ≈ 9.41.
    v.G = trap.show(u.Label19, kGain, {lg}, [&] { return 10 * Log10V(N * 0.5 * *lg / lamda) + 2.14; });
    v.L = trap.show(u.Label15, kCm, {}, [&] { return slotLength(N, lamda); });
    trap.show(u.Label1, kQuarter, {lg}, [&] { return *lg / 4; });
    for (rf::Label *l : {u.Label2, u.Label3, u.Label4})
        trap.show(l, kHalf, {lg}, [&] { return *lg / 2; });
    trap.show(u.Label5, kWhole, {lg}, [&] { return *lg; });
    trap.show(u.Label6, kQuarter, {lg}, [&] { return *lg / 4; });
    extension(u.Label8);
    // The guide length is (N/2 + 1)·λg, e.g. 5·4 = 20 cm for N = 8 and λg = 4 cm. CoilL takes it
    // only when it was computed, so a fault leaves its earlier value.
    const rf::Quantity total =
        trap.show(u.Label7, QStringLiteral("####0.00 cm=(N/2+1)λg"), {lg}, [&] { return (N / 2.0 + 1) * *lg; });
    if (total)
        CoilL = *total;
    const rf::Quantity w = width(trap, a, u.Label10);

    // The guide-size window; outside it the offsets are not computed.
    const double q = 2 * a / lamda;
    if (q < 1.27)
        rf::inputMessage(QStringLiteral(" Κυματοδηγος πολυ μικρος "));
    else if (q > 1.9)
        rf::inputMessage(QStringLiteral(" Κυματοδηγος πολυ μεγαλος "));
    else
        slotOffset(trap, a, g.b, N, w);

    horizontalAngle();
    // With N = 8, λ = 3 cm and λg = 4 cm this is 50.7·3/(4·2) ≈ 19.0.
    v.thetaV = trap.show(u.Label29, QStringLiteral("####0.0 μρς"), {lg},
                         [&] { return 50.7 * lamda / ((N / 2.0) * (*lg / 2)); });
}

void Form209::slotOffset(rf::FaultTrap &trap, double a, double b, int N, rf::Quantity w)
{
    using slot_arrays::kMm;
    const double pi = 4 * std::atan(1.0), lamda = *values_.lamda;
    const rf::Quantity lg = values_.lg;
    // The normalised conductance each slot must present, 1/N, against that of
    // a slot at unit offset.
    const double g = 1.0 / N;
    // g1 is the conductance of a slot at unit offset. It scales with λg/λ, with a/b and with the
    // square of the cosine difference.
    const rf::Quantity g1 = values_.g1 = trap.step({lg}, [&] {
        const double c = std::cos(0.464 * pi * lamda / *lg) - std::cos(0.464 * pi);
        return (*lg / lamda) * 2.09 * (a / b) * c * c;
    });
    const rf::Quantity r = values_.r = trap.step({g1}, [&] { return g / *g1; });
    // A slot at offset x presents g1·sin²(π·x/a): the offset that gives g is
    // x = (a/π)·arcsin √(g/g1). No offset gives r = g/g1 ≥ 1.
    const rf::Quantity phi = trap.step({r}, [&] { return Arcsin(std::sqrt(*r)); });
    const rf::Quantity x = values_.x = trap.step({phi}, [&] { return *phi * a / pi; });
    // x is in cm. Label35 shows it in mm, and Label9 shows the edge nearer the centre line, half
    // the slot width w inside it. For example, x = 0.5 cm and w = 0.2 cm give 5 and 4 mm.
    trap.show(ui_.Label35, kMm, {x}, [&] { return *x * 10; });
    trap.show(ui_.Label9, kMm, {x, w}, [&] { return (*x - *w / 2) * 10; });
}

void Form209::Command2_Click()
{
    Ui &u = ui_;
    // Clears every value label of the page but not values_, and moves the focus back to the first
    // input box.
    clear({u.Label12, u.Label14, u.Label33, u.Label34, u.Label19, u.Label28, u.Label29, u.Label16, u.Label15,
           u.Label10, u.Label35, u.Label9, u.Label1, u.Label2, u.Label3, u.Label4, u.Label5, u.Label6, u.Label7,
           u.Label8});
    u.Text1->setFocus(Qt::OtherFocusReason);
}

RF_REGISTER_PAGE(Form209);
