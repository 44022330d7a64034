#include "pages/horns/Form213c.h"

#include "app/line_drawing.h"
#include "platform/form.h"
#include "platform/numbers.h"

#include <vector>

namespace form213c {
using rf::px;
const QColor kYellow(0xFF, 0xFF, 0x80);

// The dish in profile, opening to the left, with D, the depth and F marked.
void drawDish(rf::Form &form, rf::Frame *in)
{
    rf::LineDrawing draw(form, 40, in);
    const double vx = 150, cy = 95, half = 70, depth = 40;   // vertex, axis, D/2, depth (px)
    std::vector<QPointF> curve;
    for (int i = -10; i <= 10; ++i) {
        const double y = half * i / 10.0;
        curve.emplace_back(px(vx - depth * (y / half) * (y / half)), px(cy + y));
    }
    draw.polyline(curve, QColor(0x00, 0x00, 0xA0), 2);
    const double focus = vx - half * half / (4 * depth);
    draw(px(focus - 40), px(cy), px(vx + 10), px(cy), QColor(0x60, 0x60, 0x60));
    draw(px(focus - 4), px(cy - 4), px(focus + 4), px(cy + 4), Qt::red, 2);
    draw(px(focus - 4), px(cy + 4), px(focus + 4), px(cy - 4), Qt::red, 2);
    draw.dimension(px(vx - depth - 14), px(cy - half), px(vx - depth - 14), px(cy + half));
    draw.dimension(px(vx - depth), px(cy + half + 10), px(vx), px(cy + half + 10));
    draw.dimension(px(focus), px(cy - 14), px(vx), px(cy - 14));
    auto mark = [&](const char *name, double l, double t, const char *caption, const QColor &colour) {
        rf::Label *label = form.label(QString::fromLatin1(name), px(l), px(t), px(24), px(18),
                                      QString::fromUtf8(caption), in);
        label->setTransparent(true);
        label->setForeColor(colour);
        label->setFontBold(true);
    };
    mark("Label30", vx - depth - 36, cy - 9, "D", Qt::black);
    mark("Label31", vx - depth / 2 - 8, cy + half + 12, "B", Qt::black);
    mark("Label32", (focus + vx) / 2 - 6, cy - 36, "F", Qt::red);
}
} // namespace form213c

void Form213c::build(rf::Form &form)
{
    using namespace form213c;
    Ui &u = ui_;
    buildFeed(form,
              u,
              {"1.6.18  Υπολογισμος πυραμιδοειδους χοανης για διεγερση παραβολοειδους κατροπτρου",
               "Γωνιες λοβου φωτισμου στην περιμετρο του κατροπτρου στα -10db"},
              680);
    for (rf::TextBox *box : {u.Text2, u.Text3}) {
        box->setLocked(true);
        box->setBackColor(kYellow);
    }

    rf::Frame *dishFrame = form.frame(QStringLiteral("Frame9"), px(4), px(462), px(1002), px(214),
                                      QStringLiteral("Παραβολοειδες κατροπτρο"));
    drawDish(form, dishFrame);
    auto row = [&](const char *name, double t, const char *caption) {
        rf::Label *l = form.label(QString::fromLatin1(name), px(230), px(t + 3), px(230), px(18),
                                  QString::fromUtf8(caption), dishFrame);
        l->setTransparent(true);
    };
    row("Label33", 24, "Διαμετρος κατροπτρου D(cm)=");
    u.Text5 = form.textBox(QStringLiteral("Text5"), px(464), px(24), px(150), px(24), QString(), dishFrame);
    row("Label34", 56, "Βαθος κατροπτρου Β(cm)=");
    u.Text6 = form.textBox(QStringLiteral("Text6"), px(464), px(56), px(150), px(24), QString(), dishFrame);
    row("Label35", 88, "Λογος F/D=");
    u.Text7 = form.textBox(QStringLiteral("Text7"), px(464), px(88), px(150), px(24), QString(), dishFrame);
    row("Label36", 124, "Εστιακη αποσταση F=");
    u.Label12 = form.label(QStringLiteral("Label12"), px(464), px(124), px(150), px(20), QStringLiteral("Label12"),
                           dishFrame);
    u.Label12->setBackColor(kYellow);
    u.Label12->setFontBold(true);
    u.Label12->setAlignment(rf::Label::Center);
    u.Option1 = form.option(QStringLiteral("Option1"), px(650), px(30), px(330), px(24),
                            QStringLiteral("Γνωστα :D, B  αγνωστο το F/D "), false, dishFrame);
    u.Option2 = form.option(QStringLiteral("Option2"), px(650), px(70), px(330), px(24),
                            QStringLiteral("Γνωστα :D, F/D αγνωστο το Β"), false, dishFrame);

    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
    u.Option1->Click = [this] {
        paraboloid_dish::showDishMode(dish(), true);
        ui_.Command1->click();
    };
    u.Option2->Click = [this] {
        paraboloid_dish::showDishMode(dish(), false);
        ui_.Command1->click();
    };
    form.findMenuItem(QStringLiteral("mnuAnaptigmaItem"))->Click = [this] { pattern().show(); };
}

paraboloid_dish::DishBoxes Form213c::dish() const
{
    return {ui_.Text5, ui_.Text6, ui_.Text7, ui_.Label12, ui_.Text2, ui_.Text3};
}

void Form213c::Form_Load()
{
    CenterForm();
    Ui &u = ui_;
    f = 2412;
    phiH = 150;
    phiE = 150;
    d = 2;
    D = 113;
    depth = 17.5;
    fOverD = D / 16 / depth;
    u.Text1->setText(rf::numText(f));
    u.Text2->setText(rf::numText(phiH));
    u.Text3->setText(rf::numText(phiE));
    u.Text4->setText(rf::numText(d));
    u.Text5->setText(rf::numText(D));
    u.Text6->setText(rf::numText(depth));
    u.Text7->setText(QStringLiteral("0.403571428571429"));
    u.Option1->setValue(true);
}

void Form213c::Command1_Click()
{
    if (ui_.Option1->value())
        paraboloid_dish::DBF_D(dish());
    if (ui_.Option2->value())
        paraboloid_dish::DF_DB(dish());
    computeFeed();
}

void Form213c::Command2_Click()
{
    clearFeed();
    ui_.Label12->setCaption(QString());
    ui_.Text2->setText(QString());
    ui_.Text3->setText(QString());
}

RF_REGISTER_PAGE(Form213c);
