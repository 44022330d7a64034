/*
 * Analyses a pyramidal horn of given aperture A×B and depth L with the same waveguide checks and
 * shared helpers as Form205. Command1_Click reads and checks every input. From similar triangles
 * it derives the slant lengths and radii of both planes, then the phase-error parameters tE and
 * tH, the gain less the LE/Lh losses, and the depths and angles, all as FaultTrap steps. The
 * computed H-plane depth replaces L and goes to the flat pattern. Option1 unloads this page and
 * returns to the design page.
 */
#include "pages/horns/Form205a.h"

#include "app/input_check.h"
#include "lib/module1.h"
#include "pages/horns/Form205.h"
#include "platform/numbers.h"

#include <cmath>

namespace form205a {
const horns::PyramidHornTexts kTexts = {
    "1.6.7.a      Κεραια   πυραμιδοειδους χοανης ",
    "Πλευρα a(cm)>1.25λ/2 =",
    "Πλευρα b(cm) <=a/2 ",
    "Απολαβη κυματοδηγου η=",
    "Ευρος λοβου κυματοδηγου  (-3db)=",
    "Αναπτυγμα Χοανης",
};
} // namespace form205a

void Form205a::build(rf::Form &form)
{
    Ui &u = ui_;
    // Here width, height and depth become input boxes and gain a result label, the reverse of
    // Form205.
    buildHorn(
        form, u, form205a::kTexts,
        [&](const Slots &s) {
            u.Text3 = slotBox(form, s.width, "Text3");
            u.Text7 = slotBox(form, s.height, "Text7");
            u.Text8 = slotBox(form, s.depth, "Text8");
        },
        [&](const Slots &s) { u.Label47 = slotLabel(form, s.gain, "Label47"); });
    u.Label27 = warningLabel(form, "Label27");
    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
    u.Option1->Click = [this] { Option1_Click(); };
    // The flat-pattern item shows pattern_ as left by the last run that produced a link.
    form.findMenuItem(QStringLiteral("mnuAnaptigmaItem"))->Click = [this] { pattern_.show(); };
}

void Form205a::Form_Load()
{
    CenterForm();
    Ui &u = ui_;
    u.Text1->setText(rf::numText(5.6));
    u.Text2->setText(rf::numText(4));
    u.Text6->setText(rf::numText(2));
    // Start-up example horn A = 32.03, B = 25.36, L = 54.06, with Option2 marking the analysis
    // choice.
    u.Text3->setText(rf::numText(32.03));
    u.Text7->setText(rf::numText(25.36));
    u.Text8->setText(rf::numText(54.06));
    u.Text4->setText(rf::numText(1));
    u.Text5->setText(rf::numText(3));
    u.Option2->setValue(true);
}

void Form205a::Command1_Click()
{
    using horns::kCm;
    using rf::Quantity;
    const double pi = 4 * std::atan(1.0), deg = 180 / pi;
    Ui &u = ui_;
    fr = rf::val(u.Text1->text());
    a = rf::val(u.Text2->text());
    b = rf::val(u.Text6->text());
    d = rf::val(u.Text5->text());
    A = rf::val(u.Text3->text());
    B = rf::val(u.Text7->text());
    L = rf::val(u.Text8->text());
    eta = rf::val(u.Text4->text());
    const QString warn = QStringLiteral(" Προσοχη ");
    // The A > a and B > b checks keep the divisors B − b and A − a below positive.
    if (!checkWaveguide(fr, a, b,
                        " Δωστε μεγαλη πλευρα <<a>> κυματοδηγου μεταξυ: (1,15* λ/2 < a < 0,85*λ και  a>=2b ) ",
                        " Δωστε μικρη πλευρα b κυματοδηγου : 0.85*λ/4<= b <=a (επιθυμιτο να ισχυει: b= περιπου "
                        "a/2 )  ",
                        lamda) ||
        !checkProbe(d) || !rf::inputOk(A > a, QStringLiteral(" Δωστε μεγαλη πλευρα χοανης aH >b  "), warn) ||
        !rf::inputOk(B > b, QStringLiteral(" Δωστε μικρη πλευρα χοανης bΕ >α  "), warn) ||
        !rf::inputOk(L > 0, QStringLiteral(" Δωστε Βαθος χοανης >0  "), warn) || !checkEfficiency(eta))
        return;

    rf::FaultTrap trap(QString::fromUtf8(horns::kTrapText));
    const Waveguide w = waveguideSteps(trap, fr, a, b, d, lamda);
    // lE = BL/(B − b) extends the E-plane walls back to their apex. For example, B = 25.36, b = 2
    // and L = 54.06 give lE ≈ 58.7, and then ρe = √(lE² + (B/2)²) ≈ 60.0.
    const Quantity lE = trap.step({}, [&] { return B * L / (B - b); });
    const Quantity rhoe = trap.step({lE}, [&] { return std::sqrt(*lE * *lE + (B / 2) * (B / 2)); });
    const Quantity lH = trap.step({}, [&] { return A * L / (A - a); });
    const Quantity rhoh = trap.step({lH}, [&] { return std::sqrt(*lH * *lH + (A / 2) * (A / 2)); });
    // Phase-error parameters tE = B²/(8λlE) and tH = A²/(8λlH), which the LE and Lh curves take.
    const Quantity tE = trap.step({lE}, [&] { return B * B / (8 * lamda * *lE); });
    const Quantity tH = trap.step({lH}, [&] { return A * A / (8 * lamda * *lH); });
    trap.show(u.Label47, QStringLiteral("####0.0 dbi"), {tE, tH}, [&] {
        // Aperture term 10(1.008 + log10(AB/λ²)) in dB, less the E- and H-plane losses.
        double area = A * B / (lamda * lamda);
        return 10 * (1.008 + Log10V(area)) - LE(*tE) - Lh(*tH);
    });
    trap.show(u.Label21, kCm, {rhoe}, [&] { return (B - b) * std::sqrt((*rhoe / B) * (*rhoe / B) - 0.25); });
    // The H-plane depth is computed from ρh but not shown directly.
    const Quantity ph = trap.step({rhoh}, [&] { return (A - a) * std::sqrt((*rhoh / A) * (*rhoh / A) - 0.25); });
    trap.show(u.Label24, horns::kDegrees2, {rhoe}, [&] { return Arcsin(B / (2 * *rhoe)) * deg; });
    trap.show(u.Label23, horns::kDegrees2, {rhoh}, [&] { return Arcsin(A / (2 * *rhoh)) * deg; });
    // The member L then holds the computed depth, not the typed one, until the next run reads
    // Text8 again.
    if (ph)
        L = *ph;
    if (const auto link = horns::PyramidPatternLink::fromHorn(trap, u.Label39, a, b, A, B, ph))
        pattern_ = *link;
    hornBeamwidths(trap, lamda, A, B);
    guideSteps(trap, u.Label27, fr, a, b, eta, lamda, w);
}

void Form205a::Command2_Click() { clearCommon(); }

void Form205a::Option1_Click()
{
    // This page unloads before the design page loads and shows, and then the design page's Option1
    // is marked.
    unload();
    auto &design = rf::pages().get<Form205>();
    design.load();
    design.show();
    design.ui().Option1->setValue(true);
}

RF_REGISTER_PAGE(Form205a);
