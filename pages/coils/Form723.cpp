/*
 * Builds and runs the multilayer-coil page: a section drawing of the winding on its bobbin, four
 * input frames and five result frames. Form_Load puts a default design in the boxes. Command1
 * reads the boxes, converts the wire diameter from mm to cm and checks all four inputs. It then
 * passes them to aircoil::multilayerCoil, keeps the returned design in coil and shows its values
 * with units. Command2 blanks the results only.
 */
#include "pages/coils/Form723.h"

#include "app/input_check.h"
#include "app/line_drawing.h"
#include "lib/module1.h"
#include "platform/numbers.h"

namespace {

// The section of the bobbin (twips): former walls, cheeks and the winding.
constexpr double kFormerLeft = 1200, kFormerRight = 4500, kFormerTop = 1980, kFormerBottom = 2820;
constexpr double kCheekLeft = 1500, kCheekRight = 4200, kCheekTop = 1020, kCheekBottom = 3780;
constexpr double kWindLeft = 1560, kWindRight = 4140, kWindDepth = 780;

} // namespace

void Form723::build(rf::Form &fm)
{
    fm.setCaption(QStringLiteral("9.8   Υπολογισμος αυτεπαγωγης κυψελης πηνιου πολλων στρωσεων"));
    fm.setClientSize(12360, 4560);

    addFileMenu();

    // ---- the drawing: a longitudinal section of the coil on its bobbin -----------------
    // Winding blocks above and below the former, hatched, with wire ends.
    int shapeNumber = 1;
    // There are two winding blocks. One ends 60 above the former (top 1980 − 60 − 780 = 1140) and
    // one starts 60 below it (2820 + 60 = 2880); each is 2580 wide and 780 deep.
    for (double top : {kFormerTop - 60 - kWindDepth, kFormerBottom + 60}) {
        // Shapes are numbered in creation order, a block and then its six wire ends, so the upper
        // set is Shape1 to Shape7 and the lower set Shape8 to Shape14.
        rf::Shape *block = fm.shape(QStringLiteral("Shape%1").arg(shapeNumber++), kWindLeft, top,
                                    kWindRight - kWindLeft, kWindDepth, rf::Shape::Rectangle);
        block->setFillColor(Qt::black);
        block->setFillStyle(4);   // diagonal hatch
        const double step = (kWindRight - kWindLeft) / 6;
        for (int k = 0; k < 6; ++k) {
            // The step is 2580 / 6 = 430, so the wire-end centres fall at 1775, 2205 and so on up
            // to 3925. The −90 offsets centre each 180-twip circle on that point and at the
            // block's mid-depth.
            rf::Shape *end = fm.shape(QStringLiteral("Shape%1").arg(shapeNumber++), kWindLeft + (k + 0.5) * step - 90,
                                      top + kWindDepth / 2 - 90, 180, 180, rf::Shape::Circle);
            end->setFillColor(Qt::white);
            end->setFillStyle(0);
        }
    }
    rf::LineDrawing draw(fm);
    const QColor red = Qt::red;
    // The axis runs through the former's centre, at y = (1980 + 2820) / 2 = 2400.
    rf::Line *axis = draw.line(1020, (kFormerTop + kFormerBottom) / 2, 5100, (kFormerTop + kFormerBottom) / 2);
    axis->setBorderStyle(4);   // dash-dot centre line
    draw.line(kFormerLeft, kFormerTop, kFormerRight, kFormerTop, red, 4);
    draw.line(kFormerLeft, kFormerBottom, kFormerRight, kFormerBottom, red, 4);
    draw.line(kCheekLeft, kCheekTop, kCheekLeft, kCheekBottom, red, 4);
    draw.line(kCheekRight, kCheekTop, kCheekRight, kCheekBottom, red, 4);
    // Winding length along the top.
    const double windTop = kFormerTop - 60 - kWindDepth;
    draw.line(kWindLeft, windTop - 60, kWindLeft, 660);
    draw.line(kWindRight, windTop - 60, kWindRight, 660);
    draw.dimension(kWindLeft, 780, kWindRight, 780);
    // On the left: winding thickness, then the former diameter d1.
    draw.line(780, windTop, kWindLeft - 60, windTop);
    draw.line(780, kFormerTop, kFormerLeft - 60, kFormerTop);
    draw.line(780, kFormerBottom, kFormerLeft - 60, kFormerBottom);
    // Two stacked dimensions sit at x = 900: the winding thickness t from windTop 1140 to the
    // former top 1980, then d1 across the former from 1980 to 2820.
    draw.dimension(900, windTop, 900, kFormerTop);
    draw.dimension(900, kFormerTop, 900, kFormerBottom);
    fm.label(QStringLiteral("Label7"), 2640, 420, 480, 285, QStringLiteral("l"))->setAlignment(rf::Label::Center);
    fm.label(QStringLiteral("Label8"), 480, (windTop + kFormerTop) / 2 - 140, 360, 285, QStringLiteral("t"))
        ->setAlignment(rf::Label::RightJustify);
    fm.label(QStringLiteral("Label9"), 360, (kFormerTop + kFormerBottom) / 2 - 140, 480, 285, QStringLiteral("d1"))
        ->setAlignment(rf::Label::RightJustify);

    // ---- inputs and results, each in a frame named after it ----------------------------------
    const auto input = [&](int row, const char *caption, const char *name) {
        rf::Frame *cell = fm.frame(QStringLiteral("Frame%1").arg(row + 1), 6000, 240 + row * 840.0, 2880, 780,
                                   QString::fromUtf8(caption));
        return fm.textBox(QString::fromUtf8(name), 120, 330, 2640, 315, QString(), cell);
    };
    ui_.Text1 = input(0, "Αυτεπαγωγη L(μH)=", "Text1");
    ui_.Text2 = input(1, "d1(cm)=", "Text2");
    ui_.Text3 = input(2, "Διαμετρος συρματος d(mm)=", "Text3");
    ui_.Text4 = input(3, "Aριθμος στρωσεων=", "Text4");

    const auto result = [&](int row, const char *caption, const char *name) {
        // Result frames continue the numbering after the four input frames, row + 5 giving Frame5
        // to Frame9, in the 9120 column.
        rf::Frame *cell = fm.frame(QStringLiteral("Frame%1").arg(row + 5), 9120, 240 + row * 840.0, 3000, 780,
                                   QString::fromUtf8(caption));
        rf::Label *l = fm.label(QString::fromUtf8(name), 120, 330, 2760, 315, QString(), cell);
        l->setBorder(true);
        l->setBackColor(Qt::white);
        return l;
    };
    ui_.Label1 = result(0, "Σπειρες Ν=", "Label1");
    ui_.Label2 = result(1, "Μηκος πηνιου=", "Label2");
    ui_.Label3 = result(2, "Παχος στρωσεων =", "Label3");
    ui_.Label5 = result(3, "d/l=(πρεπει d/l<3)", "Label5");
    ui_.Label6 = result(4, "Ολικο μηκος συρματος=", "Label6");

    ui_.Command1 = fm.button(QStringLiteral("Command1"), 6000, 3720, 1380, 450, QStringLiteral("Υπολογισμος"));
    ui_.Command2 = fm.button(QStringLiteral("Command2"), 7500, 3720, 1380, 450, QStringLiteral("Καθαρισμος"));
    ui_.Command1->Click = [this] { Command1_Click(); };
    ui_.Command2->Click = [this] { Command2_Click(); };
}

