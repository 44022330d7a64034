#include "pages/coils/Form11b.h"

#include "app/input_check.h"
#include "app/line_drawing.h"
#include "pages/coils/aircoil_calc.h"
#include "pages/coils/conductor_calc.h"
#include "platform/numbers.h"

namespace {

const QString kSizeMask = QStringLiteral("######0.0 mm");
const QString kInductanceMask = QStringLiteral("####0.000 μΗ");
constexpr int kTurnWidth = 4;   // pixels, the thick red turns

// A frame with one control inside, the way this page shows each quantity.
rf::Frame *cellFrame(rf::Form &f, int number, double l, double t, double w, double h, const char *caption)
{
    return f.frame(QStringLiteral("Frame%1").arg(number), l, t, w, h, QString::fromUtf8(caption));
}

rf::Label *resultLabel(rf::Form &f, const char *name, rf::Frame *in, double w, const QColor &colour)
{
    rf::Label *l = f.label(QString::fromUtf8(name), 120, 330, w - 240, 315, QString(), in);
    l->setBorder(true);
    l->setBackColor(colour);
    l->setAlignment(rf::Label::Center);
    return l;
}

} // namespace

void Form11b::build(rf::Form &fm)
{
    fm.setCaption(QStringLiteral("9.3    Υπολογισμος Αυτεπαγωγης τετραγωνικης, τριγωνικης και κυκλικης σπειρας"));
    fm.setClientSize(11040, 7920);

    addFileMenu(QStringLiteral("Αρχειο"), QStringLiteral("mnuFileItem"), QStringLiteral("mnuTipotaIem"));
    addHelpMenu(QStringLiteral("Boηθεια"));

    rf::LineDrawing draw(fm);
    const QColor red = Qt::red;

    // ---- square turn, side 1500..4500 × 720..3720, ends out of the top side --------
    const double sqL = 1500, sqR = 4500, sqT = 720, sqB = 3720;
    draw.line(2040, sqT, sqR, sqT, red, kTurnWidth);
    draw.line(sqR, sqT, sqR, sqB, red, kTurnWidth);
    draw.line(sqR, sqB, sqL, sqB, red, kTurnWidth);
    draw.line(sqL, sqB, sqL, sqT, red, kTurnWidth);
    draw.line(sqL, sqT, 1800, sqT, red, kTurnWidth);
    draw.line(1800, sqT, 1800, 420, red, kTurnWidth);
    draw.line(2040, sqT, 2040, 420, red, kTurnWidth);
    fm.label(QStringLiteral("Label3"), 2400, 240, 2160, 285, QStringLiteral("Τετραγωνικη σπειρα"));
    // Its bottom and left side.
    draw.line(sqL, 3840, sqL, 4080);
    draw.line(sqR, 3840, sqR, 4080);
    draw.dimension(sqL, 3960, sqR, 3960);
    draw.line(1080, sqT, 1380, sqT);
    draw.line(1080, sqB, 1380, sqB);
    draw.dimension(1200, sqT, 1200, sqB);
    ui_.Label1 = fm.label(QStringLiteral("Label1"), 2520, 4050, 960, 285);
    ui_.Label1->setAlignment(rf::Label::Center);
    ui_.Label2 = fm.label(QStringLiteral("Label2"), 120, 2080, 1020, 285);
    ui_.Label2->setAlignment(rf::Label::RightJustify);

    // ---- circular turn, diameter 3000 at 7500..10500, ends out of the top -------------
    rf::Shape *circle = fm.shape(QStringLiteral("Shape1"), 7500, 720, 3000, 3000, rf::Shape::Circle);
    circle->setBorderColor(red);
    circle->setBorderWidth(kTurnWidth);
    draw.line(8880, 716, 9120, 716, fm.backColor(), kTurnWidth + 4);   // the gap where the ends come out
    draw.line(8880, 726, 8880, 420, red, kTurnWidth);
    draw.line(9120, 726, 9120, 420, red, kTurnWidth);
    fm.label(QStringLiteral("Label4"), 9300, 240, 1560, 285, QStringLiteral("Κυκλικη σπειρα"));
    // Its width, below it.
    draw.line(7500, 2400, 7500, 4080);
    draw.line(10500, 2400, 10500, 4080);
    draw.dimension(7500, 3960, 10500, 3960);

    // ---- triangular turn, vertex down, side 3000, ends out of the lower vertex -------
    const double trL = 3600, trR = 6600, trT = 4800, tipX = 5100, tipY = 7398;
    draw.line(trL, trT, trR, trT, red, kTurnWidth);
    draw.line(trL, trT, 5040, 7294, red, kTurnWidth);
    draw.line(trR, trT, 5160, 7294, red, kTurnWidth);
    draw.line(5040, 7294, 5040, 7740, red, kTurnWidth);
    draw.line(5160, 7294, 5160, 7740, red, kTurnWidth);
    fm.label(QStringLiteral("Label7"), 1920, 4680, 1320, 285, QStringLiteral("Τριγωνικη"));
    // Dimension lines along the three sides, 300 twips outside each.
    draw.line(trL, 4740, trL, 4440);
    draw.line(trR, 4740, trR, 4440);
    draw.dimension(trL, 4560, trR, 4560);
    draw.dimension(trL - 260, trT + 150, tipX - 260, tipY + 150);
    draw.dimension(trR + 260, trT + 150, tipX + 260, tipY + 150);
    ui_.Label11 = fm.label(QStringLiteral("Label11"), 4620, 4230, 960, 285);
    ui_.Label11->setAlignment(rf::Label::Center);
    ui_.Label12 = fm.label(QStringLiteral("Label12"), 2700, 6300, 1020, 285);
    ui_.Label12->setAlignment(rf::Label::RightJustify);
    ui_.Label13 = fm.label(QStringLiteral("Label13"), 6480, 6300, 1020, 285);

    // ---- inputs and results in their frames -------------------------------------------
    rf::Frame *size = cellFrame(fm, 1, 7560, 4260, 2880, 780, "Μεση διαμετρος σπειρας D(mm)=");
    ui_.Text1 = fm.textBox(QStringLiteral("Text1"), 120, 330, 2640, 315, QString(), size);
    rf::Frame *wire = cellFrame(fm, 2, 4680, 1860, 2640, 780, "Διαμετρος αγωγου d(mm) =");
    ui_.Text2 = fm.textBox(QStringLiteral("Text2"), 120, 330, 2400, 315, QString(), wire);
    ui_.Label6 = resultLabel(fm, "Label6", cellFrame(fm, 3, 7980, 1860, 2040, 780, "Αυτεπαγωγη Lκ="), 2040,
                             QColor(0xC0, 0xFF, 0xC0));
    ui_.Label5 = resultLabel(fm, "Label5", cellFrame(fm, 4, 1980, 1860, 2040, 780, "Αυτεπαγωγη  Lτ="), 2040,
                             Qt::yellow);
    ui_.Label10 = resultLabel(fm, "Label10", cellFrame(fm, 5, 4200, 4980, 1800, 690, "Αυτεπαγωγη Lτρ="), 1800,
                              Qt::cyan);

    ui_.Command1 = fm.button(QStringLiteral("Command1"), 7800, 6000, 2400, 450, QStringLiteral("ΥΠΟΛΟΓΙΣΜΟΣ"));
    ui_.Command2 = fm.button(QStringLiteral("Command2"), 7800, 6600, 2400, 450, QStringLiteral("ΚΑΘΑΡΙΣΜΟΣ"));
    ui_.Command1->Click = [this] { Command1_Click(); };
    ui_.Command2->Click = [this] { Command2_Click(); };
}

