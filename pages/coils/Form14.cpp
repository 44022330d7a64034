/*
 * Computes the inductance of ten arrangements, five wire loops and five transmission lines, all
 * driven by one table of Panel records. build first makes the selection view: two group frames,
 * each holding five clickable pictures. It then makes one hidden panel per arrangement with its
 * drawing, formula, input rows, result labels and three buttons, all placed by layoutOf. Clicking
 * a picture calls choose, which hides both groups, shows and places that panel, and presses its
 * compute button. compute reads the boxes into values_[k], runs the checks in order and writes the
 * formula's result; leave restores the selection view. The table index k ties every step together,
 * and kCommands maps button numbers to Ui fields.
 */
#include "pages/coils/Form14.h"

#include "app/input_check.h"
#include "pages/coils/conductor_calc.h"
#include "platform/numbers.h"

#include <vector>

RF_REGISTER_PAGE(Form14);

namespace cc = conductor_calc;
using Values = Form14::Values;
using Ui = Form14::Ui;

// One row per arrangement. The fields hold member pointers into Ui, so the same row tells build
// which widget to create and store and tells compute which widget to read or write.
struct Form14::Panel {
    struct Input {
        // Names the Ui field that buildPanel fills and that Form_Load and compute read.
        rf::TextBox *Ui::*box;
        const char *name;
        const char *caption;
        // Written into the box and into values_ by Form_Load.
        double initial;
    };
    struct Check {
        // Reads the values by input position, so v[i] is the i-th entry of inputs.
        bool (*holds)(const Values &);
        const char *message;
    };
    struct Result {
        double main;
        // Every formula but the rectangle's returns 0 here, and compute shows it only when the
        // second label exists.
        double second;   // the rectangle's second value only
    };
    // Selection view: the picture and its sub-frame in one of the two groups.
    rf::Image *Ui::*choice;
    const char *choiceName;
    const char *choiceCaption;
    bool loop;    // left group (loops) or right group (lines)
    // buildChoice takes column (slot-1)%2 and row (slot-1)/2, so slot 5 lands in column 0, row 2.
    int slot;     // 1 and 2 at the top, 3 and 4 in the middle, 5 at the bottom left
    // The panel and where it goes when chosen.
    rf::Frame *Ui::*frame;
    const char *frameName;
    const char *caption;
    // Applied by choose; at build time each panel sits at 120, 120 with this size.
    double left, top, width, height;
    // choose presses the compute button before moving and resizing the panel when this is true,
    // and after when it is false.
    bool computeBeforePlacing;
    // Runs 1, 4, 7 and so on up to 28, that is 3k+1 for table index k, matching kCommands.
    int firstCommand;   // compute; clear and exit follow
    rf::Label *Ui::*result;
    const char *resultName;
    // buildPanel and compute test this pointer to decide whether a second label exists.
    rf::Label *Ui::*second;   // nullptr but for the rectangle
    const char *secondName;
    const char *dataCaption;
    const char *resultCaption;
    // Used for both result labels of the panel.
    const char *mask;
    bool wireMark;   // the "2α" mark on the drawing
    // The order here fixes the Values indices that checks and formula read, and the order of the
    // boxes on screen.
    std::vector<Input> inputs;
    std::vector<Check> checks;
    // Plain function pointers: the table's lambdas capture nothing, so they convert.
    Result (*formula)(const Values &);
};

