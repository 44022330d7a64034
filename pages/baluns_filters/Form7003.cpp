/*
 * Builds and runs the constant-k band-pass page: a response sketch, a picture with sixteen result
 * cells, and an input row for f1, f2 and R. The results button runs constantK, tunedToF1 and
 * tunedToF2, which share one PressChecks object. Each of them rereads the three boxes through
 * readInputs and writes only its own labels when the inputs pass. Each successful computation also
 * keeps its inductances in member fields, and the coil-label click handlers hand those values to
 * filters::coilLink. Form_Load fills default inputs and presses the button once, so the page opens
 * with results.
 */
#include "pages/baluns_filters/Form7003.h"

#include "pages/baluns_filters/filter_calc.h"
#include "platform/numbers.h"

namespace {
using rf::px;

using filters::kMicroHenry2;
using filters::kMicroHenry4;
using filters::kPicoFarad2;
using filters::kPicoFarad4;
} // namespace

void Form7003::build(rf::Form &form)
{
    form.setCaption(QStringLiteral("7.5  Ζωνοπερατα  φιλτρα σταθερου Κ "));
    form.setClientSize(15240, 10080);
    form.setBackColor(rf::bgr(0xFFFFFF));
    addFileMenu();

    Ui &u = ui_;
    // Band-pass response left of the picture: rising at f1, flat, falling at f2.
    rf::LineDrawing line = filters::drawing(form);
    // The sketch sits in an 80 by 84 pixel box at (24, 20), and its points are fractions of that
    // box. The flat middle at y = 0.2 runs between the 0.3 and 0.7 points of the width.
    filters::sketch(line, px(24), px(20), px(80), px(84),
                    {{0.02, 0.95}, {0.2, 0.9}, {0.3, 0.2}, {0.7, 0.2}, {0.8, 0.9}, {0.98, 0.95}});
    const char *marks[2] = {"f1", "f2"};
    for (int i = 0; i < 2; ++i) {
        // Each 24 px mark is centred on the 0.3 or 0.7 point of the sketch width: i = 0 gives 24 +
        // 24 − 12 = 36 px and i = 1 gives 24 + 56 − 12 = 68 px. Both labels share the name Label14
        // and differ by the index passed last.
        u.Label14[size_t(i)] = form.label(QStringLiteral("Label14"), px(24 + (0.3 + 0.4 * i) * 80 - 12), px(106), px(24),
                                          px(16), QString::fromUtf8(marks[i]), nullptr, i);
        u.Label14[size_t(i)]->setAlignment(rf::Label::Center);
    }

    u.Image1 = form.image(QStringLiteral("Image1"), px(118), px(4), px(890), px(440), QStringLiteral("Form7003_Image1.svg"));
    // The number 1 on the sketch and in the constant-k cell it belongs to.
    for (int i = 0; i < 2; ++i) {
        // The first "1" sits beside the sketch at (4, 6) and the second at (132, 26) inside the
        // picture. They share the name Label13 and differ by index.
        rf::Label *n = form.label(QStringLiteral("Label13"), i == 0 ? px(4) : px(132), i == 0 ? px(6) : px(26), px(16),
                                  px(16), QStringLiteral("1"), nullptr, i);
        n->setFontBold(true);
        n->setForeColor(rf::bgr(0x0000C0));
        u.Label13[size_t(i)] = n;
    }
    const QColor grey = rf::bgr(0x808080);
    // The vertical rule at x = 563 and the horizontal rule at y = 270 divide the picture into
    // cells. The closed polyline draws a border just outside the image, which spans 118..1008 by
    // 4..444.
    line(px(563), px(24), px(563), px(444), grey);
    line(px(118), px(270), px(1008), px(270), grey);
    line.polyline({{px(114), px(2)}, {px(1010), px(2)}, {px(1010), px(446)}, {px(114), px(446)}, {px(114), px(2)}}, grey);

    // The result frames, cell by cell.
    const struct {
        const char *caption;
        int label;   // number of the value label
        double x, y, width;
    } results[16] = {
        {"L1k=", 5, 124, 226, 105}, {"C1k=", 6, 233, 226, 105}, {"L2k=", 7, 342, 226, 105}, {"C2k=", 8, 451, 226, 105},
        {"L1=", 9, 568, 226, 72},   {"C1=", 10, 641, 226, 72},  {"L2=", 11, 714, 226, 72},  {"C2=", 12, 787, 226, 72},
        {"L'1=", 15, 860, 226, 72}, {"C'2=", 16, 933, 226, 72}, {"C'1=", 18, 124, 398, 140}, {"L2=", 19, 268, 398, 140},
        {"C2=", 20, 412, 398, 140}, {"L1=", 21, 569, 398, 140}, {"C1=", 22, 713, 398, 140}, {"L'2=", 4, 857, 398, 140},
    };
    for (int k = 0; k < 16; ++k) {
        const auto &r = results[k];
        // Frames are numbered from 2 in table order, so k = 0 becomes Frame2 holding Label5 and k
        // = 15 becomes Frame17 holding Label4.
        const QString frameName = QStringLiteral("Frame%1").arg(k + 2);
        filters::resultFrame(form, frameName, QString::fromUtf8(r.caption), QStringLiteral("Label%1").arg(r.label),
                             px(r.x), px(r.y), px(r.width), px(44));
        u.resultFrames[size_t(k)] = form.find<rf::Frame>(frameName);
    }
    // Value labels are fetched by the names resultFrame gave them, so this must follow the loop,
    // and each number must match a row of the table.
    auto value = [&](int n) { return form.find<rf::Label>(QStringLiteral("Label%1").arg(n)); };
    u.Label4 = value(4);
    u.Label5 = value(5);
    u.Label6 = value(6);
    u.Label7 = value(7);
    u.Label8 = value(8);
    u.Label9 = value(9);
    u.Label10 = value(10);
    u.Label11 = value(11);
    u.Label12 = value(12);
    u.Label15 = value(15);
    u.Label16 = value(16);
    u.Label18 = value(18);
    u.Label19 = value(19);
    u.Label20 = value(20);
    u.Label21 = value(21);
    u.Label22 = value(22);
    for (rf::Label *coil : {u.Label4, u.Label5, u.Label7, u.Label9, u.Label11, u.Label19, u.Label21})
        coil->setCursor(Qt::PointingHandCursor);

    // Inputs in one row at the foot of the page.
    u.Frame1 = form.frame(QStringLiteral("Frame1"), px(4), px(456), px(790), px(60));
    // Captions are right-justified so their text ends beside the box that follows: Label1 spans
    // 4..176 and Text1 starts at 180.
    auto caption = [&](const char *name, const char *text, double x, double w) {
        rf::Label *l = form.label(QString::fromUtf8(name), px(x), px(24), px(w), px(18), QString::fromUtf8(text), u.Frame1);
        l->setAlignment(rf::Label::RightJustify);
        return l;
    };
    auto box = [&](const char *name, double x) {
        return form.textBox(QString::fromUtf8(name), px(x), px(20), px(56), px(23), QString::fromUtf8(name), u.Frame1);
    };
    u.Label1 = caption("Label1", "Συχνοτητα αποκοπης f1(ΜΗΖ)=", 4, 172);
    u.Text1 = box("Text1", 180);
    // The "<" fills the gap between Text1, which ends at 236, and Label2, which starts at 254.
    u.Label17 = caption("Label17", "<", 238, 14);
    u.Label2 = caption("Label2", "Συχνοτητα αποκοπης f2(MHZ)=", 254, 172);
    u.Text2 = box("Text2", 430);
    u.Label3 = caption("Label3", "Αντισταση Πηγης=Φορτου= R(Ω)=", 490, 236);
    u.Text3 = box("Text3", 730);
    u.Command1 = form.button(QStringLiteral("Command1"), px(800), px(462), px(102), px(34), QStringLiteral("ΥΠΟΛΟΓΙΣΜΟΣ"));
    u.Command2 = form.button(QStringLiteral("Command2"), px(906), px(462), px(102), px(34), QStringLiteral("ΚΑΘΑΡΙΣΜΟΣ"));

    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
    u.Label5->Click = [this] { Label5_Click(); };
    u.Label7->Click = [this] { Label7_Click(); };
    u.Label9->Click = [this] { Label9_Click(); };
    u.Label11->Click = [this] { Label11_Click(); };
    u.Label15->Click = [this] { Label15_Click(); };
    u.Label19->Click = [this] { Label19_Click(); };
    u.Label21->Click = [this] { Label21_Click(); };
    u.Label4->Click = [this] { Label4_Click(); };
}

