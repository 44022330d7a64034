#include "pages/transformers/Form1300.h"

#include "app/input_check.h"
#include "app/line_drawing.h"
#include "lib/module1.h"
#include "platform/numbers.h"

#include <QPointF>
#include <cmath>

namespace form1300 {
using rf::px;

const QColor kResultBack = rf::bgr(0xF0FFFF);
const QColor kResultFore = rf::bgr(0x800000);
const QColor kDrawing = rf::bgr(0x000000);
const QColor kTypeLines = rf::bgr(0xC00000);   // blue, the lines to the type buttons

const QString kAreaMessage =
    QStringLiteral(" Δωστε διατομη του πυρηνα του Μ/Σ Α σε cm^2 , μεταξυ ( 0 και 100 cm^2 ) ");
const QString kNoCurrentDensity = QStringLiteral(
    " Με αυτη την ισχυ P δεν υπολογιζεται πυκνοτητα ρευματος J > 0 ,επιλεξτε Ναι και δωστε την J ");

// The power of a core of cross-section A (cm²) at f (Hz), A²·f·factor in VA.
// The preview and the results use their own factors: the preview's
// 0.01246758 gives about 10 % less than the 0.01389 of the results.
constexpr double kPreviewPower = 0.01246758;
constexpr double kResultsPower = 0.01389;

// Current density of the winding wire as a function of the power: the
// empirical rules in amperes per square inch for open and closed (potted)
// transformers, turned into A/mm² with 25.4² = 645.16 mm² per square inch.
double openTypeJ(double &P) { return (2920 - 610 * Log10V(P)) / 645.16; }
double closedTypeJ(double &P) { return (2470 - 585 * Log10V(P)) / 645.16; }

rf::Frame *captioned(rf::Form &f, const QString &name, double x, double y, double w, double h,
                     const QString &caption, QWidget *in = nullptr)
{
    rf::Frame *fr = f.frame(name, px(x), px(y), px(w), px(h), caption, in);
    fr->setFontBold(true);
    return fr;
}

// An input box in a frame whose caption names it.
rf::TextBox *framedBox(rf::Form &f, rf::Frame *&frame, const QString &frameName, const QString &boxName,
                       double x, double y, double w, const QString &caption, QWidget *in = nullptr)
{
    frame = captioned(f, frameName, x, y, w, 48, caption, in);
    return f.textBox(boxName, px(10), px(19), px(120), px(21), QString(), frame);
}

// A result label filling a frame whose caption names it.
rf::Label *framedResult(rf::Form &f, rf::Frame *&frame, const QString &frameName, const QString &labelName,
                        double x, double y, double w, const QString &caption, QWidget *in = nullptr)
{
    frame = captioned(f, frameName, x, y, w, 48, caption, in);
    rf::Label *l = f.label(labelName, px(10), px(19), px(w - 20), px(22), QString(), frame);
    l->setBorder(true);
    l->setFontBold(true);
    l->setForeColor(kResultFore);
    l->setBackColor(kResultBack);
    l->setAlignment(rf::Label::Center);
    return l;
}

// A diode on the line from its anode a to its cathode c: the triangle points
// along the current, the bar lies across the cathode side.
void diode(rf::LineDrawing &draw, QPointF a, QPointF c)
{
    const QPointF d = c - a;
    const double length = std::hypot(d.x(), d.y());
    const QPointF u = d / length, across(-u.y(), u.x());
    const QPointF mid = (a + c) / 2;
    constexpr double half = 7;   // half the symbol's length and width, pixels
    const QPointF base = mid - u * half, tip = mid + u * half;
    const QPointF b1 = base + across * half, b2 = base - across * half;
    const QPointF t1 = tip + across * half, t2 = tip - across * half;
    auto seg = [&](QPointF p, QPointF q) { draw(px(p.x()), px(p.y()), px(q.x()), px(q.y()), kDrawing, 1); };
    seg(a, base);
    seg(b1, b2);
    seg(b1, tip);
    seg(b2, tip);
    seg(t1, t2);
    seg(tip, c);
}

rf::Shape *dot(rf::Form &f, const QString &name, double x, double y, double size, bool filled, QWidget *in)
{
    rf::Shape *s = f.shape(name, px(x - size / 2), px(y - size / 2), px(size), px(size), rf::Shape::Circle, in);
    if (filled) {
        s->setFillColor(kDrawing);
        s->setFillStyle(0);
    } else {
        s->setShapeBackColor(Qt::white);
    }
    return s;
}

rf::Label *mark(rf::Form &f, const QString &name, double x, double y, double w, const QString &text, QWidget *in)
{
    rf::Label *l = f.label(name, px(x), px(y), px(w), px(18), text, in);
    l->setTransparent(true);
    l->setFontBold(true);
    return l;
}
} // namespace form1300