void Form11b::Form_Load()
{
    D = 50;
    d = 2;
    ui_.Text1->setText(rf::numText(D));
    ui_.Text2->setText(rf::numText(d));
}

void Form11b::Command1_Click()
{
    D = rf::val(ui_.Text1->text());
    d = rf::val(ui_.Text2->text());
    if (!rf::inputOk(D > 0, QStringLiteral(" Δωστε την μεση διαμετρο ή την πλευρα της σπειρας σε (mm) ")) ||
        !rf::inputOk(d > 0, QStringLiteral(" Δωστε την διαμετρο του αγωγου της σπειρας σε (mm) ")) ||
        // A wire this thick leaves the triangle hardly a hole (none from D/√3
        // on), and its inductance (3μ0/2π)·D·(ln(2D/d) − 1.405) falls to zero
        // at d = 0.491·D: no turn has an inductance of zero or less.
        !rf::inputOk(d < 0.49 * D, QStringLiteral(" Δωστε την διαμετρο του αγωγου της σπειρας d < 0.49*D ")))
        return;
    // In centimetres from here on: the size of every shape and the wire.
    D /= 10;
    d /= 10;
    const QString sizeText = rf::fmt(10 * D, kSizeMask);
    ui_.Label6->setCaption(rf::fmt(aircoil::circularTurnInductance(D, d), kInductanceMask));
    const double square = aircoil::squareTurnInductance(D, d);
    ui_.Label1->setCaption(sizeText);
    ui_.Label2->setCaption(sizeText);
    ui_.Label5->setCaption(rf::fmt(square, kInductanceMask));
    // The equilateral triangle of the conductor-configuration page, a turn of
    // side D and wire radius d/2, from centimetres into metres.
    const double triangle = conductor_calc::equilateralTriangleLoop(1, D / 100, d / 200, 1);
    for (rf::Label *l : {ui_.Label11, ui_.Label12, ui_.Label13})
        l->setCaption(sizeText);
    ui_.Label10->setCaption(rf::fmt(triangle, kInductanceMask));
}

void Form11b::Command2_Click()
{
    // The triangle's result and size labels stay as they are.
    for (rf::Label *l : {ui_.Label1, ui_.Label2, ui_.Label5, ui_.Label6})
        l->setCaption(QString());
    ui_.Text1->setFocus();
}

RF_REGISTER_PAGE(Form11b);