void Form7003::Form_Load()
{
    // These fields only seed the boxes; the button press reads the boxes back, so the boxes are
    // what the computations use.
    f1 = 25;
    f2 = 30;
    R = 50;
    ui_.Text1->setText(rf::numText(f1));
    ui_.Text2->setText(rf::numText(f2));
    ui_.Text3->setText(rf::numText(R));
    ui_.Command1->click();
}

// The three computations, always all three and in this order.
void Form7003::Command1_Click()
{
    // One PressChecks object serves all three computations of a press, and each computation still
    // rereads and rechecks the boxes itself.
    filters::PressChecks check;
    constantK(check);
    tunedToF1(check);
    tunedToF2(check);
}

bool Form7003::readInputs(filters::PressChecks &check)
{
    // The fields are overwritten even when checkBand then rejects them; only the stored coil
    // values wait for a successful pass.
    f1 = rf::val(ui_.Text1->text());
    f2 = rf::val(ui_.Text2->text());
    R = rf::val(ui_.Text3->text());
    return filters::checkBand(check, f1, f2, R);
}

void Form7003::constantK(filters::PressChecks &check)
{
    // On rejected inputs, the labels and L1k, L2k keep what the last successful press left.
    if (!readInputs(check))
        return;
    const filters::BandK k = filters::bandK(f1, f2, R);
    filters::requireSoundArithmetic();
    filters::showResults({{ui_.Label5, k.L1k, kMicroHenry4},
                          {ui_.Label6, k.C1k, kPicoFarad4},
                          {ui_.Label7, k.L2k, kMicroHenry4},
                          {ui_.Label8, k.C2k, kPicoFarad4}});
    // These are stored after the labels are written, so a coil click hands over the values behind
    // the cells from the last successful pass.
    L1k = k.L1k;
    L2k = k.L2k;
}

