/*
 * Builds the LC table page: four circuit drawings on top, then a grid of seven rows, each with two
 * input boxes, a formula and a clickable result label, plus a note, two buttons and a calculator
 * icon. Each row is driven by its entry in kRowSpecs, which gives its captions, starting values,
 * formula, mask, messages and compute function, and names which of its values go to the capacitor
 * and coil pages. computeRow reads a row's boxes into first_ and second_, checks them, stores
 * result_ and sets computed_; handOff reads those arrays back. Form_Load fills the boxes from the
 * table and computes every row once.
 */
#include "pages/circuits/Form710.h"

#include "app/input_check.h"
#include "app/line_drawing.h"
#include "lib/module1.h"
#include "pages/circuits/circuit_parts.h"
#include "pages/coils/Form11.h"
#include "pages/line_calculators/Form12.h"
#include "platform/numbers.h"

#include <cmath>

namespace form710 {

using circuits::kTwoPi;

// What a row hands to a target page: nothing, one of its inputs or its result.
enum class Source { None, First, Second, Result };

// compute takes the row's first and second inputs in that order and returns the result in the unit
// of mask; capacitance and inductance name the value handOff passes to Form12 and to Form11, None
// keeping that page closed.
struct Row {
    const char *firstCaption, *firstSymbol, *secondCaption, *secondSymbol;
    const char *firstStart, *secondStart;
    const char *formula, *mask, *tooltip;
    const char *firstMessage, *secondMessage;
    double (*compute)(double a, double b);
    Source capacitance, inductance;
};

const char *const kL = "Αυτεπαγωγη σε (μΗ)";
const char *const kC = "Χωρητικοτητα σε (pF)";
const char *const kF = "Συχνοτητα σε (ΜΗΖ)";
const char *const kNeedF = " Δωστε συχνοτητα f > 0 ";
const char *const kNeedC = " Δωστε τιμη πυκνωτη C > 0 ";
const char *const kNeedL = " Δωστε τιμη αυτεπαγωγης L > 0 ";

// With f in MHz, L in μH and C in pF the factors 1000 and 10⁶ fix the units. The starting values
// agree: row 1 gives 1000/(2π·√(1.25·23.605)) ≈ 29.30 MHz, rows 2 and 3 give back 1.25 μH and
// 23.605 pF from 29.3 MHz, and rows 4 and 5 both give about 230.1 Ω.
const Row kRowSpecs[Form710::kRows] = {
    {kL, "L=", kC, "C=", "1.25", "23.605", "Συχνοτητα : f=1/2π(LC)1^1/2=", "####0.000 MHZ",
     "Πατειστε εδω για να υπολογισετε την συχνοτητα f σε (ΜΗΖ)", " Δωστε Τιμη πηνιου L > 0 ", kNeedC,
     [](double L, double C) { return 1000 / (std::sqrt(L * C) * kTwoPi); }, Source::Second, Source::First},
    {kF, "f=", kC, "C=", "29.3", "23.605", "Aυτεπαγωγη : L=1/(2πf)^2.C", "####0.000 μΗ",
     "Πατειστε εδω για να υπολογισετε την αυτεπαγωγη L  σε (μΗ)", kNeedF, kNeedC,
     [](double f, double C) { return 1000000 / (std::pow(kTwoPi * f, 2) * C); }, Source::Second, Source::Result},
    {kF, "f=", kL, "L=", "29.3", "1.25", "Χωρητικοτητα : C=1/(2πf)^2.L", "####0.000 pF",
     "Πατειστε εδω για να υπολογισετε την χωρητικοτητα  C σε (pF)", kNeedF, kNeedL,
     [](double f, double L) { return 1000000 / (std::pow(kTwoPi * f, 2) * L); }, Source::Result, Source::Second},
    {kF, "f=", "Aυτεπαγωγη του πηνιου σε (μΗ)", "L=", "29.3", "1.25", "Αντιδραση του Πηνιου : XL=2πfL", "####0.000 Ω",
     "Πατειστε εδω για να υπολογισετε την αντιδραση του πηνιου XL σε (Ω)", kNeedF, kNeedL,
     [](double f, double L) { return kTwoPi * f * L; }, Source::None, Source::Second},
    {kF, "f=", "Χωρητικοτητα πυκνωτη σε (pF)", "C=", "29.3", "23.605", "Aντιδραση του πυκνωτη  : XC=1/2πfC",
     "####0.000 Ω", "Πατειστε εδω για να υπολογισετε την αντιδραση του πυκνωτη XC σε (Ω)", kNeedF, kNeedC,
     [](double f, double C) { return 1000000 / (kTwoPi * f * C); }, Source::Second, Source::None},
    {kF, "f=", "Αντιδραση του πηνιου σε (Ω)", ":XL=", "29.3", "100", "Αυτεπαγωγη : L=XL/2πf", "####0.000 μΗ",
     "Πατειστε εδω για να υπολογισετε την αυτεπαγωγη L σε (μΗ)", kNeedF, " Δωστε τιμη αντιδρασης  ΧL > 0 ",
     [](double f, double XL) { return XL / (kTwoPi * f); }, Source::None, Source::Result},
    {kF, "f=", "Αντιδραση του πυκνωτη σε (Ω)", "XC=", "29.3", "100", "Χωρητικοτητα : C=1/2πfXC", "####0.000 pF",
     "Πατειστε εδω για να υπολογισετε την χωρητικοτητα σε (pF)", kNeedF, " Δωστε τιμη αντιδρασης  ΧC > 0 ",
     [](double f, double XC) { return 1000000 / (kTwoPi * f * XC); }, Source::Result, Source::None},
};

// The table's grid (twips): header line, then seven rows.
constexpr double kTop = 2280, kHead = 420, kRowH = 600;
// Vertical lines: the left edge, after the number column, between the given and sought halves, and
// the right edge.
constexpr double kX0 = 120, kX1 = 660, kX2 = 8220, kX3 = 13020;
// rowTop(0) is the lower edge of the header line; rowTop(kRows) = 2280 + 420 + 7·600 = 6900 is the
// bottom of the grid.
double rowTop(int row) { return kTop + kHead + row * kRowH; }

QString u(const char *s) { return QString::fromUtf8(s); }

} // namespace form710

