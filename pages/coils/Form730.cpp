/*
 * Builds and runs the hairpin-coil page. build draws the hairpin with its S, d and M dimensions,
 * and a ruled table whose left column holds the inputs and the NAI/OXI choice and whose right
 * column holds the results. Form_Load fills in defaults and selects Option1. Each option click and
 * each activation presses Command1, which reads and checks the boxes for the selected mode,
 * computes Zo, and then computes either the length M or the inductance. showYesLayout swaps which
 * rows are visible, and Command2 blanks the result captions.
 */
#include "pages/coils/Form730.h"

#include "app/input_check.h"
#include "app/line_drawing.h"
#include "lib/module1.h"
#include "pages/coils/aircoil_calc.h"
#include "platform/numbers.h"

namespace {

// Rows of the ruled table below the drawing (twips).
constexpr double kTableTop = 3240, kHeadHeight = 480, kRowHeight = 420;
constexpr double kLeft = 120, kMiddle = 5820, kRight = 11640;
// Gives the top of a data row, below the 480-high header band with 420 per row. For example,
// rowTop(0) = 3720, and rowTop(6) = 6240 is the table's bottom edge.
double rowTop(int row) { return kTableTop + kHeadHeight + row * kRowHeight; }

} // namespace

void Form730::build(rf::Form &fm)
{
    fm.setCaption(QStringLiteral("9.2   Υπολογισμος Πηνιου τυπου Φουρκετας"));
    fm.setClientSize(11760, 7200);
    addFileMenu();
    addHelpMenu();

    // ---- the drawing: the hairpin as a thick yellow inverted U -----------------------
    rf::LineDrawing draw(fm);
    const double leftX = 1800, rightX = 3300, topY = 840, bottomY = 2760;
    // The same path is drawn twice: wide black first, then narrower yellow over it, so the yellow
    // conductor shows a black outline. Swapping the order would cover the yellow.
    for (const auto &[colour, width] : {std::pair<QColor, int>{Qt::black, 12}, {Qt::yellow, 8}}) {
        draw.line(leftX, bottomY, leftX, topY, colour, width);
        draw.line(leftX, topY, rightX, topY, colour, width);
        draw.line(rightX, topY, rightX, bottomY, colour, width);
    }
    // S: spacing of the conductors, above the drawing.
    draw.line(leftX, 720, leftX, 420);
    draw.line(rightX, 720, rightX, 420);
    draw.dimension(leftX, 540, rightX, 540);
    // d: thickness of the left conductor, arrows from outside.
    draw.line(1380, 2280, 1710, 2280);
    // Two arrows point in from either side of the left conductor at x = 1800, with tips at 1710
    // and 1890, marking its thickness d.
    draw.arrowHead(1710, 2280, 1380, 2280);
    draw.line(2220, 2280, 1890, 2280);
    draw.arrowHead(1890, 2280, 2220, 2280);
    // M: along the right side.
    draw.line(3420, topY, 3900, topY);
    draw.line(3420, bottomY, 3900, bottomY);
    draw.dimension(3780, topY, 3780, bottomY);

    ui_.Label4 = fm.label(QStringLiteral("Label4"), 2460, 240, 300, 285, QStringLiteral("S"));
    ui_.Label7 = fm.label(QStringLiteral("Label7"), 1140, 2160, 240, 285, QStringLiteral("d"));
    ui_.Label1 = fm.label(QStringLiteral("Label1"), 3900, 1680, 360, 285, QStringLiteral("M="));
    // This label beside the drawing repeats the computed M in NAI mode and is hidden in OXI mode.
    ui_.Label6 = fm.label(QStringLiteral("Label6"), 4260, 1650, 1320, 315);
    ui_.Label6->setBackColor(QColor(0xC0, 0xFF, 0xC0));
    ui_.Label6->setBorder(true);
    for (rf::Label *l : {ui_.Label4, ui_.Label7, ui_.Label1})
        l->setFontBold(true);

    // ---- the ruled table -----------------------------------------------------------------
    for (int row = -1; row <= 6; ++row) {
        const double y = row < 0 ? kTableTop : rowTop(row);
        draw.line(kLeft, y, kRight, y);
    }
    for (double xr : {kLeft, kMiddle, kRight})
        draw.line(xr, kTableTop, xr, rowTop(6));

    ui_.Label8 = fm.label(QStringLiteral("Label8"), 240, kTableTop + 100, kMiddle - 360, 285,
                          QStringLiteral("ΔΕΔΟΜΕΝΑ"));
    ui_.Label8->setAlignment(rf::Label::Center);
    ui_.Label8->setFontBold(true);
    ui_.Command1 = fm.button(QStringLiteral("Command1"), 6240, kTableTop + 60, 2400, 360,
                             QStringLiteral("ΥΠΟΛΟΓΙΣΜΟΣ"));
    ui_.Command2 = fm.button(QStringLiteral("Command2"), 8880, kTableTop + 60, 2400, 360,
                             QStringLiteral("ΚΑΘΑΡΙΣΜΟΣ"));

    // An input row puts its caption in the left column and its box just left of the middle line. A
    // result row puts its caption right of the middle line and a bordered white value at the right
    // edge. Both store their controls through member pointers.
    const auto input = [&](int row, rf::Label *Ui::*cap, const char *capName, const char *caption,
                           rf::TextBox *Ui::*box, const char *boxName) {
        ui_.*cap = fm.label(QString::fromUtf8(capName), 240, rowTop(row) + 105, 4080, 285, QString::fromUtf8(caption));
        ui_.*box = fm.textBox(QString::fromUtf8(boxName), 4440, rowTop(row) + 45, 1200, 330);
    };
    const auto result = [&](int row, rf::Label *Ui::*cap, const char *capName, const char *caption,
                            rf::Label *Ui::*value, const char *valueName) {
        ui_.*cap = fm.label(QString::fromUtf8(capName), 5940, rowTop(row) + 105, 4080, 285, QString::fromUtf8(caption));
        rf::Label *v = fm.label(QString::fromUtf8(valueName), 10140, rowTop(row) + 45, 1380, 315);
        v->setBorder(true);
        v->setBackColor(Qt::white);
        ui_.*value = v;
    };
    // Row 0 holds f and the M result, row 1 the NAI/OXI choice, row 2 the L input or the L result,
    // row 3 d and Zo, row 4 S, and row 5 the M input. showYesLayout keeps the L input and M result
    // for NAI, and the M input and L result for OXI.
    input(0, &Ui::Label15, "Label15", "Συχνοτητα σε (ΜΗΖ) :f=", &Ui::Text1, "Text1");
    ui_.Label12 = fm.label(QStringLiteral("Label12"), 240, rowTop(1) + 105, 2880, 285,
                           QStringLiteral("Γνωριζετε την αυτεπαγωγη L"));
    ui_.Option1 = fm.option(QStringLiteral("Option1"), 3240, rowTop(1) + 60, 900, 300, QStringLiteral("NAI"));
    ui_.Option2 = fm.option(QStringLiteral("Option2"), 4320, rowTop(1) + 60, 900, 300, QStringLiteral("OXI"));
    input(2, &Ui::Label3, "Label3", "Αυτεπαγωγη σε μ(Η)   : L=", &Ui::Text2, "Text2");
    input(3, &Ui::Label16, "Label16", "Διαμετρος φουρκετας σε (mm): d=", &Ui::Text3, "Text3");
    input(4, &Ui::Label2, "Label2", "Αποσταση αγωγων Φουρκετας σε (mm) :  S=", &Ui::Text4, "Text4");
    input(5, &Ui::Label13, "Label13", "Μηκος Πηνιου μορφης Φουρκετας σε (mm) : Μ=", &Ui::Text5, "Text5");
    result(0, &Ui::Label5, "Label5", "Μηκος Πηνιου μορφης Φουρκετας σε (mm) : Μ=", &Ui::Label9, "Label9");
    result(2, &Ui::Label14, "Label14", "Αυτεπαγωγη σε μ(Η)   : L=", &Ui::Label17, "Label17");
    result(3, &Ui::Label10, "Label10", "Κυματικη αντισταση Φουρκετας σε (Ω) : Ζo=", &Ui::Label11, "Label11");

    // The calculator icon, lower right.
    ui_.Image1 = fm.image(QStringLiteral("Image1"), 10920, 6360, 600, 720, QStringLiteral("Form730_Image1.svg"));
    // The three clickable controls get a hand cursor.
    for (rf::Control *c : std::initializer_list<rf::Control *>{ui_.Command1, ui_.Command2, ui_.Image1})
        c->widget()->setCursor(Qt::PointingHandCursor);

    ui_.Command1->Click = [this] { Command1_Click(); };
    ui_.Command2->Click = [this] { Command2_Click(); };
    ui_.Option1->Click = [this] { Option1_Click(); };
    ui_.Option2->Click = [this] { Option2_Click(); };
    ui_.Image1->Click = [this] { Image1_Click(); };
}