void Form1300::build(rf::Form &form)
{
    using rf::px;
    form.setCaption(QStringLiteral(
        "13.1   Υπολογισμος μετασχηματιστου τροφοδοσιας ανορθωτικης διαταξης με γεφυρα και πυκνωτες εξομαλυνσης"));
    form.setClientSize(rf::px(1016), rf::px(690));

    addFileMenu();
    rf::MenuItem *info = form.menu(QStringLiteral("mnuTrasformersItem"), QStringLiteral("Πληροφοριες για μετασχηματιστες"));
    info->add(QStringLiteral("mnuTypeItem"), QStringLiteral("1.  Τυποι μετασχηματιστων"))->Click = [] {
        rf::openPage(QStringLiteral("Form1301"));
    };
    info->add(QStringLiteral("mnuTipota2Item"), QStringLiteral("-"));
    info->add(QStringLiteral("mnuMItem"), QStringLiteral("2.  Eλασματα τυπου Μ"))->Click = [] {
        rf::openPage(QStringLiteral("Form1302"));
    };
    info->add(QStringLiteral("mnuTipota3Item"), QStringLiteral("-"));
    info->add(QStringLiteral("mnuEIUIItem"), QStringLiteral("3.  Ελασματα τυπου ΕΙ και UI"))->Click = [] {
        rf::openPage(QStringLiteral("Form1303"));
    };

    // The picture lies behind every frame, so it is made first.
    ui_.Image1 = form.image(QStringLiteral("Image1"), 0, 0, px(800), px(600), QStringLiteral("Form1300_Image1.svg"));

    buildInputs(form);
    buildRectifier(form);
    buildOptions(form);
    buildResults(form);

    Ui &u = ui_;
    u.Command1 = form.button(QStringLiteral("Command1"), px(8), px(560), px(158), px(40), QStringLiteral("Υπολογισμος"));
    u.Command2 = form.button(QStringLiteral("Command2"), px(176), px(560), px(158), px(40), QStringLiteral("Καθαρισμος"));
    u.Command1->setFontBold(true);
    u.Command2->setFontBold(true);

    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
    u.Text1->Change = [this] { Text1_Change(); };
    u.Text3->Change = [this] { Text3_Change(); };
    u.Option1->Click = [this] {
        k = 0.9;
        ui_.Command1->click();
    };
    u.Option2->Click = [this] {
        k = 0.9384;
        ui_.Command1->click();
    };
    u.Option3->Click = [this] { Option3_Click(); };
    u.Option4->Click = [this] { Option4_Click(); };
    u.Option5->Click = [this] { Option5_Click(); };
    u.Option6->Click = [this] { Option6_Click(); };
}

