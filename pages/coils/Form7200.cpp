/*
 * Solves a single-layer air solenoid in seven ways, one panel per sub-problem, each taking four
 * known quantities and giving the unknown one plus the wire length and either the pitch or the
 * length. One static table of seven Panel rows drives everything: the menu, the hidden panels with
 * their boxes, result labels and three buttons, and the solver each panel calls. Inputs and
 * results are tied to the page's double fields through quantity(). openAndSolve reads a panel's
 * four boxes into those fields, runs its solver and, only when the solver returns true, writes the
 * result labels with the table's masks. The fields are shared by all panels, so every press
 * overwrites values that another panel left there. Form_Load puts default values into every input
 * box.
 */
#include "pages/coils/Form7200.h"

#include "app/input_check.h"
#include "lib/module1.h"
#include "pages/coils/aircoil_calc.h"
#include "platform/numbers.h"

#include <cfenv>
#include <cmath>

using Quantity = Form7200::Quantity;

namespace {

// Two message titles: the one without the trailing blank is used only for the length check of 3.1,
// the pitch check of 3.2 and the former check of 4.1.
const QString kTitle = QStringLiteral("ΠΡΟΣΟΧΗ ");
const QString kTitleNoBlank = QStringLiteral("ΠΡΟΣΟΧΗ");

// kPitchTip sits on the pitch results of 1.1, 2.1, 3.1 and 4.1 and on the pitch inputs of 2.2 and
// 3.2. kPitchTip12 is used only on the pitch input of 1.2.
const char *const kPitchTip = "p=1 σημαινει κολλητες σπειρες  , p=2 σημαινει μια σπειρα κενο ,  p=3  σημαινει  δυο "
                              "σπειρες  κενο , κοκ...";
const char *const kPitchTip12 =
    "p=1 κολλητες σπειρες χαμηλο Q  ή  p=2  σπειρα παρα σπειρα Υφηλο Q  ή   p=3  δυο  σπειρες κενες ...κοκ";

// Messages shared by several sub-problems.
const char *const kTurnsMsg = " Δωστε σπειρες πηνιου N > 0 ";
// This variant, with a capital Greek Nu, is used by 3.1, 3.2 and 4.1. kTurnsMsg is used by 1.1 and
// 1.2.
const char *const kTurnsMsgCapitalNu = " Δωστε σπειρες πηνιου Ν  > 0 ";
const char *const kFormerMsg = " Δωστε διαμετρο πηνιου dp  > 0 ";
const char *const kWireMsg = " Δωστε διαμετρος συρματος ds > 0 ";
const char *const kLengthMsg = " Δωστε μηκος πηνιου > 0 ";
const char *const kInductanceMsg = " Δωστε αυτεπαγωγη L > 0 ";
// The mask for the minimum length that the fit checks of 1.1 and 2.1 show as a message's second
// part.
const char *const kMinLengthMask = "####0.00 cm <=lπ";

// Each solver chains these with ||, so the chain stops at the first require that returns false and
// later quantities are not checked on that press.
bool require(bool ok, const char *text, const QString &title = kTitle)
{
    return rf::inputOk(ok, QString::fromUtf8(text), title);
}

// Panel geometry (twips). The seven panels lie on one rectangle below the
// picture; inside a panel the four inputs stand in a row, the results in a
// row (or a list) below them and the three buttons at the bottom.
constexpr double kPanelLeft = 240, kPanelTop = 3240, kPanelWidth = 11520, kPanelHeight = 3480;
// Cells are 2700 wide at a step of 2820, so neighbouring cells keep a 120-twip gap.
constexpr double kCellWidth = 2700, kCellStep = 2820, kCellHeight = 720;
constexpr double kInputTop = 300, kResultTop = 1200, kButtonTop = 2820;

} // namespace

// ---- the panel table -------------------------------------------------------------

