/*
 * Builds and runs the varactor-tuned loop page. Four option buttons pick a shape; each choice
 * shows that shape's outline, loads its four constants into k_ and presses Calculate. Calculate
 * reads N, α, β and the lowest frequency from the four boxes and checks them in turn. It then
 * takes the inductance from receiving_loop and derives the capacitance that resonates with it at
 * that frequency. f_ is set at the start of every Calculate press, even one whose checks then
 * fail, and that stored value is what the varactor label hands on. The four outlines are drawn
 * once in build and afterwards are only shown or hidden.
 */
#include "pages/loops/Form1602a.h"

#include "app/input_check.h"
#include "app/line_drawing.h"
#include "pages/baluns_filters/Form6005.h"
#include "pages/line_calculators/Form493.h"
#include "pages/loops/simple_loop_page.h"
#include "platform/numbers.h"

#include <cmath>

RF_REGISTER_PAGE(Form1602a);

using rf::px;

namespace form1602a {

// The four shapes: option caption, outline frame caption, corners, constants.
struct ShapeRow {
    const char *option, *frame;
    int corners;
    receiving_loop::Shape k;
};
// Rows are indexed by option number, so row 0 belongs to Option1 and chooseShape(1) is the square.
// The k values go straight to receiving_loop::bracket and inductance.
const ShapeRow kShapes[4] = {
    {"Τριγωνο ισοπλευρο", "Τριγωνο Ισοπλευρο", 3, {0.006, 1.155, 0.655, 0.135}},
    {"Τετραγωνο", "Τετραγωνο", 4, {0.008, 1.414, 0.379, 0.33}},
    {"Εξαγωνο", "Εξαγωνο", 6, {0.012, 2.0, 0.655, 0.135}},
    {"Οκταγωνο", "Οκταγωνο", 8, {0.016, 2.613, 0.7514, 0.0715}},
};

// A mark on a drawing inside a frame.
rf::Label *mark(rf::Form &f, const QString &name, double l, double t, const QString &text, rf::Frame *in)
{
    // The box is a fixed 20 × 18, so callers pass cx − 10 to centre the letter over the point cx.
    rf::Label *m = f.label(name, px(l), px(t), px(20), px(18), text, in);
    m->setTransparent(true);
    m->setForeColor(simple_loops::kNote);
    m->setFontBold(true);
    m->setAlignment(rf::Label::Center);
    return m;
}

// A shape's outline in its 200 × 200 frame: the winding drawn as its outer
// and inner edge with a side at the bottom; α marked under the bottom side,
// β across the winding in the middle of that side. Returns the next line
// number.
int drawOutline(rf::Form &f, rf::Frame *frame, int corners, int firstLine, const QString &alphaName,
                const QString &betaName)
{
    // Numbering starts at firstLine and the function returns where it stopped, so build can
    // continue one numbering across the four outlines it draws in turn.
    rf::LineDrawing d(f, firstLine, frame);
    const double pi = 4 * std::atan(1.0);
    // With outer 86 the triangle's apothem is 43 px; with 72 the square's apothem is about 50.9
    // px. The inner edge is 74% of the outer one, which sets the drawn winding width.
    const double outer = corners == 3 ? 86 : 72, inner = outer * 0.74;
    const double apothem = outer * std::cos(pi / corners), innerApothem = inner * std::cos(pi / corners);
    // cy + apothem is 158 for every shape, so all bottom sides sit at one height; for the square
    // the apothem is about 50.9 and cy is about 107.1.
    const double cx = 100, cy = 170 - apothem - 12;   // the bottom side 12 px above the α mark
    const double start = pi / 2 + pi / corners;      // the first corner: bottom left
    auto corner = [&](double r, int i) {
        // Screen y grows downward. Corner corners − 1 lies at π/2 − π/corners, the bottom right,
        // so corners 0 and corners − 1 are the two ends of the bottom side.
        const double t = start + 2 * pi * i / corners;
        return QPointF(px(cx + r * std::cos(t)), px(cy + r * std::sin(t)));
    };
    const QColor wire = rf::bgr(0x800000);
    for (double r : {outer, inner}) {
        std::vector<QPointF> points;
        // Running i up to corners and wrapping with % repeats corner 0 at the end, which closes
        // each polygon.
        for (int i = 0; i <= corners; ++i)
            points.push_back(corner(r, i % corners));
        d.polyline(points, wire, 2);
    }
    const QPointF left = corner(outer, 0), right = corner(outer, corners - 1);
    // α spans the outer bottom side from its left corner to its right corner, 8 px below it.
    d.dimension(left.x(), px(cy + apothem + 8), right.x(), px(cy + apothem + 8));
    mark(f, alphaName, cx - 10, cy + apothem + 10, QStringLiteral("α"), frame);
    // β is vertical on the centre line, from the inner bottom side (higher, because its apothem is
    // smaller) down to the outer bottom side.
    d.dimension(px(cx), px(cy + innerApothem), px(cx), px(cy + apothem));
    mark(f, betaName, cx + 2, cy + (apothem + innerApothem) / 2 - 9, QStringLiteral("β"), frame);
    return d.nextNumber();
}

} // namespace form1602a