namespace {
// Messages shared by several panels.
constexpr const char *kTurns = " Δωστε αριθμο σπειρων Ν>=1 ";
constexpr const char *kWireRadius = " Δωστε ακτινα αγωγου διατομης σπειρας   α > 0 ";
constexpr const char *kLoopMur = " Δωστε σχετικη διαπερατοτητα υλικου μr 0 ";
constexpr const char *kWidth = " Δωστε πλατος w>0 σε μετρα ";
constexpr const char *kStripWidth = " Δωστε πλευρα w>>h και w>0 σε μετρα ";
constexpr const char *kStripMur = " Δωστε σχετικη διαπερατοτητα υλικου μr> 0 ";
constexpr const char *kStripRatio = " Δωστε  w>>h, και h>0  ";
constexpr const char *kLineMur = " Δωστε σχετικη διαπερατοτητα υλικου μr >0 ";
constexpr const char *kConductorRadius = " Δωστε ακτινα αγωγου α>0 ";
constexpr const char *kDistance = " Δωστε αποσταση d>0 ";

// Loops are shown in µH and lines in µH per metre, each with three decimals.
constexpr const char *kLoopMask = "########0.000 μΗ";
constexpr const char *kLineMask = "########0.000 μΗ/m";

using P = Form14::Panel;

// The row order is the index k used by choose, compute, Form_Load and the button numbers, so rows
// must not be reordered without changing firstCommand and the Ui names to match.
const std::vector<P> &panels()
{
    // A function-local static, built on first use and shared by every call. Each row follows the
    // Panel field order. With the defaults, the circle's check 8R/α gives 8 × 0.637 / 0.002 =
    // 2548, which passes, and the two-wire check (d/2)/α gives 0.75 / 0.002 = 375.
    static const std::vector<P> table = {
        // ---- loops of round wire: L in µH ----------------------------------
        {&Ui::Image1, "Image1", "1) Κυκλος", true, 1,
         &Ui::Frame13, "Frame13", "1) Κυκλος", 3840, 0, 7335, 9615, true, 1,
         &Ui::Label1, "Label1", nullptr, nullptr, "Δεδομενα", "Aυτεπαγωγη L(μΗ)=", "####0.000 μΗ", true,
         {{&Ui::Text1, "Text1", "Πληθος σπειρων Ν=", 1},
          {&Ui::Text2, "Text2", "Ακτινα σπειρας R(m)=", 0.637},
          {&Ui::Text3, "Text3", "Ακτινα διατομης αγωγου  α(m)=", 0.002},
          {&Ui::Text4, "Text4", "Σχετικη διαπερατοτητα υλικου μr =", 1}},
         {{[](const Values &v) { return v[0] >= 1; }, kTurns},
          {[](const Values &v) { return v[1] > 0; }, " Δωστε ακτινα σπειρας   R > 0 "},
          {[](const Values &v) { return v[2] > 0; }, kWireRadius},
          {[](const Values &v) { return v[3] > 0; }, kLoopMur},
          {[](const Values &v) { return 8 * v[1] / v[2] > 1; }, " Δωστε τιμες στα R και α , ωστε να ισχυει  R > α "}},
         [](const Values &v) { return P::Result{cc::circleLoop(v[0], v[1], v[2], v[3]), 0}; }},

        {&Ui::Image2, "Image2", "2) Ορθογωνιο", true, 2,
         &Ui::Frame15, "Frame15", "2) Ορθογωνιο", 2640, 0, 9975, 9615, true, 4,
         &Ui::Label4, "Label4", &Ui::Label7, "Label7", "Δεδομενα", "Aυτεπαγωγη L(μΗ) =", kLoopMask, true,
         {{&Ui::Text5, "Text5", "Πληθος σπειρων Ν =", 1},
          {&Ui::Text6, "Text6", "Πλατος W(m) =", 1.7},
          {&Ui::Text7, "Text7", "Υψος h(m) =", 0.3},
          {&Ui::Text8, "Text8", "Aκτινα διατομης αγωγου α(m) =", 0.002},
          {&Ui::Text9, "Text9", "Σχετικη διαπερατοτητα υλικου μr =", 1}},
         {{[](const Values &v) { return v[0] >= 1; }, kTurns},
          {[](const Values &v) { return v[1] > 0; }, kWidth},
          {[](const Values &v) { return v[2] < v[1]; }, " Δωστε υψος < πλατος  , h<w  σε μετρα "},
          {[](const Values &v) { return v[3] > 0; }, kWireRadius},
          {[](const Values &v) { return v[4] > 0; }, kLoopMur},
          {[](const Values &v) { return 2 * v[1] / v[3] > 1 && 2 * v[2] / v[3] > 1; },
           " Δωστε τιμες στα W, h και α , ωστε να ισχυoυν  W>2a και h>2a "}},
         [](const Values &v) {
             // The rectangle formula yields two values: main goes to Label4 and second to Label7,
             // both with the same mask.
             const cc::RectangleInductance r = cc::rectangleLoop(v[0], v[1], v[2], v[3], v[4]);
             return P::Result{r.main, r.second};
         }},

        {&Ui::Image3, "Image3", "3) Τετραγωνο", true, 3,
         &Ui::Frame17, "Frame17", "3) Τετραγωνο", 3840, 0, 7455, 8655, false, 7,
         &Ui::Label6, "Label6", nullptr, nullptr, "Δεδομενα", "Αυτεπαγωγη L(μΗ)=", kLoopMask, false,
         {{&Ui::Text10, "Text10", "Πληθος σπειρων Ν =", 1},
          {&Ui::Text11, "Text11", "Πλευρα W(m) =", 1.7},
          {&Ui::Text12, "Text12", "Aκτινα διατομης α(m) =", 0.002},
          {&Ui::Text13, "Text13", "Σχετικη διαπερατοτητα υλικου μr =", 1}},
         {{[](const Values &v) { return v[0] >= 1; }, kTurns},
          {[](const Values &v) { return v[1] > 0; }, kWidth},
          {[](const Values &v) { return v[2] > 0; }, " Δωστε ακτινα αγωγου διατομης σπειρας   α > 0 και α<<W "},
          {[](const Values &v) { return v[3] > 0; }, kLoopMur},
          {[](const Values &v) { return v[1] / v[2] > 1; }, " Δωστε  W >α, και α>0  "}},
         [](const Values &v) { return P::Result{cc::squareLoop(v[0], v[1], v[2], v[3]), 0}; }},

        {&Ui::Image4, "Image4", "4) Ισοπλευρο τριγωνο", true, 4,
         &Ui::Frame12, "Frame12", "4) Ισοπλευρο τριγωνο", 3840, 0, 7455, 9495, false, 10,
         &Ui::Label8, "Label8", nullptr, nullptr, "Δεδομενα", "Αυτεπαγωγη L(μΗ) =", kLoopMask, false,
         {{&Ui::Text14, "Text14", "Πληθος σπειρων Ν =", 1},
          {&Ui::Text15, "Text15", "Μηκος πλευρας S(m) = ", 1.34},
          {&Ui::Text16, "Text16", "Ακτινα διατομης αγωγου α(m) =", 0.002},
          {&Ui::Text17, "Text17", "Σχετικη διαπερατοτητα υλικου μr =", 1}},
         {{[](const Values &v) { return v[0] >= 1; }, kTurns},
          {[](const Values &v) { return v[1] > 0; }, " Δωστε πλευρα S>0 σε μετρα "},
          {[](const Values &v) { return v[2] > 0; }, " Δωστε ακτινα αγωγου διατομης σπειρας   α > 0 και α<<S "},
          {[](const Values &v) { return v[3] > 0; }, kLoopMur},
          {[](const Values &v) { return v[1] / v[2] > 1; }, " Δωστε  S>α, και α>0  "}},
         [](const Values &v) { return P::Result{cc::equilateralTriangleLoop(v[0], v[1], v[2], v[3]), 0}; }},

        {&Ui::Image5, "Image5", "5) Ισοσκελες τριγωνο", true, 5,
         &Ui::Frame31, "Frame31", "5) Ισοσκελες τριγωνο", 2520, 0, 9615, 10095, true, 13,
         &Ui::Label9, "Label9", nullptr, nullptr, "Δεδομενα:", "Αυτεπαγωγη L(μΗ) =", kLoopMask, false,
         {{&Ui::Text18, "Text18", "Πληθος σπειρων Ν =", 1},
          {&Ui::Text19, "Text19", "Πλευρα βασεως b(m) =", 1},
          {&Ui::Text20, "Text20", "Πλευρα C(m) =", 1.5},
          {&Ui::Text21, "Text21", "Ακτινα διατομης α(m) =", 0.002},
          {&Ui::Text22, "Text22", "Σχετικη διαπερατοτητα μr =", 1}},
         {{[](const Values &v) { return v[0] >= 1; }, kTurns},
          {[](const Values &v) { return v[1] > 0; }, " Δωστε την βαση του τριγωνου b>0 σε μετρα "},
          {[](const Values &v) { return v[2] > 0; }, " Δωστε πλευρα c>0 σε μετρα "},
          {[](const Values &v) { return v[3] > 0; }, kWireRadius},
          {[](const Values &v) { return v[4] > 0; }, kLoopMur},
          {[](const Values &v) { return 2 * v[2] / v[3] > 1; }, " Δωστε τιμες στα c,  και α , ωστε να ισχυει  α<2c "}},
         [](const Values &v) { return P::Result{cc::isoscelesTriangleLoop(v[0], v[1], v[2], v[3], v[4]), 0}; }},

        // ---- lines: L' in µH per metre ------------------------------------------
        {&Ui::Image10, "Image10", "1) Πλατια ραβδος υπερανω γης", false, 1,
         &Ui::Frame33, "Frame33", "1) Πλατια ραβδος υπερανω γης", 3840, 0, 7495, 9735, false, 16,
         &Ui::Label10, "Label10", nullptr, nullptr, "Δεδομενα", "Αυτεπαγωγη L(μΗ/m) =", kLineMask, false,
         {{&Ui::Text23, "Text23", "Πλατος δοκου W(m) =", 1.5},
          {&Ui::Text24, "Text24", "Υψος απο εδαφος h(m) =", 0.1},
          {&Ui::Text25, "Text25", "Σχετικη διαπερατοτητα μr =", 1}},
         {{[](const Values &v) { return v[0] > 0; }, kStripWidth},
          {[](const Values &v) { return v[1] > 0; }, " Δωστε υψος h>0 "},
          {[](const Values &v) { return v[2] > 0; }, kStripMur},
          {[](const Values &v) { return v[0] / v[1] > 1; }, kStripRatio}},
         [](const Values &v) { return P::Result{cc::stripOverGround(v[0], v[1], v[2]), 0}; }},

        {&Ui::Image6, "Image6", "2) Κυλινδρικος αγωγος υπερανω γης", false, 2,
         &Ui::Frame35, "Frame35", "2)  Κυλινδρικος αγωγος υπερανω γης", 3840, 0, 7575, 9735, false, 19,
         &Ui::Label11, "Label11", nullptr, nullptr, "Δεδομενα:", "Αυτεπαγωγη L(μΗ/m) =", kLineMask, false,
         {{&Ui::Text26, "Text26", "Υψος απο εδαφος h(m) =", 1.5},
          {&Ui::Text27, "Text27", "Ακτινας διατομης αγωγου α(m) =", 0.002},
          {&Ui::Text28, "Text28", "Σχετικη διαπερατοτητα μr =", 1}},
         {{[](const Values &v) { return v[0] > 0; }, " Δωστε υψος h>0 "},
          {[](const Values &v) { return v[1] > 0; }, kConductorRadius},
          {[](const Values &v) { return v[2] > 0; }, kLineMur},
          {[](const Values &v) { return v[0] / v[1] > 1; }, " Δωστε  α<<h  "}},
         [](const Values &v) { return P::Result{cc::wireOverGround(v[0], v[1], v[2]), 0}; }},

        {&Ui::Image8, "Image8", "3) Δυο ραβδοι η μια πανω απο την αλλη", false, 3,
         &Ui::Frame37, "Frame37", "3) Δυο ραβδοι μια πανω απο την αλλη", 3840, 0, 7455, 9615, false, 22,
         &Ui::Label12, "Label12", nullptr, nullptr, "Δεδομενα:", "Αυτεπαγωγη L(μΗ/m) =", kLineMask, false,
         {{&Ui::Text29, "Text29", "Πλατος ραβδου W(m) =", 1.5},
          {&Ui::Text30, "Text30", "Αποσταση μεταξυ ραβδων h(m) =", 0.1},
          {&Ui::Text31, "Text31", "Σχετικη διαπερατοτητα υλικου μr =", 1}},
         {{[](const Values &v) { return v[0] > 0; }, kStripWidth},
          {[](const Values &v) { return v[1] > 0; }, " Δωστε αποσταση h>0 "},
          {[](const Values &v) { return v[2] > 0; }, kStripMur},
          {[](const Values &v) { return v[0] / v[1] > 1; }, kStripRatio}},
         // The field between two strips is that of one strip over its image.
         [](const Values &v) { return P::Result{cc::stripOverGround(v[0], v[1], v[2]), 0}; }},

        {&Ui::Image7, "Image7", "4) Δυο κυλινδρικοι αγωγοι σε αποσταση", false, 4,
         &Ui::Frame39, "Frame39", "4) Δυο κυλινδρικοι αγωγοι σε αποσταση", 3840, 0, 7575, 9835, false, 25,
         &Ui::Label13, "Label13", nullptr, nullptr, "Δεδομενα:", "Αυτεπαγωγη L(μΗ/m) =", kLineMask, false,
         {{&Ui::Text32, "Text32", "Αποσταση μεταξυ αγωγων d(m) =", 1.5},
          {&Ui::Text33, "Text33", "Ακτινα διατομης αγωγου α(m) =", 0.002},
          {&Ui::Text34, "Text34", "Σχετικη διαπερατοτητα υλικου  μr =", 1}},
         {{[](const Values &v) { return v[0] > 0; }, kDistance},
          {[](const Values &v) { return v[1] > 0; }, kConductorRadius},
          {[](const Values &v) { return v[2] > 0; }, kLineMur},
          {[](const Values &v) { return (v[0] / 2) / v[1] > 1; }, " Δωστε  α<<d  "}},
         [](const Values &v) { return P::Result{cc::twoWires(v[0], v[1], v[2]), 0}; }},

        {&Ui::Image9, "Image9", "5) Δυο ομοεπιπεδοι ραβδοι σε αποσταση", false, 5,
         &Ui::Frame41, "Frame41", "5) Δυο ομοεπιπεδοι ραβδοι σε αποσταση", 3840, 0, 7575, 9615, false, 28,
         &Ui::Label14, "Label14", nullptr, nullptr, "Δεδομενα:", "Αυτεπαγωγη L(μΗ/m)", kLineMask, false,
         {{&Ui::Text35, "Text35", "Πλατος ραβδου W(m) =", 0.1},
          {&Ui::Text36, "Text36", "Αποσταση ραβδων d(m) =", 0.2},
          {&Ui::Text37, "Text37", "Σχετικη διαπερατοτητα υλικου μr =", 1}},
         {{[](const Values &v) { return v[0] > 0; }, " Δωστε πλατος W>0 "},
          {[](const Values &v) { return v[1] > 0; }, kDistance},
          {[](const Values &v) { return v[2] > 0; }, kLineMur},
          {[](const Values &v) { return v[1] / v[0] > 1; }, " Δωστε  w<<d  "}},
         [](const Values &v) { return P::Result{cc::coplanarStrips(v[0], v[1], v[2]), 0}; }},
    };
    // Returned by reference; the callers keep references to rows, which stay valid because the
    // static lives until exit.
    return table;
}

// The table stores UTF-8 char pointers, so each Greek text passes through here before reaching a
// widget.
QString text(const char *s) { return QString::fromUtf8(s); }

// The buttons by number: panel k has Command3k+1 to Command3k+3.
constexpr rf::CommandButton *Ui::*kCommands[30] = {
    &Ui::Command1, &Ui::Command2, &Ui::Command3, &Ui::Command4, &Ui::Command5, &Ui::Command6, &Ui::Command7,
    &Ui::Command8, &Ui::Command9, &Ui::Command10, &Ui::Command11, &Ui::Command12, &Ui::Command13,
    &Ui::Command14, &Ui::Command15, &Ui::Command16, &Ui::Command17, &Ui::Command18, &Ui::Command19,
    &Ui::Command20, &Ui::Command21, &Ui::Command22, &Ui::Command23, &Ui::Command24, &Ui::Command25,
    &Ui::Command26, &Ui::Command27, &Ui::Command28, &Ui::Command29, &Ui::Command30};
} // namespace