// The f1 family is shown with two decimals.
void Form7003::tunedToF1(filters::PressChecks &check)
{
    if (!readInputs(check))
        return;
    const filters::BandTunedF1 b = filters::bandTunedF1(f1, f2, R);
    filters::requireSoundArithmetic();
    filters::showResults({{ui_.Label9, b.L1, kMicroHenry2},
                          {ui_.Label10, b.C1, kPicoFarad2},
                          {ui_.Label11, b.L2, kMicroHenry2},
                          {ui_.Label12, b.C2, kPicoFarad2},
                          {ui_.Label15, b.Lp1, kMicroHenry2},
                          {ui_.Label16, b.Cp2, kPicoFarad2}});
    L1f1 = b.L1;
    L2f1 = b.L2;
    Lp1 = b.Lp1;
}

void Form7003::tunedToF2(filters::PressChecks &check)
{
    if (!readInputs(check))
        return;
    const filters::BandTunedF2 b = filters::bandTunedF2(f1, f2, R);
    filters::requireSoundArithmetic();
    // L'2 goes to Label4, the one value label numbered out of sequence, matching the last row of
    // the results table.
    filters::showResults({{ui_.Label18, b.Cp1, kPicoFarad4},
                          {ui_.Label19, b.L2, kMicroHenry4},
                          {ui_.Label20, b.C2, kPicoFarad4},
                          {ui_.Label21, b.L1, kMicroHenry4},
                          {ui_.Label22, b.C1, kPicoFarad4},
                          {ui_.Label4, b.Lp2, kMicroHenry4}});
    L1f2 = b.L1;
    L2f2 = b.L2;
    Lp2 = b.Lp2;
}

void Form7003::Command2_Click()
{
    Ui &u = ui_;
    // Only the captions are cleared; the stored coil values survive, so a coil click after
    // clearing still hands over the last computed inductance.
    for (rf::Label *l : {u.Label4, u.Label5, u.Label6, u.Label7, u.Label8, u.Label9, u.Label10, u.Label11, u.Label12,
                         u.Label15, u.Label16, u.Label18, u.Label19, u.Label20, u.Label21, u.Label22})
        l->setCaption(QString());
}

// Each coil label hands over its own element value (not the half or double
// a section element takes), from the last successful computation, on a
// 1 cm former.
void Form7003::Label5_Click() { filters::coilLink(L1k, QStringLiteral("1")); }
void Form7003::Label7_Click() { filters::coilLink(L2k, QStringLiteral("1")); }
void Form7003::Label9_Click() { filters::coilLink(L1f1, QStringLiteral("1")); }
void Form7003::Label11_Click() { filters::coilLink(L2f1, QStringLiteral("1")); }
void Form7003::Label15_Click() { filters::coilLink(Lp1, QStringLiteral("1")); }
void Form7003::Label19_Click() { filters::coilLink(L2f2, QStringLiteral("1")); }
void Form7003::Label21_Click() { filters::coilLink(L1f2, QStringLiteral("1")); }
void Form7003::Label4_Click() { filters::coilLink(Lp2, QStringLiteral("1")); }

RF_REGISTER_PAGE(Form7003);