// Left column: the transformer's six inputs, each in a frame named after it.
void Form1300::buildInputs(rf::Form &form)
{
    using namespace form1300;
    Ui &u = ui_;
    constexpr double x = 8, w = 326;
    u.Text1 = framedBox(form, u.Frame1, "Frame1", "Text1", x, 6, w, QStringLiteral("Διατομη πυρηνα Α(cm^2)="));
    u.Text2 = framedBox(form, u.Frame2, "Frame2", "Text2", x, 58, w, QStringLiteral("Μαγνητικη επαγωγη Β(Tesla)="));
    u.Text3 = framedBox(form, u.Frame3, "Frame3", "Text3", x, 110, w, QStringLiteral("Συχνοτητα f(HZ)="));
    u.Text4 = framedBox(form, u.Frame4, "Frame4", "Text4", x, 162, w, QStringLiteral("Ταση πρωτευοντος U1(V)="));
    u.Text5 = framedBox(form, u.Frame5, "Frame5", "Text5", x, 214, w, QStringLiteral("Ταση δευτερευοντος U2(V)="));
    u.Text6 = framedBox(form, u.Frame6, "Frame6", "Text6", x, 266, w,
                        QStringLiteral("Πυκνοτητα ρευματος τυλιγματων J  σε (A/mm^2)="));

    u.Text1->setToolTip(QStringLiteral("Δωστε το εμβαδον της διατομης του πυρηνα οπου ειναι τυλιγμενες οι σπειρες "
                                       "του πρωτευοντος σε cm^2    \"  Διατομη (cm^2)=μηκος (cm)  Χ πλατος (cm) \""));
    u.Text2->setToolTip(QStringLiteral("Δωστε την μαγνητικη επαγωγη του υλικου του πυρηνα σε Tesla  πχ κοινα "
                                       "ελασματα Β=0.7 Τ εως 1.1 Τ  και ελασματα αριστης ποιοτητος  Β=1.1 εως 1.4 Τ"));
    u.Text6->setToolTip(
        QStringLiteral("Δωστε την πυκνοτητα του ρευματος των τυλιγματων , πχ απο  1Α/mm^2  εως 5.5  A/mm^2"));
}

// The lamination thickness, and whether J is known; the transformer type
// buttons sit in a frame of their own inside the current-density frame, so
// that they make a group apart from "Ναι"/"Οχι".
void Form1300::buildOptions(rf::Form &form)
{
    using namespace form1300;
    Ui &u = ui_;
    u.Frame7 = captioned(form, "Frame7", 8, 320, 326, 52, QStringLiteral("Παχος ελασματων Μ/Σ (mm)="));
    u.Option1 = form.option(QStringLiteral("Option1"), px(16), px(22), px(110), px(20), QStringLiteral("0.35 mm"), false,
                            u.Frame7);
    u.Option2 = form.option(QStringLiteral("Option2"), px(170), px(22), px(110), px(20), QStringLiteral("0.5 mm"), false,
                            u.Frame7);

    u.Frame8 = captioned(form, "Frame8", 8, 378, 326, 112, QStringLiteral("Γνωριζεις την πυκνοτητα ρευματος?"));
    u.Option5 = form.option(QStringLiteral("Option5"), px(16), px(26), px(60), px(20), QStringLiteral("Ναι"), false,
                            u.Frame8);
    u.Option6 = form.option(QStringLiteral("Option6"), px(16), px(62), px(60), px(20), QStringLiteral("Οχι"), false,
                            u.Frame8);
    u.Line31 = form.line(QStringLiteral("Line31"), px(64), px(72), px(128), px(48), kTypeLines, u.Frame8);
    u.Line32 = form.line(QStringLiteral("Line32"), px(64), px(72), px(128), px(92), kTypeLines, u.Frame8);
    u.Frame19 = form.frame(QStringLiteral("Frame19"), px(130), px(34), px(190), px(72), QString(), u.Frame8);
    u.Frame19->setBorderless(true);
    u.Frame19->setFontBold(true);
    u.Option3 = form.option(QStringLiteral("Option3"), px(0), px(4), px(186), px(20),
                            QStringLiteral("Ανοιχτου τυπου Μ/Σ"), false, u.Frame19);
    u.Option4 = form.option(QStringLiteral("Option4"), px(0), px(48), px(186), px(20),
                            QStringLiteral("Κλειστου τυπου Μ/Σ"), false, u.Frame19);
}