struct Form7200::Panel {
    // One input cell. Its member pointer lets buildPanel store the created box in the named Ui
    // field.
    struct Input {
        rf::TextBox *Ui::*box;
        const char *name;
        const char *caption;   // of the small frame around the box
        // Which shared field openAndSolve writes the box's number into.
        Quantity quantity;
        const char *tip;
    };
    struct Result {
        rf::Label *Ui::*label;
        const char *name;
        rf::Label *Ui::*captionLabel;   // panels 1.1 and 1.2: the caption beside it
        const char *captionName;
        const char *caption;
        // Which shared field the label shows after a successful solve, formatted with mask.
        Quantity quantity;
        const char *mask;
        bool keptByClear;               // the clear button leaves it on screen
        const char *tip;
    };
    // The Ui field that receives the panel's frame. closePanel and openAndSolve reach the frame
    // through it.
    rf::Frame *Ui::*frame;
    int frameNumber;                    // inner frames take the following numbers
    const char *caption;
    const char *menuItem;
    const char *menuCaption;
    const char *separator;              // the separator after the menu item, or null
    int firstCommand;                   // compute; clear and close follow
    std::array<Input, 4> inputs;
    std::array<Result, 3> results;
    // Returns false when a check fails; the result labels are then left untouched.
    bool (Form7200::*solve)();
    // Only panels 1.1 and 1.2 give their results caption labels, so this picks the listed layout
    // for them and result cells for the other five.
    bool listedResults() const { return results[0].captionLabel != nullptr; }
};

