/*
 * Sizes a slotted waveguide with transverse slots, filling labels over its drawing. build places
 * the drawing, the value labels and the shared input column. Command1_Click reads the design
 * through the SlottedGuidePage helpers, checks N and that the slot fits the broad side, then shows
 * gain, slot sizes, distances, total length and angles. Results live only in the labels, and
 * Command2_Click clears them.
 */
#include "pages/slot_arrays/Form210.h"

#include "app/input_check.h"
#include "lib/module1.h"
#include "platform/form.h"
#include "platform/numbers.h"

void Form210::build(rf::Form &form)
{
    using rf::px;
    Ui &u = ui_;
    buildWindow(form, "1.6.15  Σχισμοκεραια  (Slot Antenna) με κατακορυφη πολωση", "mnuPrintItem", "mnuTipotaItem");

    // The guide with its dimensions (drawing at x 170).
    form.image(QStringLiteral("Image1"), px(170), 0, px(480), px(690), QStringLiteral("Form210_Image1.svg"));
    constexpr double kX = 170, kChain = kX + 368;
    guideCaptions(form, kX + 6, 140, 32, 374, 500, 608);
    placeValues(form, {{&u.Label23, "Label23", kX + 160, 3, 76, 1},
                       {&u.Label9, "Label9", kX + 276, 3, 76},
                       {&u.Label15, "Label15", kX + 206, 97, 68, 2},
                       {&u.Label10, "Label10", kX + 60, 196, 84, 1},
                       {&u.Label7, "Label7", kX + 4, 282, 162},
                       {&u.Label1, "Label1", kChain, 85, 110},
                       {&u.Label2, "Label2", kChain, 157, 110},
                       {&u.Label3, "Label3", kChain, 253, 110},
                       {&u.Label4, "Label4", kChain, 349, 110},
                       {&u.Label5, "Label5", kChain, 445, 110},
                       {&u.Label6, "Label6", kChain, 505, 110},
                       {&u.Label8, "Label8", kChain, 552, 110}});
    u.Label7->setHeight(px(36));
    u.Label7->setWordWrap(true);

    // Inputs and results at the right.
    u.Text4 = buildBroadWallColumn(form, u, u.Label19);
    countToolTip(u);
    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
}

void Form210::Form_Load()
{
    CenterForm();
    loadDefaults(ui_.Text4);
}

void Form210::Command1_Click()
{
    using namespace slot_arrays;
    Ui &u = ui_;
    rf::FaultTrap trap(QString::fromUtf8(kFaultText));
    Design g;
    if (!readDesign(trap, g, u.Text4) || !guideAndProbe(trap, g, true, u.Label6))
        return;
    const int N = g.N;
    const double a = g.a, lamda = g.lamda;
    const rf::Quantity lg = g.lg;
    // Unlike the horizontal-slot page, N may be odd here; only fewer than two slots stops the
    // press.
    if (!rf::inputOk(N >= 2, QStringLiteral(" Δωστε  πληθος σχισμων  N>=2 ")))
        return;
    // Example: N = 4, λg = 4 cm and λ = 3 cm give 10·log10(3·4/3) + 2.14 ≈ 8.16.
    trap.show(u.Label19, kGain, {lg}, [&] { return 10 * Log10V((N - 1) * *lg / lamda) + 2.14; });
    const rf::Quantity L = trap.step({}, [&] { return slotLength(N, lamda); });
    // A slot at least as long as a cannot lie across the wall, so the press stops before any
    // distance is shown. When L faulted, the check is skipped.
    if (L && !rf::inputOk(*L < a, QStringLiteral(" μεγαλωστε την πλευρα α ")))
        return;
    trap.show(u.Label15, kCm, {L}, [&] { return *L; });
    trap.show(u.Label1, kHalf, {lg}, [&] { return *lg / 2; });
    for (rf::Label *l : {u.Label2, u.Label3, u.Label4, u.Label5})
        trap.show(l, kWhole, {lg}, [&] { return *lg; });
    trap.show(u.Label6, kQuarter, {lg}, [&] { return *lg / 4; });
    // The slot is centred across the wall: its ends lie L/2 either side of the middle, a/2 − L/2
    // from each side wall. For example, a = 2.3 cm and L = 1.5 cm give 0.4 cm.
    trap.show(u.Label9, kCm, {L}, [&] { return a * 0.5 - *L * 0.5; });
    trap.show(u.Label23, kCm, {L}, [&] { return *L / 2; });
    extension(u.Label8);
    const rf::Quantity total =
        trap.show(u.Label7, QStringLiteral("####0.00 cm=1.75 N λg"), {lg}, [&] { return N * *lg * 1.75; });
    if (total)
        CoilL = *total;
    width(trap, a, u.Label10);
    horizontalAngle();
    // Example: N = 4, λ = 3 cm and λg = 4 cm give 2·50.7·3/16 ≈ 19.0.
    trap.show(u.Label29, QStringLiteral("####0.0 μρς"), {lg}, [&] { return 2 * 50.7 * lamda / (N * *lg); });
}

void Form210::Command2_Click()
{
    Ui &u = ui_;
    clear({u.Label12, u.Label14, u.Label33, u.Label34, u.Label16, u.Label19, u.Label28, u.Label29, u.Label15,
           u.Label10, u.Label23, u.Label9, u.Label1, u.Label2, u.Label3, u.Label4, u.Label5, u.Label6, u.Label7,
           u.Label8});
    u.Text1->setFocus(Qt::OtherFocusReason);
}

RF_REGISTER_PAGE(Form210);