// Middle column: the transformer's results.
void Form1300::buildResults(rf::Form &form)
{
    using namespace form1300;
    Ui &u = ui_;
    constexpr double x = 344, w = 248;
    u.Label7 = framedResult(form, u.Frame9, "Frame9", "Label7", x, 6, w, QStringLiteral("Ισχυς μετασχηματιστου P="));
    u.Label8 = framedResult(form, u.Frame10, "Frame10", "Label8", x, 58, w,
                            QStringLiteral("Αποδοση μετασχηματιστου η%="));
    u.Label9 = framedResult(form, u.Frame11, "Frame11", "Label9", x, 110, w, QStringLiteral("E.Π.Τ u2% ="));
    u.Label9->setToolTip(QStringLiteral("Εκατοστιαια Πτωση Τασεως δευτερευοντος απο Ι2=0 σε Ι2=Ιμεγ"));
    u.Label1 = framedResult(form, u.Frame12, "Frame12", "Label1", x, 162, w, QStringLiteral("Σπειρες πρωτευοντος Ν1="));
    u.Label2 = framedResult(form, u.Frame13, "Frame13", "Label2", x, 214, w, QStringLiteral("Διαμετρος συρματος d1="));
    u.Label5 = framedResult(form, u.Frame16, "Frame16", "Label5", x, 266, w, QStringLiteral("Ρευμα πρωτευοντος Ι1="));
    u.Label3 = framedResult(form, u.Frame14, "Frame14", "Label3", x, 318, w,
                            QStringLiteral("Σπειρες δευτερευοντος Ν2="));
    u.Label4 = framedResult(form, u.Frame15, "Frame15", "Label4", x, 370, w, QStringLiteral("Διαμετρος συρματος d2="));
    u.Label6 = framedResult(form, u.Frame18, "Frame18", "Label6", x, 422, w,
                            QStringLiteral("Ρευμα δευτερευοντος Ι2="));
}

