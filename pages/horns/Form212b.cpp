/*
 * Builds and drives a page that analyses a pyramidal horn on a probe-fed rectangular waveguide.
 * build lays out an oblique drawing, the input boxes, a mode chart and the result labels, then
 * wires the four buttons and the menu item; Form_Load fills default inputs and hides the chart.
 * Command1_Click reads every box into the member fields and validates them. It then computes each
 * result through one FaultTrap, whose Quantity results feed later steps and the multimode and F/D
 * checks. Command3 and Command4 toggle the chart and the hidden extras through state fields that
 * Form_Load and Command1 set, and openFor prefills the inputs.
 */
#include "pages/horns/Form212b.h"

#include "app/input_check.h"
#include "app/line_drawing.h"
#include "lib/module1.h"
#include "pages/horns/pyramid_curves.h"
#include "platform/form.h"
#include "platform/numbers.h"

#include <cmath>
#include <limits>
#include <utility>

namespace form212b {
using rf::px;
const QColor kYellow(0xFF, 0xFF, 0x80);
const QColor kLightRed(0xFF, 0xC0, 0xC0);

// Creates a frame at a layout position given in design units, converted through px; the name is
// Latin-1 and the caption UTF-8, so non-ASCII captions come through intact.
rf::Frame *frame(rf::Form &form, const char *name, double l, double t, double w, double h, const char *caption)
{
    return form.frame(QString::fromLatin1(name), px(l), px(t), px(w), px(h), QString::fromUtf8(caption));
}

// Creates a result field: an 18-unit-high label, yellow, bold and centred, empty until a
// computation sets its caption; in places it inside a frame.
rf::Label *value(rf::Form &form, const char *name, double l, double t, double w, QWidget *in = nullptr)
{
    rf::Label *label = form.label(QString::fromLatin1(name), px(l), px(t), px(w), px(18), QString(), in);
    label->setBackColor(kYellow);
    label->setFontBold(true);
    label->setAlignment(rf::Label::Center);
    return label;
}

// Creates a static caption that is transparent, so the form or frame colour shows through, and
// word-wrapped, so a long caption fills the given height.
rf::Label *text(rf::Form &form, const char *name, double l, double t, double w, double h, const char *caption,
                QWidget *in = nullptr)
{
    rf::Label *label = form.label(QString::fromLatin1(name), px(l), px(t), px(w), px(h), QString::fromUtf8(caption), in);
    label->setTransparent(true);
    label->setWordWrap(true);
    return label;
}

// A framed value, its label filling the frame.
rf::Label *framed(rf::Form &form, const char *frameName, double l, double t, double w, const char *caption,
                  const char *name, rf::Frame **out = nullptr)
{
    rf::Frame *f = frame(form, frameName, l, t, w, 48, caption);
    if (out)
        *out = f;
    // The label sits 8 in and 22 down, below the caption, and is 16 narrower so it stays inside
    // both frame edges; w = 130 gives a 114-wide label.
    return value(form, name, 8, 22, w - 16, f);
}

} // namespace form212b

