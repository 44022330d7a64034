#include "pages/baluns_filters/Form7002b.h"

#include "app/input_check.h"
#include "pages/baluns_filters/filter_calc.h"
#include "platform/numbers.h"

namespace {
// The drawing is laid out in pixels; controls take twips.
using rf::px;
} // namespace

// Side section of the cavity: a cylinder on its base plate, the inner
// conductor standing on the base with the tuning disc on top, the plate on
// its screw above it, a coupling conductor on each side from its 50 Ω
// socket down to the base, and the dimensions.
void Form7002b::buildDrawing(rf::Form &form)
{
    Ui &u = ui_;
    int shapes = 0;
    auto rect = [&](double l, double t, double w, double h, unsigned fill) {
        rf::Shape *s = form.shape(QStringLiteral("Shape%1").arg(++shapes), px(l), px(t), px(w), px(h));
        s->setFillColor(rf::bgr(fill));
        s->setFillStyle(0);
        return s;
    };
    rect(380, 540, 260, 12, 0x808080);     // base plate
    rect(420, 130, 10, 410, 0xC0C0C0);     // cylinder wall, left
    rect(590, 130, 10, 410, 0xC0C0C0);     // cylinder wall, right
    rect(420, 130, 180, 10, 0xC0C0C0);     // top
    rect(496, 184, 28, 356, 0x3375C8);     // inner conductor (copper)
    rect(486, 178, 48, 6, 0x3375C8);       // disc on the inner conductor
    rect(486, 160, 48, 6, 0x3375C8);       // plate of the tuning capacitor
    rect(508, 104, 4, 56, 0x404040);       // tuning screw through the top
    rect(500, 96, 20, 8, 0x404040);        // its head
    rect(396, 432, 24, 16, 0xE0E0E0);      // 50 Ω sockets
    rect(600, 432, 24, 16, 0xE0E0E0);

    rf::LineDrawing line = filters::drawing(form);
    const QColor wire(0x8a, 0x4b, 0x0f), dim(0x1f, 0x3f, 0xbf);
    // Coupling conductors: from each socket in, then down to the base, beside the inner conductor.
    line.polyline({{px(430), px(440)}, {px(486), px(440)}, {px(486), px(540)}}, wire, 2);
    line.polyline({{px(590), px(440)}, {px(534), px(440)}, {px(534), px(540)}}, wire, 2);
    // Dimension lines on the right: inner height, inner conductor length, socket height.
    auto dimV = [&](double x, double y1, double y2) {
        line.arrow(px(x), px((y1 + y2) / 2), px(x), px(y1), dim);
        line.arrow(px(x), px((y1 + y2) / 2), px(x), px(y2), dim);
    };
    line(px(600), px(140), px(708), px(140), dim);
    line(px(640), px(540), px(708), px(540), dim);
    dimV(700, 140, 540);
    line(px(524), px(184), px(808), px(184), dim)->setBorderStyle(2);
    dimV(800, 184, 540);
    dimV(614, 448, 540);
    // Cylinder diameter below the base plate.
    line(px(430), px(552), px(430), px(584), dim);
    line(px(590), px(552), px(590), px(584), dim);
    line.arrow(px(510), px(578), px(430), px(578), dim);
    line.arrow(px(510), px(578), px(590), px(578), dim);
    // Arrows at the inner conductor's diameter, the coupling gap and the coupling wire.
    line.arrow(px(466), px(300), px(496), px(300), dim);
    line.arrow(px(554), px(300), px(524), px(300), dim);
    line.arrow(px(380), px(500), px(486), px(500), dim);
    line.arrow(px(380), px(390), px(458), px(438), dim);
    line.arrow(px(640), px(160), px(538), px(163), dim);

    auto value = [&](const char *name, double l, double t, double w) {
        rf::Label *v = form.label(QString::fromUtf8(name), px(l), px(t), px(w), px(18), QString());
        v->setForeColor(dim);
        v->setFontBold(true);
        return v;
    };
    u.Label1 = value("Label1", 708, 330, 90);
    u.Label2 = value("Label2", 808, 350, 90);
    u.Label3 = value("Label3", 620, 484, 76);
    u.Label4 = value("Label4", 466, 586, 100);
    u.Label4->setAlignment(rf::Label::Center);
    u.Label5 = value("Label5", 528, 284, 60);
    u.Label6 = value("Label6", 290, 490, 86);
    u.Label6->setAlignment(rf::Label::RightJustify);
    u.Label7 = value("Label7", 290, 380, 86);
    u.Label7->setAlignment(rf::Label::RightJustify);
    u.Label8 = value("Label8", 644, 144, 90);
    u.Label11 = value("Label11", 644, 162, 110);
    u.Label9 = form.label(QStringLiteral("Label9"), px(370), px(410), px(50), px(18), QStringLiteral("50Ω"));
    u.Label10 = form.label(QStringLiteral("Label10"), px(600), px(410), px(50), px(18), QStringLiteral("50Ω"));
    u.Label9->setFontBold(true);
    u.Label10->setFontBold(true);
}

void Form7002b::build(rf::Form &form)
{
    form.setCaption(QStringLiteral("7.3β   Ζωνοπερατο κυλινδρικο φιλτρο υψηλου Q λ/4  για τα Vhf+Uhf"));
    form.setClientSize(15240, 10080);
    form.setBackColor(rf::bgr(0xFFFFFF));
    addFileMenu();

    Ui &u = ui_;
    u.Frame1 = form.frame(QStringLiteral("Frame1"), 240, 240, 3600, 840, QStringLiteral("Συχνοτητα f(MHZ)="));
    u.Text1 = form.textBox(QStringLiteral("Text1"), 180, 330, 1800, 345, QStringLiteral("Text1"), u.Frame1);
    u.Command1 = form.button(QStringLiteral("Command1"), 240, 1260, 1740, 480, QStringLiteral("ΥΠΟΛΟΓΙΣΜΟΣ"));
    u.Command2 = form.button(QStringLiteral("Command2"), 2100, 1260, 1740, 480, QStringLiteral("ΚΑΘΑΡΙΣΜΟΣ"));
    buildDrawing(form);

    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
}

void Form7002b::Form_Load()
{
    f = 144;
    ui_.Text1->setText(rf::numText(f));
    ui_.Command1->click();
}

void Form7002b::Command1_Click()
{
    Ui &u = ui_;
    f = rf::val(u.Text1->text());
    if (!rf::inputOk(f > 0, QStringLiteral(" Δωστε συχνοτητα f > 0 ")))
        return;
    const filters::Cylinder c = filters::cylinderCavity(f);
    filters::requireSoundArithmetic();
    const char *mm = "####0.0 mm";
    filters::showResults({{u.Label1, c.height, mm},
                          {u.Label2, c.innerLength, mm},
                          {u.Label3, c.couplingHeight, mm},
                          {u.Label4, c.diameter, mm},
                          {u.Label5, c.innerDiameter, mm},
                          {u.Label6, c.couplingGap, mm},
                          {u.Label7, c.couplingWire, mm},
                          {u.Label8, c.C, "####0.0 pF"},
                          {u.Label11, c.plate, "####0.0 mm=d"}});
}

void Form7002b::Command2_Click()
{
    Ui &u = ui_;
    for (rf::Label *l : {u.Label1, u.Label2, u.Label3, u.Label4, u.Label5, u.Label6, u.Label7, u.Label8, u.Label11})
        l->setCaption(QString());
}

RF_REGISTER_PAGE(Form7002b);