void Form723::Form_Load()
{
    L = 318;
    d1 = 2.5;
    d0 = 0.5;
    n = 10;
    ui_.Text1->setText(rf::numText(L));
    ui_.Text2->setText(rf::numText(d1));
    ui_.Text3->setText(rf::numText(d0));
    ui_.Text4->setText(rf::numText(n));
}

void Form723::Command1_Click()
{
    L = rf::val(ui_.Text1->text());
    d1 = rf::val(ui_.Text2->text());
    d0 = rf::val(ui_.Text3->text());
    n = rf::cint(rf::val(ui_.Text4->text()));   // beyond 16 bits: an arithmetic fault
    // d0 becomes cm here, before the check. The message still speaks of mm while the test runs on
    // the converted value, but the sign, and so the outcome, is the same.
    d0 /= 10;
    // The || chain stops at the first failing check, so at most one of these messages appears. The
    // coil needs at least 2 layers.
    if (!rf::inputOk(L > 0, QStringLiteral(" Δωστε αυτεπαγωγη L σε μH > 0 ")) ||
        !rf::inputOk(d1 > 0, QStringLiteral(" Δωστε διαμετρο d1 σε cm > 0 ")) ||
        !rf::inputOk(d0 > 0, QStringLiteral(" Δωστε διαμετρο συρματος d0 σε mm > 0 ")) ||
        !rf::inputOk(n > 1, QStringLiteral(" Δωστε στρωσεις τυλιγματος >1 ")))
        return;
    // On success the whole design is kept in coil, and its discriminant is also copied into the
    // shared WireD.
    coil = aircoil::multilayerCoil(L, d1, d0, n);
    WireD = coil.discriminant;
    ui_.Label1->setCaption(rf::fmt(coil.turns, QStringLiteral("####0.0 σπειρες")));
    ui_.Label2->setCaption(rf::fmt(coil.length, QStringLiteral("####0.00 cm")));
    ui_.Label3->setCaption(rf::fmt(coil.thickness, QStringLiteral("####0.00 cm")));
    // The ratio is shown with five decimals. Its frame caption states the d/l<3 limit, but the
    // code does not test it.
    ui_.Label5->setCaption(rf::fmt(coil.ratio, QStringLiteral("####0.00000 ")));
    ui_.Label6->setCaption(rf::fmt(coil.wireLength, QStringLiteral("####0.00 m")));
}

void Form723::Command2_Click()
{
    // Clears the five result captions; the inputs, fields and coil are left as they were.
    for (rf::Label *l : {ui_.Label1, ui_.Label2, ui_.Label3, ui_.Label5, ui_.Label6})
        l->setCaption(QString());
}

RF_REGISTER_PAGE(Form723);