namespace {
// Where the parts of a panel go, in twips inside the panel: the drawing at
// the top, the formula under it, then the inputs and the result, with the
// three buttons stacked at the lower right. The pictures are drawn for
// exactly these sizes.
struct PanelLayout {
    // Fields set here are fixed sizes and margins; the zeros are filled by layoutOf from the
    // panel's size and input count.
    double pictureLeft = 120, pictureTop = 270, pictureWidth = 0, pictureHeight = 0;
    double formulaTop = 0, formulaHeight = 1200;
    double dataTop = 0, dataHeight = 0, dataWidth = 0;
    double resultTop = 0, resultHeight = 735;
    double buttonLeft = 0, buttonWidth = 1560, buttonHeight = 435, computeTop = 0;
    // One input row's height; the rows are drawn 30 shorter to leave a gap.
    double inputPitch = 420;
};

// Works upward from the bottom edge. For the circle (7335 × 9615, four inputs): resultTop = 9615 −
// 150 − 735 = 8730, dataHeight = 300 + 4 × 420 + 60 = 2040, dataTop = 6600, formulaTop = 5310,
// pictureHeight = 4950, dataWidth = 5295, buttonLeft = 5655 and computeTop = 8040.
PanelLayout layoutOf(const P &p)
{
    PanelLayout l;
    l.pictureWidth = p.width - 240;
    l.resultTop = p.height - 150 - l.resultHeight;
    // 300 leaves room for the frame caption above the first row, and 60 is bottom padding.
    l.dataHeight = 300 + double(p.inputs.size()) * l.inputPitch + 60;
    l.dataTop = l.resultTop - 90 - l.dataHeight;
    l.formulaTop = l.dataTop - 90 - l.formulaHeight;
    l.pictureHeight = l.formulaTop - 90 - l.pictureTop;
    // Keeps 1800 on the right for the 1560-wide buttons and their margins.
    l.dataWidth = p.width - 240 - 1800;
    l.buttonLeft = p.width - 120 - l.buttonWidth;
    // Places the third button's bottom 150 above the panel's bottom, level with the result frame:
    // 8040 + 2 × 495 + 435 = 9465 for the circle.
    l.computeTop = p.height - 150 - 3 * l.buttonHeight - 2 * 60;
    return l;
}

// Yellow marks the loop pictures and every main result label; light cyan marks the line pictures.
const QColor kYellow = rf::bgr(0x00FFFF);
const QColor kLightCyan = rf::bgr(0xFFFFC0);
} // namespace