void Form710::build(rf::Form &fm)
{
    using namespace form710;
    fm.setCaption(QStringLiteral("11.1  Συντονισμος   LC  παραλληλα και εν σειρα ως και ευρεση των L, C, XL, Xc"));
    fm.setClientSize(15360, 8400);
    addFileMenu();
    addHelpMenu();

    // ---- the circuits above the table, each with its letter ------------------------------
    const struct {
        // A pointer to a Ui member lets the loop store each drawing in its own field.
        rf::Image *Ui::*image;
        const char *name, *letterName, *letter;
    } pictures[] = {{&Ui::Image1, "Image1", "Label53", "L"},
                    {&Ui::Image2, "Image2", "Label54", "C"},
                    {&Ui::Image3, "Image3", "Label55", "XL"},
                    {&Ui::Image4, "Image4", "Label56", "Xc"}};
    // Drawings start at 1200 and step 3000, each letter 1860 right of its drawing's left edge.
    double x = 1200;
    for (const auto &p : pictures) {
        ui_.*p.image = fm.image(u(p.name), x, 180, 1800, 1800, u("Form710_") + u(p.name) + u(".svg"));
        rf::Label *letter = fm.label(u(p.letterName), x + 1860, 900, 600, 360, u(p.letter));
        letter->setFontBold(true);
        letter->setFontSize(12);
        x += 3000;
    }

    // ---- the table -----------------------------------------------------------------------
    rf::LineDrawing grid(fm);
    grid.line(kX0, kTop, kX3, kTop);
    // kRows + 1 lines: the header's lower edge and each row's lower edge.
    for (int r = 0; r <= kRows; ++r)
        grid.line(kX0, rowTop(r), kX3, rowTop(r));
    for (double gx : {kX0, kX1, kX2, kX3})
        grid.line(gx, kTop, gx, rowTop(kRows));
    const auto heading = [&](const char *name, double l, double w, const char *text) {
        rf::Label *h = fm.label(u(name), l, kTop + 80, w, 285, u(text));
        h->setAlignment(rf::Label::Center);
        h->setFontBold(true);
    };
    heading("Label29", kX0 + 30, kX1 - kX0 - 60, "a/a");
    heading("Label30", kX1 + 60, kX2 - kX1 - 120, "ΔΙΔΟΝΤΑΙ");
    heading("Label31", kX2 + 60, kX3 - kX2 - 120, "ΖΗΤΟΥΝΤΑΙ");

    // A running name counter: the row loop takes four per row, Label1 to Label28; later resets
    // make the formulas Label39 to Label45 and the notes Label57 to Label59, around the names
    // given explicitly.
    int labelNo = 1;
    const auto caption = [&](double l, double t, double w, const char *text, bool right = false) {
        rf::Label *c = fm.label(QStringLiteral("Label%1").arg(labelNo++), l, t, w, 480, u(text));
        c->setWordWrap(true);
        if (right)
            c->setAlignment(rf::Label::RightJustify);
        return c;
    };
    for (int r = 0; r < kRows; ++r) {
        const Row &row = kRowSpecs[r];
        const double t = rowTop(r);
        caption(720, t + 60, 2160, row.firstCaption);
        caption(2880, t + 180, 480, row.firstSymbol, true);
        // Text[2r] is named Text(2r+1); computeRow reads it as the row's first input.
        ui_.Text[2 * r] = fm.textBox(QStringLiteral("Text%1").arg(2 * r + 1), 3400, t + 135, 1000, 330);
        caption(4560, t + 60, 2160, row.secondCaption);
        caption(6720, t + 180, 480, row.secondSymbol, true);
        ui_.Text[2 * r + 1] = fm.textBox(QStringLiteral("Text%1").arg(2 * r + 2), 7240, t + 135, 900, 330);
    }
    labelNo = 39;
    for (int r = 0; r < kRows; ++r) {
        const Row &row = kRowSpecs[r];
        const double t = rowTop(r);
        caption(8280, t + 60, 3000, row.formula);
        rf::Label *res = circuits::resultLabel(fm, QStringLiteral("Label%1").arg(32 + r), 11340, t + 135, 1620);
        res->setToolTip(u(row.tooltip));
        res->setMouseIcon(QStringLiteral("CoilLink_MouseIcon.svg"));
        // r is captured by value, so each label acts only on its own row.
        res->Click = [this, r] { computeRow(r); };
        res->DblClick = [this, r] { handOff(r); };
        ui_.Result[r] = res;
        rf::Label *number = fm.label(QStringLiteral("Label%1").arg(46 + r), kX0 + 30, t + 160, kX1 - kX0 - 60, 285,
                                     QString::number(r + 1));
        number->setAlignment(rf::Label::Center);
    }

    // ---- the note, the buttons and the calculator ---------------------------------------
    labelNo = 57;
    rf::Label *attention = caption(13200, kTop + 600, 2040, "ΠΡΟΣΟΧΗ :");
    attention->setFontBold(true);
    attention->setForeColor(Qt::red);
    caption(13200, kTop + 1080, 2040, "Η τελεια στον αριθμο διαβαζετε σαν κομμα");
    caption(13200, kTop + 1560, 2040, "πχ 10.321 pF σημαινει  10,321 pF");

    // Buttons and calculator icon sit 300 below the grid's bottom at 6900.
    const double bottom = rowTop(kRows) + 300;
    ui_.Command3 = fm.button(QStringLiteral("Command3"), 3600, bottom, 2400, 480, QStringLiteral("ΥΠΟΛΟΓΙΣΜΟΣ"));
    ui_.Command2 = fm.button(QStringLiteral("Command2"), 6600, bottom, 2400, 480, QStringLiteral("ΚΑΘΑΡΙΣΜΟΣ "));
    ui_.Image5 = fm.image(QStringLiteral("Image5"), 9600, bottom - 60, 600, 600, QStringLiteral("Form710_Image5.svg"));
    ui_.Image5->setToolTip(QStringLiteral("Κληση Αριθμομηχανης"));
    ui_.Image5->setMouseIcon(QStringLiteral("Form710_Image5_MouseIcon.svg"));

    ui_.Command3->Click = [this] { Command3_Click(); };
    ui_.Command2->Click = [this] { Command2_Click(); };
    ui_.Image5->Click = [] { OpenCalculator(); };
}

