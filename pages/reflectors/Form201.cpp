#include "pages/reflectors/Form201.h"

#include "app/input_check.h"
#include "app/line_drawing.h"
#include "platform/numbers.h"

#include <cmath>

namespace form201 {

// The frames of the table: their rows (first, last) and the names of the
// label arrays of rows 11 … 84, each a pair (x cell, y cell).
struct TableFrame {
    const char *name;
    int first, last;
    std::vector<int> arrays;   // label numbers, one per row; empty for Frame2
};

const TableFrame kFrames[Form201::kTableFrames] = {
    {"Frame2", 1, 10, {}},
    {"Frame5", 11, 20, {41, 42, 43, 44, 45, 46, 47, 48, 49, 50}},
    {"Frame6", 21, 30, {51, 52, 53, 54, 55, 56, 57, 58, 59, 60}},
    {"Frame7", 31, 38, {61, 62, 63, 64, 65, 66, 67, 68}},
    {"Frame8", 39, 46, {69, 70, 71, 72, 73, 74, 75, 76}},
    {"Frame9", 47, 54, {77, 78, 79, 80, 82, 83, 84, 85}},
    {"Frame10", 55, 64, {86, 87, 88, 89, 90, 91, 92, 93, 95, 96}},
    {"Frame11", 65, 74, {81, 97, 98, 99, 100, 101, 102, 103, 104, 105}},
    {"Frame12", 75, 84, {106, 107, 108, 109, 110, 111, 112, 113, 114, 115}},
};

// The size classes: the largest row count n each holds is its row count R.
constexpr int kClassRows[Form201::kTableFrames] = {10, 20, 30, 38, 46, 54, 64, 74, 84};

const QColor kXGround(0xFF, 0xFF, 0x80), kYGround(0xC0, 0xFF, 0xC0);

// Table geometry (pixels): a frame holds a heading column in Frame2, then
// one column per row.
constexpr double kPanelLeft = 372, kCellW = 52, kCellH = 18, kFrameH = 62, kFrameGap = 4, kFirstFrameTop = 96;
constexpr double kHeadingW = 56, kOriginW = 40;

// The sketch (pixels): vertex, axis, rim and focus.
constexpr double kVertexX = 70, kAxisY = 330, kRimX = 250, kRimHalf = 210, kFocusX = 150;

} // namespace form201

void Form201::build(rf::Form &form)
{
    using namespace form201;
    using rf::px;
    form.setCaption(QStringLiteral(
        "1.6.1.a   Πινακας κατασκευης της παραβολης      y=2 [ D  (f/D) x ]^1/2     σημειο προς σημειο."));
    form.setClientSize(px(1010), px(700));
    form.setBackColor(QColor(0xFF, 0xFF, 0xFF));
    addFileMenu(QStringLiteral("Αρχειο"), QStringLiteral("mnuFileItem"), QStringLiteral("mnuTipota1Item"));

    Ui &u = ui_;
    // The caller's holders: three hidden, f/D shown beside the title.
    u.Label37 = form.label(QStringLiteral("Label37"), px(10), px(660), px(60), px(17));
    u.Label38 = form.label(QStringLiteral("Label38"), px(80), px(660), px(60), px(17));
    u.Label39 = form.label(QStringLiteral("Label39"), px(150), px(660), px(60), px(17));
    for (rf::Label *l : {u.Label37, u.Label38, u.Label39})
        l->setVisible(false);
    rf::Label *title = form.label(QStringLiteral("Label1"), px(12), px(12), px(260), px(20),
                                  QStringLiteral("Παραβολη  y=2 [ D  (f/D) x ]^1/2 με"));
    title->setFontBold(true);
    u.Frame3 = form.frame(QStringLiteral("Frame3"), px(272), px(2), px(90), px(40), QStringLiteral("f/D="));
    u.Label40 = form.label(QStringLiteral("Label40"), px(8), px(16), px(74), px(18), QString(), u.Frame3);
    u.Label40->setFontBold(true);
    u.Label40->setAlignment(rf::Label::Center);

    u.Frame1 = form.frame(QStringLiteral("Frame1"), px(kPanelLeft - 8), px(4), px(642), px(692));
    u.Frame4 = form.frame(QStringLiteral("Frame4"), px(8), px(12), px(626), px(76), QString(), u.Frame1);
    form.label(QStringLiteral("Label2"), px(12), px(24), px(200), px(18), QStringLiteral("Βημα σχεδιασης σε (cm)="),
               u.Frame4);
    u.Text1 = form.textBox(QStringLiteral("Text1"), px(214), px(20), px(90), px(24), QString(), u.Frame4);
    u.Command1 = form.button(QStringLiteral("Command1"), px(330), px(16), px(160), px(34),
                             QStringLiteral("ΥΠΟΛΟΓΙΣΜΟΣ"), u.Frame4);
    buildTable(form);
    drawSketch(form);

    u.Command1->Click = [this] { Command1_Click(); };
}