// Right: the bridge rectifier with its smoothing capacitor and load, drawn
// from lines and shapes, with the rectifier's inputs and results below it.
void Form1300::buildRectifier(rf::Form &form)
{
    using namespace form1300;
    Ui &u = ui_;
    u.Frame17 = form.frame(QStringLiteral("Frame17"), px(602), px(6), px(408), px(476), QString());
    QWidget *in = u.Frame17;
    u.Label10 = mark(form, "Label10", 6, 8, 396, QStringLiteral("Ανορθωτικη διαταξη γεφυρας με πυκνωτη εξομαλυνσης"),
                     in);
    u.Label10->setAlignment(rf::Label::Center);
    u.Label10->setForeColor(rf::bgr(0x800000));

    // The bridge: the AC enters at the top and bottom corners, the cathodes
    // meet at the right corner (+), the anodes at the left corner (-).
    const QPointF top(130, 60), right(190, 120), bottom(130, 180), left(70, 120);
    rf::LineDrawing draw(form, 1, in);
    auto seg = [&](double x1, double y1, double x2, double y2, int width = 1) {
        draw(px(x1), px(y1), px(x2), px(y2), kDrawing, width);
    };
    diode(draw, left, top);
    diode(draw, top, right);
    diode(draw, left, bottom);
    diode(draw, bottom, right);
    // The secondary's two wires.
    seg(28, 60, 130, 60);
    seg(28, 180, 130, 180);
    // + rail from the right corner; - rail from the left corner, crossing
    // the lower AC wire without a joint.
    seg(190, 120, 214, 120);
    seg(214, 120, 214, 44);
    seg(214, 44, 368, 44);
    seg(70, 120, 50, 120);
    seg(50, 120, 50, 212);
    seg(50, 212, 368, 212);
    // The smoothing capacitor (electrolytic: the curved plate drawn as a
    // thick one on the - side).
    seg(262, 44, 262, 122);
    seg(246, 122, 278, 122, 2);
    seg(246, 132, 278, 132, 3);
    seg(262, 132, 262, 212);
    // The load.
    seg(322, 44, 322, 104);
    seg(322, 152, 322, 212);
    form.shape(QStringLiteral("Shape1"), px(314), px(104), px(16), px(48), rf::Shape::Rectangle, in);

    dot(form, QStringLiteral("Shape2"), 28, 60, 8, false, in);     // the AC terminals
    dot(form, QStringLiteral("Shape3"), 28, 180, 8, false, in);
    dot(form, QStringLiteral("Shape4"), 262, 44, 6, true, in);     // joints
    dot(form, QStringLiteral("Shape5"), 262, 212, 6, true, in);
    dot(form, QStringLiteral("Shape6"), 322, 44, 6, true, in);
    dot(form, QStringLiteral("Shape7"), 322, 212, 6, true, in);
    dot(form, QStringLiteral("Shape8"), 372, 44, 8, false, in);    // the output terminals
    dot(form, QStringLiteral("Shape9"), 372, 212, 8, false, in);

    mark(form, "Label11", 10, 110, 40, QStringLiteral("U2 ~"), in);
    mark(form, "Label15", 240, 104, 16, QStringLiteral("+"), in);
    mark(form, "Label18", 336, 118, 30, QStringLiteral("R"), in);
    mark(form, "Label19", 384, 34, 16, QStringLiteral("+"), in)->setFontSize(12);
    mark(form, "Label20", 386, 202, 16, QStringLiteral("-"), in)->setFontSize(12);
    mark(form, "Label21", 280, 68, 30, QStringLiteral("C"), in);

    constexpr double left1 = 8, left2 = 208, w = 192;
    u.Text7 = framedBox(form, u.Frame20, "Frame20", "Text7", left1, 234, w, QStringLiteral("Κυματωση r%="), in);
    u.Text8 = framedBox(form, u.Frame21, "Frame21", "Text8", left2, 234, w, QStringLiteral("Vd(Volt)="), in);
    u.Text8->setToolTip(QStringLiteral("Vd η πτωση τασεως σε καθε διοδο σε βολτ γυρω στα 0,65 V"));
    u.Label12 = framedResult(form, u.Frame22, "Frame22", "Label12", left1, 290, w, QStringLiteral("Vdc(με φορτιο)="), in);
    u.Label17 = framedResult(form, u.Frame23, "Frame23", "Label17", left2, 290, w,
                             QStringLiteral("Vdc(χωρις φορτιο)="), in);
    u.Label13 = framedResult(form, u.Frame24, "Frame24", "Label13", left1, 346, w, QStringLiteral("Idc="), in);
    u.Label16 = framedResult(form, u.Frame25, "Frame25", "Label16", left2, 346, w, QStringLiteral("Pdc=Vdc.Idc"), in);
    u.Label14 = framedResult(form, u.Frame26, "Frame26", "Label14", left1, 402, w, QStringLiteral("C="), in);
}

void Form1300::Form_Load()
{
    Ui &u = ui_;
    A = 30;
    B = 1;
    f = 50;
    U1 = 230;
    U2 = 16;
    J = 2.5;
    r = 5;
    Vd = 0.65;
    u.Text1->setText(rf::numText(A));
    u.Text2->setText(rf::numText(B));
    u.Text3->setText(rf::numText(f));
    u.Text4->setText(rf::numText(U1));
    u.Text5->setText(rf::numText(U2));
    u.Text6->setText(rf::numText(J));
    u.Text7->setText(rf::numText(r));
    u.Text8->setText(rf::numText(Vd));
    u.Option1->setValue(true);
    u.Option5->setValue(true);
}

