#include "pages/hf_verticals/Form156.h"

#include "app/input_check.h"
#include "app/line_drawing.h"
#include "lib/module1.h"
#include "pages/hf_verticals/framed_fields.h"
#include "platform/numbers.h"

namespace form156 {

// The shortening factors of the four fixed kinds of open-wire line.
constexpr double kFactors[] = {0.87, 0.9, 0.943, 0.977};

// The drawing (pixels): the line rises at x = kRiseX from the ground and
// runs on horizontally at height kRunY to kEndX; the single wire goes on
// to kWireEndX.
constexpr double kGround = 470, kRiseX = 262, kRunY = 130, kEndX = 720, kWireEndX = 900, kGap = 6;

} // namespace form156

void Form156::build(rf::Form &form)
{
    using namespace form156;
    using rf::px;
    form.setCaption(QStringLiteral("1.2.12  Η αναδιπλωμενη κεραια του Marconi"));
    form.setClientSize(px(1012), px(640));
    form.setBackColor(rf::bgr(0xFFFFFF));
    addFileMenu(QStringLiteral("Αρχειο"), QStringLiteral("mnuFileItem"), QStringLiteral("mnuTipotaItem"));

    Ui &u = ui_;
    using framed_fields::note;
    const auto result = [&](const char *name, double l, double t, QWidget *in = nullptr) {
        return framed_fields::darkResult(form, name, l, t, px(80), in);
    };

    // ---- inputs, in tab order ----------------------------------------------------------------
    u.Frame1 = form.frame(QStringLiteral("Frame1"), px(740), px(200), px(260), px(48),
                          QStringLiteral("Συχνοτητα (ΜΗΖ)="));
    u.Text1 = form.textBox(QStringLiteral("Text1"), px(8), px(18), px(110), px(22), QString(), u.Frame1);
    u.Frame2 = form.frame(QStringLiteral("Frame2"), px(740), px(258), px(260), px(176),
                          QStringLiteral("Ανοιχτη γραμμη"));
    const char *captions[] = {"300Ω απλη TV", "300 Ω με παραθυρα", "450 Ω με παραθυρα", "Αερος σκαλα", "Αλλη"};
    rf::OptionButton **options[] = {&u.Option1, &u.Option2, &u.Option3, &u.Option4, &u.Option5};
    for (int i = 0; i < 5; ++i)
        *options[i] = form.option(QStringLiteral("Option%1").arg(i + 1), px(10), px(18 + 22 * i), px(240), px(20),
                                  QString::fromUtf8(captions[i]), false, u.Frame2);
    u.Label7 = form.label(QStringLiteral("Label7"), px(10), px(134), px(150), px(17),
                          QStringLiteral("Συντελεστης βραχυνσης="), u.Frame2);
    u.Text2 = form.textBox(QStringLiteral("Text2"), px(162), px(130), px(86), px(22), QString(), u.Frame2);
    u.Command1 = form.button(QStringLiteral("Command1"), px(740), px(590), px(126), px(32),
                             QStringLiteral("ΥΠΟΛΟΓΙΣΜΟΣ"));
    u.Command2 = form.button(QStringLiteral("Command2"), px(874), px(590), px(126), px(32),
                             QStringLiteral("ΚΑΘΑΡΙΣΜΟΣ"));

    // ---- the antenna and its lengths -----------------------------------------------------------
    u.Label2 = result("Label2", px(kRiseX + 14), px(170));
    u.Label4 = result("Label4", px(kRiseX + 44), px(300));
    u.Label5 = result("Label5", px((kRiseX + kEndX) / 2 - 40), px(kRunY - 44));
    u.Label3 = result("Label3", px((kEndX + kWireEndX) / 2 - 40), px(kRunY - 44));
    u.Frame3 = form.frame(QStringLiteral("Frame3"), px(300), px(560), px(300), px(44),
                          QStringLiteral("Μηκος καθε ενα απο τα 6 Αντιβαρα  ="));
    u.Label6 = result("Label6", px(10), px(20), u.Frame3);
    u.Label8 = note(form, "Label8", px(kEndX + 10), px(kRunY + 10), px(260), px(17), "αγωγος  διατομης =1,5mm^2 ή 2,5 mm^2");
    u.Label9 = note(form, "Label9", px(kRiseX + 20), px(kGround - 48), px(270), px(17),
                    "Αντισταση εισοδου μεταξυ 50 και Ζγρ/2 Ω");
    u.Label1 = note(form, "Label1", px(184), px(kGround - 84), px(40), px(17), "50Ω");
    u.Label1->setFontBold(true);
    u.Image1 = form.image(QStringLiteral("Image1"), px(70), px(kGround - 90), px(100), px(56),
                          QStringLiteral("Transceiver.svg"));

    drawAntenna(form);

    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
    for (int i = 0; i < 4; ++i) {
        rf::OptionButton *o = *options[i];
        const double factor = kFactors[i];
        o->Click = [this, factor] { fixedFeeder(factor); };
        // Choosing a fixed line with the mouse recomputes with its factor,
        // also when the option was already chosen.
        o->MouseUp = [this](int, int, double, double) { ui_.Command1->click(); };
    }
    u.Option5->Click = [this] { Option5_Click(); };
}

