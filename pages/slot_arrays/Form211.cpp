/*
 * Sizes a waveguide with slanted slots on a narrow wall, where the slot spacing alternates between
 * λg/2 and λg/u. build draws the guide with two columns of distance labels and builds the input
 * and result frames, including the u box. Command1_Click reads the design without a b box and
 * checks u before the guide and probe are computed. It then derives the radiating length Lx, gain,
 * slot length, distances, total length, vertical angle and finally the narrow side b, keeping the
 * figures in values_. Command2_Click clears the labels only.
 */
#include "pages/slot_arrays/Form211.h"

#include "app/input_check.h"
#include "lib/module1.h"
#include "platform/form.h"
#include "platform/numbers.h"

#include <cmath>

void Form211::build(rf::Form &form)
{
    using rf::px;
    Ui &u = ui_;
    buildWindow(form, "1.6.16  Σχισμοκεραια  (Slot Antenna) με Λοξες τις σχισμες , κατακορυφη πολωση",
                "mnuprintItem", "mnutipotaItem");

    form.image(QStringLiteral("Image2"), px(6), px(250), px(240), px(430), QStringLiteral("Form211_Image2.svg"));

    // The guide with its two columns of dimensions (drawing at x 250).
    form.image(QStringLiteral("Image1"), px(250), 0, px(440), px(690), QStringLiteral("Form211_Image1.svg"));
    constexpr double kX = 250, kRight = kX + 336, kLeft = kX + 34;
    drawingText(form, "Κλειστος απο πανω πατος", kX + 300, 4, 140, 34);
    drawingText(form, "Ορθογωνικος κυματοδηγος", kX + 30, 404, 90, 34);
    drawingText(form, "κλειστος με πατο", kX + 30, 480, 90);
    drawingText(form, "ανοιχτος απο κατω", kX + 30, 556, 100);
    // The right column from the top, then the left one.
    placeValues(form, {{&u.Label9, "Label9", kRight, 81, 104},     {&u.Label1, "Label1", kRight, 121, 104},
                       {&u.Label5, "Label5", kRight, 163, 104},     {&u.Label2, "Label2", kRight, 205, 104},
                       {&u.Label35, "Label35", kRight, 247, 104},   {&u.Label3, "Label3", kRight, 289, 104},
                       {&u.Label36, "Label36", kRight, 331, 104},   {&u.Label4, "Label4", kRight, 373, 104},
                       {&u.Label6, "Label6", kRight, 448, 104},     {&u.Label8, "Label8", kRight, 523, 104},
                       {&u.Label43, "Label43", kLeft, 86, 92, 1},   {&u.Label37, "Label37", kLeft, 113, 92, 1},
                       {&u.Label44, "Label44", kLeft, 155, 92, 1},  {&u.Label38, "Label38", kLeft, 197, 92, 1},
                       {&u.Label45, "Label45", kLeft, 239, 92, 1},  {&u.Label39, "Label39", kLeft, 281, 92, 1},
                       {&u.Label46, "Label46", kLeft, 323, 92, 1},  {&u.Label40, "Label40", kLeft, 365, 92, 1},
                       {&u.Label7, "Label7", kX + 28, 446, 80}});

    // Inputs and results at the right.
    constexpr double kColumn = 712, kHalf = 143, kOther = 861;
    // Every frame below is placed relative to the top that buildGuideFrames returns, so the column
    // follows the height of those frames.
    const double top = buildGuideFrames(form, u, "Label15", u.Label15);
    u.Text6 = framedBox(form, "Frame5", "παραμετρος u=", "Text6", kOther, 160, kHalf);
    countToolTip(u);
    rf::Frame *probe = buildProbeFrame(form, u, top + 4, 1);
    u.Label30 = prompted(form, probe, "αποσταση απο τον πατο=", "Label30", 8, 46, 150, 126);
    rf::Frame *slots = form.frame(QStringLiteral("Frame8"), px(kColumn), px(top + 84), px(292), px(48),
                                  QStringLiteral("Διαστασεις σχισμων="));
    u.Label10 = prompted(form, slots, "Μηκος=", "Label10", 8, 20, 48, 84);
    u.Label23 = prompted(form, slots, "Πλατος=", "Label23", 148, 20, 52, 84);
    u.Label19 = framedValue(form, "Frame9", "Μικρη πλευρα b(cm)=", "Label19", kColumn, top + 136, kHalf);
    buildAnglesAndButtons(form, u, top + 188);
    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
}

void Form211::Form_Load()
{
    CenterForm();
    loadDefaults(nullptr);
    // u starts at 15, inside the 4..50 range that Command1_Click accepts.
    ui_.Text6->setText(rf::numText(15));
}