void Form212b::build(rf::Form &form)
{
    using namespace form212b;
    Ui &u = ui_;
    u.chartLines.clear();   // the lines of an earlier window are gone
    form.setCaption(QStringLiteral("Old Πυραμιδοειδης Χοανη για διεγερση ελλειψοειδους κατροπτρου"));
    form.setClientSize(px(1010), px(690));
    form.setBackColor(QColor(0xE8, 0xE8, 0xE8));
    addFileMenu();
    form.menu(QStringLiteral("mnuAnaptigmaItem"), QStringLiteral("Αναπτυγμα Χοανης"));

    // ---- the drawing: guide with back wall, horn, probe and connector ----
    rf::LineDrawing draw(form);
    const QColor metal(0x30, 0x30, 0x90);
    // Oblique view: faces across the axis are true rectangles, the axis runs
    // to the right and a little up. Back wall, guide mouth, aperture.
    const double gw = 110, gh = 60, axisX = 170, axisY = -24;
    const double bx = 40, by = 150;                       // back wall "Πατος"
    const double mx = bx + axisX, my = by + axisY;        // guide mouth "Χωρις πατο"
    const double aw = 200, ah = 150;
    // Centres the aperture 120 right of and 17 above the mouth's centre: mx = 210 and my = 126
    // give ax = 285 and ay = 64.
    const double ax = mx + gw / 2 + 120 - aw / 2, ay = my + gh / 2 - 17 - ah / 2;   // aperture
    auto face = [&](double x, double y, double w, double h) {
        // Five points with the first repeated, so the rectangle closes.
        draw.polyline({{px(x), px(y)}, {px(x + w), px(y)}, {px(x + w), px(y + h)}, {px(x), px(y + h)}, {px(x), px(y)}},
                      metal, 2);
    };
    face(bx, by, gw, gh);
    face(mx, my, gw, gh);
    face(ax, ay, aw, ah);
    // Unit corner offsets, scaled by each face's own size, join matching corners: back wall to
    // mouth for the guide, and mouth to aperture for the flare.
    for (const auto &[cx, cy] : {std::pair{0.0, 0.0}, {1.0, 0.0}, {1.0, 1.0}, {0.0, 1.0}}) {
        draw(px(bx + cx * gw), px(by + cy * gh), px(mx + cx * gw), px(my + cy * gh), metal, 2);
        draw(px(mx + cx * gw), px(my + cy * gh), px(ax + cx * aw), px(ay + cy * ah), metal, 2);
    }
    // Probe through the lower wall, λg/4 from the back wall, with its connector and line.
    const double probe = 0.3, px0 = bx + gw / 2 + probe * axisX, py0 = by + gh + probe * axisY;
    // The probe sits 0.3 of the way along the axis from the back-wall centre, on the lower wall:
    // px0 = 40 + 55 + 51 = 146 and py0 = 210 − 7.2 = 202.8. It rises 34 units into the guide.
    draw(px(px0), px(py0), px(px0), px(py0 - 34), QColor(0xC0, 0x40, 0), 4);
    form.shape(QStringLiteral("Shape1"), px(px0 - 10), px(py0), px(20), px(20))->setShapeBackColor(Qt::gray);
    draw(px(px0), px(py0 + 20), px(px0), px(py0 + 70), Qt::black, 2);
    // Dimension from the back-wall centre to the probe, with an extension line down from the back
    // wall; Label1 under it receives λg/4 from Command1.
    draw.dimension(px(bx + gw / 2), px(py0 + 60), px(px0), px(py0 + 60));
    draw(px(bx + gw / 2), px(by + gh), px(bx + gw / 2), px(py0 + 66));
    u.Label1 = value(form, "Label1", bx, py0 + 66, 90);
    text(form, "Label70", bx - 20, by - 30, 70, 18, "Πατος");
    text(form, "Label71", mx + 6, my - 22, 100, 18, "Χωρις πατο");
    text(form, "Label72", px0 + 14, py0 + 2, 120, 18, "Συνδετηρας Ν");
    text(form, "Label73", px0 + 14, py0 + 40, 120, 18, "Γραμμη 50Ω");
    // Propagation and the field directions.
    const QColor red(0xFF, 0, 0);
    draw.arrow(px(320), px(270), px(420), px(270), red, 2);
    text(form, "Label74", 320, 274, 80, 18, "Διαδοση")->setForeColor(red);
    // The field arrows start at the aperture centre, with E pointing up and H to the right.
    const double ex = ax + aw / 2, ey = ay + ah / 2;
    draw.arrow(px(ex), px(ey), px(ex), px(ey - 55), red, 2);
    draw.arrow(px(ex), px(ey), px(ex + 55), px(ey), red, 2);
    rf::Label *e = text(form, "Label75", ex + 4, ey - 70, 18, 18, "E");
    rf::Label *h = text(form, "Label76", ex + 58, ey - 9, 18, 18, "H");
    for (rf::Label *l : {e, h}) {
        l->setForeColor(red);
        l->setFontBold(true);
    }

    // ---- inputs at the right ----
    auto input = [&](const char *frameName, const char *caption, const char *name, double l, double t) {
        // Every input frame is 212 by 48, with its text box in the same place as in the frequency
        // frame built by hand below.
        rf::Frame *f = frame(form, frameName, l, t, 212, 48, caption);
        return form.textBox(QString::fromLatin1(name), px(24), px(18), px(150), px(24), QString(), f);
    };
    // Built by hand because this frame also holds two "<" markers and the tiny Command3 button
    // beside its text box.
    rf::Frame *freq = frame(form, "Frame1", 570, 4, 212, 48, "Συχνοτητα  f(GΗΖ)=");
    text(form, "Label4", 8, 22, 14, 18, "<", freq)->setForeColor(QColor(0, 0x80, 0xFF));
    u.Text1 = form.textBox(QStringLiteral("Text1"), px(24), px(18), px(150), px(24), QString(), freq);
    text(form, "Label5", 178, 22, 14, 18, "<", freq)->setForeColor(QColor(0, 0x80, 0xFF));
    // 9 by 13 units at the frame's right end; its click toggles the mode chart.
    u.Command3 = form.button(QStringLiteral("Command3"), px(196), px(22), px(9), px(13), QStringLiteral("Command3"),
                             freq);
    u.Text2 = input("Frame2", "Πλευρα a(cm)>1.25 λ/2 =", "Text2", 570, 56);
    u.Text6 = input("Frame3", "Πλευρα b(cm) <=a ", "Text6", 790, 56);
    u.Text5 = input("Frame5", "Διαμετρος d(mm)=", "Text5", 790, 4);
    u.Text3 = input("Frame6", "Μηκος aΗ (cm)=", "Text3", 570, 108);
    u.Text7 = input("Frame7", "Υψος bΕ(cm)=", "Text7", 790, 108);
    u.Text8 = input("Frame8", "Βαθος Β(cm)=", "Text8", 570, 160);
    u.Text4 = input("Frame9", "Αποδοση επιφ.=", "Text4", 790, 160);

    // Command1 fills these with the recommended ranges: a from 1.25 λ/2 to 0.95 λ, and b from 1.07
    // λ/4 to 0.95 λ/2.
    rf::Frame *ideal = frame(form, "Frame12", 570, 212, 432, 74, "Ιδανικη  περιοχη πλευρων :");
    text(form, "Label77", 10, 22, 30, 18, "a=", ideal);
    u.Label58 = value(form, "Label58", 40, 22, 150, ideal);
    text(form, "Label78", 200, 22, 40, 18, "εως", ideal);
    u.Label62 = value(form, "Label62", 244, 22, 150, ideal);
    text(form, "Label79", 10, 48, 30, 18, "b=", ideal);
    u.Label59 = value(form, "Label59", 40, 48, 150, ideal);
    text(form, "Label80", 200, 48, 40, 18, "εως", ideal);
    u.Label63 = value(form, "Label63", 244, 48, 150, ideal);

    // ---- the mode chart ----
    text(form, "Label81", 570, 296, 180, 54, "Περιοχη κυματοδηγησης μονο του κυριου ρυθμου ΤΕ10");
    // The TE10 cut-off stays visible; the rows to its right are what showChart toggles.
    u.Label16 = framed(form, "Frame26", 570, 352, 130, "fcTE10 =", "Label16");
    struct Branch {
        const char *frameName, *caption, *label, *regionName, *region;
    };
    const Branch branches[] = {
        {"Frame21", "fcTE01=", "Label7", "Label32", "Περιοχη κυματοδηγησης         του ρυθμου   ΤΕ01"},
        {"Frame4", "fcTE20=", "Label18", "Label33", "Περιοχη κυματοδηγησης του ρυθμου ΤΕ20"},
        {"Frame22", "fcTE11=", "Label34", "Label36", "Περιοχη κυματοδηγησης  του ρυθμου ΤΕ11"},
        {"Frame23", "fcTE02=", "Label35", "Label38", "Περιοχη κυματοδηγησης  του ρυθμου ΤΕ02"},
    };
    // These arrays run parallel to branches, so index i of each names the same mode's frame,
    // cut-off label and region caption.
    rf::Frame **frames[] = {&u.Frame21, &u.Frame4, &u.Frame22, &u.Frame23};
    rf::Label **cutoffs[] = {&u.Label7, &u.Label18, &u.Label34, &u.Label35};
    rf::Label **regions[] = {&u.Label32, &u.Label33, &u.Label36, &u.Label38};
    for (int i = 0; i < 4; ++i) {
        // Rows are 54 apart starting at 292: tops 292, 346, 400 and 454, with arrows at 322, 376,
        // 430 and 484.
        const double top = 292 + 54 * i;
        *cutoffs[i] = framed(form, branches[i].frameName, 730, top, 110, branches[i].caption, branches[i].label,
                             frames[i]);
        *regions[i] = text(form, branches[i].regionName, 846, top + 4, 160, 44, branches[i].region);
        // From the TE10 frame to this branch: riser, run, arrowhead.
        const double y = top + 30;
        // Every branch starts from one riser at x = 706, beginning at y = 376 beside the TE10
        // frame. Each branch adds four lines, sixteen in all, which are stored so showChart can
        // hide them. For the second branch the riser has zero length.
        u.chartLines.push_back(draw(px(706), px(376), px(706), px(y)));
        u.chartLines.push_back(draw(px(706), px(y), px(728), px(y)));
        u.chartLines.push_back(draw(px(728), px(y), px(721), px(y - 4)));
        u.chartLines.push_back(draw(px(728), px(y), px(721), px(y + 4)));
    }

    // Command1 makes this visible only when a mode other than TE10 also propagates.
    u.Label48 = form.label(QStringLiteral("Label48"), px(570), px(510), px(432), px(44),
                           QStringLiteral("ΠΡΟΣΟΧΗ: Με τις διαστασεις που επιλεξατε κυματοδηγουνται και αλλοι "
                                          "ρυθμοι εκτος του κυριου ρυθμου ΤΕ10"));
    u.Label48->setWordWrap(true);
    u.Label48->setForeColor(QColor(0xFF, 0, 0));
    u.Label48->setFontBold(true);

    // ---- results under the drawing ----
    rf::Frame *waves = frame(form, "Frame10", 4, 312, 180, 94, "Μηκη κυματος=");
    // Four parallel arrays give the caption, its name, the Ui slot and the value's name for three
    // rows 24 apart.
    const char *waveTexts[] = {"λ=", "λ/2=", "λg="};
    const char *waveNames[] = {"Label82", "Label83", "Label84"};
    rf::Label **waveLabels[] = {&u.Label19, &u.Label9, &u.Label17};
    const char *waveValues[] = {"Label19", "Label9", "Label17"};
    for (int i = 0; i < 3; ++i) {
        text(form, waveNames[i], 8, 22 + 24 * i, 40, 18, waveTexts[i], waves);
        *waveLabels[i] = value(form, waveValues[i], 50, 22 + 24 * i, 120, waves);
    }
    rf::Frame *guide = frame(form, "Frame14", 188, 312, 186, 48, "Μηκος κυματοδηγου (cm)=");
    text(form, "Label85", 8, 22, 76, 18, "0.75 λg  =", guide);
    u.Label2 = value(form, "Label2", 86, 22, 92, guide);
    u.Label3 = framed(form, "Frame15", 378, 312, 186, "Υψος ακιδας h=", "Label3");
    u.Label24 = framed(form, "Frame16", 188, 362, 120, "Γωνια ψΕ=", "Label24");
    u.Label23 = framed(form, "Frame17", 312, 362, 120, "Γωνια ψΗ=", "Label23");
    u.Label39 = framed(form, "Frame18", 436, 362, 128, "Aκμη πυραμιδας=", "Label39");
    // Builds a 278 by 48 frame holding two prefixed values, writes them into o1 and o2, and
    // returns the frame so Frame13 can be kept.
    auto pair = [&](const char *frameName, const char *caption, double l, double t, const char *n1,
                    const char *p1, const char *v1, const char *n2, const char *p2, const char *v2, rf::Label *&o1,
                    rf::Label *&o2) {
        rf::Frame *f = frame(form, frameName, l, t, 278, 48, caption);
        text(form, n1, 6, 22, 30, 18, p1, f);
        o1 = value(form, v1, 36, 22, 100, f);
        text(form, n2, 142, 22, 30, 18, p2, f);
        o2 = value(form, v2, 172, 22, 100, f);
        return f;
    };
    pair("Frame19", "Γωνιες Χοανης στα -3db  =", 4, 410, "Label86", "φΕ=", "Label30", "Label87", "φΗ=", "Label29",
         u.Label30, u.Label29);
    pair("Frame20", "Γωνιες Χοανης στα -10db  =", 286, 410, "Label88", "φΕ=", "Label51", "Label89", "φΗ", "Label52",
         u.Label51, u.Label52);
    u.Frame13 = pair("Frame13", "Γωνιες κυματοδηγου (-3db)=", 4, 462, "Label90", "φE=", "Label45", "Label91", "φΗ=",
                     "Label46", u.Label45, u.Label46);
    u.Label37 = framed(form, "Frame11", 286, 462, 136, "Απολαβη κυματοδηγου =", "Label37", &u.Frame11);
    u.Label47 = framed(form, "Frame24", 426, 462, 138, "Απολαβη  Χοανης dbi=", "Label47");
    rf::Frame *fd = frame(form, "Frame25", 4, 514, 278, 48, "Χοανη καταλληλη για κατροπτο με F/D=");
    text(form, "Label92", 8, 22, 40, 18, "F/D=", fd);
    u.Label54 = value(form, "Label54", 50, 22, 120, fd);

    // ---- the feed sketch: horn, guide, probe, rays meeting at "Ε" ----
    rf::Frame *sketch = frame(form, "Frame27", 286, 514, 278, 170, "");
    // A second drawing inside the sketch frame; fx is the aperture plane and fy the axis.
    rf::LineDrawing feed(form, 100, sketch);
    const double fx = 130, fy = 86;   // the aperture plane and the axis
    // Draws the aperture, the flare to a guide 28 high from fx+50 to fx+130, and the back wall.
    // The probe follows at fx+100, then grey rays run from the aperture edges to meet 100 left of
    // it at the point marked Ε.
    feed(px(fx), px(fy - 40), px(fx), px(fy + 40), Qt::black, 2);
    feed(px(fx), px(fy - 40), px(fx + 50), px(fy - 14), Qt::black, 2);
    feed(px(fx), px(fy + 40), px(fx + 50), px(fy + 14), Qt::black, 2);
    feed(px(fx + 50), px(fy - 14), px(fx + 130), px(fy - 14), Qt::black, 2);
    feed(px(fx + 50), px(fy + 14), px(fx + 130), px(fy + 14), Qt::black, 2);
    feed(px(fx + 130), px(fy - 16), px(fx + 130), px(fy + 16), Qt::black, 3);
    feed(px(fx + 100), px(fy + 14), px(fx + 100), px(fy - 4), QColor(0xC0, 0x40, 0), 3);
    feed(px(fx), px(fy - 40), px(fx - 100), px(fy), QColor(0xA0, 0xA0, 0xA0));
    feed(px(fx), px(fy + 40), px(fx - 100), px(fy), QColor(0xA0, 0xA0, 0xA0));
    text(form, "Label93", fx - 116, fy - 9, 16, 18, "Ε", sketch)->setFontBold(true);
    // Flare-length dimension; Label65 shows L, which Command1 replaces with the computed depth.
    feed.dimension(px(fx), px(fy + 52), px(fx + 50), px(fy + 52));
    u.Label65 = value(form, "Label65", fx - 10, fy + 58, 70, sketch);
    // Guide-length dimension, with Label55 = 0.75 λg.
    feed.dimension(px(fx + 50), px(fy - 26), px(fx + 130), px(fy - 26));
    u.Label55 = value(form, "Label55", fx + 54, fy - 48, 72, sketch);
    // Spans Ε to the aperture: Label67 below comes from the H-plane curve and Label68 above from
    // the E-plane curve.
    feed.dimension(px(fx - 100), px(fy + 24), px(fx), px(fy + 24));
    u.Label67 = value(form, "Label67", fx - 92, fy + 30, 70, sketch);
    u.Label67->setBackColor(kLightRed);
    u.Label68 = value(form, "Label68", fx - 92, fy - 34, 70, sketch);
    u.Command4 = form.button(QStringLiteral("Command4"), px(8), px(20), px(9), px(13), QStringLiteral("Command4"),
                             sketch);

    u.Command1 = form.button(QStringLiteral("Command1"), px(600), px(600), px(180), px(36),
                             QStringLiteral("ΥΠΟΛΟΓΙΣΜΟΣ"));
    u.Command2 = form.button(QStringLiteral("Command2"), px(800), px(600), px(180), px(36),
                             QStringLiteral("ΚΑΘΑΡΙΣΜΟΣ"));
    // Hidden at design: the guide's own results, the two buttons, the chart.
    for (QWidget *w : std::initializer_list<QWidget *>{u.Command1, u.Command2, u.Frame11, u.Frame13, u.Label48})
        w->setVisible(false);
    // Brings the tiny toggles to the front of their frames' stacking order.
    u.Command3->raise();
    u.Command4->raise();

    // Command1 and Command2 start hidden, so they can be clicked only after Command4 has shown
    // them.
    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
    u.Command3->Click = [this] { Command3_Click(); };
    u.Command4->Click = [this] { Command4_Click(); };
    // Shows pattern_, the link Command1 stores when fromHorn returns one; until then it is the
    // default-constructed link.
    form.findMenuItem(QStringLiteral("mnuAnaptigmaItem"))->Click = [this] { pattern_.show(); };
}

