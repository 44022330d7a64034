/*
 * Runs the frame shared by the network pages, driven by the NetworkSpec each page hands over.
 * values_ holds one number per spec input, in key order, and pitches_ holds one pitch per coil
 * panel. Form_Load reads both from the settings, fills the boxes and options, and may press the
 * start buttons. A page's command reads the boxes with readBoxes, checks them with dataentry and
 * winds coils with windCoil. Form_Unload writes everything back to the settings, and the File menu
 * reads and writes the same keys to a data file.
 */
#include "pages/networks_1/network_page.h"

#include "app/input_check.h"
#include "lib/module1.h"
#include "lib/settings.h"
#include "platform/numbers.h"
#include "platform/system.h"

#include <cmath>

namespace networks {

using rf::px;

void CoilPanel::setHidden(bool hidden)
{
    // A panel member left null is skipped, so a partly built panel can still be shown or hidden.
    for (rf::Control *c : std::initializer_list<rf::Control *>{caption, inductance, former, formerUnit, wire, wireUnit,
                                                                frame, p1, p2, turns, length, wireLength})
        if (c)
            c->setVisibleFlag(!hidden);
    for (rf::Line *l : lines)
        if (l)
            l->setVisibleFlag(!hidden);
}

void ElementPlace::showCoil(bool coilShown)
{
    // coil must be set; capacitor may be null for places drawn only as a coil.
    coil->setVisibleFlag(coilShown);
    if (capacitor)   // a place drawn only as a coil has no capacitor picture
        capacitor->setVisibleFlag(!coilShown);
}

void ElementPlace::hide()
{
    coil->setVisibleFlag(false);
    if (capacitor)
        capacitor->setVisibleFlag(false);
}

NetworkPage::NetworkPage(const QString &name, NetworkSpec spec)
    : Page(name), spec_(std::move(spec)), values_(spec_.inputs.size(), 0.0)
{
}

// ---- building ----------------------------------------------------------------------------------

void NetworkPage::buildMenus(rf::Form &f)
{
    // The "-" items act as separator lines between the file items, Print and Exit.
    rf::MenuItem *file = f.menu(QStringLiteral("mnuFileItem"), spec_.fileMenu);
    file->add(QStringLiteral("mnuOpenItem"), spec_.openCaption)->Click = [this] { mnuOpenItem_Click(); };
    file->add(QStringLiteral("mnuSaveAsItem"), spec_.saveCaption)->Click = [this] { mnuSaveAsItem_Click(); };
    file->add(QStringLiteral("mnuTipota1Item"), QStringLiteral("-"));
    addStandardItem(StandardItem::Print, file);
    file->add(QStringLiteral("mnuTipota2Item"), QStringLiteral("-"));
    addStandardItem(StandardItem::Exit, file);
    addHelpMenu(spec_.helpMenu, QStringLiteral("mnuHelpItem"), QStringLiteral("mnuTipota3Item"));
}

namespace {
// Control names of coil panels 1 … 3.
struct PanelNames {
    // Each number is appended by named to a kind prefix to make a control name; for example, panel
    // 2's former 7 becomes "Text7". The Text numbers must match the box names of the page's panel
    // inputs.
    int caption, inductance, former, formerUnit, wire, wireUnit, frame, p1, p2, turns, length, wireLength, firstLine;
};
constexpr PanelNames kPanelNames[3] = {
    {22, 23, 5, 27, 6, 30, 1, 1, 2, 33, 36, 41, 26},
    {24, 25, 7, 28, 8, 31, 2, 3, 4, 34, 38, 43, 32},
    {39, 42, 10, 44, 11, 45, 3, 5, 6, 46, 47, 48, 38},
};
QString named(const char *kind, int n) { return QString::fromLatin1(kind) + QString::number(n); }
} // namespace

void NetworkPage::buildCoilPanels(rf::Form &f, const PanelLayout &g)
{
    // Panel rows are 0 inductance, 1 former, 2 wire, 3–4 the pitch frame, and 5–7 turns, length
    // and wire length, with the outline closing at row 8.
    const double row = g.rowHeight, boxH = px(19), labelH = px(17);
    auto rowTop = [&](int r) { return g.top + r * row; };
    // Row captions: they stay whatever the panels do.
    struct Caption {
        int label, row;
        const char *text;
    };
    const Caption captions[] = {
        {21, 0, "ΣΤΟΙΧΕΙΑ ΠΗΝΙΟΥ"},
        {26, 1, "Διαμετρος στελεχους πηνιου d="},
        {29, 2, "Διαμετρος συρματος τυλιγματος dσ="},
        {32, 5, "Αριθμος σπειρων πηνιου Ν="},
        {35, 6, "Μηκος στελεχους πηνιου ="},
        {40, 7, "Μηκος συρματος πηνιου ="},
    };
    for (const Caption &c : captions) {
        rf::Label *l = f.label(named("Label", c.label), g.captionLeft, rowTop(c.row) + px(2), g.captionWidth, labelH,
                               QString::fromUtf8(c.text));
        // Label21 is the bold heading; the other row captions are aligned with 1.
        l->setAlignment(c.label == 21 ? 0 : 1);
        if (c.label == 21)
            l->setFontBold(true);
    }

    // At most three panels are built, however many the spec lists.
    for (size_t i = 0; i < spec_.panels.size() && i < 3; ++i) {
        const PanelNames &n = kPanelNames[i];
        CoilPanel &p = panels_[i];
        const double left = g.panelLeft[i], w = g.panelWidth;
        const double boxW = w - px(40), unitLeft = left + boxW + px(4);
        p.caption = f.label(named("Label", n.caption), left + px(4), rowTop(0) + px(2), px(44), labelH,
                            QStringLiteral("Πηνιο ="));
        p.inductance = f.label(named("Label", n.inductance), left + px(48), rowTop(0) + px(2), w - px(52), labelH);
        p.inductance->setForeColor(Qt::blue);
        p.former = f.textBox(named("Text", n.former), left + px(4), rowTop(1), boxW, boxH);
        p.formerUnit = f.label(named("Label", n.formerUnit), unitLeft, rowTop(1) + px(2), px(30), labelH, QStringLiteral("cm"));
        p.wire = f.textBox(named("Text", n.wire), left + px(4), rowTop(2), boxW, boxH);
        p.wireUnit = f.label(named("Label", n.wireUnit), unitLeft, rowTop(2) + px(2), px(30), labelH, QStringLiteral("mm"));
        p.frame = f.frame(named("Frame", n.frame), left + px(4), rowTop(3) - px(2), w - px(8), 2 * row - px(2),
                          i == 0 ? QStringLiteral("Βημα ") : QStringLiteral("Βημα"));
        const double optionW = (w - px(24)) / 2;
        // The options are placed relative to their frame, which is passed as their parent. Both
        // start unselected until fillBoxesAndOptions selects one from the stored pitch.
        p.p1 = f.option(named("Option", n.p1), px(6), px(16), optionW, px(18), QStringLiteral("p=1"), false, p.frame);
        p.p2 = f.option(named("Option", n.p2), px(10) + optionW, px(16), optionW, px(18), QStringLiteral("p=2"), false,
                        p.frame);
        p.turns = f.label(named("Label", n.turns), left + px(4), rowTop(5) + px(2), w - px(8), labelH);
        p.length = f.label(named("Label", n.length), left + px(4), rowTop(6) + px(2), w - px(8), labelH);
        p.wireLength = f.label(named("Label", n.wireLength), left + px(4), rowTop(7) + px(2), w - px(8), labelH);
        for (rf::Label *l : {p.turns, p.length, p.wireLength})
            l->setForeColor(Qt::blue);
        // The panel's outline and the rules between its inputs, pitch and results.
        const double top = rowTop(0) - px(2), bottom = rowTop(8), right = left + w;
        const double rule1 = rowTop(3) - px(4), rule2 = rowTop(5) - px(2);
        const double pts[6][4] = {{left, top, right, top},       {right, top, right, bottom},
                                  {right, bottom, left, bottom}, {left, bottom, left, top},
                                  {left, rule1, right, rule1},   {left, rule2, right, rule2}};
        // Lines firstLine to firstLine+5: the four outline sides, then the rule above the pitch
        // frame and the rule below it.
        for (int k = 0; k < 6; ++k)
            p.lines[k] = f.line(named("Line", n.firstLine + k), pts[k][0], pts[k][1], pts[k][2], pts[k][3],
                                Qt::darkGray);
    }
}

// ---- values, boxes, options ---------------------------------------------------------------------

std::vector<int> NetworkPage::boxOrder() const
{
    // A page may give its own box order; otherwise the boxes are read and filled in key order.
    if (!spec_.boxOrder.empty())
        return spec_.boxOrder;
    std::vector<int> order(spec_.inputs.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = int(i);
    return order;
}

void NetworkPage::readKey(const QString &key, const QString &text)
{
    // Input keys are matched before the pitch keys, and a key that matches neither is ignored.
    for (size_t i = 0; i < spec_.inputs.size(); ++i)
        if (spec_.inputs[i].key == key) {
            values_[i] = rf::val(text);
            return;
        }
    for (size_t n = 0; n < spec_.panels.size(); ++n)
        if (key == QStringLiteral("p%1").arg(n + 1)) {
            double p = rf::val(text);
            // Form501 keeps its pitches as small whole numbers; a stored
            // value out of that range selects no option, as 0 does.
            if (spec_.wholePitches)
                p = std::abs(p) < 32767.5 ? std::nearbyint(p) : 0;
            pitches_[n] = p;
            return;
        }
}

void NetworkPage::fillBoxesAndOptions()
{
    for (int i : boxOrder())
        ctl<rf::TextBox>(spec_.inputs[i].box)->setText(rf::numText(values_[i]));
    for (size_t n = 0; n < spec_.panels.size(); ++n) {
        // A pitch other than 1 or 2 selects neither option and leaves the options as they were.
        if (pitches_[n] == 1)
            panels_[n].p1->setValue(true);
        else if (pitches_[n] == 2)
            panels_[n].p2->setValue(true);
    }
}

void NetworkPage::pressStartButtons()
{
    for (const QString &b : spec_.startButtons)
        ctl<rf::CommandButton>(b)->click();
}

void NetworkPage::takePitchFromOptions(int panel)
{
    CoilPanel &p = panels_[panel - 1];
    // When neither option is selected, the stored pitch is kept.
    if (p.p1->value())
        pitches_[panel - 1] = 1;
    else if (p.p2->value())
        pitches_[panel - 1] = 2;
}

void NetworkPage::writeKeys(Store store, const QString &file)
{
    // The same keys go either to the page's settings section or to a data file's section, so a
    // saved file holds exactly what the settings hold.
    auto write = [&](const QString &key, const QString &text) {
        if (store == Store::Settings)
            WriteIniValue(spec_.section, key, text);
        else
            WriteDatFileValue(spec_.fileSection, key, text, file);
    };
    for (size_t i = 0; i < spec_.inputs.size(); ++i)
        write(spec_.inputs[i].key, rf::numText(values_[i]));
    for (size_t n = 0; n < spec_.panels.size(); ++n) {
        // Pitches are taken from the options before writing, so an option changed since the last
        // calculation is saved. Values come from values_, not from the boxes, so a fallback set by
        // dataentry is saved instead of the text typed.
        takePitchFromOptions(int(n) + 1);
        write(QStringLiteral("p%1").arg(n + 1), rf::numText(pitches_[n]));
    }
}

void NetworkPage::readBoxes()
{
    for (int i : boxOrder())
        values_[i] = rf::val(ctl<rf::TextBox>(spec_.inputs[i].box)->text());
}

void NetworkPage::dataentry()
{
    // A page may give its own check order; otherwise every input with a non-empty message is
    // checked, in key order.
    std::vector<int> order = spec_.checkOrder;
    if (order.empty())
        for (size_t i = 0; i < spec_.inputs.size(); ++i)
            if (!spec_.inputs[i].message.isEmpty())
                order.push_back(int(i));
    // A failed value takes its default; the box keeps what was typed.
    for (int i : order)
        if (!rf::inputOk(values_[i] > 0, spec_.inputs[i].message))
            values_[i] = spec_.inputs[i].fallback;
}

int NetworkPage::pitchRule(int panel)
{
    // Anything but p=1, including no option selected, gives pitch 2, and the chosen pitch is
    // stored for the next save.
    const int p = panels_[panel - 1].p1->value() ? 1 : 2;
    pitches_[panel - 1] = p;
    return p;
}

void NetworkPage::windCoil(int panel, double L, rf::Label *valueLabel, const QString &mask, ElementPlace &place,
                           const QString &wireLengthMask)
{
    const PanelInputs &in = spec_.panels[panel - 1];
    // The panel's diameters are read from values_, so readBoxes and dataentry must run first.
    windCoilOn(panel, L, values_[in.formerDiameter], values_[in.wireDiameter], valueLabel, mask, place, wireLengthMask);
}

void NetworkPage::windCoilOn(int panel, double L, double formerDiameter, double wireDiameter, rf::Label *valueLabel,
                             const QString &mask, ElementPlace &place, const QString &wireLengthMask)
{
    CoilPanel &p = panels_[panel - 1];
    const QString text = rf::fmt(L, mask);
    // The result label of the element and the panel's inductance row show the same formatted text.
    valueLabel->setCaption(text);
    p.inductance->setCaption(text);
    place.showCoil(true);
    const int pitchValue = pitchRule(panel);
    // Copies: the winding routine widens the diameter it is given by the wire.
    CoilTurnsWheeler(L, formerDiameter, wireDiameter, int16_t(pitchValue));
    // CoilN, CoilLength and CoilWireLength are read after CoilTurnsWheeler has set them, so they
    // must be read after the call.
    p.turns->setCaption(rf::fmt(CoilN, spec_.turnsMask));
    p.length->setCaption(rf::fmt(CoilLength, QStringLiteral("####0.00 cm")));
    p.wireLength->setCaption(rf::fmt(CoilWireLength, wireLengthMask));
    // The panel becomes visible only once it holds results for this element.
    p.setHidden(false);
}

// ---- start-up, unload, data files ----------------------------------------------------------------

void NetworkPage::Form_Load()
{
    // Inputs are read first, then p1 to pN; each key goes through readKey, so the rounding of
    // whole pitches applies here too.
    for (size_t i = 0; i < spec_.inputs.size(); ++i)
        readKey(spec_.inputs[i].key, ReadIniValue(spec_.section, spec_.inputs[i].key));
    for (size_t n = 0; n < spec_.panels.size(); ++n) {
        const QString key = QStringLiteral("p%1").arg(n + 1);
        readKey(key, ReadIniValue(spec_.section, key));
    }
    fillBoxesAndOptions();
    // The start buttons run the page's calculation on the values just loaded.
    if (spec_.pressAtStartUp)
        pressStartButtons();
}

// Every input and pitch is written to the settings, so the next start-up shows them again.
void NetworkPage::Form_Unload() { writeKeys(Store::Settings, QString()); }

QString NetworkPage::filter() const
{
    // For extension "dp511" this gives "Dat Files (*.dp511)|*.dp511".
    return QStringLiteral("Dat Files (*.%1)|*.%1").arg(spec_.extension);
}

void NetworkPage::mnuOpenItem_Click()
{
    const QString path = rf::fileDialogs().openFile(&form(), QStringLiteral("Ανοιγμα Αρχειου"), filter());
    // The label is set before the empty check, so a cancelled dialog clears the file name shown.
    ctl<rf::Label>(spec_.fileLabel)->setCaption(path);
    if (path.isEmpty())
        return;
    // A page may give its own file key order; otherwise the inputs are read in key order, then p1
    // to pN.
    QStringList keys = spec_.fileReadOrder;
    if (keys.isEmpty()) {
        for (const InputSpec &in : spec_.inputs)
            keys << in.key;
        for (size_t n = 0; n < spec_.panels.size(); ++n)
            keys << QStringLiteral("p%1").arg(n + 1);
    }
    for (const QString &key : keys)
        readKey(key, ReadDatFileValue(spec_.fileSection, key, path));
    fillBoxesAndOptions();
    // The calculation is rerun after every file load, whether or not pressAtStartUp is set.
    pressStartButtons();
}

void NetworkPage::mnuSaveAsItem_Click()
{
    const QString path = rf::fileDialogs().saveFile(&form(), QStringLiteral("Αποθηκευση ως..."), filter());
    ctl<rf::Label>(spec_.fileLabel)->setCaption(path);
    if (path.isEmpty())
        return;
    writeKeys(Store::DataFile, path);
}

rf::Label *drawnLabel(rf::Form &f, const QString &name, double l, double t, double w, const QString &text)
{
    // Positions are converted with px, and every drawn label is 17 high.
    return f.label(name, rf::px(l), rf::px(t), rf::px(w), rf::px(17), text);
}

rf::Line *wire(rf::Form &f, const QString &name, double x1, double y1, double x2, double y2)
{
    return f.line(name, rf::px(x1), rf::px(y1), rf::px(x2), rf::px(y2), Qt::black);
}

Tips panelTips()
{
    // Tips cover the boxes of panels 1 and 2 and Option1 to Option4 only; panel 3's boxes and
    // options get none here.
    return {
        {"Text5", "Δωστε τη διαμετρο του καλουπιου σε cm"},
        {"Text6", "Δωστε την διαμετρο του εμαγιε συρματος του τυλιγματος του πηνιου σε mm"},
        {"Text7", "Δωσε την διαμετρο του καλουπιου του πηνιου σε cm"},
        {"Text8", " Δωσε την διαμετρο του συρματος που θα κατασκευαστει το πηνιο σε mm"},
        {"Option1", "Τυλιγμα με κολλητες σπειρες εχει χαμηλο Q"},
        {"Option2", "Τυλιγμα πηνιου με αποσταση σπειρων μια σπειρα ,εχει υψηλο Q"},
        {"Option3", "Τυλιγμα με κολλητες τις σπειρες , εχει χαμηλο Q"},
        {"Option4", "Τυλιγμα με αποσταση μεταξυ σπειρων μια σπειρα , εχει υψηλο Q"},
    };
}

Tips antennaEndTips()
{
    return {
        {"Text1", "Δωστε την συχνοτητα λειτουργιας σε ΜΗΖ ,(ποτε ομως μηδεν)"},
        {"Text2", "Δωστε την αντισταση εξοδου του πομπου σε Ω ,πχ 50Ω,75Ω,κλπ...(ποτε ομως μηδεν)"},
        {"Text3", "Δωστε την πραγματικη αντισταση της κεραιας σε Ω ,(ποτε ομως μηδεν) "},
        {"Text4", "Δωστε την αεργη αντιδραση της κεραις σε Ω ,με προσημο  -  για χωρητικη συμπεριφορα κεραιας ή "
                  "τιποτε για επαγωγικη συμπεριφορα.(ή και μηδεν)"},
    };
}

void setTips(rf::Form &f, const Tips &tips)
{
    // Each named control must already exist on the form, so tips are set after the controls are
    // built.
    for (const auto &[name, tip] : tips)
        f.control(QString::fromUtf8(name))->widget()->setToolTip(QString::fromUtf8(tip));
}

rf::Label *fileNameLabel(rf::Form &f, const QString &name, double w)
{
    rf::Label *l = drawnLabel(f, name, 8, 4, w);
    l->setForeColor(Qt::darkBlue);
    return l;
}

rf::Label *titleLabel(rf::Form &f, const QString &name, double l, double t, double w)
{
    rf::Label *title = drawnLabel(f, name, l, t, w);
    title->setAlignment(2);
    title->setFontBold(true);
    title->setForeColor(Qt::darkRed);
    return title;
}

rf::Label *pitchNote(rf::Form &f, double top)
{
    // Label19 is a fixed note on the two pitches, wrapped within a 204-wide column.
    rf::Label *note = f.label(QStringLiteral("Label19"), rf::px(8), rf::px(top), rf::px(204), rf::px(44),
                              QStringLiteral("Τυλιγμα με κολλητες σπειρες ( p=1)         >>      σπειρα παρα σπειρα (p=2)"));
    note->setWordWrap(true);
    note->setAlignment(1);
    return note;
}

} // namespace networks