bool Form1300::typeCurrentDensity(double &Jtype)
{
    if (ui_.Option3->value()) {
        Jtype = form1300::openTypeJ(P);
        return true;
    }
    if (ui_.Option4->value()) {
        Jtype = form1300::closedTypeJ(P);
        return true;
    }
    return false;
}

void Form1300::Command1_Click()
{
    using namespace form1300;
    Ui &u = ui_;
    A = rf::val(u.Text1->text());
    B = rf::val(u.Text2->text());
    f = rf::val(u.Text3->text());
    U1 = rf::val(u.Text4->text());
    U2 = rf::val(u.Text5->text());
    J = rf::val(u.Text6->text());
    r = rf::val(u.Text7->text());
    Vd = rf::val(u.Text8->text());
    // The limits the texts name for J, r and Vd are advice: only the sign is checked.
    if (!rf::inputOk(A > 0 && A <= 100, kAreaMessage) ||
        !rf::inputOk(B > 0, QStringLiteral(" Δωστε μαγνητικη επαγωγη του πυρηνα σε Tesla B > 0 ")) ||
        !rf::inputOk(f > 0, QStringLiteral(" Δωστε συχνοτητα f > 0 ")) ||
        !rf::inputOk(U1 > 0, QStringLiteral(" Δωστε ταση πρωτευοντος U1 > 0 ")) ||
        !rf::inputOk(U2 > 0, QStringLiteral(" Δωστε ταση δευτερευοντος U2 > 0 ")) ||
        !rf::inputOk(J > 0, QStringLiteral(
                                " Δωστε την πυκνοτητα του ρευματος των τυλιγματων , απο 1Α/mm^2 εως 5.5Α/mm^2 ")) ||
        !rf::inputOk(r > 0, QStringLiteral(" Δωστε Κυματωση συνεχους τασεως r% > 0   πχ (1% εως 10%) ")) ||
        !rf::inputOk(Vd >= 0, QStringLiteral(" Δωστε πτωση τασεως διοδου Vd απο 0 εως 1,5V ")))
        return;

    // Apparent power a core can carry, and the turns per volt from
    // U = 4.44·f·N·B·Aeff with Aeff = A·k, the iron's share of the stack.
    P = A * A * f * kResultsPower;
    n = 10000 / (4.44 * f * B * A * k);
    N1 = n * U1;
    regulation = u2(P);
    U2noLoad = U2 * (1 + regulation / 100);
    N2 = n * U2noLoad;
    eta = ApodosiTr(P);
    I1 = P * 100 / U1 / eta;
    I2 = P / U2;
    if (u.Option6->value()) {
        // Above some 61 kVA (open) or 17 kVA (closed) the rule gives no
        // positive density: the user has to give J.
        double computed = J;
        if (typeCurrentDensity(computed) && !rf::inputOk(computed > 0, kNoCurrentDensity))
            return;
        J = computed;
        u.Text6->setText(rf::fmt(J, QStringLiteral("##0.0")));
    }
    // Wire diameters (mm) from the cross-section I/J, π/4 taken as 0.785.
    d1 = std::sqrt(I1 / J / 0.785);
    d2 = std::sqrt(I2 / J / 0.785);
    if (!rf::inputOk(2 * Vd < U2, QStringLiteral(
                                      " Για να γινει ο υπολογισμος πρεπει να μεγαλωσετε την ταση δευτερευοντος U2 του "
                                      "Μ/Σ ή να θεωρησετε οτι οι διοδοι σας δεν εχουν καθολου πτωση τασης δηλαδη βαλτε "
                                      "Vd=0 ,δηλαδη πρεπeι U2-2*Vd>0 ")))
        return;

    // Bridge with a capacitor input. Full-wave ripple (rms over DC) is
    // r = 1/(4·√3·f·R·C), so C = 1/(6.92·f·R·r); the DC level is the peak,
    // less two diode drops, over 1 + √3·r. A capacitor input filter draws
    // an rms secondary current of about 1.65 times the DC current.
    Vdc = (U2 - 2 * Vd) * 1.414 / (1 + 1.73 * r / 100);
    Idc = I2 / 1.65;
    R = Vdc / Idc;
    Pdc = Idc * Vdc;
    C = 1000000 / (6.92 * f * R * r / 100);

    u.Label12->setCaption(rf::fmt(Vdc, QStringLiteral("####0.0 V")));
    u.Label13->setCaption(rf::fmt(Idc, QStringLiteral("####0.00 A")));
    u.Label14->setCaption(rf::fmt(C, QStringLiteral("#######0 μF")));
    u.Label16->setCaption(rf::fmt(Pdc, QStringLiteral("######0.0 W")));
    u.Label1->setCaption(rf::fmt(N1, QStringLiteral("####0.0 ")));
    u.Label2->setCaption(rf::fmt(d1, QStringLiteral("####0.00 mm")));
    u.Label3->setCaption(rf::fmt(N2, QStringLiteral("####0.0 ")));
    u.Label4->setCaption(rf::fmt(d2, QStringLiteral("####0.00 mm")));
    u.Label7->setCaption(rf::fmt(P, QStringLiteral("####0.0  VA")));
    u.Label5->setCaption(rf::fmt(I1, QStringLiteral("####0.00 A")));
    u.Label6->setCaption(rf::fmt(I2, QStringLiteral("####0.00 A")));
    u.Label8->setCaption(rf::fmt(eta / 100, QStringLiteral("##.0 %")));
    u.Label9->setCaption(rf::fmt(regulation / 100, QStringLiteral("##.0 %")));
    // The peak of the no-load secondary; the diode drops are not taken off.
    u.Label17->setCaption(rf::fmt(N2 / n * 1.414, QStringLiteral("####0.0 V")));
}