void Form1602a::build(rf::Form &f)
{
    using namespace form1602a;
    Ui &u = ui_;
    simple_loops::loopWindow(*this, f,
                             QStringLiteral("1.7.3   Bροχοκεραια ληψεως χαμηλου θορυβου , με χρηση για τον "
                                            "συντονισμο διοδου Varicap (Varactor diode)"),
                             960, 620, QString(), QStringLiteral("mnuTipotaItem"));

    // ---- the loop, the varactor and the tuning circuit ----
    u.Frame1 = f.frame(QStringLiteral("Frame1"), px(8), px(4), px(470), px(608), QStringLiteral("Bροχοκεραια "));
    u.Image1 = f.image(QStringLiteral("Image1"), px(5), px(18), px(460), px(584), QStringLiteral("Form1602a.svg"),
                       u.Frame1);
    u.Frame9 = f.frame(QStringLiteral("Frame9"), px(125), px(150), px(220), px(52),
                       QStringLiteral("Μικροτερη συχνοτητα f(MHZ) ="), u.Frame1);
    u.Text4 = f.textBox(QStringLiteral("Text4"), px(60), px(22), px(100), px(21), QString(), u.Frame9);
    u.Text4->setAlignment(2);
    u.Label9 = f.label(QStringLiteral("Label9"), px(262), px(296), px(110), px(18), QStringLiteral("Varactor diode"),
                       u.Frame1);
    u.Label9->setTransparent(true);
    u.Label9->setForeColor(rf::bgr(0xC00000));
    u.Label9->setFontBold(true);
    f.label(QStringLiteral("Label4"), px(20), px(300), px(70), px(18), QStringLiteral("C(pF) ="), u.Frame1)
        ->setAlignment(rf::Label::RightJustify);
    u.Label24 = f.label(QStringLiteral("Label24"), px(94), px(297), px(110), px(21), QString(), u.Frame1);

    // ---- the note ----
    rf::Label *note = f.label(QStringLiteral("Label5"), px(490), px(8), px(462), px(52),
                              QStringLiteral("Η βροχοκεραια εχει τοσες σπειρες οσες χρειαζονται για να συντονιζεται "
                                             "με την διοδο varicap σε ολη την περιοχη συχνοτητων λειτουργιας."));
    note->setWordWrap(true);
    note->setForeColor(simple_loops::kFeedLine);

    // ---- the inductance: shape, data, result, outlines ----
    u.Frame2 = f.frame(QStringLiteral("Frame2"), px(490), px(64), px(462), px(380),
                       QStringLiteral("Υπολογισμος της αυτεπαγωγης L(μΗ) ="));
    u.Frame3 = f.frame(QStringLiteral("Frame3"), px(10), px(22), px(200), px(124), QStringLiteral("Μορφη βροχοκεραιας"),
                       u.Frame2);
    // Pointers to the Ui members let one loop create and store all four buttons. Each Click passes
    // its own index, which matches its kShapes row.
    rf::OptionButton **options[4] = {&u.Option1, &u.Option2, &u.Option3, &u.Option4};
    for (int i = 0; i < 4; ++i) {
        *options[i] = f.option(QStringLiteral("Option%1").arg(i + 1), px(12), px(20 + 25 * i), px(180), px(20),
                               QString::fromUtf8(kShapes[i].option), false, u.Frame3);
        (*options[i])->Click = [this, i] { chooseShape(i); };
    }

    u.Frame4 = f.frame(QStringLiteral("Frame4"), px(220), px(22), px(232), px(106), QStringLiteral("Δεδομενα"),
                       u.Frame2);
    // Each data row is a right-justified caption to the left of an 88 px box inside Frame4; build
    // places the rows 28 px apart.
    auto dataRow = [&](const QString &captionName, const QString &caption, const QString &box, double top) {
        rf::Label *c = f.label(captionName, px(8), px(top + 2), px(120), px(17), caption, u.Frame4);
        c->setAlignment(rf::Label::RightJustify);
        rf::TextBox *t = f.textBox(box, px(134), px(top), px(88), px(21), QString(), u.Frame4);
        t->setAlignment(2);
        return std::make_pair(c, t);
    };
    auto turns = dataRow(QStringLiteral("Label11"), QStringLiteral("Σπειρες Ν ="), QStringLiteral("Text1"), 20);
    u.Label11 = turns.first;
    u.Label11->setForeColor(rf::bgr(0xC00000));
    u.Text1 = turns.second;
    u.Text2 = dataRow(QStringLiteral("Label1"), QStringLiteral("Πλευρα α(cm) ="), QStringLiteral("Text2"), 48).second;
    u.Text3 = dataRow(QStringLiteral("Label2"), QStringLiteral("Πλατος β(cm) ="), QStringLiteral("Text3"), 76).second;

    f.label(QStringLiteral("Label3"), px(220), px(140), px(232), px(17), QStringLiteral("Αυτεπαγωγη  L(μΗ) ="),
            u.Frame2)
        ->setAlignment(rf::Label::Center);
    u.Label10 = f.label(QStringLiteral("Label10"), px(262), px(160), px(150), px(23), QString(), u.Frame2);

    rf::Frame **outlines[4] = {&u.Frame5, &u.Frame6, &u.Frame7, &u.Frame8};
    // line starts at 1 and takes each drawOutline return value, so numbering runs on through the
    // four frames. The α and β marks are named Label12 to Label19, one pair per shape.
    int line = 1;
    for (int i = 0; i < 4; ++i) {
        *outlines[i] = f.frame(QStringLiteral("Frame%1").arg(5 + i), px(10), px(156), px(200), px(200),
                               QString::fromUtf8(kShapes[i].frame), u.Frame2);
        line = drawOutline(f, *outlines[i], kShapes[i].corners, line, QStringLiteral("Label%1").arg(12 + 2 * i),
                           QStringLiteral("Label%1").arg(13 + 2 * i));
        (*outlines[i])->setVisibleFlag(false);
    }

    // Both result labels get the same bordered, bold, centred look, dark red on white.
    for (rf::Label *r : {u.Label10, u.Label24}) {
        r->setBorder(true);
        r->setFontBold(true);
        r->setAlignment(rf::Label::Center);
        r->setBackColor(rf::bgr(0xFFFFFF));
        r->setForeColor(rf::bgr(0x800000));
    }

    u.Command1 = f.button(QStringLiteral("Command1"), px(230), px(210), px(200), px(34),
                          QStringLiteral("Υπολογισμος"), u.Frame2);
    u.Command2 = f.button(QStringLiteral("Command2"), px(230), px(252), px(200), px(34),
                          QStringLiteral("Καθαρισμος"), u.Frame2);

    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
    u.Label11->Click = [this] { Label11_Click(); };
    u.Label9->Click = [this] { Label9_Click(); };
}