void Form14::build(rf::Form &f)
{
    Ui &u = ui_;
    f.setCaption(QStringLiteral("9.9  Υπολογισμος της αυτεπαγωγης 10 διαφορετικων διαταξεων"));
    f.setClientSize(13200, 10200);

    u.FrameLoops = f.frame(QStringLiteral("FrameLoops"), 120, 120, 6360, 8880,
                           QStringLiteral("Βροχοι διαφορων σχηματων ,κυκλικης διατομης "));
    u.FrameLines = f.frame(QStringLiteral("FrameLines"), 6600, 120, 6360, 8880, QStringLiteral("Γραμμες μεταφορας"));
    u.FrameLoops->setBackColor(Qt::white);
    u.FrameLines->setBackColor(Qt::white);
    u.LabelHint = f.label(QStringLiteral("LabelHint"), 120, 9120, 12840, 315,
                          QStringLiteral("Για να επιλεξετε μια διαταξη πατειστε αριστερο κλικ μεσα σ΄αυτην"));
    u.LabelHint->setForeColor(Qt::red);
    u.LabelHint->setAlignment(rf::Label::Center);
    u.LabelHint->setFontBold(true);

    // All selection views are created before any panel.
    for (std::size_t k = 0; k < kPanels; ++k)
        buildChoice(f, k);
    for (std::size_t k = 0; k < kPanels; ++k)
        buildPanel(f, k);

    // The file menu is added last, after every panel and button exists.
    addFileMenu();
}

