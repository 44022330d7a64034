/*
 * Builds and runs a page for a dipole for small spaces: an inverted V whose legs bend at B, so
 * that AB is two thirds and BΓ one third of each leg. build draws the mast, the side poles, the
 * ropes and the insulators, with the legs in that proportion, and hooks up the buttons and the
 * balun label. Command1_Click checks the frequency, gets λ, AB and BΓ from bentLegDipole, keeps AB
 * and BG, and shows each value on both legs. Command2_Click empties those results, and the balun
 * label opens the 1:1 toroid balun page without passing any value.
 */
#include "pages/dipoles/Form116.h"

#include "pages/baluns_filters/Form6001.h"
#include "pages/dipoles/dipole_page.h"
#include "pages/dipoles/dipole_sketch.h"
#include "pages/dipoles/wire_dipole_calc.h"
#include "platform/numbers.h"

#include <cmath>

namespace {
using dipoles::kDimension;
using dipoles::kRope;
const QColor kCoax(0x00, 0x60, 0xC0);

using dipoles::caption;
} // namespace

void Form116::build(rf::Form &form)
{
    dipoles::pageWindow(*this, form, QStringLiteral("1.1.20 Διπολο για μικρους χωρους"));

    Ui &u = ui_;
    dipoles::Sketch s(form);

    // ---- frequency, wavelength and buttons ------------------------------------------------------
    static_cast<dipoles::FrequencyPanel &>(u) =
        dipoles::frequencyPanel(form, QStringLiteral("Label21"), u.Label21, QStringLiteral("Label22"), u.Label22);

    // ---- the antenna: legs drawn to their true proportion, AB = 2 · BΓ --------------------------
    const double mastX = 7620, apexY = 2280, groundY = 9000;
    // Mast top A and mast foot; mastX is half the 15240-wide client area, so the captions below
    // can be mirrored across the form width as well as across the mast.
    const QPointF A(mastX, apexY), foot(mastX, groundY);
    const QPointF Bl(2700, 4680);
    // The AB leg as drawn: from A(7620, 2280) to B(2700, 4680) is about 5474 units.
    const double ab = std::hypot(A.x() - Bl.x(), A.y() - Bl.y());
    const QPointF toFoot = foot - Bl;
    // Γ lies on the line from B toward the mast foot, at half of AB; with the numbers above BΓ is
    // about 2737, which puts Γ near (4757, 6486) and keeps AB = 2·BΓ on screen.
    const QPointF Gl = Bl + toFoot * (ab / 2 / std::hypot(toFoot.x(), toFoot.y()));
    const auto mirror = [mastX](QPointF p) { return QPointF(2 * mastX - p.x(), p.y()); };
    // The right leg is the left one reflected in the mast line, so the two sides stay symmetric if
    // Bl is moved.
    const QPointF Br = mirror(Bl), Gr = mirror(Gl);

    s.ground(480, 14760, groundY);
    s.pole(mastX, apexY - 60, groundY);
    s.pole(720, 4320, groundY);
    s.pole(14520, 4320, groundY);
    // The insulator on top of the mast.
    s.box(mastX - 150, apexY - 360, 300, 300, QColor(0xF2, 0xF2, 0xF2));
    caption(form, QStringLiteral("Label10"), mastX - 660, apexY - 660, 1320, QStringLiteral("Μονωτηρας"))
        ->setAlignment(rf::Label::Center);

    // Each pass draws one leg: AB, then BΓ, then the stubs, the insulators and the ropes at both
    // of its ends.
    for (const auto &[b, g] : {std::pair{Bl, Gl}, std::pair{Br, Gr}}) {
        s.line(A.x(), A.y() - 60, b.x(), b.y(), Qt::black, 2);
        s.line(b.x(), b.y(), g.x(), g.y(), Qt::black, 2);
        // -1 on the left leg and +1 on the right, so the same offsets point away from the mast on
        // either side.
        const double out = b.x() < mastX ? -1 : 1;   // away from the mast
        s.line(b.x(), b.y(), b.x() + out * 120, b.y() - 60, Qt::black, 2);
        s.line(g.x(), g.y(), g.x() - out * 104, g.y() + 87, Qt::black, 2);
        s.insulator(b.x() + out * 240, b.y() - 60);
        // The rope at B runs to the top of the side pole on the same side.
        s.line(out < 0 ? 840 : 14400, 4440, b.x() + out * 360, b.y() - 60, kRope, 1, 2);
        s.insulator(g.x() - out * 180, g.y() + 150);
        // The rope below Γ is tied down close to the mast foot.
        s.line(g.x() - out * 280, g.y() + 230, mastX + out * 60, groundY - 120, kRope, 1, 2);
    }
    caption(form, QStringLiteral("Label11"), 960, 4140, 1440, QStringLiteral("Ναυλον σκοινι"), false, kRope);
    caption(form, QStringLiteral("Label12"), 12840, 4140, 1440, QStringLiteral("Ναυλον σκοινι"), false, kRope);
    caption(form, QStringLiteral("Label13"), 4440, 7560, 1440, QStringLiteral("Ναυλον σκοινι"), false, kRope);
    caption(form, QStringLiteral("Label14"), 9360, 7560, 1440, QStringLiteral("Ναυλον σκοινι"), false, kRope);

    // The points: Greek capitals on the left, Latin A and B with Greek Γ on the right.
    caption(form, QStringLiteral("Label15"), A.x() - 420, A.y() - 60, 300, QStringLiteral("Α"), true);
    caption(form, QStringLiteral("Label16"), Bl.x() - 120, Bl.y() + 120, 300, QStringLiteral("Β"), true);
    caption(form, QStringLiteral("Label17"), Gl.x() - 300, Gl.y() + 60, 300, QStringLiteral("Γ"), true);
    caption(form, QStringLiteral("Label18"), A.x() + 180, A.y() - 60, 300, QStringLiteral("A"), true);
    caption(form, QStringLiteral("Label19"), Br.x() - 120, Br.y() + 120, 300, QStringLiteral("B"), true);
    caption(form, QStringLiteral("Label20"), Gr.x() + 60, Gr.y() + 60, 300, QStringLiteral("Γ"), true);

    // Lengths beside each part of each leg.
    const QString abText = QStringLiteral("ΑΒ=2/3* ΑΒΓ"), bgText = QStringLiteral("ΒΓ=1/3* ΑΒΓ");
    caption(form, QStringLiteral("Label1"), 4800, 3900, 1560, abText, true);
    caption(form, QStringLiteral("Label2"), 15240 - 4800 - 1560, 3900, 1560, abText, true);
    caption(form, QStringLiteral("Label3"), 1440, 5760, 1560, bgText, true);
    caption(form, QStringLiteral("Label4"), 15240 - 1440 - 1560, 5760, 1560, bgText, true);
    // The result labels sit just below the fixed rule texts, mirrored the same way; Command1_Click
    // and Command2_Click fill and empty them.
    u.Label6 = caption(form, QStringLiteral("Label6"), 4800, 4170, 1560, QString(), true, kDimension);
    u.Label7 = caption(form, QStringLiteral("Label7"), 15240 - 4800 - 1560, 4170, 1560, QString(), true, kDimension);
    u.Label8 = caption(form, QStringLiteral("Label8"), 1440, 6030, 1560, QString(), true, kDimension);
    u.Label9 = caption(form, QStringLiteral("Label9"), 15240 - 1440 - 1560, 6030, 1560, QString(), true, kDimension);
    caption(form, QStringLiteral("Label24"), 9600, 2460, 2040, QStringLiteral("1.5mm^2 ή 2,5mm^2"));

    // The cable down the mast to the transceiver, and the balun label at the feed point.
    s.line(mastX + 120, apexY, mastX + 120, 8400, kCoax, 2);
    s.line(mastX + 120, 8400, 9720, 8400, kCoax, 2);
    caption(form, QStringLiteral("Label23"), mastX + 240, 5400, 600, QStringLiteral("50Ω"), true, kCoax);
    u.Image1 = form.image(QStringLiteral("Image1"), 9720, 7920, 1440, 960, QStringLiteral("Form116_Image1.svg"));
    // A click on this label opens the balun page; the sketch shows the feed point with or without
    // a balun.
    u.Label5 = caption(form, QStringLiteral("Label5"), 5400, 3300, 2040, QStringLiteral("Με ή χωρις BalUn 1:1"), true,
                       rf::bgr(0xC00000));
    u.Label5->setAlignment(rf::Label::Center);

    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
    u.Label5->Click = [this] { Label5_Click(); };
}

