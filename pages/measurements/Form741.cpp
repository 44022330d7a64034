/*
 * Builds a page that only shows pictures and a drawing, with no state or handlers of its own
 * beyond the file menu. Two images fill the top half side by side. Frame1 holds an RF voltage
 * probe drawn from lines, two part images and captioned labels. Every position is in pixels
 * through rf::px, and the probe's parts are placed relative to Frame1.
 */
#include "pages/measurements/Form741.h"

#include "app/line_drawing.h"

void Form741::build(rf::Form &form)
{
    using rf::px;
    form.setCaption(QStringLiteral("10.5  Tεχνητη διαταξη γειωσης ως και αμπερομετρο και βολτομετρο RF"));
    form.setClientSize(px(1000), px(700));
    addFileMenu(QStringLiteral("Αρχειο"), QStringLiteral("MnuFileItem"), QStringLiteral("mnuTipotaItem"));
    Ui &u = ui_;
    u.Image1 = form.image(QStringLiteral("Image1"), px(10), px(10), px(480), px(330), QStringLiteral("Form741_Image1.svg"));
    u.Image2 = form.image(QStringLiteral("Image2"), px(508), px(10), px(480), px(330), QStringLiteral("Form741_Image2.svg"));

    // The voltage probe, drawn in lines inside its frame.
    u.Frame1 = form.frame(QStringLiteral("Frame1"), px(150), px(356), px(700), px(320), QStringLiteral("RF probe τασεως"));
    // This helper makes a 20 px high label inside Frame1 from UTF-8 name and caption texts, so
    // each single-line caption needs only its position and width.
    auto text = [&](const char *name, double x, double y, double w, const char *caption) {
        return form.label(QString::fromUtf8(name), px(x), px(y), px(w), px(20), QString::fromUtf8(caption), u.Frame1);
    };
    u.Label1 = text("Label1", 16, 22, 660, "3. Διαταξη μετρησης τασεως RF (Βολτομετρο)");
    u.Label1->setFontBold(true);
    u.Label1->setFontSize(11);
    u.Label2 = form.label(QStringLiteral("Label2"), px(16), px(148), px(148), px(40),
                          QStringLiteral("Προς σημεια αναγνωσης τασεως RF"), u.Frame1);
    u.Label2->setWordWrap(true);
    u.Label3 = text("Label3", 180, 100, 130, "OA70 ή ισοδυναμη");
    u.Label4 = text("Label4", 350, 100, 70, "4.7MΩ");
    u.Label5 = text("Label5", 312, 236, 60, "1nF");
    u.Label6 = text("Label6", 40, 280, 120, "Θωρακιση");
    u.Label7 = text("Label7", 520, 100, 170, "Προς ψηφιακο βολτομετρο");
    for (rf::Label *l : {u.Label2, u.Label3, u.Label4, u.Label5, u.Label6, u.Label7})
        l->setForeColor(rf::bgr(0x800000));

    rf::LineDrawing d(form, 1, u.Frame1);
    const QColor black = rf::bgr(0x000000);
    // Tip, diode, series resistor, output lead; the capacitor to the shield.
    d(px(20), px(140), px(210), px(140), black, 2);                // probe tip
    // The diode is a triangle closed by repeating its first point; its apex at x 234 meets the bar
    // drawn next.
    d.polyline({{px(210), px(128)}, {px(210), px(152)}, {px(234), px(140)}, {px(210), px(128)}}, black, 2);
    d(px(234), px(128), px(234), px(152), black, 3);               // the diode's bar
    d(px(234), px(140), px(360), px(140), black, 2);
    // The resistor image fills the gap between the line that ends at x 360 and the one that starts
    // at x 440, and is stretched to 80 × 24 px.
    u.Image3 = form.image(QStringLiteral("Image3"), px(360), px(128), px(80), px(24),
                          QStringLiteral("Network_ResistorLying.svg"), u.Frame1);
    u.Image3->setStretch(true);
    d(px(440), px(140), px(680), px(140), black, 2);
    // The tap at x 300 drops from the signal line at y 140 to the top of the capacitor at y 186.
    // The capacitor image spans y 186 to 234, and the next line carries on to the common lead at y
    // 270.
    d(px(300), px(140), px(300), px(186), black, 2);
    u.Image4 = form.image(QStringLiteral("Image4"), px(288), px(186), px(24), px(48),
                          QStringLiteral("Network_CapacitorUpright.svg"), u.Frame1);
    u.Image4->setStretch(true);
    d(px(300), px(234), px(300), px(270), black, 2);
    // The shield: a dashed box round the parts, tied to the ground lead.
    d.polyline({{px(170), px(90)}, {px(480), px(90)}, {px(480), px(270)}, {px(170), px(270)}, {px(170), px(90)}},
               rf::bgr(0x808080), 1);
    // The common lead runs the full width at y 270, under the capacitor's lower line and the
    // shield's bottom edge.
    d(px(20), px(270), px(680), px(270), black, 2);                // common lead
}

RF_REGISTER_PAGE(Form741);
