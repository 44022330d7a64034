/*
 * Builds and drives the page for a parabolic dish fed by a circular waveguide. build lays out the
 * inputs, the framed results and a side view of the dish and guide with dimension lines, then
 * wires the handlers. Command1_Click derives λ, the illumination angle, the guide diameter by the
 * chosen option, the gains, focal length and depth, then the guide wavelength, probe place, guide
 * length and the TE11/TM01 cut-offs; any option change reruns it. Command3_Click is a separate F/D
 * calculator from diameter and depth. The construction-table handler passes the last accepted dish
 * to Form201 in millimetres.
 */
#include "pages/reflectors/Form200.h"

#include "app/Form2.h"
#include "app/input_check.h"
#include "app/line_drawing.h"
#include "lib/module1.h"
#include "pages/reflectors/Form201.h"
#include "pages/reflectors/reflector_curves.h"
#include "platform/numbers.h"

#include <cmath>

namespace form200 {

// The side view (pixels): axis, vertex, aperture plane, rim, the guide
// between its open and closed ends, the probe.
constexpr double kAxisY = 230, kVertexX = 190, kPlaneX = 270, kRimHalf = 150;
constexpr double kOpenX = 410, kClosedX = 560, kHalfBore = 26, kProbeX = 500;
// The focus marker's container starts at the aperture plane; the marker
// stands there or, 2640 twips on, at the focus drawn inside the guide.
constexpr double kMarkerSize = 12, kMarkerAtFocus = 2640;
// The focus sits 2640/15 = 176 pixels past the aperture plane, plus half the marker, so kFocusX is
// 270 + 176 + 6 = 452. That puts it inside the guide, between its open end at 410 and the probe at
// 500.
constexpr double kFocusX = kPlaneX + kMarkerAtFocus / 15 + kMarkerSize / 2;

const QColor kValueColour(0x00, 0x00, 0xA0);

// A value label: bold, dark blue.
rf::Label *valueLabel(rf::Form &form, const char *name, double l, double t, double w, QWidget *in)
{
    using rf::px;
    rf::Label *value = form.label(QString::fromLatin1(name), px(l), px(t), px(w), px(18), QString(), in);
    value->setFontBold(true);
    value->setForeColor(kValueColour);
    return value;
}

// A result in a frame: the frame with its caption, an optional prompt, the
// value label.
rf::Label *framedResult(rf::Form &form, const char *frameName, const char *caption, const char *valueName,
                        double l, double t, double w, const char *promptName = nullptr, const char *prompt = nullptr,
                        double promptW = 0)
{
    using rf::px;
    rf::Frame *frame = form.frame(QString::fromLatin1(frameName), px(l), px(t), px(w), px(46),
                                  QString::fromUtf8(caption));
    // The value starts 10 px in, or after the prompt. Label37, in a 226-wide frame with a 72-wide
    // prompt, starts at 82 and is 226 − 82 − 8 = 136 wide.
    double left = 10;
    if (promptName) {
        form.label(QString::fromLatin1(promptName), px(left), px(20), px(promptW), px(18), QString::fromUtf8(prompt),
                   frame);
        left += promptW;
    }
    return valueLabel(form, valueName, left, 20, w - left - 8, frame);
}

rf::TextBox *framedInput(rf::Form &form, rf::Frame *&frame, const char *frameName, const char *caption,
                         const char *boxName, double l, double t, double w)
{
    using rf::px;
    frame = form.frame(QString::fromLatin1(frameName), px(l), px(t), px(w), px(46), QString::fromUtf8(caption));
    // Boxes keep a 10 px margin and are at most 120 wide; the 90-wide d(mm) frame gets a 70-wide
    // box.
    return form.textBox(QString::fromLatin1(boxName), px(10), px(17), px(std::min(w - 20, 120.0)), px(22), QString(),
                        frame);
}

// A value written beside a dimension line of the drawing.
rf::Label *drawnValue(rf::Form &form, const char *name, double l, double t, double w = 64)
{
    using rf::px;
    rf::Label *v = form.label(QString::fromLatin1(name), px(l), px(t), px(w), px(16));
    v->setFontBold(true);
    v->setForeColor(kValueColour);
    // Transparent so the dimension lines under the value stay visible.
    v->setTransparent(true);
    return v;
}

} // namespace form200

// Delegates to the shared curve phi10 for the −10 dB angle at the given F/D; Command1_Click shows
// it as θ and can size the guide from it.
double Form200::db10(double fOverD) const { return reflector_curves::phi10(fOverD); }

