/*
 * Builds and runs the fishbone page: a plan view of three V elements on a boom, laid out from
 * fixed vertex positions and arm angles, with inputs for frequency and element diameter and a
 * choice of element count. Form_Load seeds f, d and the reference ratio rho, then checks Option3,
 * and that option's click presses Command1. Command1_Click reads and checks the inputs, shows only
 * the element groups for the chosen count, takes gain and driven impedance from the count table,
 * and stores λ, the arms, the spacings and the tip-to-tip distances in members. handToGammaMatch
 * later passes f, d, Rd, Xd and Ld on to Form162c.
 */
#include "pages/beam_arrays/Form3406.h"

#include "app/input_check.h"
#include "pages/beam_arrays/beam_arrays_calc.h"
#include "pages/beam_arrays/beam_arrays_page.h"
#include "pages/matching_methods/Form162c.h"
#include "platform/numbers.h"

#include <cmath>

using rf::px;

namespace form3406 {

// Gain and driven-element impedance by element count.
struct Count {
    double G, Rd, Xd;
};
// Indexed by N − 1 in Command1_Click, so the order is one, two, three elements; for example, two
// elements give G 8.8, Rd 37, Xd 80.
constexpr Count kCounts[] = {{5.82, 110, 28}, {8.8, 37, 80}, {9.83, 38, 78}};

// Arm lengths in wavelengths, passed as k to beam_arrays::fishboneArm for the reflector, the
// driven element and the director.
constexpr double kReflector = 0.756, kDriven = 0.745, kDirector = 0.722;
// Three decimals in metres, shared by λ, the arms, the spacings and the tip distances.
const QString kMetres = QStringLiteral("####0.000 m");

// The drawing: the boom's line, the elements' vertices and drawn arm lengths.
constexpr double kBoomY = 250;
// x is the vertex on the boom; arm is the drawn arm length; degrees is the angle of each arm from
// the boom.
struct Vee {
    double x, arm, degrees;
};
// In the order reflector, driven element, director. The angles match the fixed captions and the
// sines in Command1_Click; for example, the reflector's upper tip lands near x 439, y 120.
constexpr Vee kVees[] = {{330, 170, 50}, {520, 165, 50}, {730, 160, 54}};

} // namespace form3406