// The house, the open-wire line (two red conductors with spreaders) rising
// beside it and running away, the blue link and single wire at the far end,
// the dimension marks, the coax from the transceiver, the six radials and
// the ground symbol.
void Form156::drawAntenna(rf::Form &form)
{
    using namespace form156;
    using rf::px;
    rf::LineDrawing draw(form);
    const QColor red(0xD0, 0x00, 0x00), blue(0x00, 0x00, 0xD0), earth(0x80, 0x40, 0x00), grey(0x80, 0x80, 0x80);
    const QColor house(0x40, 0x40, 0x40);

    draw(px(10), px(kGround), px(720), px(kGround), earth, 2);
    for (double gx = 22; gx < 720; gx += 16)
        draw(px(gx), px(kGround + 1), px(gx - 8), px(kGround + 9), earth);
    // The house.
    draw.polyline({{px(30), px(300)}, {px(120), px(220)}, {px(210), px(300)}, {px(30), px(300)}}, house, 2);
    draw(px(42), px(300), px(42), px(kGround), house, 2);
    draw(px(198), px(300), px(198), px(kGround), house, 2);

    // The open-wire line: up, then along, the two conductors kGap apart.
    const double x1 = kRiseX, x2 = kRiseX + kGap, y1 = kRunY, y2 = kRunY + kGap;
    draw.polyline({{px(x1), px(kGround - 8)}, {px(x1), px(y1)}, {px(kEndX), px(y1)}}, red, 2);
    draw.polyline({{px(x2), px(kGround - 8)}, {px(x2), px(y2)}, {px(kEndX), px(y2)}}, red, 2);
    for (double y = y2 + 14; y < kGround - 12; y += 18)
        draw(px(x1 - 2), px(y), px(x2 + 2), px(y), grey, 2);
    for (double x = x2 + 14; x < kEndX - 6; x += 18)
        draw(px(x), px(y1 - 2), px(x), px(y2 + 2), grey, 2);
    // The link at the far end and the single wire beyond it.
    draw(px(kEndX), px(y1), px(kEndX), px(y2), blue, 3);
    draw(px(kEndX), px(y1), px(kWireEndX), px(y1), blue, 2);
    draw(px(kWireEndX + 2), px(y1 - 5), px(kWireEndX + 2), px(y1 + 5), grey, 3);   // insulator

    // Dimension marks: vertical run, horizontal run, single wire.
    draw.dimension(px(kRiseX + 36), px(y2), px(kRiseX + 36), px(kGround - 8));
    draw.dimension(px(kRiseX), px(kRunY - 20), px(kEndX), px(kRunY - 20));
    draw.dimension(px(kEndX), px(kRunY - 20), px(kWireEndX), px(kRunY - 20));
    draw(px(kWireEndX), px(kRunY - 26), px(kWireEndX), px(kRunY - 4), grey);
    draw(px(kRiseX), px(kRunY - 26), px(kRiseX), px(kRunY - 4), grey);

    // The coax from the transceiver to the foot: the inner conductor to one
    // conductor of the line, the braid and the other conductor to ground.
    draw.polyline({{px(170), px(kGround - 62)}, {px(230), px(kGround - 62)}, {px(230), px(kGround - 8)},
                   {px(x1), px(kGround - 8)}},
                  Qt::black, 3);
    draw(px(x2), px(kGround - 8), px(x2), px(kGround), Qt::black, 2);
    // Six radials and the ground symbol at the foot.
    for (double end : {90.0, 170.0, 230.0, 300.0, 380.0, 460.0})
        draw(px(x2), px(kGround + 2), px(end), px(kGround + 60), earth)->setBorderStyle(2);
    for (int i = 0; i < 3; ++i)
        draw(px(x2 + 10 + 4 * i), px(kGround + 12 + 5 * i), px(x2 + 34 - 4 * i), px(kGround + 12 + 5 * i), earth, 2);
    draw(px(x2), px(kGround), px(x2 + 22), px(kGround + 12), earth, 2);
}