void Form212b::showChart(bool on)
{
    // Shows or hides the four branch frames, their region captions and the sixteen chart lines;
    // the TE10 frame and the heading caption are not touched.
    Ui &u = ui_;
    for (QWidget *w : std::initializer_list<QWidget *>{u.Frame21, u.Frame4, u.Frame22, u.Frame23, u.Label32,
                                                       u.Label33, u.Label36, u.Label38})
        w->setVisible(on);
    for (rf::Line *line : u.chartLines)
        line->setVisibleFlag(on);
}

void Form212b::Form_Load()
{
    // The defaults are a 2.412 GHz design: a 10 by 6 cm guide, a 3 mm probe, a 15 by 9 cm aperture
    // 5 cm deep, and efficiency 1.
    CenterForm();
    Ui &u = ui_;
    u.Text1->setText(rf::numText(2.412));
    u.Text2->setText(rf::numText(10));
    u.Text6->setText(rf::numText(6));
    u.Text5->setText(rf::numText(3));
    u.Text3->setText(rf::numText(15));
    u.Text7->setText(rf::numText(9));
    u.Text8->setText(rf::numText(5));
    u.Text4->setText(rf::numText(1));
    // Both states start at 1, so the first click of Command3 or Command4 shows what it controls.
    chartState = 1;
    extrasState = 1;
    showChart(false);
}