// A function-local static, built once and alive until the program ends. Its order is the menu
// order and the index used by the mnu handlers.
const std::array<Form7200::Panel, 7> &Form7200::panels()
{
    using Q = Quantity;
    using U = Ui;
    static const char *const L_ = "Αυτεπαγωγη L(μΗ)=";
    static const char *const Dp = "Διαμετρος πηνιου dπ(cm)=";
    static const char *const Ds = "Διαμετρος συρματος dσ(mm)=";
    static const char *const Len = "Μηκος πηνιου l (cm)=";
    static const char *const Nn = "Αριθμος σπειρων Ν=";
    static const char *const Lw = "Μηκος συρματος lσ(m)=";
    static const char *const Pp = "Βημα τυλιγματος p=";
    static const char *const mH = "####0.000 μΗ";
    static const char *const mM = "####0.000 m";
    static const char *const mP = "####0.00";
    // Each row holds: panel frame and its number, panel caption, menu item name and caption,
    // separator name, first command number, four inputs, three results and the solver.
    static const std::array<Panel, 7> table = {{
        {&U::Frame1, 1, "1.1  Υπολογισμος του συντελεστου αυτεπαγωγης L(μH) =", "mnu11Item",
         "1.1  Αγνωστα : Αυτεπαγωγη L=?            @  Γνωστα : N , dπ , dσ , l ", "mnuTipota11", 1,
         {{{&U::Text1, "Text1", "Σπειρες Ν=", Q::Turns, nullptr},
           {&U::Text2, "Text2", Dp, Q::FormerD, nullptr},
           {&U::Text3, "Text3", Ds, Q::WireD, nullptr},
           {&U::Text4, "Text4", Len, Q::Length, nullptr}}},
         {{{&U::Label1, "Label1", &U::Label3, "Label3", "Αυτεπαγωγη L(μΗ) =", Q::Inductance, mH, false, nullptr},
           {&U::Label2, "Label2", &U::Label4, "Label4", Lw, Q::WireLength, mM, false, nullptr},
           {&U::Label15, "Label15", &U::Label16, "Label16", Pp, Q::Pitch, mP, true, kPitchTip}}},
         &Form7200::solve11},
        {&U::Frame7, 7, "1.2  Υπολογισμος του συντελεστου αυτεπαγωγης L(μH) =", "mnu12Item",
         "1.2  Αγνωστα : Αυτεπαγωγη L=?            @  Γνωστα : N , dπ , dσ , βημα τυλιγματος p ", "mnuTipota12Item",
         4,
         {{{&U::Text5, "Text5", "Σπειρες Ν=", Q::Turns, nullptr},
           {&U::Text6, "Text6", Dp, Q::FormerD, nullptr},
           {&U::Text7, "Text7", Ds, Q::WireD, nullptr},
           {&U::Text8, "Text8", "Βημα τυλιγματος p= (1,2,3 κοκ )", Q::Pitch, kPitchTip12}}},
         {{{&U::Label5, "Label5", &U::Label7, "Label7", L_, Q::Inductance, mH, false, nullptr},
           {&U::Label6, "Label6", &U::Label8, "Label8", "Μηκος συρματος lσ(m)", Q::WireLength, mM, false, nullptr},
           {&U::Label9, "Label9", &U::Label10, "Label10", "Μηκος Πηνιου l (cm)=", Q::Length, "####0.000 cm", false,
            nullptr}}},
         &Form7200::solve12},
        {&U::Frame13, 13, "2.1  Υπολογισμος των σπειρων Ν=", "mnu21Item",
         "2.1  Αγνωστα : Σπειρες N=?                    @  Γνωστα : L , dπ , dσ , l ", "mnuTipota21Item", 7,
         {{{&U::Text9, "Text9", L_, Q::Inductance, nullptr},
           {&U::Text10, "Text10", Dp, Q::FormerD, nullptr},
           {&U::Text11, "Text11", Ds, Q::WireD, nullptr},
           {&U::Text12, "Text12", Len, Q::Length, nullptr}}},
         {{{&U::Label11, "Label11", nullptr, nullptr, Nn, Q::Turns, "####0.0", false, nullptr},
           {&U::Label12, "Label12", nullptr, nullptr, Lw, Q::WireLength, mM, false, nullptr},
           {&U::Label13, "Label13", nullptr, nullptr, Pp, Q::Pitch, mP, true, kPitchTip}}},
         &Form7200::solve21},
        {&U::Frame21, 21, "2.2  Υπολογισμος των σπειρων Ν=", "mnu22Item",
         "2.2  Αγνωστα : Σπειρες N=?                    @  Γνωστα : L , dπ , dσ , βημα τυλιγματος p ",
         "mnuTipota22Item", 10,
         {{{&U::Text13, "Text13", L_, Q::Inductance, nullptr},
           {&U::Text14, "Text14", Dp, Q::FormerD, nullptr},
           {&U::Text15, "Text15", Ds, Q::WireD, nullptr},
           {&U::Text16, "Text16", Pp, Q::Pitch, kPitchTip}}},
         {{{&U::Label17, "Label17", nullptr, nullptr, Nn, Q::Turns, "####0.00", false, nullptr},
           {&U::Label18, "Label18", nullptr, nullptr, Len, Q::Length, "####0.000 cm", false, nullptr},
           {&U::Label19, "Label19", nullptr, nullptr, Lw, Q::WireLength, mM, false, nullptr}}},
         &Form7200::solve22},
        {&U::Frame29, 29, "3.1  Υπολογισμος της διαμετρου του πηνιου dπ =", "mnu31Item",
         "3.1  Αγνωστα : Διαμετρος dπ=?              @  Γνωστα : L , Ν , dσ , l ", "mnuTipota31Item", 13,
         {{{&U::Text17, "Text17", L_, Q::Inductance, nullptr},
           {&U::Text18, "Text18", Nn, Q::Turns, nullptr},
           {&U::Text19, "Text19", Len, Q::Length, nullptr},
           {&U::Text20, "Text20", Ds, Q::WireD, nullptr}}},
         {{{&U::Label20, "Label20", nullptr, nullptr, Dp, Q::FormerD, "####0.0 cm", false, nullptr},
           {&U::Label21, "Label21", nullptr, nullptr, Lw, Q::WireLength, mM, false, nullptr},
           {&U::Label22, "Label22", nullptr, nullptr, Pp, Q::Pitch, mP, false, kPitchTip}}},
         &Form7200::solve31},
        {&U::Frame37, 37, "3.2  Υπολογισμος της διαμετρου του πηνιου dπ =", "mnu32Item",
         "3.2  Αγνωστα : Διαμετρος dπ=?              @  Γνωστα : L , Ν , dσ , βημα τυλιγματος p", "mnuTipota32Item",
         16,
         {{{&U::Text21, "Text21", L_, Q::Inductance, nullptr},
           {&U::Text22, "Text22", Nn, Q::Turns, nullptr},
           {&U::Text23, "Text23", Ds, Q::WireD, nullptr},
           {&U::Text24, "Text24", Pp, Q::Pitch, kPitchTip}}},
         {{{&U::Label23, "Label23", nullptr, nullptr, Dp, Q::FormerD, "####0.0 cm", false, nullptr},
           {&U::Label24, "Label24", nullptr, nullptr, Len, Q::Length, "####0.0 cm", false, nullptr},
           {&U::Label25, "Label25", nullptr, nullptr, Lw, Q::WireLength, mM, false, nullptr}}},
         &Form7200::solve32},
        {&U::Frame45, 45, "4.1  Υπολογισμος του μηκους του πηνιου l =", "mnu41Item",
         "4.1  Αγνωστα : Μηκος l=?                        @  Γνωστα : L , Ν , dπ , dσ  ", nullptr, 19,
         {{{&U::Text25, "Text25", L_, Q::Inductance, nullptr},
           {&U::Text26, "Text26", Nn, Q::Turns, nullptr},
           {&U::Text27, "Text27", Dp, Q::FormerD, nullptr},
           {&U::Text28, "Text28", Ds, Q::WireD, nullptr}}},
         {{{&U::Label26, "Label26", nullptr, nullptr, Len, Q::Length, "####0.0 cm", false, nullptr},
           {&U::Label27, "Label27", nullptr, nullptr, Lw, Q::WireLength, mM, false, nullptr},
           {&U::Label28, "Label28", nullptr, nullptr, Pp, Q::Pitch, mP, false, kPitchTip}}},
         &Form7200::solve41},
    }};
    return table;
}