void Form200::build(rf::Form &form)
{
    using rf::px;
    form.setCaption(QStringLiteral("1.6.1  Παραβολικο κατροπτο με διεγερση απο  κυλινδρικο κυματοδηγο"));
    form.setClientSize(px(1010), px(700));
    form.setBackColor(QColor(0xFF, 0xFF, 0xFF));
    // The File and Help menus come from the page base; Help also gets a separator and an entry
    // that opens Form2.
    addFileMenu(QStringLiteral("Αρχειο"), QStringLiteral("mnuFileItem"), QStringLiteral("mnuTipota1Item"));
    rf::MenuItem *help = addHelpMenu(QStringLiteral("Βοηθεια"), QStringLiteral("mnuHelpItem"),
                                     QStringLiteral("mnuTipota4Item"));
    help->add(QStringLiteral("mnuTipota2Item"), QStringLiteral("-"));
    help->add(QStringLiteral("mnuThenksItem"), QStringLiteral("Ευχαριστιες"))->Click = [] {
        rf::pages().get<Form2>().show();
    };
    form.menu(QStringLiteral("mnuParabolicItem"), QStringLiteral("Κατασκευη Παραβολης"))->Click = [this] {
        ShowConstructionTable();
    };

    buildInputs(form);
    buildResults(form);
    drawDish(form);

    Ui &u = ui_;
    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
    u.Command3->Click = [this] { Command3_Click(); };
    // Every option reruns the calculation, so switching the diameter method updates all the
    // results at once.
    for (rf::OptionButton *o : {u.Option1, u.Option2, u.Option3})
        o->Click = [this] { ui_.Command1->click(); };
    // The title label opens the construction table just as the menu item does.
    u.Label12->Click = [this] { ShowConstructionTable(); };
}

// The input frames and buttons in the right-hand column, the diameter at the
// dish and the probe diameter at the probe, the side calculator.
void Form200::buildInputs(rf::Form &form)
{
    using namespace form200;
    using rf::px;
    Ui &u = ui_;
    u.Text1 = framedInput(form, u.Frame2, "Frame2", "Συχνοτητα f(MΗΖ)=", "Text1", 700, 8, 305);
    u.Text3 = framedInput(form, u.Frame9, "Frame9", "Λογο  F/D=", "Text3", 700, 56, 305);
    u.Text3->setToolTip(QStringLiteral(
        "Για ερασιτεχνικους σκοπους ο βελτιστος λογος F/D επιλεγετε να ειναι στην περιοχη  0.4 εως  0.75"));
    u.Text7 = framedInput(form, u.Frame21, "Frame21", "Βαθμος αποδοσης η =", "Text7", 700, 104, 305);
    u.Text2 = framedInput(form, u.Frame3, "Frame3", "Διαμετρος κατροπτου D(cm)=", "Text2", 2, 206, 158);
    u.Text4 = framedInput(form, u.Frame15, "Frame15", "d(mm)=", "Text4", 478, 366, 90);

    u.Frame24 = form.frame(QStringLiteral("Frame24"), px(700), px(152), px(305), px(100),
                           QStringLiteral("Υπολογισμος  κυματοδηγου με:"));
    u.Option1 = form.option(QStringLiteral("Option1"), px(10), px(18), px(290), px(24),
                            QStringLiteral("την γωνια φωτισμου του κατροπτου"), false, u.Frame24);
    u.Option2 = form.option(QStringLiteral("Option2"), px(10), px(44), px(290), px(24),
                            QStringLiteral("την γωνια -10db στην περιφερεια του κατροπτου"), false, u.Frame24);
    u.Option3 = form.option(QStringLiteral("Option3"), px(10), px(70), px(290), px(24),
                            QStringLiteral("τον λογο f/D:  d = (1.25·x + 0.25)·λ"), false, u.Frame24);
    u.Command1 = form.button(QStringLiteral("Command1"), px(700), px(258), px(150), px(32),
                             QStringLiteral("ΥΠΟΛΟΓΙΣΜΟΣ"));
    u.Command2 = form.button(QStringLiteral("Command2"), px(855), px(258), px(150), px(32),
                             QStringLiteral("ΚΑΘΑΡΙΣΜΟΣ"));

    // The side calculator with its dish sketch.
    u.Frame12 = form.frame(QStringLiteral("Frame12"), px(700), px(300), px(305), px(200),
                           QStringLiteral("Αν γνωριζεται το D και το Βαθος B τοτε: ="));
    u.Image2 = form.image(QStringLiteral("Image2"), px(8), px(20), px(130), px(130), QStringLiteral("Form200_Image2.svg"),
                          u.Frame12);
    form.label(QStringLiteral("Label31"), px(148), px(26), px(58), px(18), QStringLiteral("D(mm)="), u.Frame12);
    u.Text5 = form.textBox(QStringLiteral("Text5"), px(206), px(22), px(88), px(22), QString(), u.Frame12);
    form.label(QStringLiteral("Label34"), px(148), px(56), px(58), px(18), QStringLiteral("B(mm)="), u.Frame12);
    u.Text6 = form.textBox(QStringLiteral("Text6"), px(206), px(52), px(88), px(22), QString(), u.Frame12);
    u.Frame18 = form.frame(QStringLiteral("Frame18"), px(148), px(84), px(146), px(46), QStringLiteral("Λογος F/D="),
                           u.Frame12);
    u.Label7 = valueLabel(form, "Label7", 10, 20, 120, u.Frame18);
    u.Command3 = form.button(QStringLiteral("Command3"), px(8), px(158), px(289), px(32),
                             QStringLiteral("Υπολογισμος F/D=D/16.B"), u.Frame12);
}