// Thin static wrappers over pyramid_curves, callable without a page instance.
double Form212b::FDAx(double x) { return pyramid_curves::FDAx(x); }
double Form212b::FDBx(double x) { return pyramid_curves::FDBx(x); }

void Form212b::Command1_Click()
{
    using horns::cap180;
    using horns::kCm;
    using rf::Quantity;
    Ui &u = ui_;
    // pi comes from atan(1); deg converts radians to degrees.
    const double pi = 4 * std::atan(1.0), deg = 180 / pi;
    // The values go into members, so they remain even after a click that fails validation.
    fr = rf::val(u.Text1->text());
    a = rf::val(u.Text2->text());
    b = rf::val(u.Text6->text());
    d = rf::val(u.Text5->text());
    A = rf::val(u.Text3->text());
    B = rf::val(u.Text7->text());
    L = rf::val(u.Text8->text());
    eta = rf::val(u.Text4->text());
    if (!rf::inputOk(fr > 0, QStringLiteral(" Δωστε συχνοτητα f(GHZ) > 0 ")))
        return;
    // λ in cm from f in GHz: 30/2.412 = 12.44 cm.
    lamda = 30 / fr;
    u.Label19->setCaption(rf::fmt(lamda, kCm));
    u.Label9->setCaption(rf::fmt(lamda / 2, kCm));
    const QString side = QStringLiteral("####0.0 cm");
    // The ranges are written before the side checks, so they show even when a is rejected. For λ =
    // 12.44 they are a 7.77–11.82 cm and b 3.33–5.91 cm.
    u.Label58->setCaption(rf::fmt(1.25 * lamda / 2, side));
    u.Label62->setCaption(rf::fmt(0.95 * lamda, side));
    u.Label59->setCaption(rf::fmt(1.07 * lamda / 4, side));
    u.Label63->setCaption(rf::fmt(0.95 * lamda / 2, side));
    // The default a = 10 lies inside 7.77–11.82; the extra text 18.75/fr equals 1.25 λ/2.
    if (a <= 0 || a < 1.25 * lamda / 2 || a > 0.95 * lamda) {
        rf::inputMessage(QStringLiteral(" Δωστε μεγαλη πλευρα a κυματοδηγου μεταξυ: (1.25* λ/2 < a < 0.95*λ και  "
                                        "a>=b ) "),
                         rf::fmt(18.75 / fr, QStringLiteral("####0.00 cm =1.25* λ/2 ... ΠΡΟΣΟΧΗ ...")));
        return;
    }
    const QString warn = QStringLiteral(" Προσοχη ");
    // The || chain stops at the first inputOk that returns false and ends the click, so later
    // checks are not evaluated. b must lie between 1.07 λ/4 and a, and the aperture must be larger
    // than the guide in both planes.
    if (!rf::inputOk(!(b < 1.07 * lamda / 4 || b > a),
                     QStringLiteral(" Δωστε μικρη πλευρα b κυματοδηγου : 1.07*λ/4 =< b <=a (επιθυμιτο να ισχυει: b= "
                                    "περιπου a/2 )  "),
                     warn) ||
        !rf::inputOk(d > 0, QStringLiteral(" Δωστε διαμετρο d μονοπολου > 0 ")) ||
        !rf::inputOk(A > a, QStringLiteral(" Δωστε μεγαλη πλευρα χοανης aH >a  "), warn) ||
        !rf::inputOk(B > b, QStringLiteral(" Δωστε μικρη πλευρα χοανης bE >b  "), warn) ||
        !rf::inputOk(L > 0, QStringLiteral(" Δωστε Βαθος χοανης >0  "), warn) ||
        !rf::inputOk(!(eta <= 0 || eta > 1),
                     QStringLiteral(" Δωστε αποδοση επιφανειων κυματοδηγου και χοανης μεταξυ 0.5 και 1 (τυπικη "
                                    "τιμη 0.6)  ")))
        return;

    // One trap covers every result. show runs a lambda, writes its value through a format to a
    // label and returns a Quantity, while step computes without writing. The braces list the
    // earlier Quantities that the lambda dereferences.
    rf::FaultTrap trap(QString::fromUtf8(horns::kTrapText));
    const QString ghz = QStringLiteral("####0.00 GHz");
    // Cut-offs in GHz with the sides in cm: for a = 10 and b = 6 they are 1.50 (TE10), 2.50
    // (TE01), 3.00 (TE20), 2.92 (TE11) and 5.00 (TE02).
    const Quantity fc10 = trap.show(u.Label16, ghz, {}, [&] { return 30 / (2 * a); });
    const Quantity fc01 = trap.show(u.Label7, ghz, {}, [&] { return 30 / (2 * b); });
    const Quantity fc20 = trap.show(u.Label18, ghz, {}, [&] { return 30 / a; });
    const Quantity fc11 =
        trap.show(u.Label34, ghz, {}, [&] { return 15 * std::sqrt((1 / a) * (1 / a) + (1 / b) * (1 / b)); });
    const Quantity fc02 = trap.show(u.Label35, ghz, {}, [&] { return 30 / b; });
    // λ/(2a) = 0.622 for the defaults, so λg = 12.44/0.783 = 15.88 cm; the check that a exceeds
    // 1.25 λ/2 keeps r below 0.8, so the root is real.
    const Quantity lg = trap.show(u.Label17, kCm, {}, [&] {
        const double r = lamda / (2 * a);
        return lamda / std::sqrt(1 - r * r);
    });
    // The probe sits λg/4 = 3.97 cm from the back wall, and the guide length is 0.75 λg = 11.91
    // cm.
    trap.show(u.Label1, kCm, {lg}, [&] { return *lg / 4; });
    trap.show(u.Label2, kCm, {lg}, [&] { return 0.75 * *lg; });
    // The frequency is passed in MHz, and the element length is halved and multiplied by 100 for
    // the cm caption.
    trap.show(u.Label3, kCm, {}, [&] { return 100 * 0.5 * HalfWaveElementLength(1000 * fr, d); });
    // Slant lengths to the flare apex by similar triangles: B L/(B − b) = 9·5/3 = 15 cm and A L/(A
    // − a) = 15·5/5 = 15 cm. Adding half the aperture gives ρe = 15.66 and ρh = 16.77.
    const Quantity lE = trap.step({}, [&] { return B * L / (B - b); });
    const Quantity rhoe = trap.step({lE}, [&] { return std::sqrt(*lE * *lE + (B / 2) * (B / 2)); });
    const Quantity lH = trap.step({}, [&] { return A * L / (A - a); });
    const Quantity rhoh = trap.step({lH}, [&] { return std::sqrt(*lH * *lH + (A / 2) * (A / 2)); });
    // Depth from ρh: 5·√(1.25 − 0.25) = 5 cm for the defaults. When it is computed it replaces L,
    // so the sketch shows this depth.
    const Quantity ph = trap.step({rhoh}, [&] { return (A - a) * std::sqrt((*rhoh / A) * (*rhoh / A) - 0.25); });
    if (ph)
        L = *ph;
    // Half flare angles: asin(9/31.32) = 16.7° in the E-plane and asin(15/33.54) = 26.6° in the
    // H-plane.
    trap.show(u.Label24, horns::kDegrees2, {rhoe}, [&] { return Arcsin(B / (2 * *rhoe)) * deg; });
    trap.show(u.Label23, horns::kDegrees2, {rhoh}, [&] { return Arcsin(A / (2 * *rhoh)) * deg; });
    // pattern_ changes only when fromHorn returns a link; otherwise the earlier one stays.
    if (const auto link = horns::PyramidPatternLink::fromHorn(trap, u.Label39, a, b, A, B, ph))
        pattern_ = *link;
    // The −3 dB beamwidths are 67 λ/A and 56 λ/B, 55.6° and 77.4° for the defaults, and the −10 dB
    // ones are 1.82 times those, 101.1° and 140.9°. The guide's own use a and b instead.
    const Quantity phiH = trap.show(u.Label29, horns::kDegrees1, {}, [&] { return cap180(67 * lamda / A); });
    const Quantity phiE = trap.show(u.Label30, horns::kDegrees1, {}, [&] { return cap180(56 * lamda / B); });
    trap.show(u.Label52, horns::kDegrees1, {phiH}, [&] { return 1.82 * *phiH; });
    trap.show(u.Label51, horns::kDegrees1, {phiE}, [&] { return 1.82 * *phiE; });
    trap.show(u.Label45, horns::kDegrees1, {}, [&] { return cap180(56 * lamda / b); });
    trap.show(u.Label46, horns::kDegrees1, {}, [&] { return cap180(67 * lamda / a); });
    const QString dbi = QStringLiteral("####0.0 dbi");
    // Gain is 10 log10(4π η A B/λ²): 4π·135/154.7 = 10.97, about 10.4 dBi; the guide's gain uses a
    // b.
    trap.show(u.Label47, dbi, {}, [&] { return 10 * Log10V(4 * pi * eta * A * B / (lamda * lamda)); });
    trap.show(u.Label37, dbi, {}, [&] { return 10 * Log10V(4 * pi * eta * a * b / (lamda * lamda)); });

    // The multimode warning; it sets the chart toggle as well.
    const double never = std::numeric_limits<double>::infinity();
    // A Quantity that failed counts as infinite, so it never triggers the warning, and a failed
    // TE10 cut-off suppresses the warning altogether. With the defaults, 2.412 GHz is above TE10
    // at 1.50 but below every other cut-off, so no warning appears.
    const bool multimode = fr > fc10.value_or(never) &&
                           (fr > fc01.value_or(never) || fr > fc20.value_or(never) || fr > fc11.value_or(never) ||
                            fr > fc02.value_or(never));
    u.Label48->setVisible(multimode);
    // Sets up the next Command3 click: with the warning it shows the chart, and without it the
    // click hides it.
    chartState = multimode ? 1 : 0;

    // The F/D this horn suits. A side outside its curve has no F/D: its
    // message, then neither the mean nor that side's feed distance is shown.
    const double x = A / lamda, y = B / lamda;
    const bool aOk = 0.4 <= x && x <= 2.25;
    const bool bOk = 0.46 <= y && y <= 1.65;
    double FA = 0, FB = 0;
    if (aOk)
        FA = FDAx(x);
    else
        rf::inputMessage(QStringLiteral(" αλλαξτε την μεγαλη πλευρα της χοανης  "));
    if (bOk)
        FB = FDBx(y);
    else
        rf::inputMessage(QStringLiteral(" αλλαξτε την μικρη πλευρα της χοανης  "));
    const QString fd = QStringLiteral("##0.00"), sketchCm = QStringLiteral("##0.0 cm");
    // The mean of the two curve values, cleared when either side is out of range so no earlier F/D
    // remains.
    if (aOk && bOk)
        trap.show(u.Label54, fd, {}, [&] { return (FA + FB) / 2; });
    else
        u.Label54->setCaption(QString());
    // L is the computed depth when ph exists, and otherwise the typed one.
    trap.show(u.Label65, sketchCm, {}, [&] { return L; });
    if (aOk)
        trap.show(u.Label67, sketchCm, {}, [&] { return (FA - 1 / (16 * FA)) * a; });
    else
        u.Label67->setCaption(QString());
    if (bOk)
        trap.show(u.Label68, sketchCm, {}, [&] { return (FB - 1 / (16 * FB)) * b; });
    else
        u.Label68->setCaption(QString());
    trap.show(u.Label55, sketchCm, {lg}, [&] { return 0.75 * *lg; });
}