void Form3406::build(rf::Form &form)
{
    using namespace form3406;
    using beam_arrays::resultLabel;
    // The file menu item is named "FileItem" here rather than the default name.
    beam_arrays::window(*this, form, QStringLiteral("1.4.7  Kεραιες τυπου ψαροκοκαλο"), 1000, 560,
                        QStringLiteral("Αρχειο"), QStringLiteral("FileItem"));
    // Does the same as a click on the driven element's caption.
    form.menuCommand(QStringLiteral("mnuMachItem"), QStringLiteral("Υπολογισμος Προσαρμογης Γ"))->Click = [this] {
        handToGammaMatch();
    };
    Ui &u = ui_;

    // ---- inputs, options, buttons, λ and gain --------------------------------------------
    u.Text1 = beam_arrays::framedInput(form, QStringLiteral("Frame2"), px(8), px(8), px(230), px(52),
                                       QStringLiteral("Συχνοτητα (ΜΗΖ)="), QStringLiteral("Text1"), &u.Frame2);
    u.Text2 = beam_arrays::framedInput(form, QStringLiteral("Frame4"), px(8), px(66), px(230), px(52),
                                       QStringLiteral("Διαμετρος στοιχειων (mm)="), QStringLiteral("Text2"), &u.Frame4);
    // Holds the three count options, which start unchecked until Form_Load checks Option3.
    u.Frame3 = form.frame(QStringLiteral("Frame3"), px(8), px(124), px(230), px(50), QStringLiteral("Πληθος στοιχειων Ν"));
    u.Frame3->setFontBold(true);
    u.Option1 = form.option(QStringLiteral("Option1"), px(10), px(22), px(66), px(20), QStringLiteral("Ν=1"), false, u.Frame3);
    u.Option2 = form.option(QStringLiteral("Option2"), px(82), px(22), px(66), px(20), QStringLiteral("Ν=2"), false, u.Frame3);
    u.Option3 = form.option(QStringLiteral("Option3"), px(154), px(22), px(66), px(20), QStringLiteral("Ν=3"), false, u.Frame3);
    // Command2 is placed 8 px to the right of Command1, at the same size.
    beam_arrays::buttonPair(form, px(8), px(182), px(111), px(32), QStringLiteral("ΥΠΟΛΟΓΙΣΜΟΣ"),
                            QStringLiteral("ΚΑΘΑΡΙΣΜΟΣ"), u.Command1, u.Command2);
    u.Label22 = form.label(QStringLiteral("Label22"), px(8), px(226), px(40), px(20), QStringLiteral("λ="));
    u.Label22->setFontBold(true);
    u.Label22->setAlignment(rf::Label::RightJustify);
    u.Label23 = resultLabel(form, QStringLiteral("Label23"), px(52), px(224), px(120), px(22));
    u.Frame1 = form.frame(QStringLiteral("Frame1"), px(8), px(254), px(230), px(50), QStringLiteral("Aπολαβη="));
    u.Frame1->setFontBold(true);
    u.Label1 = resultLabel(form, QStringLiteral("Label1"), px(10), px(20), px(140), px(22), u.Frame1);

    // ---- the plan view --------------------------------------------------------------------
    const QColor boom = rf::bgr(0x404040), arm = rf::bgr(0x0000C0);
    // Creates the control "Line<n>". These numbers must match groupLines in Command1_Click, which
    // finds the lines again by these names to show or hide them.
    auto line = [&](int n, double x1, double y1, double x2, double y2, const QColor &c = rf::bgr(0x808080)) {
        return form.line(QStringLiteral("Line%1").arg(n), px(x1), px(y1), px(x2), px(y2), c);
    };
    auto text = [&](rf::Label *&l, const char *nm, double x, double y, double w, const char *t) {
        l = form.label(QString::fromUtf8(nm), px(x), px(y), px(w), px(18), QString::fromUtf8(t));
        return l;
    };
    // A bold, centred value label, 70 wide unless given another width.
    auto value = [&](rf::Label *&l, const char *nm, double x, double y, double w = 70) {
        l = form.label(QString::fromUtf8(nm), px(x), px(y), px(w), px(18));
        l->setFontBold(true);
        l->setForeColor(rf::bgr(0x000080));
        l->setAlignment(rf::Label::Center);
        return l;
    };
    line(1, 260, kBoomY, 960, kBoomY, boom)->setBorderWidth(4);
    // These two short strokes form an arrowhead at the right end of the boom, on the director's
    // side.
    line(2, 960, kBoomY, 944, kBoomY - 8, boom)->setBorderWidth(2);
    line(3, 960, kBoomY, 944, kBoomY + 8, boom)->setBorderWidth(2);

    // Per element: the two arms, the line joining their tips and its lead
    // down to the element's frame.
    const double pi = 4 * std::atan(1.0);
    struct Tip { double x, yUp, yDown; } tips[3];
    for (int i = 0; i < 3; ++i) {
        const Vee &v = kVees[i];
        // Each tip is arm·cos forward of the vertex and arm·sin above or below the boom.
        tips[i] = {v.x + v.arm * std::cos(v.degrees * pi / 180), kBoomY - v.arm * std::sin(v.degrees * pi / 180),
                   kBoomY + v.arm * std::sin(v.degrees * pi / 180)};
    }
    const int armLines[3][2] = {{4, 5}, {6, 7}, {8, 9}};
    // These go in reverse element order: Line14 and Line15 belong to the reflector and Line10 and
    // Line11 to the director.
    const int tipLines[3][2] = {{14, 15}, {12, 13}, {10, 11}};
    for (int i = 0; i < 3; ++i) {
        line(armLines[i][0], kVees[i].x, kBoomY, tips[i].x, tips[i].yUp, arm)->setBorderWidth(3);
        line(armLines[i][1], kVees[i].x, kBoomY, tips[i].x, tips[i].yDown, arm)->setBorderWidth(3);
        // The dashed chord between the two tips is the distance that tipR, tipD and tipK hold.
        line(tipLines[i][0], tips[i].x, tips[i].yUp, tips[i].x, tips[i].yDown)->setBorderStyle(2);
        // A lead from the lower tip down to y 420, the top of that element's tip-to-tip frame.
        line(tipLines[i][1], tips[i].x, tips[i].yDown, tips[i].x, 420);
    }
    // Angle marks at the vertices (reflector 17, 19; driven 16, 20; director 18, 21)
    // and the leads of the arm labels (reflector 28, 31; driven 29, 32; director 30, 33).
    const int markLines[3][2] = {{17, 19}, {16, 20}, {18, 21}};
    const int leadLines[3][2] = {{28, 31}, {29, 32}, {30, 33}};
    for (int i = 0; i < 3; ++i) {
        const double x = kVees[i].x;
        line(markLines[i][0], x + 34, kBoomY - 2, x + 26, kBoomY - 30);
        line(markLines[i][1], x + 34, kBoomY + 2, x + 26, kBoomY + 30);
        const double mx = (x + tips[i].x) / 2;
        // Leads from the midpoint of each arm out towards its value label.
        line(leadLines[i][0], mx - 4, (kBoomY + tips[i].yUp) / 2, mx - 24, (kBoomY + tips[i].yUp) / 2 - 10);
        line(leadLines[i][1], mx - 4, (kBoomY + tips[i].yDown) / 2, mx - 24, (kBoomY + tips[i].yDown) / 2 + 10);
    }
    // The spacings' dimension lines under the frames.
    line(22, kVees[0].x, 520, kVees[1].x, 520);
    line(23, kVees[1].x, 520, kVees[2].x, 520);
    line(24, kVees[0].x, 510, kVees[0].x, 530);
    line(25, kVees[1].x, 510, kVees[1].x, 530);
    line(26, kVees[2].x, 510, kVees[2].x, 530);
    // Line27 is in no group, so it stays visible for any element count.
    line(27, kVees[0].x, kBoomY + 4, kVees[0].x, 510)->setBorderStyle(2);

    // Names, angles and values.
    text(u.Label13, "Label13", tips[0].x - 70, 100, 120, "Aνακλαστηρας");
    text(u.Label14, "Label14", tips[1].x - 70, 100, 130, "Οδηγο στοιχειο");
    text(u.Label15, "Label15", tips[2].x - 70, 100, 120, "Κατευθυντηρας");
    for (rf::Label *l : {u.Label13, u.Label14, u.Label15}) {
        l->setFontBold(true);
        l->setAlignment(rf::Label::Center);
    }
    // Shown in blue, with a tooltip and a mouse icon, because clicking this caption starts the
    // gamma-match hand-off.
    u.Label14->setForeColor(rf::bgr(0x0000FF));
    u.Label14->setToolTip(QStringLiteral("Πατειστε εδω για να υπολογισετε την προσαρμογη"));
    u.Label14->setMouseIcon(QStringLiteral("Form3406_Label14_MouseIcon.svg"));
    // These angle captions are fixed text and no computation changes them.
    text(u.Label4, "Label4", kVees[0].x + 36, kBoomY - 28, 80, "50 μοιρες");
    text(u.Label21, "Label21", kVees[0].x + 36, kBoomY + 10, 80, "50 μοιρες");
    text(u.Label3, "Label3", kVees[1].x + 36, kBoomY - 28, 80, "50 μοιρες");
    text(u.Label20, "Label20", kVees[1].x + 36, kBoomY + 10, 80, "50 μοιρες");
    text(u.Label2, "Label2", kVees[2].x + 36, kBoomY - 28, 80, "54 μoιρες");
    text(u.Label19, "Label19", kVees[2].x + 36, kBoomY + 10, 80, "54 μοιρες");
    // The upper and lower arm labels of each element; both get the same length.
    rf::Label **armLabels[3][2] = {{&u.Label7, &u.Label8}, {&u.Label9, &u.Label10}, {&u.Label11, &u.Label12}};
    const char *armNames[3][2] = {{"Label7", "Label8"}, {"Label9", "Label10"}, {"Label11", "Label12"}};
    for (int i = 0; i < 3; ++i) {
        const double mx = (kVees[i].x + tips[i].x) / 2;
        value(*armLabels[i][0], armNames[i][0], mx - 96, (kBoomY + tips[i].yUp) / 2 - 20);
        value(*armLabels[i][1], armNames[i][1], mx - 96, (kBoomY + tips[i].yDown) / 2 + 4);
    }
    // Each spacing label is centred between two vertices, below the dimension line.
    value(u.Label5, "Label5", (kVees[0].x + kVees[1].x) / 2 - 35, 530);
    value(u.Label6, "Label6", (kVees[1].x + kVees[2].x) / 2 - 35, 530);
    // A frame 170 wide, centred under a tip's x, holding that element's tip-to-tip result.
    auto tipFrame = [&](rf::Frame *&fr, const char *nm, double x, rf::Label *&l, const char *labelName) {
        fr = form.frame(QString::fromUtf8(nm), px(x - 85), px(420), px(170), px(50),
                        QStringLiteral("Αποσταση απο ακρη σε ακρη"));
        l = resultLabel(form, QString::fromUtf8(labelName), px(10), px(20), px(150), px(22), fr);
    };
    tipFrame(u.Frame5, "Frame5", tips[0].x, u.Label16, "Label16");
    tipFrame(u.Frame6, "Frame6", tips[1].x, u.Label17, "Label17");
    tipFrame(u.Frame7, "Frame7", tips[2].x, u.Label18, "Label18");

    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
    // Choosing a count recomputes at once, including the same input refusal as a button press.
    for (rf::OptionButton *o : {u.Option1, u.Option2, u.Option3})
        o->Click = [this] { ui_.Command1->click(); };
    u.Label14->Click = [this] { handToGammaMatch(); };
}