// The framed results under the drawing and around the guide.
void Form200::buildResults(rf::Form &form)
{
    using namespace form200;
    using rf::px;
    Ui &u = ui_;
    // Three columns 226 wide at x 4, 236 and 468, on rows 550, 600 and 650; fcTE11 and fcTM01
    // share the middle of the last row at 110 wide each.
    constexpr double c1 = 4, c2 = 236, c3 = 468, w = 226, r1 = 550, r2 = 600, r3 = 650;
    u.Label25 = framedResult(form, "Frame13", "Μηκος κυματος στο κενο  λ =", "Label25", c1, r1, w);
    u.Label20 = framedResult(form, "Frame11", "γωνια φωτισμου κατρ=", "Label20", c2, r1, w, "Label18", "φ=", 24);
    u.Label37 = framedResult(form, "Frame22", " Γωνια λοβου κατρ=", "Label37", c3, r1, w, "Label23", "θ(-10db)=", 72);
    u.Label19 = framedResult(form, "Frame10", "Γωνια λοβου  στα -3db =", "Label19", c1, r2, w, "Label36", "φΕ=", 30);
    u.Label42 = framedResult(form, "Frame23", "Γωνιες λοβου κυματ=", "Label42", c2, r2, w, "Label24", "ω(-10db)=", 72);
    u.Label13 = framedResult(form, "Frame14", " Μηκος κυματος εντος κυματοδηγου λg =", "Label13", c3, r2, w);
    u.Label4 = framedResult(form, "Frame8", "Απολαβη =", "Label4", c1, r3, w);
    u.Label21 = framedResult(form, "Frame16", "fcTE11=", "Label21", c2, r3, 110);
    u.Label22 = framedResult(form, "Frame17", "fcTMo1=", "Label22", c2 + 116, r3, 110);
    {
        rf::Frame *range = form.frame(QStringLiteral("Frame19"), px(c3), px(r3), px(w), px(46),
                                      QStringLiteral("Περιοχη ιδανικων διαμετρων  d"));
        form.label(QStringLiteral("Label27"), px(8), px(20), px(28), px(18), QStringLiteral("απο"), range);
        u.Label32 = valueLabel(form, "Label32", 36, 20, 72, range);
        form.label(QStringLiteral("Label30"), px(112), px(20), px(30), px(18), QStringLiteral("εως"), range);
        u.Label33 = valueLabel(form, "Label33", 144, 20, 74, range);
    }
    // At the dish: depth and focal length along the axis; the gains.
    u.Label15 = framedResult(form, "Frame4", "Βαθος B(mm)=", "Label15", 282, 452, 150);
    u.Label1 = framedResult(form, "Frame5", "Εστιακη αποσταση F =", "Label1", 470, 490, 180);
    u.Label26 = drawnValue(form, "Label26", 14, 446, 120);
    u.Label28 = framedResult(form, "Frame20", "Απολαβη κυματοδηγου =", "Label28", 4, 466, 178);
    // At the guide: its diameter with d/λ, its length, the verdict.
    {
        rf::Frame *bore = form.frame(QStringLiteral("Frame6"), px(580), px(96), px(116), px(64),
                                     QStringLiteral("Διαμετρος d (cm)="));
        u.Label17 = valueLabel(form, "Label17", 8, 18, 104, bore);
        form.label(QStringLiteral("Label39"), px(8), px(40), px(40), px(18), QStringLiteral("d/λ ="), bore);
        u.Label41 = valueLabel(form, "Label41", 48, 40, 64, bore);
    }
    u.Label3 = framedResult(form, "Frame7", "Μηκος κυματοδηγου (mm)=", "Label3", 400, 88, 172);
    // Label29 holds the cut-off verdict; word wrap lets the long warning fill its 118 × 210 area.
    u.Label29 = form.label(QStringLiteral("Label29"), px(578), px(282), px(118), px(210));
    u.Label29->setWordWrap(true);
    u.Label29->setTransparent(true);
}