// Maps a Quantity to the field that holds it, returned by reference so that callers can both read
// and assign through it.
double &Form7200::quantity(Quantity q)
{
    switch (q) {
    case Quantity::Turns: return turns;
    case Quantity::FormerD: return formerD;
    case Quantity::WireD: return wireDia;
    case Quantity::Length: return length;
    case Quantity::Pitch: return pitch;
    case Quantity::Inductance: return inductance;
    // WireLength breaks out to the return below, and so does any value the switch does not list.
    case Quantity::WireLength: break;
    }
    return wireLength;
}

// ---- building ------------------------------------------------------------------------

void Form7200::build(rf::Form &f)
{
    f.setCaption(QStringLiteral("9.1    ΥΠΟΛΟΓΙΣΜΟΣ ΣΩΛΗΝΟΕΙΔΟΥΣ ΠΗΝΙΟΥ ΑΕΡΟΣ"));
    f.setClientSize(12000, 6840);

    // The exit item leaves the page as on every other page.
    addFileMenu(QStringLiteral("Αρχειο"), QStringLiteral("mnuFileItem"), QStringLiteral("mnuTipota0Item"));

    // One menu item per table row. A click opens that panel and solves it at once with whatever
    // its boxes hold.
    rf::MenuItem *solveMenu = f.menu(QStringLiteral("mnuYpologismosItem"), QStringLiteral("Yπολογισμος Πηνιου"));
    for (const Panel &panel : panels()) {
        rf::MenuItem *item =
            solveMenu->add(QString::fromUtf8(panel.menuItem), QString::fromUtf8(panel.menuCaption));
        // The lambda holds a reference into the static table, which outlives the page's controls.
        item->Click = [this, &panel] { openAndSolve(panel); };
        // Every row but 4.1 names a separator, so a "-" item follows each sub-problem except the
        // last.
        if (panel.separator)
            solveMenu->add(QString::fromUtf8(panel.separator), QStringLiteral("-"));
    }

    ui_.Image1 = f.image(QStringLiteral("Image1"), 3600, 120, 4800, 3000, QStringLiteral("Form7200_Image1.svg"));
    ui_.Image1->widget()->setToolTip(
        QStringLiteral("Καντε κλικ στο Υπολογισμος Πηνιου και επιλεξτε τι θελετε να υπολογισετε"));

    // All seven panels occupy the same rectangle and start hidden. Only opened ones show, and the
    // last raised lies on top.
    for (const Panel &panel : panels())
        buildPanel(f, panel);
}