// The nine frames, each a line of x cells (yellow) above a line of y cells
// (light green); Frame2 begins with the headings and the origin.
void Form201::buildTable(rf::Form &form)
{
    using namespace form201;
    using rf::px;
    Ui &u = ui_;
    const auto cell = [&](const QString &name, int index, double l, double t, double w, const QColor &ground,
                          QWidget *in) {
        rf::Label *c = form.label(name, px(l), px(t), px(w), px(kCellH), QStringLiteral("-"), in, index);
        c->setBackColor(ground);
        c->setBorder(true);
        c->setAlignment(rf::Label::Center);
        return c;
    };
    for (int k = 0; k < kTableFrames; ++k) {
        const TableFrame &tf = kFrames[k];
        rf::Frame *frame = form.frame(QString::fromLatin1(tf.name), px(8), px(kFirstFrameTop + k * (kFrameH + kFrameGap) - 4),
                                      px(626), px(kFrameH), QString(), u.Frame1);
        u.tableFrames[k] = frame;
        double left = 8;
        if (k == 0) {
            form.label(QStringLiteral("Label8"), px(left), px(18), px(kHeadingW), px(kCellH), QStringLiteral("x (cm)="),
                       frame);
            form.label(QStringLiteral("Label9"), px(left), px(18 + kCellH + 2), px(kHeadingW), px(kCellH),
                       QStringLiteral("y (cm)="), frame);
            left += kHeadingW;
            cell(QStringLiteral("Label10"), -1, left, 18, kOriginW, kXGround, frame)->setCaption(QStringLiteral("0"));
            cell(QStringLiteral("Label11"), -1, left, 18 + kCellH + 2, kOriginW, kYGround, frame)
                ->setCaption(QStringLiteral("0"));
            left += kOriginW + 2;
        }
        const double w = k == 0 ? 50 : kCellW + 8;
        for (int i = tf.first; i <= tf.last; ++i) {
            const double l = left + (i - tf.first) * (w + 2);
            if (k == 0) {
                u.x[i] = cell(QStringLiteral("Label%1").arg(10 + 2 * i), -1, l, 18, w, kXGround, frame);
                u.y[i] = cell(QStringLiteral("Label%1").arg(11 + 2 * i), -1, l, 18 + kCellH + 2, w, kYGround, frame);
            } else {
                const QString name = QStringLiteral("Label%1").arg(tf.arrays[i - tf.first]);
                u.x[i] = cell(name, 0, l, 18, w, kXGround, frame);
                u.y[i] = cell(name, 1, l, 18 + kCellH + 2, w, kYGround, frame);
            }
        }
    }
}