void Form14::buildChoice(rf::Form &f, std::size_t k)
{
    const P &p = panels()[k];
    // Two columns 3120 apart and rows 2880 apart; slot 5 therefore starts at 6060 and ends at
    // 8820, inside the 8880-high group.
    const int col = (p.slot - 1) % 2, row = (p.slot - 1) / 2;
    rf::Frame *group = p.loop ? ui_.FrameLoops : ui_.FrameLines;
    // Named FrameChoice1 to FrameChoice10 by table index, so the names follow the row order, not
    // the slot.
    rf::Frame *sub = f.frame(QStringLiteral("FrameChoice%1").arg(k + 1), 120 + col * 3120, 300 + row * 2880, 3000,
                             2760, text(p.choiceCaption), group);
    sub->setBackColor(p.loop ? kYellow : kLightCyan);
    const QString name = text(p.choiceName);
    // The picture file is named after the Ui field, for example Form14_Image10.svg for the
    // flat-strip line.
    rf::Image *img = f.image(name, 120, 270, 2760, 2370, QStringLiteral("Form14_%1.svg").arg(name), sub);
    img->setCursor(Qt::PointingHandCursor);
    // k is captured by value, so each picture opens its own row's panel.
    img->Click = [this, k] { choose(k); };
    ui_.*p.choice = img;
}