// Creates one panel from its table row and wires its buttons. Frame, box, label and button names
// come from the row, so two rows must not share numbers.
void Form7200::buildPanel(rf::Form &f, const Panel &panel)
{
    const auto frameName = [](int n) { return QStringLiteral("Frame%1").arg(n); };
    rf::Frame *frame = f.frame(frameName(panel.frameNumber), kPanelLeft, kPanelTop, kPanelWidth, kPanelHeight,
                               QString::fromUtf8(panel.caption));
    frame->setVisibleFlag(false);
    ui_.*panel.frame = frame;
    // Inner frames are numbered after the panel's own. Panel 1.1 (Frame1) uses Frame2 to Frame5
    // for its input cells and Frame6 for its list, so 1.2 starts at Frame7. A panel with result
    // cells uses seven inner frames, e.g. Frame14 to Frame20 for 2.1, and the next panel starts at
    // Frame21.
    int inner = panel.frameNumber + 1;

    for (size_t i = 0; i < panel.inputs.size(); ++i) {
        const auto &in = panel.inputs[i];
        // Cell i starts at 120 + i·2820. For i = 3 that gives 8580, so the fourth cell ends at
        // 11280, inside the 11520-wide panel.
        rf::Frame *cell = f.frame(frameName(inner++), 120 + double(i) * kCellStep, kInputTop, kCellWidth,
                                  kCellHeight, QString::fromUtf8(in.caption), frame);
        rf::TextBox *box = f.textBox(QString::fromUtf8(in.name), 120, 300, kCellWidth - 240, 315, QString(), cell);
        if (in.tip)
            box->widget()->setToolTip(QString::fromUtf8(in.tip));
        ui_.*in.box = box;
    }

    // Builds a white, bordered, opaque result label at the given place in parent in and stores it
    // in the row's Ui field.
    const auto resultLabel = [&](const Panel::Result &r, double l, double t, double w, QWidget *in) {
        rf::Label *label = f.label(QString::fromUtf8(r.name), l, t, w, 285, QString(), in);
        label->setBorder(true);
        label->setTransparent(false);
        label->setBackColor(Qt::white);
        if (r.tip)
            label->widget()->setToolTip(QString::fromUtf8(r.tip));
        ui_.*r.label = label;
    };

    if (panel.listedResults()) {
        // Results listed as rows "caption  value" with thin rules between them.
        rf::Frame *list = f.frame(frameName(inner++), 120, kResultTop, 6000, 1380,
                                  QStringLiteral("Ζητουμενα"), frame);
        for (size_t j = 0; j < panel.results.size(); ++j) {
            const auto &r = panel.results[j];
            // The rows lie at 300, 645 and 990 within the list frame. The rules sit at top + 315,
            // i.e. at 615 and 960, between the rows.
            const double top = 300 + double(j) * 345;
            ui_.*r.captionLabel = f.label(QString::fromUtf8(r.captionName), 120, top, 3120, 285,
                                          QString::fromUtf8(r.caption), list);
            resultLabel(r, 3360, top, 2520, list);
            if (j + 1 < panel.results.size()) {
                // Line1/Line2 on panel 1.1, Line3/Line4 on panel 1.2.
                const int lineNumber = (panel.frameNumber == 1 ? 1 : 3) + int(j);
                f.line(QStringLiteral("Line%1").arg(lineNumber), 60, top + 315, 5940, top + 315, Qt::gray, list);
            }
        }
    } else {
        for (size_t j = 0; j < panel.results.size(); ++j) {
            const auto &r = panel.results[j];
            // Result cells use the same x steps as the input cells, so each result stands under an
            // input.
            rf::Frame *cell = f.frame(frameName(inner++), 120 + double(j) * kCellStep, kResultTop, kCellWidth,
                                      kCellHeight, QString::fromUtf8(r.caption), frame);
            resultLabel(r, 120, 300, kCellWidth - 240, cell);
        }
    }

    static const char *const buttonCaptions[] = {"ΥΠΟΛΟΓΙΣΜΟΣ", "ΚΑΘΑΡΙΣΜΟΣ", "ΚΛΕΙΣΙΜΟ"};
    std::array<rf::CommandButton *, 3> buttons{};
    // Compute, clear and close, placed at x = 120, 2280 and 4440 within the panel.
    for (int k = 0; k < 3; ++k) {
        buttons[k] = f.button(QStringLiteral("Command%1").arg(panel.firstCommand + k), 120 + k * 2160.0, kButtonTop,
                              1920, 450, QString::fromUtf8(buttonCaptions[k]), frame);
    }
    // Command1 … Command21 in the page's names.
    rf::CommandButton *Ui::*const commands[] = {
        &Ui::Command1,  &Ui::Command2,  &Ui::Command3,  &Ui::Command4,  &Ui::Command5,  &Ui::Command6,
        &Ui::Command7,  &Ui::Command8,  &Ui::Command9,  &Ui::Command10, &Ui::Command11, &Ui::Command12,
        &Ui::Command13, &Ui::Command14, &Ui::Command15, &Ui::Command16, &Ui::Command17, &Ui::Command18,
        &Ui::Command19, &Ui::Command20, &Ui::Command21};
    // The button's slot is firstCommand − 1 + k. Panel 4.1 has firstCommand 19, so its buttons
    // fill slots 18 to 20, Command19 to Command21.
    for (int k = 0; k < 3; ++k)
        ui_.*commands[panel.firstCommand - 1 + k] = buttons[k];
    // Compute goes through openAndSolve as the menu item does, so it also re-raises the panel.
    buttons[0]->Click = [this, &panel] { openAndSolve(panel); };
    buttons[1]->Click = [this, &panel] { clearPanel(panel); };
    buttons[2]->Click = [this, &panel] { closePanel(panel); };
}