// The side view: the dish arc with its rays to the focus, the guide with
// its probe, connector, line and transceiver, the dimension lines and their
// values, the arrows of the feed's and the dish's radiation.
void Form200::drawDish(rf::Form &form)
{
    using namespace form200;
    using rf::px;
    Ui &u = ui_;
    rf::LineDrawing draw(form);
    const QColor dish(0x00, 0x00, 0xC0), ray(0xC0, 0x00, 0x00), guide(0x40, 0x40, 0x40), beam(0x00, 0x80, 0x00);
    const double top = kAxisY - kRimHalf, bottom = kAxisY + kRimHalf;

    u.Label12 = form.label(QStringLiteral("Label12"), px(8), px(8), px(180), px(20),
                           QStringLiteral("Παραβολικο κατροπτο με"));
    u.Label12->setFontBold(true);
    u.Label12->setForeColor(QColor(0x00, 0x00, 0xC0));
    u.Label12->setMouseIcon(QStringLiteral("Form200_Label12_MouseIcon.svg"));

    // The dish: an arc through the rim points and the vertex.
    std::vector<QPointF> arc;
    // k makes the arc the parabola x = 190 + k·dy², which reaches the aperture plane at the rim: k
    // = 80/150², so dy ±150 gives x 270.
    const double k = (kPlaneX - kVertexX) / (kRimHalf * kRimHalf);
    // 49 points from rim to rim, one every 6.25 px of height.
    for (int i = -24; i <= 24; ++i) {
        const double dy = kRimHalf * i / 24.0;
        arc.emplace_back(px(kVertexX + k * dy * dy), px(kAxisY + dy));
    }
    draw.polyline(arc, dish, 3);
    draw(px(kVertexX - 20), px(kAxisY), px(kClosedX + 20), px(kAxisY), guide)->setBorderStyle(3);   // axis
    // The diameter, beside the dish.
    draw(px(kPlaneX), px(top), px(160), px(top), guide);
    draw(px(kPlaneX), px(bottom), px(160), px(bottom), guide);
    draw.dimension(px(166), px(top), px(166), px(bottom));
    // Rays from the rim to the focus.
    draw(px(kPlaneX), px(top), px(kFocusX), px(kAxisY), ray);
    draw(px(kPlaneX), px(bottom), px(kFocusX), px(kAxisY), ray);

    // The guide: two walls, the closed end, the probe on the lower wall.
    draw(px(kOpenX), px(kAxisY - kHalfBore), px(kClosedX), px(kAxisY - kHalfBore), guide, 3);
    draw(px(kOpenX), px(kAxisY + kHalfBore), px(kClosedX), px(kAxisY + kHalfBore), guide, 3);
    draw(px(kClosedX), px(kAxisY - kHalfBore), px(kClosedX), px(kAxisY + kHalfBore), guide, 4);
    draw(px(kProbeX), px(kAxisY + kHalfBore), px(kProbeX), px(kAxisY - 8), QColor(0xC0, 0x60, 0x00), 3);
    // The connector under the probe, the line to the transceiver.
    rf::Shape *connector = form.shape(QStringLiteral("Shape1"), px(kProbeX - 7), px(kAxisY + kHalfBore + 1), px(14),
                                      px(14));
    connector->setFillStyle(0);
    connector->setFillColor(QColor(0xA0, 0xA0, 0xA0));
    draw.polyline({{px(kProbeX), px(kAxisY + kHalfBore + 15)}, {px(kProbeX), px(340)}, {px(470), px(340)}},
                  Qt::black, 3);
    u.Image1 = form.image(QStringLiteral("Image1"), px(394), px(318), px(76), px(44), QStringLiteral("Transceiver.svg"));
    // The guide's length along its top, the probe's distance from the
    // closed end above it, the diameter across it.
    draw(px(kOpenX), px(kAxisY - kHalfBore - 2), px(kOpenX), px(140), guide);
    draw(px(kClosedX), px(kAxisY - kHalfBore - 2), px(kClosedX), px(140), guide);
    draw.dimension(px(kOpenX), px(146), px(kClosedX), px(146));
    draw(px(kProbeX), px(kAxisY - kHalfBore - 2), px(kProbeX), px(176), guide);
    // The probe's dimension runs from the probe to the closed end, where Label5 shows λg/4.
    draw.dimension(px(kProbeX), px(182), px(kClosedX), px(182));
    draw(px(kClosedX + 2), px(kAxisY - kHalfBore), px(640), px(kAxisY - kHalfBore), guide);
    draw(px(kClosedX + 2), px(kAxisY + kHalfBore), px(640), px(kAxisY + kHalfBore), guide);
    draw.dimension(px(634), px(kAxisY - kHalfBore), px(634), px(kAxisY + kHalfBore));
    draw(px(634), px(kAxisY - kHalfBore), px(634), px(160), guide);   // to Frame6

    // Along the axis under the dish: a, a + B, the depth and the focal length.
    const auto axial = [&](double x1, double x2, double y) {
        draw(px(x1), px(y - 6), px(x1), px(y + 6), guide);
        draw(px(x2), px(y - 6), px(x2), px(y + 6), guide);
        draw.dimension(px(x1), px(y), px(x2), px(y));
    };
    // Dashed guides drop from the mouth, vertex, aperture plane and focus to the dimension rows
    // below; the focus line is split around the transceiver image.
    draw(px(kOpenX), px(kAxisY + kHalfBore + 2), px(kOpenX), px(446), guide)->setBorderStyle(2);
    draw(px(kVertexX), px(kAxisY + 6), px(kVertexX), px(530), guide)->setBorderStyle(2);
    draw(px(kPlaneX), px(bottom + 2), px(kPlaneX), px(480), guide)->setBorderStyle(2);
    draw(px(kFocusX), px(kAxisY + kHalfBore + 2), px(kFocusX), px(316), guide)->setBorderStyle(2);
    draw(px(kFocusX), px(364), px(kFocusX), px(530), guide)->setBorderStyle(2);
    // Each row pairs with a value: plane to mouth is a (Label35), vertex to mouth is a + B
    // (Label2), vertex to plane is the depth (Label15), vertex to focus is F (Label1), and mouth
    // to focus is m (Label16).
    axial(kPlaneX, kOpenX, 404);
    axial(kVertexX, kOpenX, 440);
    axial(kVertexX, kPlaneX, 474);
    axial(kVertexX, kFocusX, 522);
    axial(kOpenX, kFocusX, 300);

    // The feed radiating towards the dish, the dish's beam leaving.
    draw.arrow(px(kOpenX - 6), px(kAxisY - 14), px(330), px(kAxisY - 50), beam, 2);
    draw.arrow(px(kOpenX - 6), px(kAxisY + 14), px(330), px(kAxisY + 50), beam, 2);
    draw.arrow(px(200), px(40), px(380), px(40), beam, 3);
    draw.arrow(px(200), px(60), px(380), px(60), beam, 3);

    // The focus marker, on the aperture plane in the design.
    u.Frame1 = form.frame(QStringLiteral("Frame1"), px(kPlaneX), px(kAxisY - kMarkerSize / 2),
                          px(kFocusX - kPlaneX + kMarkerSize), px(kMarkerSize));
    u.Frame1->setBorderless(true);
    u.Frame1->setBackColor(QColor(0xFF, 0xFF, 0xFF));
    rf::LineDrawing inFrame(form, draw.nextNumber(), u.Frame1);
    inFrame(0, px(kMarkerSize / 2), px(kFocusX - kPlaneX + kMarkerSize), px(kMarkerSize / 2), guide)->setBorderStyle(3);
    u.Shape10 = form.shape(QStringLiteral("Shape10"), 0, 0, px(kMarkerSize), px(kMarkerSize), rf::Shape::Circle, u.Frame1);
    u.Shape10->setFillStyle(0);
    u.Shape10->setFillColor(QColor(0xFF, 0x00, 0x00));
    u.Shape10->setBorderColor(QColor(0xFF, 0x00, 0x00));

    // Captions of the drawing and its values.
    const auto caption = [&](const char *name, double l, double t, double w, const char *text) {
        rf::Label *c = form.label(QString::fromLatin1(name), px(l), px(t), px(w), px(16), QString::fromUtf8(text));
        c->setTransparent(true);
        return c;
    };
    caption("Label8", kFocusX - 20, kAxisY - kHalfBore - 22, 44, "Εστια");
    caption("Label9", 330, kAxisY + 4, 76, "Χωρις πατο");
    caption("Label10", kClosedX + 6, kAxisY - 8, 50, "Πατος");
    caption("Label11", kProbeX + 12, kAxisY + kHalfBore + 4, 96, "Συνδετηρας Ν");
    caption("Label14", kProbeX + 6, 318, 80, "Γραμμη 50Ω");
    u.Label6 = drawnValue(form, "Label6", kProbeX - 60, kAxisY + 6, 56);
    u.Label5 = drawnValue(form, "Label5", kProbeX + 2, 164, 60);
    u.Label16 = drawnValue(form, "Label16", kOpenX - 66, 292, 62);
    u.Label35 = drawnValue(form, "Label35", 306, 386);
    u.Label2 = drawnValue(form, "Label2", 274, 422);
}