void Form710::Form_Load()
{
    // The boxes are filled before computing because computeRow reads them; every starting value is
    // positive, so each row passes its checks.
    for (int r = 0; r < kRows; ++r) {
        ui_.Text[2 * r]->setText(QString::fromUtf8(form710::kRowSpecs[r].firstStart));
        ui_.Text[2 * r + 1]->setText(QString::fromUtf8(form710::kRowSpecs[r].secondStart));
    }
    Command3_Click();
}

void Form710::computeRow(int r)
{
    const form710::Row &row = form710::kRowSpecs[r];
    // Cleared first, so any early return leaves the row marked not computed, which blocks handOff.
    computed_[r] = false;
    // Inputs are stored even if they fail; result_ then keeps an older value, which handOff does
    // not use since computed_ is false.
    first_[r] = rf::val(ui_.Text[2 * r]->text());
    second_[r] = rf::val(ui_.Text[2 * r + 1]->text());
    // The second input is checked only when the first passes.
    if (!rf::inputOk(first_[r] > 0, QString::fromUtf8(row.firstMessage)) ||
        !rf::inputOk(second_[r] > 0, QString::fromUtf8(row.secondMessage)))
        return;
    result_[r] = row.compute(first_[r], second_[r]);
    ui_.Result[r]->setCaption(rf::fmt(result_[r], QString::fromUtf8(row.mask)));
    computed_[r] = true;
}

