/*
 * The paraboloid dish frame shared by the feed pages: it draws a sketch, builds the D, B and F/D
 * boxes and the focus label, and lets two option buttons choose the dish mode. runDishStep
 * completes the dish in the selected mode, writes the focal length, then writes the −10 dB angle
 * phi10(F/D) into the feed page's φH and φE boxes, which buildDishFrame locks. Choosing an option
 * switches which box is locked and presses the page's compute button, whose handler runs the dish
 * step before the feed.
 */
#include "pages/horns/paraboloid_dish.h"

#include "app/input_check.h"
#include "app/line_drawing.h"
#include "pages/reflectors/reflector_curves.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/numbers.h"

#include <QColor>
#include <vector>

namespace paraboloid_dish {

namespace dish_step {
bool fOverDOk(double fOverD)
{
    // The bounds are inclusive: 0.2 and 1.2 both pass.
    return rf::inputOk(!(fOverD < 0.2 || fOverD > 1.2), QStringLiteral(" Δωστε F/D μεταξυ 0,2 και 1,2 "));
}

void writeAngles(const DishBoxes &boxes, double fOverD)
{
    // Both boxes get this one value, rounded to one decimal.
    const double phi = reflector_curves::phi10(fOverD);
    boxes.phiH->setText(rf::fmt(phi, QStringLiteral("####0.0")));
    boxes.phiE->setText(rf::fmt(phi, QStringLiteral("####0.0")));
}

const QString kFocus = QStringLiteral("####0.00 cm");
} // namespace dish_step

void DBF_D(const DishBoxes &boxes)
{
    const double D = rf::val(boxes.diameter->text());
    const double depth = rf::val(boxes.depth->text());
    if (!rf::inputOk(D > 0, QStringLiteral(" Δωστε D > 0 ")) || !rf::inputOk(depth > 0, QStringLiteral(" Δωστε B > 0 ")))
        return;
    // From F = D²/(16B) it follows that F/D = D/(16B). D = 113 and B = 17.5 give F/D ≈ 0.404 and F
    // = 12769/280 ≈ 45.60 cm.
    const double fOverD = D / 16 / depth;
    boxes.fOverD->setText(rf::fmt(fOverD, QStringLiteral("####0.000")));
    // F/D and F are written before the range check, so an out-of-range dish still shows them; only
    // the angles wait for a valid F/D.
    boxes.focus->setCaption(rf::fmt(D * D / 16 / depth, dish_step::kFocus));
    if (!dish_step::fOverDOk(fOverD))
        return;
    dish_step::writeAngles(boxes, fOverD);
}

void DF_DB(const DishBoxes &boxes)
{
    const double D = rf::val(boxes.diameter->text());
    const double fOverD = rf::val(boxes.fOverD->text());
    if (!rf::inputOk(D > 0, QStringLiteral(" Δωστε D > 0 ")) || !dish_step::fOverDOk(fOverD))
        return;
    // The inverse, B = D/(16·F/D), with F/D checked before anything is written. D = 113 and F/D =
    // 0.5 give B = 14.125 and F = 56.50 cm.
    const double depth = D / 16 / fOverD;
    boxes.depth->setText(rf::fmt(depth, QStringLiteral("####0.00")));
    boxes.focus->setCaption(rf::fmt(D * D / 16 / depth, dish_step::kFocus));
    dish_step::writeAngles(boxes, fOverD);
}

void showDishMode(const DishBoxes &boxes, bool depthGiven)
{
    // The computed box is locked and yellow, the given one editable and white. By depth, B is
    // entered and F/D computed; otherwise the reverse.
    rf::TextBox *computed = depthGiven ? boxes.fOverD : boxes.depth;
    rf::TextBox *given = depthGiven ? boxes.depth : boxes.fOverD;
    computed->setLocked(true);
    computed->setBackColor(QColor(0xFF, 0xFF, 0x80));
    given->setLocked(false);
    given->setBackColor(Qt::white);   // the window colour
}

void drawDish(rf::Form &form, rf::Frame *in)
{
    using rf::px;
    rf::LineDrawing draw(form, 40, in);
    const double vx = 150, cy = 95, half = 70, depth = 40;   // vertex, axis, D/2, depth (px)
    std::vector<QPointF> curve;
    // 21 points of x = vx − depth·(y/half)² from rim to rim: a parabola opening to the left, with
    // its vertex at vx.
    for (int i = -10; i <= 10; ++i) {
        const double y = half * i / 10.0;
        curve.emplace_back(px(vx - depth * (y / half) * (y / half)), px(cy + y));
    }
    draw.polyline(curve, QColor(0x00, 0x00, 0xA0), 2);
    // For that parabola the focal length is half²/(4·depth) = 4900/160 ≈ 30.6 px, so the red cross
    // sits at x ≈ 119.4.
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

DishFrame buildDishFrame(rf::Form &form, rf::Frame *in, const DishNames &names, rf::TextBox *phiH,
                         rf::TextBox *phiE, rf::CommandButton *compute)
{
    using rf::px;
    // The angles become results of the dish step, so the feed's own φH and φE boxes are locked
    // against typing.
    for (rf::TextBox *angle : {phiH, phiE}) {
        angle->setLocked(true);
        angle->setBackColor(QColor(0xFF, 0xFF, 0x80));
    }
    drawDish(form, in);
    // Each row call takes the next caption number, so a firstCaption of n names the four captions
    // Label n to Label n+3.
    int caption = names.firstCaption;
    auto row = [&](double t, const char *text) {
        rf::Label *l = form.label(QStringLiteral("Label%1").arg(caption++), px(230), px(t + 3), px(230), px(18),
                                  QString::fromUtf8(text), in);
        l->setTransparent(true);
    };
    auto box = [&](const char *name, double t) {
        return form.textBox(QString::fromLatin1(name), px(464), px(t), px(150), px(24), QString(), in);
    };
    DishFrame dish{};
    row(24, "Διαμετρος κατροπτρου D(cm)=");
    dish.boxes.diameter = box(names.diameter, 24);
    row(56, "Βαθος κατροπτρου Β(cm)=");
    dish.boxes.depth = box(names.depth, 56);
    row(88, "Λογος F/D=");
    dish.boxes.fOverD = box(names.fOverD, 88);
    row(124, "Εστιακη αποσταση F=");
    // The focus label shows its own name as its caption until a dish step writes F.
    dish.boxes.focus = form.label(QString::fromLatin1(names.focus), px(464), px(124), px(150), px(20),
                                  QString::fromLatin1(names.focus), in);
    dish.boxes.focus->setBackColor(QColor(0xFF, 0xFF, 0x80));
    dish.boxes.focus->setFontBold(true);
    dish.boxes.focus->setAlignment(rf::Label::Center);
    dish.boxes.phiH = phiH;
    dish.boxes.phiE = phiE;
    dish.byDepth = form.option(QStringLiteral("Option1"), px(650), px(30), px(330), px(24),
                               QStringLiteral("Γνωστα :D, B  αγνωστο το F/D "), false, in);
    dish.byFOverD = form.option(QStringLiteral("Option2"), px(650), px(70), px(330), px(24),
                                QStringLiteral("Γνωστα :D, F/D αγνωστο το Β"), false, in);
    // The handlers hold a copy of the boxes and the button pointer, so they do not depend on the
    // DishFrame returned below.
    const DishBoxes boxes = dish.boxes;
    dish.byDepth->Click = [boxes, compute] {
        showDishMode(boxes, true);
        compute->click();
    };
    dish.byFOverD->Click = [boxes, compute] {
        showDishMode(boxes, false);
        compute->click();
    };
    return dish;
}

void runDishStep(const DishFrame &dish)
{
    // With neither option set, no dish step runs and the boxes keep what they hold.
    if (dish.byDepth->value())
        DBF_D(dish.boxes);
    if (dish.byFOverD->value())
        DF_DB(dish.boxes);
}

void clearDish(const DishFrame &dish)
{
    // D, B and F/D are left as entered; only the outputs of the dish step are emptied.
    dish.boxes.focus->setCaption(QString());
    dish.boxes.phiH->setText(QString());
    dish.boxes.phiE->setText(QString());
}

} // namespace paraboloid_dish