void Form212b::Command2_Click()
{
    // Empties the 27 computed labels; the recommended ranges, the input boxes, the warning and
    // both toggle states are left unchanged.
    Ui &u = ui_;
    for (rf::Label *l : {u.Label1,  u.Label2,  u.Label3,  u.Label23, u.Label24, u.Label19, u.Label17,
                         u.Label16, u.Label18, u.Label30, u.Label29, u.Label9,  u.Label39, u.Label37,
                         u.Label45, u.Label46, u.Label7,  u.Label34, u.Label35, u.Label51, u.Label52,
                         u.Label47, u.Label54, u.Label55, u.Label65, u.Label67, u.Label68})
        l->setCaption(QString());
}

void Form212b::Command3_Click()
{
    // Shows the chart when the state is 1 and hides it when 0, then flips the state so the next
    // click does the opposite.
    showChart(chartState == 1);
    chartState = chartState == 1 ? 0 : 1;
}

void Form212b::Command4_Click()
{
    Ui &u = ui_;
    // Works like Command3 for the compute and clear buttons and the guide's gain and beamwidth
    // frames; Label48 is not part of it.
    const bool on = extrasState == 1;
    for (QWidget *w : std::initializer_list<QWidget *>{u.Command1, u.Command2, u.Frame11, u.Frame13})
        w->setVisible(on);
    extrasState = on ? 0 : 1;
}

void Form212b::openFor(double fGHz, double sideA, double sideB, double apertureA, double apertureB, double depth,
                       double fOverD, double guideLength)
{
    Ui &u = ui();
    // f is written as plain number text and the five dimensions are rounded to one decimal, while
    // Text5 and Text4 keep their contents. The F/D and guide-length captions show the caller's
    // values until Command1 writes its own.
    const QString one = QStringLiteral("####0.0");
    u.Text1->setText(rf::numText(fGHz));
    u.Text2->setText(rf::fmt(sideA, one));
    u.Text6->setText(rf::fmt(sideB, one));
    u.Text3->setText(rf::fmt(apertureA, one));
    u.Text7->setText(rf::fmt(apertureB, one));
    u.Text8->setText(rf::fmt(depth, one));
    u.Label54->setCaption(rf::fmt(fOverD, QStringLiteral("##0.00")));
    u.Label55->setCaption(rf::fmt(guideLength, QStringLiteral("##0.0 cm")));
    show();
}

RF_REGISTER_PAGE(Form212b);
