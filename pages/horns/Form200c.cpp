/*
 * Builds the flat-pattern page and, on each activation, turns the cone held in three hidden labels
 * into the radii and sector angle of the sheet to cut. fill() is the way in: it writes the small
 * diameter, large diameter and side length into those labels and shows the page. Form_Activate
 * then reads them back and fills the three visible results.
 */
#include "pages/horns/Form200c.h"

#include "pages/horns/circular_guide.h"
#include "platform/numbers.h"

void Form200c::build(rf::Form &form)
{
    using rf::px;
    Ui &u = ui_;
    circular_guide::buildWindow(*this, form, "1.6.3b   Κατασκευη της κωνικης χοανης", 700, 560);

    // The fixed sketch: the ring around the apex, one quarter blanked out.
    u.Image1 = form.image(QStringLiteral("Image1"), px(20), px(20), px(520), px(440),
                          QStringLiteral("Form200c_Image1.svg"));
    // The white label covers one quarter of the ring sketch, showing the part that is cut away.
    u.Label5 = form.label(QStringLiteral("Label5"), px(20 + 222), px(20 + 16), px(204), px(202));
    u.Label5->setBackColor(QColor(0xFF, 0xFF, 0xFF));

    // The stored cone, never seen.
    u.Label4 = form.label(QStringLiteral("Label4"), px(480), px(20), px(100), px(18));
    u.Label6 = form.label(QStringLiteral("Label6"), px(480), px(40), px(100), px(18));
    u.Label7 = form.label(QStringLiteral("Label7"), px(480), px(60), px(100), px(18));
    // These labels are the page's only input. Their captions carry the cone from fill() to
    // Form_Activate as text.
    for (rf::Label *l : {u.Label4, u.Label6, u.Label7})
        l->setVisible(false);

    const QColor result(0xFF, 0xFF, 0xC0);
    const auto resultLabel = [&](const char *name, double l, double t) {
        rf::Label *r = form.label(QString::fromLatin1(name), px(l), px(t), px(110), px(20));
        r->setBackColor(result);
        r->setFontBold(true);
        r->setForeColor(circular_guide::kValueColour);
        r->setAlignment(rf::Label::Center);
        return r;
    };
    u.Label1 = resultLabel("Label1", 90, 300);    // by the inner radius
    u.Label2 = resultLabel("Label2", 300, 340);   // by the outer radius

    u.Image2 = form.image(QStringLiteral("Image2"), px(40), px(480), px(40), px(30),
                          QStringLiteral("Form200c_Image2.svg"));
    circular_guide::caption(form, "Label9", 90, 490, 60, "Γωνια=");
    u.Label8 = resultLabel("Label8", 150, 488);
    u.Label8->setWidth(px(130));

    u.Label3 = form.label(QStringLiteral("Label3"), px(500), px(160), px(190), px(54),
                          QStringLiteral("Μεταλλικο φυλλο για την κατασκευη της χοανης"));
    u.Label3->setWordWrap(true);
    u.Label3->setFontBold(true);
}

void Form200c::fill(double smallDiameter, double largeDiameter, double sideLength)
{
    ui().Label4->setCaption(rf::numText(smallDiameter));
    ui().Label6->setCaption(rf::numText(largeDiameter));
    ui().Label7->setCaption(rf::numText(sideLength));
    show();
}

void Form200c::Form_Activate()
{
    Ui &u = ui_;
    // The values are re-read from the captions on every activation rather than kept from fill(),
    // so each showing recomputes from whatever the labels last received.
    d1 = rf::val(u.Label4->caption());
    d2 = rf::val(u.Label6->caption());
    L = rf::val(u.Label7->caption());
    // All three before any label changes: a fault leaves them as they were.
    const double r1 = L * d1 / (d2 - d1);
    const double r2 = L * d2 / (d2 - d1);
    // The arc of radius R2 must equal the large rim's half-circumference. That gives 180·d2/R2 =
    // 180·(d2−d1)/L, which is 72 degrees for the numbers above.
    const double a = (d2 - d1) * 180 / L;
    const QString mm = QStringLiteral("####0.0 mm");
    const QString r1Text = rf::fmt(r1, mm), r2Text = rf::fmt(r2, mm);
    const QString aText = rf::fmt(a, QStringLiteral("####0.0 μοιρες"));
    R1 = r1;
    R2 = r2;
    angle = a;
    u.Label1->setCaption(r1Text);
    u.Label2->setCaption(r2Text);
    u.Label8->setCaption(aText);
}

RF_REGISTER_PAGE(Form200c);