// Default coil shared by all panels: 9 turns, 1 cm former, 1.785 mm wire, 3.392 cm long, pitch 2,
// 0.282 µH.
void Form7200::Form_Load()
{
    turns = 9;
    formerD = 1;
    wireDia = 1.785;
    length = 3.392;
    pitch = 2;
    inductance = 0.282;
    // Each input box gets the default of its quantity, so the same quantity shows the same start
    // value on every panel.
    for (const Panel &panel : panels())
        for (const auto &in : panel.inputs)
            (ui_.*in.box)->setText(rf::numText(quantity(in.quantity)));
}

// ---- the panel mechanism ------------------------------------------------------------------

void Form7200::mnu11Item_Click() { openAndSolve(panels()[0]); }
void Form7200::mnu12Item_Click() { openAndSolve(panels()[1]); }
void Form7200::mnu21Item_Click() { openAndSolve(panels()[2]); }
void Form7200::mnu22Item_Click() { openAndSolve(panels()[3]); }
void Form7200::mnu31Item_Click() { openAndSolve(panels()[4]); }
void Form7200::mnu32Item_Click() { openAndSolve(panels()[5]); }
void Form7200::mnu41Item_Click() { openAndSolve(panels()[6]); }

// Shows the panel, reads its boxes, solves and, on success, displays the results. Because the
// reads come before any check, a rejected press still leaves the shared fields overwritten.
void Form7200::openAndSolve(const Panel &panel)
{
    load();
    rf::Frame *frame = ui_.*panel.frame;
    frame->setVisibleFlag(true);
    frame->raise();   // the panel opened last lies on top
    // All four inputs are read before the first check.
    for (const auto &in : panel.inputs)
        quantity(in.quantity) = rf::val((ui_.*in.box)->text());
    // On failure the labels keep the results of the last successful press.
    if (!(this->*panel.solve)())
        return;
    // Each result label shows its quantity's field after the solve, formatted with the row's mask.
    for (const auto &r : panel.results)
        (ui_.*r.label)->setCaption(rf::fmt(quantity(r.quantity), QString::fromUtf8(r.mask)));
}

// Empties the boxes and the result labels, except the pitch results of 1.1 and 2.1, which are
// marked keptByClear. The shared fields keep their values until the next compute.
void Form7200::clearPanel(const Panel &panel)
{
    for (const auto &in : panel.inputs)
        (ui_.*in.box)->setText(QString());
    for (const auto &r : panel.results)
        if (!r.keptByClear)
            (ui_.*r.label)->setCaption(QString());
}