void Form730::Form_Load()
{
    freq = 29.3;
    CoilL = 10;
    d = 5;
    S = 100;
    M = 2175;   // the length that gives 10 µH at 29.3 MHz
    ui_.Text1->setText(rf::numText(freq));
    ui_.Text2->setText(rf::numText(CoilL));
    ui_.Text3->setText(rf::numText(d));
    ui_.Text4->setText(rf::numText(S));
    ui_.Text5->setText(rf::numText(M));
    ui_.Option1->setValue(true);   // its click computes once
}

// Each activation recomputes from the boxes for the selected mode, so returning to the page
// refreshes the results.
void Form730::Form_Activate() { ui_.Command1->click(); }

void Form730::Option1_Click() { ui_.Command1->click(); }
void Form730::Option2_Click() { ui_.Command1->click(); }

void Form730::Image1_Click() { OpenCalculator(); }

void Form730::showYesLayout(bool yes)
{
    for (rf::Control *c : std::initializer_list<rf::Control *>{ui_.Label3, ui_.Text2, ui_.Label5, ui_.Label9})
        c->setVisibleFlag(yes);
    for (rf::Control *c : std::initializer_list<rf::Control *>{ui_.Label13, ui_.Text5, ui_.Label14, ui_.Label17})
        c->setVisibleFlag(!yes);
}

