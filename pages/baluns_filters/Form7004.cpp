/*
 * Builds and runs the low-pass and high-pass image-filter page: four numbered response sketches, a
 * six-cell picture with twenty result frames, and an input row for fc, R and m. The results button
 * runs six computations through kSection and mSection. Each is handed a formula pointer, the
 * member that keeps its coil value, and the labels to fill. Every computation rereads the boxes
 * through readInputs and writes nothing when its own checks fail. The stored inductances feed the
 * coil-label click handlers, and Form_Load fills defaults and presses the button once.
 */
#include "pages/baluns_filters/Form7004.h"

#include "pages/baluns_filters/filter_calc.h"
#include "platform/numbers.h"

namespace {
using rf::px;

using filters::kMicroHenry4;
using filters::kPicoFarad4;
} // namespace

// Four response sketches left of the picture, numbered as the cells that
// give them: 1 low-pass, 2 high-pass, 3 low-pass with a notch at foo above
// fc, 4 high-pass with a notch at foo below fc.
void Form7004::buildSketches(rf::Form &f)
{
    Ui &u = ui_;
    rf::LineDrawing line = filters::drawing(f);
    // Each response is a polyline in fractions of the 80 by 84 pixel sketch box. The point at y =
    // 1.0 in the third and fourth sketches sits near their foo mark.
    const std::vector<QPointF> shapes[4] = {
        {{0.02, 0.2}, {0.5, 0.2}, {0.62, 0.35}, {0.8, 0.95}},
        {{0.2, 0.95}, {0.38, 0.35}, {0.5, 0.2}, {0.98, 0.2}},
        {{0.02, 0.2}, {0.45, 0.2}, {0.55, 0.45}, {0.65, 1.0}, {0.75, 0.7}, {0.98, 0.72}},
        {{0.02, 0.72}, {0.25, 0.7}, {0.35, 1.0}, {0.45, 0.45}, {0.55, 0.2}, {0.98, 0.2}},
    };
    // Marks under each sketch: (sketch, text, position as a fraction of the width).
    const struct {
        int sketch;
        const char *text;
        double x;
    } marks[6] = {{0, "fc", 0.52}, {1, "fc", 0.5}, {2, "fc", 0.42}, {2, "foo", 0.68}, {3, "foo", 0.3}, {3, "fc", 0.6}};
    for (int i = 0; i < 4; ++i) {
        // Sketches are 134 px apart: i = 0 starts at 6 and i = 3 at 408. The number label sits at
        // that top and the curve 14 px lower.
        const double top = 6 + i * 134;
        filters::sketch(line, px(24), px(top + 14), px(80), px(84), shapes[i]);
        rf::Label *n = f.label(QStringLiteral("Label24"), px(4), px(top), px(18), px(18), QString::number(i + 1), nullptr, i);
        n->setFontBold(true);
        n->setForeColor(rf::bgr(0x0000C0));
        u.Label24[size_t(i)] = n;
    }
    for (int k = 0; k < 6; ++k) {
        // A mark sits 100 px below its sketch's top and is centred on its fraction. For example,
        // foo of the third sketch lands at y = 6 + 268 + 100 = 374 and x = 24 + 54.4 − 12 = 66.4.
        const double top = 6 + marks[k].sketch * 134 + 100;
        rf::Label *mark = f.label(QStringLiteral("Label25"), px(24 + marks[k].x * 80 - 12), px(top), px(24), px(16),
                                  QString::fromUtf8(marks[k].text), nullptr, k);
        mark->setAlignment(rf::Label::Center);
        u.Label25[size_t(k)] = mark;
    }
}

