/*
 * Lays out and computes the 4:1 coaxial U-balun page. build places the frequency and
 * velocity-factor inputs, the loop-length result and the buttons, then draws the balun to their
 * right. Command1_Click reads both inputs and refuses a non-positive frequency or a factor outside
 * (0, 1]. Otherwise it shows the loop as half the free-space wavelength times the velocity factor.
 */
#include "pages/reflectors/Form173a.h"

#include "app/input_check.h"
#include "lib/module1.h"
#include "pages/reflectors/reflector_page_parts.h"
#include "platform/numbers.h"

#include <cmath>

void Form173a::build(rf::Form &form)
{
    using namespace reflector_parts;
    using rf::px;
    Ui &u = ui_;
    pageWindow(form, QStringLiteral("Υπολογισμος του BalUn 1/4"), 580, 380);

    u.Text1 = framedInput(form, u.Frame1, QStringLiteral("Frame1"), QStringLiteral("Συχνοτητα (ΜΗΖ)="),
                          QStringLiteral("Text1"), 8, 8, 300, 110);
    u.Frame2 = form.frame(QStringLiteral("Frame2"), px(8), px(66), px(300), px(86),
                          QStringLiteral("BalUn  4:1 απο RG-213 ή αλλο 50Ω"));
    form.label(QStringLiteral("Label1"), px(8), px(25), px(168), px(18), QStringLiteral("Συντελ.βραχυνσης RG...="),
               u.Frame2);
    u.Text3 = form.textBox(QStringLiteral("Text3"), px(178), px(22), px(110), px(22), QString(), u.Frame2);
    form.label(QStringLiteral("Label2"), px(8), px(55), px(168), px(18), QStringLiteral("Μηκος RG... σχηματος U ="),
               u.Frame2);
    u.Label7 = result(form, QStringLiteral("Label7"), 178, 54, 110, u.Frame2);
    u.Command1 = form.button(QStringLiteral("Command1"), px(8), px(164), px(146), px(34),
                             QStringLiteral("ΥΠΟΛΟΓΙΣΜΟΣ"));
    u.Command2 = form.button(QStringLiteral("Command2"), px(162), px(164), px(146), px(34),
                             QStringLiteral("ΚΑΘΑΡΙΣΜΟΣ"));
    drawBalun(form);

    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
}

// The feeder from the rig to the junction, the balanced pair leaving it, the
// U-shaped loop of cable hanging from it.
void Form173a::drawBalun(rf::Form &form)
{
    using namespace reflector_parts;
    using rf::px;
    rf::LineDrawing draw(form);
    // The loop's legs stand at x 420 and 500, so the bend's radius r is 40; the legs meet the bend
    // at y 250, and its lowest point is at 290.
    constexpr double a = 420, b = 500, junction = 110, bend = 250, r = (b - a) / 2;
    const QColor cable(0x20, 0x20, 0x20), loop(0x00, 0x00, 0xC0);
    // The balanced output, up from both ends of the loop.
    draw(px(a), px(junction), px(a), px(40), kDipoleInk, 2);
    draw(px(b), px(junction), px(b), px(40), kDipoleInk, 2);
    drawnText(form, QStringLiteral("Label3"), a - 16, 16, 120, QStringLiteral("Ζκ=4*Zo=200Ω"));
    // The loop: down from a, round the bend, up to b.
    std::vector<QPointF> path{{px(a), px(junction)}, {px(a), px(bend)}};
    // Steps 1 to 11 fill the half circle between the two leg points pushed before and after it: t
    // runs from 15° to 165° in 15° steps, x moves from near a to near b, and y peaks at bend + r
    // when t is 90°.
    for (int i = 1; i < 12; ++i) {
        const double t = 3.14159265358979 * i / 12;
        path.emplace_back(px(a + r - r * std::cos(t)), px(bend + r * std::sin(t)));
    }
    path.emplace_back(px(b), px(bend));
    path.emplace_back(px(b), px(junction));
    draw.polyline(path, loop, 4);
    drawnText(form, QStringLiteral("Label4"), b + 10, 180, 60, QStringLiteral("λ/2·vf"));
    // The feeder: from the rig to a.
    draw.polyline({{px(360), px(300)}, {px(360), px(junction)}, {px(a), px(junction)}}, cable, 4);
    drawnText(form, QStringLiteral("Label5"), 300, 200, 56, QStringLiteral("Ζο=50Ω"));
    ui_.Image1 = form.image(QStringLiteral("Image1"), px(320), px(300), px(80), px(48), QStringLiteral("Transceiver.svg"));
}

void Form173a::Form_Load()
{
    Freq = 145;
    ui_.Text1->setText(rf::numText(Freq));
    vf = 0.66;
    ui_.Text3->setText(rf::numText(vf));
}

void Form173a::Command1_Click()
{
    Ui &u = ui_;
    // Both inputs are stored before checking, so a refused run still changes Freq and vf.
    Freq = rf::val(u.Text1->text());
    vf = rf::val(u.Text3->text());
    // The factor must lie in (0, 1]; the first refused input ends the run and leaves the last
    // length showing.
    if (!rf::inputOk(Freq > 0, QStringLiteral(" Δωστε συχνοτητα f > 0 ")) ||
        !rf::inputOk(vf > 0 && vf <= 1, QStringLiteral(" Δωστε Δωστε τον συντελεστη βραχυνσης του RG  πχ 0.66 ")))
        return;
    // λ in cm from f in MHz; 145 MHz with factor 0.66 gives λ ≈ 206.76 cm and a loop of
    // 206.76/2·0.66 ≈ 68.23 cm.
    lamda = 29980 / Freq;
    u.Label7->setCaption(rf::fmt(lamda / 2 * vf, QStringLiteral("####0.00 cm")));
}

void Form173a::Command2_Click()
{
    ui_.Label7->setCaption(QString());
    ui_.Text1->setFocus(Qt::OtherFocusReason);
}

RF_REGISTER_PAGE(Form173a);