void Form14::buildPanel(rf::Form &f, std::size_t k)
{
    Ui &u = ui_;
    const P &p = panels()[k];
    const PanelLayout l = layoutOf(p);
    // Everything inside the panel takes its name from this suffix, for example Picture13,
    // Formula13 and FrameData13.
    const QString id = text(p.frameName).mid(5);   // "13" of "Frame13"

    // Hidden until chosen; placed where the table says when it is.
    rf::Frame *panel = f.frame(text(p.frameName), 120, 120, p.width, p.height, text(p.caption));
    panel->setBackColor(Qt::white);
    panel->setVisible(false);
    u.*p.frame = panel;

    f.image(QStringLiteral("Picture") + id, l.pictureLeft, l.pictureTop, l.pictureWidth, l.pictureHeight,
            QStringLiteral("Form14_Picture%1.svg").arg(id), panel);
    f.image(QStringLiteral("Formula") + id, l.pictureLeft, l.formulaTop, l.pictureWidth, l.formulaHeight,
            QStringLiteral("Form14_Formula%1.svg").arg(id), panel);
    if (p.wireMark) {
        // The wire's diameter across the enlarged cross-section that the
        // drawing shows at its upper right corner (centre 44 pixels in).
        const double cx = l.pictureLeft + l.pictureWidth - 44 * 15, cy = l.pictureTop + 44 * 15;
        // The centre sits 44 × 15 = 660 twips in from the top-right corner of the picture, and the
        // mark spans 16 × 15 = 240 twips above and below it, 480 in all.
        rf::Line *mark = f.line(QStringLiteral("LineWire") + id, cx, cy - 16 * 15, cx, cy + 16 * 15, Qt::black, panel);
        mark->setBorderWidth(1);
        // The label sits 300 to the right of the mark and is vertically centred on it.
        rf::Label *label = f.label(QStringLiteral("LabelWire") + id, cx + 300, cy - 150, 390, 285,
                                   QStringLiteral("2α"), panel);
        label->setTransparent(true);
        label->setFontBold(true);
    }

    rf::Frame *data = f.frame(QStringLiteral("FrameData") + id, 120, l.dataTop, l.dataWidth, l.dataHeight,
                              text(p.dataCaption), panel);
    // The first row starts 300 down to clear the data frame's caption; this matches the 300
    // counted in layoutOf.
    double top = 300;
    for (const P::Input &in : p.inputs) {
        // Each input is a sub-frame with its caption on the left and the box on the right.
        const QString box = text(in.name);
        // The row frame takes the box name's digits, so Text12 gets FrameInput12. Its caption
        // fills the left part, and the box sits 1440 from the row's right edge.
        rf::Frame *row = f.frame(QStringLiteral("FrameInput") + box.mid(4), 120, top, l.dataWidth - 240,
                                 l.inputPitch - 30, text(in.caption), data);
        row->setBorderless(true);
        u.*in.box = f.textBox(box, l.dataWidth - 240 - 1440, 0, 1320, 315, QString(), row);
        top += l.inputPitch;
    }

    rf::Frame *result = f.frame(QStringLiteral("FrameResult") + id, 120, l.resultTop, l.dataWidth, l.resultHeight,
                                text(p.resultCaption), panel);
    // The rectangle splits the row into two 3000-wide labels; any other panel gets one label
    // spanning the frame.
    const double labelWidth = p.second ? 3000 : l.dataWidth - 240;
    // The rectangle shows its main value on the right and the second on the left.
    rf::Label *main = f.label(text(p.resultName), p.second ? l.dataWidth - 120 - labelWidth : 120, 300, labelWidth,
                              315, text(p.resultName), result);
    main->setBorder(true);
    main->setAlignment(rf::Label::Center);
    main->setBackColor(kYellow);
    u.*p.result = main;
    if (p.second) {
        // The second label takes the left half, while the main label's left edge is dataWidth −
        // 3120, which is 4815 for the 9975-wide rectangle.
        rf::Label *second = f.label(text(p.secondName), 120, 300, labelWidth, 315, text(p.secondName), result);
        second->setBorder(true);
        second->setAlignment(rf::Label::Center);
        u.*p.second = second;
    }

    // The button order is fixed as compute, clear, exit, matching the three handlers wired below.
    const QString captions[3] = {QStringLiteral("Υπολογισμος"), QStringLiteral("Καθαρισμος"), QStringLiteral("Εξοδος")};
    for (int i = 0; i < 3; ++i) {
        const int number = p.firstCommand + i;
        rf::CommandButton *b = f.button(QStringLiteral("Command%1").arg(number), l.buttonLeft,
                                        l.computeTop + i * (l.buttonHeight + 60), l.buttonWidth, l.buttonHeight,
                                        captions[i], panel);
        // Stored through kCommands so that kCommands[firstCommand − 1] is compute, the next is
        // clear and the one after is exit; each handler is bound to this panel's k.
        u.*kCommands[number - 1] = b;
    }
    (u.*kCommands[p.firstCommand - 1])->Click = [this, k] { compute(k); };
    (u.*kCommands[p.firstCommand])->Click = [this, k] { clear(k); };
    (u.*kCommands[p.firstCommand + 1])->Click = [this, k] { leave(k); };
}