void Form730::Command1_Click()
{
    // Each mode is tested on its own. Its branch reads only the boxes that mode uses and leaves
    // the other mode's result captions untouched.
    if (ui_.Option1->value()) {
        // Known inductance: the length of shorted line with the same reactance.
        showYesLayout(true);
        freq = rf::val(ui_.Text1->text());
        CoilL = rf::val(ui_.Text2->text());
        d = rf::val(ui_.Text3->text());
        S = rf::val(ui_.Text4->text());
        // The first failing check ends the click before anything is written. S must exceed d.
        if (!rf::inputOk(freq > 0, QStringLiteral(" Δωστε f >0 ")) ||
            !rf::inputOk(CoilL > 0, QStringLiteral(" Δωστε L >0 ")) ||
            !rf::inputOk(d > 0, QStringLiteral(" Δωστε d >0 ")) ||
            !rf::inputOk(S > 0 && S > d, QStringLiteral(" Δωστε S >d ")))
            return;
        // Zo is computed first because the length M is computed from it.
        Zo = aircoil::twoWireImpedance(S, d);
        M = aircoil::hairpinLength(freq, CoilL, Zo);
        // M is shown rounded to whole millimetres, and Label6 copies that exact text.
        ui_.Label9->setCaption(rf::fmt(M, QStringLiteral("####0 mm")));
        ui_.Label6->setVisibleFlag(true);
        ui_.Label6->setCaption(ui_.Label9->caption());
        ui_.Label11->setCaption(rf::fmt(Zo, QStringLiteral("####0.0 Ω")));
    }
    if (ui_.Option2->value()) {
        // Known length: the inductance of the shorted section (negative, that
        // is capacitive, between a quarter and a half wavelength).
        showYesLayout(false);
        freq = rf::val(ui_.Text1->text());
        d = rf::val(ui_.Text3->text());
        S = rf::val(ui_.Text4->text());
        M = rf::val(ui_.Text5->text());
        if (!rf::inputOk(freq > 0, QStringLiteral(" Δωστε f >0 ")) ||
            !rf::inputOk(d > 0, QStringLiteral(" Δωστε d >0 ")) ||
            !rf::inputOk(S > 0 && S / d > 1, QStringLiteral(" Δωστε  S>d ")) ||
            !rf::inputOk(M > 0, QStringLiteral(" Δωστε μηκος>0 ")))
            return;
        Zo = aircoil::twoWireImpedance(S, d);
        CoilL = aircoil::hairpinInductance(freq, M, Zo);
        ui_.Label17->setCaption(rf::fmt(CoilL, QStringLiteral("####0.00 μΗ")));
        // Label6 is hidden here because in this mode M is an input, not a result.
        ui_.Label6->setVisibleFlag(false);
        ui_.Label11->setCaption(rf::fmt(Zo, QStringLiteral("####0.0 Ω")));
    }
}

void Form730::Command2_Click()
{
    // Clears the four result captions but keeps the boxes, fields and visibility, so the next
    // Command1 press fills them again.
    for (rf::Label *l : {ui_.Label6, ui_.Label9, ui_.Label11, ui_.Label17})
        l->setCaption(QString());
}

RF_REGISTER_PAGE(Form730);