void Form211::Command1_Click()
{
    using namespace slot_arrays;
    Ui &u = ui_;
    values_ = {};
    rf::FaultTrap trap(QString::fromUtf8(kFaultText));
    Design g;
    if (!readDesign(trap, g, nullptr))
        return;
    // u is checked before guideAndProbe runs, so an out-of-range u stops the press before any
    // guide result is shown.
    const double spacing = rf::val(u.Text6->text());   // u
    if (!rf::inputOk(spacing >= 4 && spacing <= 50, QStringLiteral(" Δωστε 4<=u<=50 ")) ||
        !guideAndProbe(trap, g, false, u.Label30))
        return;
    const int N = g.N;
    const double a = g.a, lamda = g.lamda;
    const rf::Quantity lg = g.lg, h = g.h;
    if (!rf::inputOk(N >= 2, QStringLiteral(" Δωστε  πληθος σχισμων  N>=2 ")))
        return;
    Values &v = values_;
    // The radiating length from the top plate to the last slot.
    v.Lx = trap.step({lg}, [&] { return *lg / 8 + (N / 2.0) * (*lg / 2) + (N / 2.0 - 1) * (*lg / spacing); });
    v.G = trap.show(u.Label15, kGain, {v.Lx}, [&] { return 10 * Log10V(8 * *v.Lx / lamda); });
    const rf::Quantity L = trap.step({}, [&] { return slotLength(N, lamda); });
    // A slot at least as long as a does not fit, so the press stops before any distance is shown.
    // A faulted L skips this check.
    if (L && !rf::inputOk(*L < a, QStringLiteral(" μεγαλωστε την πλευρα α ")))
        return;
    trap.show(u.Label10, kCm, {L}, [&] { return *L; });
    for (rf::Label *l : {u.Label1, u.Label2, u.Label3, u.Label4, u.Label44, u.Label45, u.Label46})
        trap.show(l, slot_arrays::kHalf, {lg}, [&] { return *lg / 2; });
    for (rf::Label *l : {u.Label5, u.Label35, u.Label36, u.Label37, u.Label38, u.Label39, u.Label40})
        trap.show(l, QStringLiteral("####0.00 cm=λg/u"), {lg}, [&] { return *lg / spacing; });
    trap.show(u.Label43, kQuarter, {lg}, [&] { return *lg / 4; });
    trap.show(u.Label9, QStringLiteral("####0.00 cm=λg/8"), {lg}, [&] { return *lg / 8; });
    trap.show(u.Label6, QStringLiteral("#####0.00 cm=3λg/4"), {lg}, [&] { return 3 * *lg / 4; });
    trap.show(u.Label30, kQuarter, {lg}, [&] { return *lg / 4; });
    extension(u.Label8);
    // Ltot adds the 3λg/4 below the last slot: 4.77 + 3 = 7.77 cm in the example. CoilL takes it
    // only when it has a value.
    v.Ltot = trap.show(u.Label7, kCm, {v.Lx, lg}, [&] { return *v.Lx + 3 * *lg / 4; });
    if (v.Ltot)
        CoilL = *v.Ltot;
    width(trap, a, u.Label23);
    horizontalAngle();
    const double pi = 4 * std::atan(1.0);
    // The angle divides by CoilL, which the lines above set from this press's Ltot whenever Ltot
    // exists. With λ = 3 cm and 7.77 cm this is 57.3·3/7.77 ≈ 22.1.
    v.thetaV = trap.show(u.Label29, QStringLiteral("####0.0 μρς"), {v.Ltot},
                         [&] { return (180 / pi) * lamda / CoilL; });
    // The narrow side that holds the slanted slot; the probe must fit across it.
    v.b = trap.show(u.Label19, kCm, {L, lg}, [&] {
        // The slanted slot spans the narrow side with a vertical rise of λg(1/4 − 1/(2u)), and b
        // is the other leg. In the example, rise = 4·(0.25 − 0.033) ≈ 0.87 cm, so L = 1.5 cm gives
        // b ≈ 1.22 cm. The root is real only while L is at least the rise.
        const double rise = *lg * (0.25 - 0.5 / spacing);
        return std::sqrt(*L * *L - rise * rise);
    });
    // This is only a warning: b is the last step, so nothing is skipped when the probe height h
    // exceeds b.
    if (v.b && h)
        rf::inputOk(*v.b >= *h, QStringLiteral(" αλλαξτε την πλευρα α "));
}

void Form211::Command2_Click()
{
    Ui &u = ui_;
    // Clears every result label and returns the focus to the first input; values_ keeps the last
    // press.
    clear({u.Label12, u.Label14, u.Label33, u.Label34, u.Label16, u.Label30, u.Label15, u.Label28, u.Label29,
           u.Label10, u.Label23, u.Label19, u.Label9, u.Label43, u.Label1, u.Label2, u.Label3, u.Label4, u.Label5,
           u.Label35, u.Label36, u.Label37, u.Label38, u.Label39, u.Label40, u.Label44, u.Label45, u.Label46,
           u.Label6, u.Label7, u.Label8});
    u.Text1->setFocus(Qt::OtherFocusReason);
}

RF_REGISTER_PAGE(Form211);