// Fills values_ and every box from the table's initial values. Because the selection view is shown
// first, nothing is computed until a panel is chosen.
void Form14::Form_Load()
{
    for (std::size_t k = 0; k < kPanels; ++k) {
        const P &p = panels()[k];
        for (std::size_t i = 0; i < p.inputs.size(); ++i) {
            values_[k][i] = p.inputs[i].initial;
            (ui_.*p.inputs[i].box)->setText(rf::numText(values_[k][i]));
        }
    }
}

// ---- the mechanism of every panel ---------------------------------------------------
void Form14::choose(std::size_t k)
{
    const P &p = panels()[k];
    rf::Frame *panel = ui_.*p.frame;
    // Both groups are hidden so that only the chosen panel shows on the page.
    ui_.FrameLoops->setVisible(false);
    ui_.FrameLines->setVisible(false);
    panel->setVisible(true);
    rf::CommandButton *computeButton = ui_.*kCommands[p.firstCommand - 1];
    // For the circle, rectangle and isosceles rows the result is written while the panel is still
    // at its build position; the other rows compute after the move.
    if (p.computeBeforePlacing)
        computeButton->click();
    // Overrides the 120, 120 position given at build time and reapplies the table's size.
    panel->setLeft(p.left);
    panel->setTop(p.top);
    panel->setHeight(p.height);
    panel->setWidth(p.width);
    if (!p.computeBeforePlacing)
        computeButton->click();
}