void Form156::Form_Load()
{
    f = 3.7;
    VF = 0.87;
    ui_.Text1->setText(rf::numText(f));
    ui_.Text2->setText(rf::numText(VF));
    ui_.Option1->setValue(true);
}

void Form156::fixedFeeder(double factor)
{
    VF = factor;
    ui_.Text2->setText(rf::numText(VF));
}

void Form156::Option5_Click() { ui_.Text2->setText(QString()); }

void Form156::Command1_Click()
{
    using namespace form156;
    Ui &u = ui_;
    f = rf::val(u.Text1->text());
    VF = rf::val(u.Text2->text());
    // A factor above 1 would make the single wire negative.
    if (!rf::inputOk(f > 0, QStringLiteral(" Δωστε συχνοτητα f > 0 ")) ||
        !rf::inputOk(VF > 0, QStringLiteral(" Δωστε συντελεστη βραχυνσης γραμμης > 0 ")) ||
        !rf::inputOk(VF <= 1, QStringLiteral(" Δωστε συντελεστη βραχυνσης γραμμης <= 1 ")))
        return;
    Lamda = 300 / f;
    Lr = Lamda / 4;
    // A fixed kind of line has its own factor, whatever the box holds.
    rf::OptionButton *fixed[] = {u.Option1, u.Option2, u.Option3, u.Option4};
    for (int i = 0; i < 4; ++i)
        if (fixed[i]->value())
            VF = kFactors[i];
    // Line and single wire together are 71/f m (about 0.237 λ).
    L1 = VF * 71 / f;
    L2 = (1 - VF) * 71 / f;
    Lv = 0.55 * L1;
    Lh = 0.45 * L1;
    const QString mask = QStringLiteral("####0.00 m");
    u.Label2->setCaption(rf::fmt(L1, mask));
    u.Label3->setCaption(rf::fmt(L2, mask));
    u.Label4->setCaption(rf::fmt(Lv, mask));
    u.Label5->setCaption(rf::fmt(Lh, mask));
    u.Label6->setCaption(rf::fmt(Lr, mask));
}

void Form156::Command2_Click()
{
    Ui &u = ui_;
    for (rf::Label *l : {u.Label5, u.Label2, u.Label3, u.Label4})
        l->setCaption(QString());
    u.Text1->setFocus(Qt::OtherFocusReason);
}

RF_REGISTER_PAGE(Form156);