void Form710::handOff(int r)
{
    using form710::Source;
    // The click of the first press has just computed the row; a row that
    // failed its checks hands nothing, neither a stale result nor a rejected
    // input.
    if (!computed_[r])
        return;
    const form710::Row &row = form710::kRowSpecs[r];
    // None never reaches this lambda: both calls below are skipped for it.
    const auto value = [&](Source s) {
        return s == Source::First ? first_[r] : s == Source::Second ? second_[r] : result_[r];
    };
    if (row.capacitance != Source::None) {
        // Form12 is fetched from the page registry; Option1 is selected and the capacitance
        // written into Label3 as text before the page is shown.
        auto &trap = rf::pages().get<Form12>();
        trap.ui().Option1->setValue(true);
        trap.ui().Label3->setCaption(rf::numText(value(row.capacitance)));
        trap.show();
    }
    // Table rows 1 to 3 open both pages, rows 4 and 6 only the coil page, rows 5 and 7 only
    // Form12.
    if (row.inductance != Source::None)
        Form11::CoilLink(rf::numText(value(row.inductance)), QStringLiteral("2.5"));
}

void Form710::Command3_Click()
{
    // Rows are computed in order; a failing row does not stop the later ones.
    for (int r = 0; r < kRows; ++r)
        computeRow(r);
}

void Form710::Command2_Click()
{
    // Only the captions are cleared; the boxes, the stored values and computed_ stay.
    for (rf::Label *l : ui_.Result)
        l->setCaption(QString());
}

RF_REGISTER_PAGE(Form710);