void Form7004::build(rf::Form &f)
{
    f.setCaption(QStringLiteral("7.4  Βαθυπερατα και Υψηπερατα φιλτρα σταθερου Κ και m - παραγωγα"));
    f.setClientSize(15240, 10080);
    f.setBackColor(rf::bgr(0xFFFFFF));
    addFileMenu();

    Ui &u = ui_;
    buildSketches(f);
    u.Image1 = f.image(QStringLiteral("Image1"), px(118), px(4), px(890), px(536), QStringLiteral("Form7004_Image1.svg"));
    // The six cells of the picture.
    rf::LineDrawing line = filters::drawing(f);
    const QColor grey = rf::bgr(0x808080);
    // Two vertical rules at thirds of the 890 px image (x ≈ 414.7 and 711.3) and one horizontal
    // rule at y = 271 split the picture into the six cells.
    line(px(118 + 890.0 / 3), px(4), px(118 + 890.0 / 3), px(540), grey);
    line(px(118 + 2 * 890.0 / 3), px(4), px(118 + 2 * 890.0 / 3), px(540), grey);
    line(px(118), px(271), px(1008), px(271), grey);
    line.polyline({{px(114), px(2)}, {px(1010), px(2)}, {px(1010), px(542)}, {px(114), px(542)}, {px(114), px(2)}}, grey);

    // The result frames under each row: constant-k, m-derived, end sections.
    const struct {
        const char *caption;
        double x;
        double width;
    } slots[10] = {{"Lk=", 124, 140}, {"Ck=", 268, 140}, {"L1=", 419, 72}, {"C1=", 491, 72}, {"L2=", 563, 72},
                   {"C2=", 635, 72},  {"L1=", 715, 72},  {"C1=", 787, 72}, {"L2=", 859, 72}, {"C2=", 931, 72}};
    // The pointers follow frame order, because the label resultFrame returns is named Label k + 3
    // and must land in the member of that name.
    rf::Label **labels[20] = {&u.Label3,  &u.Label4,  &u.Label5,  &u.Label6,  &u.Label7,  &u.Label8,  &u.Label9,
                              &u.Label10, &u.Label11, &u.Label12, &u.Label13, &u.Label14, &u.Label15, &u.Label16,
                              &u.Label17, &u.Label18, &u.Label19, &u.Label20, &u.Label21, &u.Label22};
    for (int k = 0; k < 20; ++k) {
        // Both rows reuse the slots: k = 0..9 is the low-pass row at y = 226 and k = 10..19 the
        // high-pass row at y = 496. So k = 12 gives Frame14 with Label15 captioned "L1=".
        const auto &s = slots[k % 10];
        const double top = k < 10 ? 226 : 496;
        *labels[k] = filters::resultFrame(f, QStringLiteral("Frame%1").arg(k + 2), QString::fromUtf8(s.caption),
                                          QStringLiteral("Label%1").arg(k + 3), px(s.x), px(top), px(s.width), px(44));
        u.resultFrames[size_t(k)] = f.find<rf::Frame>(QStringLiteral("Frame%1").arg(k + 2));
    }
    // The odd-numbered labels are the L slots (indexes 0, 2, 4, 6 and 8 of each row), and each
    // gets a click handler below.
    for (rf::Label *coil : {u.Label3, u.Label5, u.Label7, u.Label9, u.Label11, u.Label13, u.Label15, u.Label17,
                            u.Label19, u.Label21})
        coil->setCursor(Qt::PointingHandCursor);

    // Inputs at the foot of the page, each caption left of its box.
    u.Frame1 = f.frame(QStringLiteral("Frame1"), px(4), px(550), px(720), px(60));
    // Each box is placed 4 px right of its caption: Label1 spans 4..180, so Text1 runs 184..250
    // and the next caption starts at 254.
    auto input = [&](const char *captionName, const char *caption, const char *boxName, double x, double w,
                     rf::Label *&captionLabel, rf::TextBox *&box) {
        captionLabel = f.label(QString::fromUtf8(captionName), px(x), px(24), px(w), px(18), QString::fromUtf8(caption),
                               u.Frame1);
        captionLabel->setAlignment(rf::Label::RightJustify);
        box = f.textBox(QString::fromUtf8(boxName), px(x + w + 4), px(20), px(66), px(23), QString::fromUtf8(boxName),
                        u.Frame1);
    };
    input("Label1", "Συχνοτητα αποκοπης fc(ΜΗΖ)=", "Text1", 4, 176, u.Label1, u.Text1);
    input("Label2", "Αντισταση Πηγης=Φορτου= R(Ω)=", "Text2", 254, 184, u.Label2, u.Text2);
    input("Label23", "Συντελεστης m=", "Text3", 512, 130, u.Label23, u.Text3);
    u.Command1 = f.button(QStringLiteral("Command1"), px(736), px(556), px(132), px(34), QStringLiteral("ΥΠΟΛΟΓΙΣΜΟΣ"));
    u.Command2 = f.button(QStringLiteral("Command2"), px(876), px(556), px(132), px(34), QStringLiteral("ΚΑΘΑΡΙΣΜΟΣ"));

    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
    u.Label3->Click = [this] { Label3_Click(); };
    u.Label5->Click = [this] { Label5_Click(); };
    u.Label7->Click = [this] { Label7_Click(); };
    u.Label9->Click = [this] { Label9_Click(); };
    u.Label11->Click = [this] { Label11_Click(); };
    u.Label13->Click = [this] { Label13_Click(); };
    u.Label15->Click = [this] { Label15_Click(); };
    u.Label17->Click = [this] { Label17_Click(); };
    u.Label19->Click = [this] { Label19_Click(); };
    u.Label21->Click = [this] { Label21_Click(); };
}

void Form7004::Form_Load()
{
    fc = 30;
    R = 50;
    m = 0.6;
    ui_.Text1->setText(rf::numText(fc));
    ui_.Text2->setText(rf::numText(R));
    ui_.Text3->setText(rf::numText(m));
    ui_.Command1->click();
}