void Form116::Form_Load()
{
    // 3.7 MHz is the starting frequency that goes to the shared opening helper together with f.
    dipoles::openAt(ui_.Text1, f, 3.7);
}

void Form116::Command1_Click()
{
    Ui &u = ui_;
    if (!dipoles::frequencyOk(u.Text1, f))   // f is kept even when refused
        return;
    // λ, AB and BΓ all come from the frequency alone; this page adds no input of its own.
    const dipoles::BentLegDipole d = dipoles::bentLegDipole(f);
    const QString m2 = QStringLiteral("####0.00 m");
    // Label22 is the panel's second value label and holds the wavelength.
    u.Label22->setCaption(rf::fmt(d.lambda, m2));
    AB = d.AB;
    BG = d.BG;
    // Both legs are the same length, so each value is shown twice, once per side.
    u.Label6->setCaption(rf::fmt(AB, m2));
    u.Label7->setCaption(rf::fmt(AB, m2));
    u.Label8->setCaption(rf::fmt(BG, m2));
    u.Label9->setCaption(rf::fmt(BG, m2));
}

void Form116::Command2_Click()
{
    Ui &u = ui_;
    // The wavelength is cleared along with the legs, but the kept AB and BG and the frequency stay
    // as they were.
    for (rf::Label *l : {u.Label6, u.Label7, u.Label8, u.Label9, u.Label22})
        l->setCaption(QString());
    // The focus goes back to the frequency box, ready for a new value.
    u.Text1->setFocus(Qt::OtherFocusReason);
}

// The picture page of the 1:1 toroid balun, without values.
void Form116::Label5_Click() { rf::pages().get<Form6001>().show(); }

RF_REGISTER_PAGE(Form116);