void Form3406::Form_Load()
{
    // The reference ratio is set only here and never from input.
    rho = 3.866666 / 1000;
    f = 1296.2;
    d = 5;
    ui_.Text1->setText(rf::numText(f));
    ui_.Text2->setText(rf::numText(d));
    ui_.Option3->setValue(true);   // its click computes once
}

void Form3406::Command1_Click()
{
    using namespace form3406;
    Ui &u = ui_;
    const double pi = 4 * std::atan(1.0);
    // f and d are stored before the check, so a refused press still leaves the rejected values for
    // handToGammaMatch.
    f = rf::val(u.Text1->text());
    d = rf::val(u.Text2->text());
    if (!rf::inputOk(f > 0, QStringLiteral(" Δωστε συχνοτητα f > 0 ")) ||
        !rf::inputOk(d > 0, QStringLiteral(" Δωστε διαμετρο d > 0 ")))
        return;

    // The groups of the drawing: reflector, driven element, director.
    const std::vector<rf::Control *> groups[3] = {
        {u.Label13, u.Label4, u.Label21, u.Label7, u.Label8, u.Label5, u.Frame5},
        {u.Label14, u.Label3, u.Label9, u.Label10},
        {u.Label15, u.Label2, u.Label19, u.Label11, u.Label12, u.Label6, u.Frame7},
    };
    // The zeros pad the driven element's row, which has no angle marks or leads, and showGroup
    // skips them.
    const int groupLines[3][8] = {{4, 5, 14, 15, 17, 19, 28, 31}, {6, 7, 12, 13, 0, 0, 0, 0},
                                  {8, 9, 10, 11, 18, 21, 30, 33}};
    auto showGroup = [&](int g, bool show) {
        for (rf::Control *c : groups[g])
            c->setVisibleFlag(show);
        for (int n : groupLines[g])
            if (n)
                ctl<rf::Line>(QStringLiteral("Line%1").arg(n))->setVisibleFlag(show);
    };
    int N = 0;
    if (u.Option1->value())
        N = 1;
    else if (u.Option2->value())
        N = 2;
    else if (u.Option3->value())
        N = 3;
    // With no option checked, N stays 0, so the visibility and G, Rd and Xd keep their earlier
    // values.
    if (N) {
        for (int g = 0; g < 3; ++g)
            showGroup(g, false);
        // The driven element is always shown; N ≥ 2 adds the reflector and N = 3 adds the
        // director. For example, N = 2 shows groups 0 and 1 with G 8.8.
        showGroup(1, true);
        if (N >= 2)
            showGroup(0, true);
        if (N == 3)
            showGroup(2, true);
        G = kCounts[N - 1].G;
        Rd = kCounts[N - 1].Rd;
        Xd = kCounts[N - 1].Xd;
    }

    // λ in metres for f in MHz; for example, 1296.2 MHz gives about 0.2314 m.
    lambda = 300 / f;
    // All three arms are computed whatever N is, so hidden labels still get values.
    Lr = beam_arrays::fishboneArm(lambda, d, kReflector, rho);
    Ld = beam_arrays::fishboneArm(lambda, d, kDriven, rho);
    Lk = beam_arrays::fishboneArm(lambda, d, kDirector, rho);
    // spacing1 is shown between the reflector and the driven element and spacing2 between the
    // driven element and the director; at λ 0.2314 they are about 0.038 m and 0.059 m.
    spacing1 = 0.165 * lambda;
    spacing2 = 0.255 * lambda;
    // The tip-to-tip chord of a V with arms L at angle θ from the boom is 2·L·sin θ.
    tipR = 2 * Lr * std::sin(50 * pi / 180);
    tipD = 2 * Ld * std::sin(50 * pi / 180);
    tipK = 2 * Lk * std::sin(54 * pi / 180);

    u.Label23->setCaption(rf::fmt(lambda, kMetres));
    u.Label1->setCaption(rf::fmt(G, QStringLiteral("####0.00 dbi")));
    u.Label7->setCaption(rf::fmt(Lr, kMetres));
    u.Label8->setCaption(rf::fmt(Lr, kMetres));
    u.Label9->setCaption(rf::fmt(Ld, kMetres));
    u.Label10->setCaption(rf::fmt(Ld, kMetres));
    u.Label11->setCaption(rf::fmt(Lk, kMetres));
    u.Label12->setCaption(rf::fmt(Lk, kMetres));
    u.Label5->setCaption(rf::fmt(spacing1, kMetres));
    u.Label6->setCaption(rf::fmt(spacing2, kMetres));
    u.Label16->setCaption(rf::fmt(tipR, kMetres));
    u.Label17->setCaption(rf::fmt(tipD, kMetres));
    u.Label18->setCaption(rf::fmt(tipK, kMetres));
}

// Blanks λ, gain, arms and spacings; the tip-to-tip distances stay.
void Form3406::Command2_Click()
{
    Ui &u = ui_;
    // Only captions are cleared; f, d, Rd, Xd and Ld keep their values, so a later hand-off still
    // passes the last computed design.
    for (rf::Label *l : {u.Label1, u.Label5, u.Label6, u.Label7, u.Label8, u.Label9, u.Label10, u.Label11, u.Label12,
                         u.Label23})
        l->setCaption(QString());
    u.Text1->setFocus(Qt::OtherFocusReason);
}

// The page's values as they stand, also after a refused press.
void Form3406::handToGammaMatch()
{
    // Passes the members as they stand, including Ld, the driven arm.
    Form162c::fromFishbone(f, d, Rd, Xd, Ld);
}

RF_REGISTER_PAGE(Form3406);