// values_[k] is overwritten before the checks, so after a failed check it holds the new text while
// the labels still show the previous result.
void Form14::compute(std::size_t k)
{
    const P &p = panels()[k];
    Values &v = values_[k];
    for (std::size_t i = 0; i < p.inputs.size(); ++i)
        v[i] = rf::val((ui_.*p.inputs[i].box)->text());
    // The checks run in table order and the first failing one shows its message and stops, so the
    // formula never sees a value a check rejects.
    for (const P::Check &c : p.checks)
        if (!c.holds(v)) {
            rf::inputMessage(text(c.message));
            return;
        }
    const P::Result r = p.formula(v);
    const QString mask = text(p.mask);
    (ui_.*p.result)->setCaption(rf::fmt(r.main, mask));
    // Only the rectangle reaches this branch.
    if (p.second)
        (ui_.*p.second)->setCaption(rf::fmt(r.second, mask));
}

// Empties the main result label only; the boxes keep their text.
void Form14::clear(std::size_t k) { (ui_.*panels()[k].result)->setCaption(QString()); }

// The panel is only hidden. Its position, box text and results remain for the next time it is
// chosen, when compute runs again.
void Form14::leave(std::size_t k)
{
    ui_.FrameLoops->setVisible(true);
    ui_.FrameLines->setVisible(true);
    (ui_.*panels()[k].frame)->setVisible(false);
}