// All six computations run, in this order, each checking its own inputs:
// a bad m leaves the constant-k results to be written.
void Form7004::Command1_Click()
{
    Ui &u = ui_;
    filters::PressChecks check;
    // The second mSection of each row fills the end-section column with the same formula and the
    // same coil members, so Label5 and Label9 hand over the same lowL1.
    kSection(check, filters::lowPassK, lowLk, u.Label3, u.Label4);
    mSection(check, filters::lowPassM, lowL1, lowL2, {u.Label5, u.Label6, u.Label7, u.Label8});
    mSection(check, filters::lowPassM, lowL1, lowL2, {u.Label9, u.Label10, u.Label11, u.Label12});
    kSection(check, filters::highPassK, highLk, u.Label13, u.Label14);
    mSection(check, filters::highPassM, highL1, highL2, {u.Label15, u.Label16, u.Label17, u.Label18});
    mSection(check, filters::highPassM, highL1, highL2, {u.Label19, u.Label20, u.Label21, u.Label22});
}

bool Form7004::readInputs(filters::PressChecks &check, bool withM)
{
    // With withM false, m is neither read nor checked and keeps its previous value, and kSection
    // does not use it.
    fc = rf::val(ui_.Text1->text());
    R = rf::val(ui_.Text2->text());
    if (withM)
        m = rf::val(ui_.Text3->text());
    // The && chain stops at the first failing require, so with fc = 0 the R and m checks are never
    // evaluated.
    return check.require(fc > 0, QStringLiteral(" Δωστε συχνοτητα αποκοπης fc > 0 ")) &&
           check.require(R > 0, QStringLiteral(" Δωστε αντισταση φορτου = πηγης = R(Ω) > 0 ")) &&
           (!withM || check.require(m > 0 && m < 1, QStringLiteral(" Δωστε Συντελεστη  0<m<1 ")));
}

void Form7004::kSection(filters::PressChecks &check, KFormula formula, double &Lk, rf::Label *l, rf::Label *c)
{
    if (!readInputs(check, false))
        return;
    // The formula pointer picks low-pass or high-pass. Lk refers to lowLk or highLk and is set
    // only after the labels are written, so failed inputs leave the last good value.
    const filters::KSection k = formula(fc, R);
    filters::requireSoundArithmetic();
    filters::showResults({{l, k.Lk, kMicroHenry4}, {c, k.Ck, kPicoFarad4}});
    Lk = k.Lk;
}

void Form7004::mSection(filters::PressChecks &check, MFormula formula, double &L1, double &L2,
                        const std::array<rf::Label *, 4> &labels)
{
    if (!readInputs(check, true))
        return;
    // An m-derived section keeps only its two inductances; C1 and C2 live only in their labels.
    const filters::MSection s = formula(fc, R, m);
    filters::requireSoundArithmetic();
    filters::showResults({{labels[0], s.L1, kMicroHenry4},
                          {labels[1], s.C1, kPicoFarad4},
                          {labels[2], s.L2, kMicroHenry4},
                          {labels[3], s.C2, kPicoFarad4}});
    L1 = s.L1;
    L2 = s.L2;
}

void Form7004::Command2_Click()
{
    Ui &u = ui_;
    // Only the captions are cleared; the six stored coil values remain for the click handlers.
    for (rf::Label *l : {u.Label3,  u.Label4,  u.Label5,  u.Label6,  u.Label7,  u.Label8,  u.Label9,
                         u.Label10, u.Label11, u.Label12, u.Label13, u.Label14, u.Label15, u.Label16,
                         u.Label17, u.Label18, u.Label19, u.Label20, u.Label21, u.Label22})
        l->setCaption(QString());
}

// Each coil label hands over the value its frame names (not the half or
// double a section element takes), from the last successful computation,
// on a 1 cm former.
void Form7004::Label3_Click() { filters::coilLink(lowLk, QStringLiteral("1")); }
void Form7004::Label5_Click() { filters::coilLink(lowL1, QStringLiteral("1")); }
void Form7004::Label7_Click() { filters::coilLink(lowL2, QStringLiteral("1")); }
// Label9 and Label11 sit in the end-section column but hand over the same lowL1 and lowL2 as
// Label5 and Label7, since both columns come from one formula.
void Form7004::Label9_Click() { filters::coilLink(lowL1, QStringLiteral("1")); }
void Form7004::Label11_Click() { filters::coilLink(lowL2, QStringLiteral("1")); }
void Form7004::Label13_Click() { filters::coilLink(highLk, QStringLiteral("1")); }
void Form7004::Label15_Click() { filters::coilLink(highL1, QStringLiteral("1")); }
void Form7004::Label17_Click() { filters::coilLink(highL2, QStringLiteral("1")); }
void Form7004::Label19_Click() { filters::coilLink(highL1, QStringLiteral("1")); }
void Form7004::Label21_Click() { filters::coilLink(highL2, QStringLiteral("1")); }

RF_REGISTER_PAGE(Form7004);