// Only hides the panel; its boxes and labels stay filled for the next opening.
void Form7200::closePanel(const Panel &panel) { (ui_.*panel.frame)->setVisibleFlag(false); }

// ---- the seven sub-problems --------------------------------------------------------------------
// Lengths: dπ, l and D in cm, dσ in mm, lσ in m; L in µH. The mean diameter
// D = dπ + dσ/10 is kept in the shared WireD.

bool Form7200::solve11()
{
    if (!require(turns > 0, kTurnsMsg) || !require(formerD > 0, kFormerMsg) || !require(wireDia > 0, kWireMsg) ||
        !require(length > 0, kLengthMsg))
        return false;
    // The turns must fit: p ≥ 1, i.e. l ≥ (N + 1)·dσ/10.
    const double minLength = (turns + 1) * wireDia / 10;
    // With the defaults, (9 + 1)·1.785/10 = 1.785 cm ≤ 3.392 cm, so the example coil passes.
    if (minLength > length) {
        rf::inputMessage(QStringLiteral(" Δωστε μηκος πηνιου lπ>= (N+1)*dσ/10 "),
                         rf::fmt(minLength, QString::fromUtf8(kMinLengthMask)));
        return false;
    }
    // WireD is set first because both the inductance and the wire length take the mean diameter,
    // not the former diameter.
    WireD = aircoil::meanDiameter(formerD, wireDia);
    pitch = aircoil::pitchFromLength(length, wireDia, turns);
    inductance = aircoil::solenoidInductance(WireD, turns, length);
    wireLength = aircoil::solenoidWireLength(WireD, turns, length, wireDia);
    return true;
}

bool Form7200::solve12()
{
    // A pitch under 1 (overlapping turns) is accepted here.
    if (!require(turns > 0, kTurnsMsg) || !require(formerD > 0, kFormerMsg) || !require(wireDia > 0, kWireMsg) ||
        !require(pitch > 0, " Δωστε βημα τυλιγματος p= 1,2,3 kok > 0 "))
        return false;
    WireD = aircoil::meanDiameter(formerD, wireDia);
    // The length is derived from the pitch before the inductance, which needs it.
    length = aircoil::lengthFromPitch(turns, pitch, wireDia);
    inductance = aircoil::solenoidInductance(WireD, turns, length);
    wireLength = aircoil::solenoidWireLength(WireD, turns, length, wireDia);
    return true;
}

bool Form7200::solve21()
{
    if (!require(inductance > 0, kInductanceMsg) || !require(formerD > 0, kFormerMsg) ||
        !require(wireDia > 0, kWireMsg) || !require(length > 0, kLengthMsg))
        return false;
    WireD = aircoil::meanDiameter(formerD, wireDia);
    // The pitch is set from the found turns before the fit check, so on rejection the shared pitch
    // already holds that value although nothing is shown.
    turns = aircoil::turnsForLength(inductance, WireD, length);
    pitch = aircoil::pitchFromLength(length, wireDia, turns);
    // This is (N + 1)·dσ/10 > l in another form. With the defaults l = 3.392 and dσ = 1.785 the
    // bound is 33.92/1.785 − 1 ≈ 18.0, so more than about 18 turns are rejected and the message
    // shows the length they would need.
    if (turns > 10 * length / wireDia - 1) {
        rf::inputMessage(QStringLiteral(" Δωστε μηκος πηνιου μεγαλυτερο ή ισο απο ...  "),
                         rf::fmt((turns + 1) * wireDia / 10, QString::fromUtf8(kMinLengthMask)));
        return false;
    }
    wireLength = aircoil::solenoidWireLength(WireD, turns, length, wireDia);
    return true;
}