// The parabola opening to the right, its axis and the vertical through the
// vertex, a point M and its mirror N with their dashed leaders, the rim,
// and the rays from the focus leaving parallel to the axis.
void Form201::drawSketch(rf::Form &form)
{
    using namespace form201;
    using rf::px;
    Ui &u = ui_;
    rf::LineDrawing draw(form);
    const QColor curve(0x00, 0x00, 0xC0), ray(0xC0, 0x00, 0x00), dashed(0x60, 0x60, 0x60);
    // x − vertex = k·(y − axis)², through the rim points.
    const double k = (kRimX - kVertexX) / (kRimHalf * kRimHalf);
    std::vector<QPointF> points;
    for (int i = -20; i <= 20; ++i) {
        const double dy = kRimHalf * i / 20.0;
        points.emplace_back(px(kVertexX + k * dy * dy), px(kAxisY + dy));
    }
    draw.polyline(points, curve, 2);
    draw.arrow(px(20), px(kAxisY), px(350), px(kAxisY));                     // axis
    draw.arrow(px(kVertexX), px(kAxisY + kRimHalf + 30), px(kVertexX), px(kAxisY - kRimHalf - 40));
    draw(px(kRimX), px(kAxisY - kRimHalf), px(kRimX), px(kAxisY + kRimHalf), dashed)->setBorderStyle(2);
    // M and N on the branches, their leaders to the axes.
    const double mx = kVertexX + k * 120 * 120;
    for (double sign : {-1.0, 1.0}) {
        const double my = kAxisY + sign * 120;
        draw(px(mx), px(my), px(mx), px(kAxisY), dashed)->setBorderStyle(2);
        draw(px(kVertexX), px(my), px(mx), px(my), dashed)->setBorderStyle(2);
        draw(px(kFocusX), px(kAxisY), px(mx), px(my), ray);
        draw.arrow(px(mx), px(my), px(340), px(my), ray);
    }
    rf::Shape *focus = form.shape(QStringLiteral("Shape1"), px(kFocusX - 5), px(kAxisY - 5), px(10), px(10),
                                  rf::Shape::Circle);
    focus->setFillStyle(0);
    focus->setFillColor(ray);
    focus->setBorderColor(ray);

    const auto mark = [&](const char *name, double l, double t, double w, const char *text) {
        return form.label(QString::fromLatin1(name), px(l), px(t), px(w), px(17), QString::fromUtf8(text));
    };
    mark("Label3", kVertexX - 16, kAxisY + 4, 14, "0");
    mark("Label4", mx + 4, kAxisY - 120 - 20, 60, "M(x,y)");
    mark("Label5", mx + 4, kAxisY + 120 + 4, 70, "N(x,- y)");
    mark("Label6", mx - 4, kAxisY + 4, 14, "x");
    mark("Label7", kVertexX - 16, kAxisY - 128, 14, "y");
    mark("Label32", kVertexX - 26, kAxisY + 112, 24, "- y");
    mark("Label94", kFocusX + 8, kAxisY + 26, 120, "Εστια Παραβολης");
    // The values: under the focus, under the axis at the rim, beside the
    // vertical at the rim levels.
    const auto value = [&](const char *name, double l, double t) {
        rf::Label *v = form.label(QString::fromLatin1(name), px(l), px(t), px(90), px(17), QStringLiteral("..."));
        v->setFontBold(true);
        return v;
    };
    u.Label33 = value("Label33", kFocusX + 8, kAxisY + 6);
    u.Label34 = value("Label34", kRimX + 4, kAxisY + 4);
    u.Label35 = value("Label35", 4, kAxisY - kRimHalf - 8);
    u.Label36 = value("Label36", 4, kAxisY + kRimHalf - 8);
    for (rf::Label *l : {u.Label33, u.Label34, u.Label35, u.Label36})
        l->setForeColor(QColor(0x00, 0x00, 0xA0));
}

void Form201::Form_Load()
{
    step = 1;
    ui_.Text1->setText(rf::numText(step));
}

void Form201::Command1_Click()
{
    using namespace form201;
    Ui &u = ui_;
    depth = rf::val(u.Label37->caption());
    D = rf::val(u.Label38->caption());
    F = rf::val(u.Label39->caption());
    step = rf::val(u.Text1->text());
    const QString refused = QStringLiteral(" Αυξηστε λιγο το Βημα σχεδιασης > 0 ");
    if (rf::inputOk(step > 0, refused)) {
        // Whole steps within the depth; a quotient of 85 or more is refused
        // before it becomes a count.
        const double quotient = std::floor(depth / (10 * step));
        if (rf::inputOk(quotient <= kRows, refused)) {
            n = quotient < 1 ? 0 : int16_t(quotient);
            if (n >= 1) {
                int c = 0;
                while (c < kTableFrames - 1 && n > kClassRows[c])
                    ++c;
                FillTable(F, step, kClassRows[c]);
            } else {
                // No point lies within the depth: the table of another
                // reflector must not stay on view.
                for (rf::Frame *f : u.tableFrames)
                    f->setVisible(false);
            }
            const QString mask = QStringLiteral("####0.00 cm");
            u.Label33->setCaption(rf::fmt(F / 10, mask));
            u.Label34->setCaption(rf::fmt(depth / 10, mask));
            u.Label35->setCaption(rf::fmt(D / 20, mask));
            u.Label36->setCaption(rf::fmt(-D / 20, mask));
        }
    }
    u.Text1->setFocus(Qt::OtherFocusReason);
}

void Form201::FillTable(double focal, double s, int R)
{
    using namespace form201;
    Ui &u = ui_;
    for (rf::Frame *f : u.tableFrames)
        f->setVisible(false);
    for (int k = 0; k < kTableFrames && kFrames[k].first <= R; ++k)
        u.tableFrames[k]->setVisible(true);
    const double Fc = focal / 10;
    for (int i = 1; i <= R; ++i) {
        xs[i] = i * s;
        const double square = Fc * xs[i];
        if (square < 0)
            throw rf::ArithmeticFault("square root of a negative number");
        ys[i] = 2 * std::sqrt(square);
    }
    const QString mask = QStringLiteral("####0.00");
    for (int i = 1; i <= R; ++i) {
        u.x[i]->setCaption(rf::fmt(xs[i], mask));
        u.y[i]->setCaption(rf::fmt(ys[i], mask));
    }
}

RF_REGISTER_PAGE(Form201);