void Form200::Form_Load()
{
    Ui &u = ui_;
    // The defaults form one consistent dish: D 100 cm at F/D 0.5 gives F 50 cm and B = 10000/800 =
    // 12.5 cm. These are the same D and B the side calculator starts with, and it gives back F/D
    // 0.5.
    f = 2412;
    D = 100;
    x = 0.5;
    dp = 2;
    eta = 0.55;
    sideD = 100;
    sideB = 12.5;
    u.Text5->setText(rf::numText(sideD));
    u.Text6->setText(rf::numText(sideB));
    u.Text1->setText(rf::numText(f));
    u.Text2->setText(rf::numText(D));
    u.Text3->setText(rf::numText(x));
    u.Text4->setText(rf::numText(dp));
    u.Text7->setText(rf::numText(eta));
    u.Option3->setValue(true);
    // Clicking Command3 fills the side calculator's F/D as the page loads.
    u.Command3->click();
}

void Form200::Command1_Click()
{
    using namespace form200;
    Ui &u = ui_;
    const double pi = 4 * std::atan(1.0);
    // Inputs are read into members before any check, and only f is checked before λ is shown, so λ
    // updates even when a later check refuses the run.
    f = rf::val(u.Text1->text());
    D = rf::val(u.Text2->text());
    x = rf::val(u.Text3->text());
    dp = rf::val(u.Text4->text());
    eta = rf::val(u.Text7->text());
    if (!rf::inputOk(f > 0, QStringLiteral(" Δωστε συχνοτητα f(MHZ) > 0 ")))
        return;
    // λ in cm from f in MHz; 2412 MHz gives about 12.44 cm.
    lamda = 30000 / f;
    u.Label25->setCaption(rf::fmt(lamda, QStringLiteral("####0.00 cm")));
    // The title carries 2λ; the text after the number is literal.
    if (!rf::inputOk(2 * lamda < D,
                     QStringLiteral(" Δωστε την διαμετρο του κατροπτου D(cm) >> πολυ μεγαλυτερη αυτης του κυματοδηγου d(cm) "),
                     rf::fmt(2 * lamda, QStringLiteral("####0.0")) + QStringLiteral(" mm << d πχ 2λ ...ΠΡΟΣΟΧΗ...")) ||
        !rf::inputOk(x >= 0.25 && x <= 1.2,
                     QStringLiteral(" Δωστε τον λογο (εστιακης αποστασης / διαμετρο κατροπτου) μεταξυ 0.25<f/D<=1.2 ")) ||
        !rf::inputOk(dp > 0, QStringLiteral(" Δωστε διαμετρο μαστιγιου dμ(mm) > 0 ")) ||
        // An efficiency above 1 would promise more than the whole aperture.
        !rf::inputOk(eta > 0 && eta <= 1, QStringLiteral(" Δωστε Αποδοση κατροπτου μεταξυ 0.2 και 0.8 > 0 ")))
        return;

    // At F/D 0.25, 16x² − 1 is 0, so the angle is set to 180° instead of dividing, and the marker
    // stays on the aperture plane.
    if (x == 0.25) {
        phi = 180;
        u.Shape10->setLeft(0);
    } else {
        // The full illumination angle is 2·atan(8x/(16x² − 1)); x 0.5 gives 2·atan(4/3) ≈ 106.3°.
        // With x above 0.25 the denominator stays positive.
        phi = 2 * std::atan(8 * x / (16 * x * x - 1)) * 180 / pi;
        u.Shape10->setLeft(kMarkerAtFocus);
    }
    const QString angle = QStringLiteral("####0.0 μρς"), cm1 = QStringLiteral("####0.0 cm");
    u.Label20->setCaption(rf::fmt(phi, angle));
    theta10 = db10(x);
    u.Label37->setCaption(rf::fmt(theta10, angle));
    // The guide diameter is 88·λ over the illumination angle, 88·λ over the −10 dB angle, or
    // (1.25x + 0.25)·λ. The defaults take the last: 0.875·12.44 ≈ 10.88 cm.
    if (u.Option1->value())
        d = 88 * lamda / phi;
    else if (u.Option2->value())
        d = 88 * lamda / theta10;
    else
        d = (1.25 * x + 0.25) * lamda;
    u.Label17->setCaption(rf::fmt(d, cm1));
    u.Label41->setCaption(rf::fmt(d / lamda, QStringLiteral("####0.000")));
    // The dish's −3 dB beamwidth, 70·λ/D, is about 8.7° for the defaults.
    u.Label19->setCaption(rf::fmt(70 * lamda / D, QStringLiteral("####0.0 μοιρες")));
    // Probe length: half the library's half-wave length for f and the probe diameter, times 100
    // for centimetres.
    probe = HalfWaveElementLength(f, dp) * 0.5 * 100;
    u.Label6->setCaption(rf::fmt(probe, QStringLiteral("####0.00 cm")));
    // The suggested diameter range runs from 0.6·λ to 0.76465798·λ, about 7.46 to 9.51 cm at 12.44
    // cm.
    u.Label32->setCaption(rf::fmt(0.6 * lamda, cm1));
    u.Label33->setCaption(rf::fmt(0.76465798 * lamda, cm1));
    // Dish gain from η(πD/λ)²; the defaults give 0.55·(π·100/12.44)² ≈ 351 before the decibel
    // step.
    double aperture = eta * std::pow(pi * D / lamda, 2);
    gain = 10 * Log10V(aperture);
    u.Label4->setCaption(rf::fmt(gain, QStringLiteral("####0.00 dbi")));
    // F = D·x and depth B = D²/(16F), which gives 50 cm and 12.5 cm by default.
    F = D * x;
    u.Label1->setCaption(rf::fmt(F, cm1));
    B = D * D / (16 * F);
    u.Label15->setCaption(rf::fmt(B, cm1));
    // The construction table takes the dish of a run that came this far.
    tableD = D;
    tableX = x;
    tableF = F;
    tableB = B;
    // Feed beam angles scale with λ/d; with d/λ 0.875 they are θA ≈ 33.6°, θB ≈ 57.1° and θC ≈
    // 100.6°, and only θC is shown.
    thetaA = 29.4 * lamda / d;
    thetaB = 50 * lamda / d;
    thetaC = 88 * lamda / d;
    u.Label42->setCaption(rf::fmt(thetaC, angle));
    // Feed gain from η·26000 over the product of two beam angles: 0.55·26000/(57.1·33.6) ≈ 7.45
    // before the decibel step.
    double beams = eta * 26000 / (thetaB * thetaA);
    feedGain = 10 * Log10V(beams);
    u.Label26->setCaption(rf::fmt(feedGain, QStringLiteral("####0.0 dbi")));

    // The TE11 cut-off wavelength is 1.706·d, 18.57 cm for d 10.88. A refusal here keeps λ, the
    // gains, F, B and the table's dish already written, while the results below keep their old
    // text.
    lamdaC = 1.706 * d;
    if (!rf::inputOk(lamda / lamdaC < 1, QStringLiteral(" Αυξηστε τον λογο  f/D  ")))
        return;
    // Guide wavelength λ/√(1 − (λ/λc)²): 12.44/√(1 − 0.67²) ≈ 16.75 cm, which puts the probe λg/4
    // ≈ 4.19 cm from the closed end.
    lamdaG = lamda / std::sqrt(1 - std::pow(lamda / lamdaC, 2));
    u.Label13->setCaption(rf::fmt(lamdaG, QStringLiteral("#####0.00 cm")));
    u.Label5->setCaption(rf::fmt(lamdaG / 4, cm1));
    // m = (16x² − 1)·d/(16x) is the distance from the guide's mouth to the focus: 3·10.88/8 ≈ 4.08
    // cm at x 0.5, and 0 at x 0.25.
    m = (16 * x * x - 1) * d / (16 * x);
    u.Label16->setCaption(rf::fmt(m, cm1));
    // The mouth lies m before the focus, so it is a = F − B − m ≈ 33.42 cm from the aperture plane
    // and a + B ≈ 45.92 cm from the vertex.
    a = (F - B) - m;
    u.Label35->setCaption(rf::fmt(a, cm1));
    u.Label2->setCaption(rf::fmt(a + B, cm1));
    // Cut-off frequencies in MHz for d in cm: 17580/10.88 ≈ 1615 and 22966/10.88 ≈ 2110.
    fcTE11 = 17580 / d;
    fcTM01 = 22966 / d;
    u.Label21->setCaption(rf::fmt(fcTE11, QStringLiteral("####0 MHZ")));
    u.Label22->setCaption(rf::fmt(fcTM01, QStringLiteral("####0 MHZ")));
    // The text is black when f lies between the two cut-offs and red when f is also above TM01, as
    // with the defaults (2412 > 2110). When f is not above fcTE11, Label29 keeps whatever it
    // showed.
    if (fcTE11 < f && f < fcTM01) {
        u.Label29->setForeColor(QColor(0, 0, 0));
        u.Label29->setCaption(QStringLiteral("Σωστη επιλογη διαμετρου γιατι :  fcTE11 < f < fcTM01 "));
    } else if (fcTE11 < f && f > fcTM01) {
        u.Label29->setForeColor(QColor(0xFF, 0, 0));
        u.Label29->setCaption(QStringLiteral("Προσοχη με αυτη την διαμετρο d   ο κυματοδηγος διεγειρετε και απο τον "
                                             "μαγνητικο ρυθμο ΤΜ01 γιατι:  fcTE11 < fcTM01 <  f  "));
    }
    // The guide is 0.5625·λg long with the F/D option and 0.75·λg with either angle option, about
    // 9.42 cm for the defaults.
    guideLength = (u.Option3->value() ? 0.5625 : 0.75) * lamdaG;
    u.Label3->setCaption(rf::fmt(guideLength, cm1));
    // Gain of the guide's own mouth, η(πd/λ)² in decibels: 0.55·(π·0.875)² ≈ 4.16, about 6.19 dBi.
    apertureGain = 10 * std::log10(eta * std::pow(pi * d / lamda, 2));
    u.Label28->setCaption(rf::fmt(apertureGain, QStringLiteral("####0.00 dbi")));
}