void Form1602a::Form_Load()
{
    // These starting values are six turns, α 35 cm, β 3 cm and 3.7 MHz. The 3.7 matches f_'s
    // initial value, so the varactor link has the same frequency before any press.
    ui_.Text1->setText(QStringLiteral("6"));
    ui_.Text2->setText(QStringLiteral("35"));
    ui_.Text3->setText(QStringLiteral("3"));
    ui_.Text4->setText(QStringLiteral("3.7"));
}

void Form1602a::Form_Activate()
{
    ui_.Option2->setValue(true);
    ui_.Text1->setFocus(Qt::OtherFocusReason);
}

void Form1602a::chooseShape(int option)
{
    Ui &u = ui_;
    rf::Frame *outlines[4] = {u.Frame5, u.Frame6, u.Frame7, u.Frame8};
    for (int i = 0; i < 4; ++i)
        outlines[i]->setVisibleFlag(i == option);
    // k_ must change before the click below, because Command1 computes from it.
    k_ = form1602a::kShapes[option].k;
    // Choosing a shape recomputes at once, through the same path as the Calculate button.
    u.Command1->click();
}

void Form1602a::Command1_Click()
{
    Ui &u = ui_;
    // All four fields are stored before any check, so a rejected press still replaces f_ and what
    // Label9 hands on.
    N_ = rf::val(u.Text1->text());
    a_ = rf::val(u.Text2->text());
    b_ = rf::val(u.Text3->text());
    f_ = rf::val(u.Text4->text());
    // || stops at the first failure, so each press shows at most one message, checked in the order
    // N, α, β, f.
    if (!rf::inputOk(N_ >= 1, QStringLiteral(" Δωστε Πληθος σπειρων Ν>=1 ")) ||
        !rf::inputOk(a_ > 0, QStringLiteral(" Δωστε α>0 ")) || !rf::inputOk(b_ > 0, QStringLiteral(" Δωστε β >0 ")) ||
        !rf::inputOk(f_ > 0, QStringLiteral(" Δωστε f >0 ")))
        return;
    // A winding too wide for the triangle leaves no positive inductance.
    if (!rf::inputOk(receiving_loop::bracket(k_, N_, a_, b_) > 0, QStringLiteral(" Δωστε μικροτερο β ")))
        return;
    L_ = receiving_loop::inductance(k_, N_, a_, b_);
    u.Label10->setCaption(rf::fmt(L_, QStringLiteral("####0.00 μΗ")));
    // With f in MHz and L in μH, 1e6 / ((2πf)²·L) comes out in pF. For example, f = 3.7 and L = 10
    // give 23.248² × 10 ≈ 5405, so C ≈ 185.03 pF.
    C_ = 1e6 / (std::pow(6.28318530717958 * f_, 2) * L_);
    u.Label24->setCaption(rf::fmt(C_, QStringLiteral("####0.00 pF")));
}

void Form1602a::Command2_Click()
{
    // Only the two results are cleared; the inputs and the stored fields, f_ included, stay as
    // they were.
    ui_.Label10->setCaption(QString());
    ui_.Label24->setCaption(QString());
}

void Form1602a::Label11_Click() { Form493::openFeedLine(); }

// The balun page receives f_ as last stored, not whatever Text4 holds now.
void Form1602a::Label9_Click() { Form6005::handIn(f_, QStringLiteral("15")); }