bool Form7200::solve22()
{
    if (!require(inductance > 0, kInductanceMsg) || !require(formerD > 0, kFormerMsg) ||
        !require(wireDia > 0, kWireMsg) || !require(pitch >= 1, " Δωστε βημα τυλιγματος  πηνιου p>=1 "))
        return false;
    WireD = aircoil::meanDiameter(formerD, wireDia);
    // From the root on, a fault (only extreme magnitudes reach one) ends this
    // sub-problem quietly: no message and no results. The flags raised here
    // are dropped with the saved environment.
    std::fenv_t saved;
    // Saves the floating-point environment and clears its flags, so fetestexcept below sees only
    // what the next three calls raise.
    std::feholdexcept(&saved);
    const double n = aircoil::turnsForPitch(inductance, WireD, wireDia, pitch);
    const double l = aircoil::lengthFromPitch(n, pitch, wireDia);
    const double lw = aircoil::solenoidWireLength(WireD, n, l, wireDia);
    // isfinite catches an infinite or NaN result even when none of the listed flags was raised.
    const bool faulted = std::fetestexcept(FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW) != 0 || !std::isfinite(n) ||
                         !std::isfinite(l) || !std::isfinite(lw);
    std::fesetenv(&saved);
    if (faulted)
        return false;
    // The shared fields are written only after the check, so a fault leaves turns, length and wire
    // length as they were.
    turns = n;
    length = l;
    wireLength = lw;
    return true;
}

bool Form7200::solve31()
{
    if (!require(inductance > 0, kInductanceMsg) || !require(turns > 0, kTurnsMsgCapitalNu) ||
        !require(length > 0, " Δωστε μηκος πηνιου l>0   ", kTitleNoBlank) || !require(wireDia > 0, kWireMsg))
        return false;
    // The mean diameter comes from L, N and l. The former diameter then follows by taking off the
    // wire's dσ/10.
    WireD = aircoil::meanDiameterFor(inductance, turns, length);
    // A wire thick for the coil can leave dπ ≤ 0; it is shown as computed.
    formerD = WireD - wireDia / 10;
    pitch = aircoil::pitchFromLength(length, wireDia, turns);
    // A pitch below 1 means the turns do not fit in the length. formerD and WireD are already
    // overwritten by then but not shown.
    if (pitch < 1) {
        rf::inputMessage(QStringLiteral(" Αλλαξτε τον αριθμο των σπειρων ή το μηκος του πηνιου , γιατι σαυτο το μηκος "
                                        "δεν χωρουν τοσες σπειρες"));
        return false;
    }
    wireLength = aircoil::solenoidWireLength(WireD, turns, length, wireDia);
    return true;
}

bool Form7200::solve32()
{
    if (!require(inductance > 0, kInductanceMsg) || !require(turns > 0, kTurnsMsgCapitalNu) ||
        !require(wireDia > 0, kWireMsg) || !require(pitch >= 1, " Δωστε βημα τυλιγματος p>=1   ", kTitleNoBlank))
        return false;
    // The length must come first, because the diameter calculation needs it.
    length = aircoil::lengthFromPitch(turns, pitch, wireDia);
    WireD = aircoil::meanDiameterFor(inductance, turns, length);
    formerD = WireD - wireDia / 10;
    wireLength = aircoil::solenoidWireLength(WireD, turns, length, wireDia);
    return true;
}

bool Form7200::solve41()
{
    if (!require(inductance > 0, kInductanceMsg) || !require(turns > 0, kTurnsMsgCapitalNu) ||
        !require(formerD > 0, " Δωστε διαμετρος πηνιου dp>0   ", kTitleNoBlank) || !require(wireDia > 0, kWireMsg))
        return false;
    WireD = aircoil::meanDiameter(formerD, wireDia);
    // The length follows from L, N and D, and the pitch then tests whether the turns fit in that
    // length.
    length = aircoil::lengthFor(inductance, turns, WireD);
    pitch = aircoil::pitchFromLength(length, wireDia, turns);
    // Too few turns for L on this diameter give a short or negative length.
    if (pitch < 1) {
        rf::inputMessage(QStringLiteral(" Μη συμβατα δεδομενα Αλλαξτε τον αριθμο των σπειρων N ,ή Το L ,ή το dπ "));
        return false;
    }
    wireLength = aircoil::solenoidWireLength(WireD, turns, length, wireDia);
    return true;
}

RF_REGISTER_PAGE(Form7200);