void Form200::Command2_Click()
{
    Ui &u = ui_;
    // Blanks the listed results, then returns focus to the frequency box.
    for (rf::Label *l : {u.Label17, u.Label1, u.Label2, u.Label3, u.Label4, u.Label5, u.Label6, u.Label15, u.Label16,
                         u.Label21, u.Label22, u.Label25, u.Label13, u.Label20, u.Label19, u.Label26, u.Label41,
                         u.Label28, u.Label35, u.Label32, u.Label33, u.Label37})
        l->setCaption(QString());
    u.Text1->setFocus(Qt::OtherFocusReason);
}

void Form200::Command3_Click()
{
    Ui &u = ui_;
    sideD = rf::val(u.Text5->text());
    sideB = rf::val(u.Text6->text());
    if (!rf::inputOk(sideD > 0, QStringLiteral(" Δωστε την διαμετρο του κατροπτου D σε (cm) ")) ||
        !rf::inputOk(sideB > 0, QStringLiteral(" Δωστε το Βαθος του κατροπτου Β σε (cm) ")))
        return;
    // F/D = D/(16B) follows from B = D²/(16F) with F = x·D; any matching units work, so 100 and
    // 12.5 give 0.500.
    sideRatio = (sideD / 16) / sideB;
    u.Label7->setCaption(rf::fmt(sideRatio, QStringLiteral("##0.000")));
}

void Form200::ShowConstructionTable()
{
    auto &table = rf::pages().get<Form201>();
    // Lengths are sent times 10 (centimetres to millimetres) and F/D as it is; before an accepted
    // run all four values are 0.
    table.ui().Label39->setCaption(rf::numText(tableF * 10));
    table.ui().Label37->setCaption(rf::numText(tableB * 10));
    table.ui().Label38->setCaption(rf::numText(tableD * 10));
    table.ui().Label40->setCaption(rf::numText(tableX));
    table.show();
}

RF_REGISTER_PAGE(Form200);