void Form1300::Command2_Click()
{
    Ui &u = ui_;
    for (rf::Label *label : {u.Label1, u.Label2, u.Label3, u.Label4, u.Label5, u.Label6, u.Label7, u.Label8, u.Label9,
                             u.Label12, u.Label13, u.Label14, u.Label16})
        label->setCaption(QString());
}

// The power, efficiency and regulation while the core's cross-section or the
// frequency is typed; with "Οχι" also J.
void Form1300::Text1_Change()
{
    using namespace form1300;
    Ui &u = ui_;
    A = rf::val(u.Text1->text());
    if (!rf::inputOk(A >= 0 && A <= 100, kAreaMessage))
        return;
    P = A * A * f * kPreviewPower;
    u.Label7->setCaption(rf::fmt(P, QStringLiteral("####0.0  VA")));
    u.Label8->setCaption(rf::fmt(ApodosiTr(P) / 100, QStringLiteral("##.0 %")));
    u.Label9->setCaption(rf::fmt(u2(P) / 100, QStringLiteral("##.0 %")));
    if (u.Option6->value() && typeCurrentDensity(J) && J > 0)
        u.Text6->setText(rf::fmt(J, QStringLiteral("##0.0")));
}

void Form1300::Text3_Change()
{
    f = rf::val(ui_.Text3->text());
    Text1_Change();
}

void Form1300::Option3_Click()
{
    ui_.Option6->setValue(true);
    ui_.Command1->click();
}

void Form1300::Option4_Click() { Option3_Click(); }

void Form1300::Option5_Click()
{
    Ui &u = ui_;
    u.Option3->setVisible(false);
    u.Option4->setVisible(false);
    u.Line31->setVisible(false);
    u.Line32->setVisible(false);
    u.Command1->click();
}

void Form1300::Option6_Click()
{
    Ui &u = ui_;
    u.Option3->setVisible(true);
    u.Option4->setVisible(true);
    u.Line31->setVisible(true);
    u.Line32->setVisible(true);
    u.Option3->setValue(true);
    u.Command1->click();
}

RF_REGISTER_PAGE(Form1300);
