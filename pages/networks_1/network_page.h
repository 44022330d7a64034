#pragma once
// The frame of the network designer pages Form501 … Form511 (L, T, Π, T1,
// T2, L1, Π1, Π2, LyCxCyLx, series-parallel, RCA2): everything they share,
// written once. A page states what is its own as data (NetworkSpec) and
// builds its drawing; the frame keeps its values and does the rest.
//
// Page values. Every input has a value (double) that lives as long as the
// program, also while the page is closed. A typed number becomes the value
// only at a results press (readBoxes); start-up, unload, open and save work
// on the values, never on the boxes. Each coil panel has a pitch: 1 close
// wound ("p=1"), 2 spaced by one wire diameter ("p=2"), 0 never set.
//
// What the frame does with a page's description (NetworkSpec):
//  - start-up (Form_Load, after the base has centred the page): the keys
//    read from the settings section in key order (values, then "p1" …);
//    the values written with numText into their boxes in box order (the
//    page's Text4 Change handler runs at that write); a pitch of exactly 1
//    or 2 selects its option, any other leaves the options alone; then the
//    start buttons are pressed (Command1);
//  - unload (exit, close box, program end): each pitch taken from its
//    options just before its key is written (unchanged when neither is
//    selected), every key written in key order;
//  - open / save as: the file dialog with "Dat Files (*.dpNNN)|*.dpNNN",
//    the returned name into the file-name label, an empty name is a cancel
//    (label cleared, nothing else); open reads the data-file key order
//    and fills boxes and options as start-up, then presses the start
//    buttons; save writes what unload writes. Other sections stay;
//  - dataentry: the checks in check order, each value > 0, else the
//    message (information icon, "ΠΡΟΣΟΧΗ ") and the default into the value
//    only (the box keeps its text), then the next check;
//  - the coil panels (CoilPanel, names as on every page), Stamp1 … Stamp30,
//    the pitch rule and the coil winding step (windCoil);
//  - the File and Help menus (open and save-as captions per page, the
//    standard items through page_traits).
//
// A page derives from NetworkPage, passes its description, calls buildMenus and
// buildCoilPanels in its build() (after its Text1 … Text4, so that the tab
// order runs drawing boxes, panels, buttons), connects Command1 … to its
// results press and, where it has one, Text4's Change to Text4_Change.

#include "app/page.h"

#include <QString>
#include <array>
#include <utility>
#include <vector>

namespace networks {

// One input of a page: its key in the settings section and the data file,
// its box, its check text (empty: no check) and the default a failed check
// puts into the value.
struct InputSpec {
    QString key;
    QString box;
    QString message;
    double fallback = 0;
};

// The two values a coil panel winds with, as indexes into the inputs.
struct PanelInputs {
    int formerDiameter;   // cm
    int wireDiameter;     // mm
};

struct NetworkSpec {
    QString section;        // settings section, "ATFormas501L"
    QString fileSection;    // data-file section, "ΔΙΚΤΥΩΜΑ ΤΥΠΟΥ L"
    QString extension;      // "dp501"
    QString fileLabel;      // the label showing the data file's name
    std::vector<InputSpec> inputs;   // in key order; the pitch keys follow them
    std::vector<int> boxOrder;       // box writes (start-up, open) and reads; empty: key order
    std::vector<int> checkOrder;     // empty: the inputs with a check, in key order
    // Keys as the data-file open reads them (values by key, "p1" …); empty:
    // the key order.
    QStringList fileReadOrder;
    std::vector<PanelInputs> panels;   // coil panels 1 … 3, in pitch-key order
    bool wholePitches = false;         // pitches kept as whole numbers (Form501)
    QString turnsMask = QStringLiteral("####0.0");
    QStringList startButtons = {QStringLiteral("Command1")};
    bool pressAtStartUp = true;        // false: the page runs its own start after the boxes are filled
    // Menus.
    QString fileMenu, openCaption, saveCaption, helpMenu;
};

// One coil panel: the column of one coil's winding inputs and results.
// Panel n (1 … 3) has the same control names on every page.
struct CoilPanel {
    rf::Label *caption = nullptr;      // "Πηνιο ="
    rf::Label *inductance = nullptr;
    rf::TextBox *former = nullptr;     // former diameter, cm
    rf::Label *formerUnit = nullptr;
    rf::TextBox *wire = nullptr;       // wire diameter, mm
    rf::Label *wireUnit = nullptr;
    rf::Frame *frame = nullptr;        // "Βημα"
    rf::OptionButton *p1 = nullptr, *p2 = nullptr;
    rf::Label *turns = nullptr, *length = nullptr, *wireLength = nullptr;
    std::array<rf::Line *, 6> lines{};
    // Hides or shows every control of the panel and nothing else.
    void setHidden(bool hidden);
};

// Where the panels and their row captions go, twips. The captions column
// starts at captionLeft; panel n at panelLeft[n-1]. Rows are rowHeight apart
// from top; the pitch frame takes two rows.
struct PanelLayout {
    double captionLeft, captionWidth;
    std::array<double, 3> panelLeft;
    double panelWidth, top, rowHeight;
};

// A place of the drawing where an element shows as a capacitor or a coil
// (capacitor null: a place drawn only as a coil).
struct ElementPlace {
    rf::Image *capacitor = nullptr;
    rf::Image *coil = nullptr;
    void showCoil(bool coilShown);
    void hide();
};

// The symbol pictures of the network drawings.
namespace symbols {
inline const QString kCapacitorUpright = QStringLiteral("Network_CapacitorUpright.svg");
inline const QString kCapacitorLying = QStringLiteral("Network_CapacitorLying.svg");
inline const QString kCoilUpright = QStringLiteral("Network_CoilUpright.svg");
inline const QString kCoilLying = QStringLiteral("Network_CoilLying.svg");
inline const QString kResistorUpright = QStringLiteral("Network_ResistorUpright.svg");
inline const QString kResistorLying = QStringLiteral("Network_ResistorLying.svg");
inline const QString kTransistor = QStringLiteral("Network_Transistor.svg");
inline const QString kGenerator = QStringLiteral("Network_Generator.svg");
// Sizes in pixels of the upright and lying pictures (leads to the edges).
constexpr double kUprightW = 30, kUprightH = 70, kLyingW = 80, kLyingH = 30;
} // namespace symbols

class NetworkPage : public rf::Page {
public:
    NetworkPage(const QString &name, NetworkSpec spec);

    // The page values (they outlive the window).
    double value(int input) const { return values_[input]; }
    double pitch(int panel) const { return pitches_[panel - 1]; }
    CoilPanel &panel(int n) { return panels_[n - 1]; }

    void mnuOpenItem_Click();
    void mnuSaveAsItem_Click();

protected:
    void Form_Load() override;
    void Form_Unload() override;

    // Builders for the page's build().
    void buildMenus(rf::Form &f);
    void buildCoilPanels(rf::Form &f, const PanelLayout &layout);

    // The boxes into the page values, in box order (leading-number parse).
    void readBoxes();
    // The input checks.
    void dataentry();
    // Pitch rule: 1 with "p=1" selected, else 2; stored as the panel's pitch.
    int pitchRule(int panel);
    // Coil winding step for an element of L µH: the value label and the
    // panel's inductance label get L with `mask`, the coil picture shows,
    // the coil is wound on copies of the panel's diameters with the pitch
    // rule, the results are written and the panel shown.
    void windCoil(int panel, double L, rf::Label *valueLabel, const QString &mask, ElementPlace &place,
                  const QString &wireLengthMask = QStringLiteral("####0.00 m"));
    // The same on the diameters given (cm, mm) instead of the panel's values.
    void windCoilOn(int panel, double L, double formerDiameter, double wireDiameter, rf::Label *valueLabel,
                    const QString &mask, ElementPlace &place,
                    const QString &wireLengthMask = QStringLiteral("####0.00 m"));

    void Stamp1() { panels_[0].setHidden(true); }
    void Stamp10() { panels_[0].setHidden(false); }
    void Stamp2() { panels_[1].setHidden(true); }
    void Stamp20() { panels_[1].setHidden(false); }
    void Stamp3() { panels_[2].setHidden(true); }
    void Stamp30() { panels_[2].setHidden(false); }

    double &v(int input) { return values_[input]; }
    const NetworkSpec &spec() const { return spec_; }

private:
    enum class Store { Settings, DataFile };
    void readKey(const QString &key, const QString &text);
    void fillBoxesAndOptions();
    void pressStartButtons();
    void writeKeys(Store store, const QString &file);
    void takePitchFromOptions(int panel);
    QString filter() const;
    std::vector<int> boxOrder() const;

    NetworkSpec spec_;
    std::vector<double> values_;
    std::array<double, 3> pitches_{};
    std::array<CoilPanel, 3> panels_{};
};

// Hints by control name. Every designer's coil panels carry the same hints
// on their boxes and pitch options.
using Tips = std::vector<std::pair<const char *, const char *>>;
Tips panelTips();
// The hints of the transmitter and antenna boxes Text1 … Text4 of the
// designers that match a complex antenna.
Tips antennaEndTips();
void setTips(rf::Form &f, const Tips &tips);

// The drawings' plain pieces, in pixels: a caption 17 px high and a black
// wire.
rf::Label *drawnLabel(rf::Form &f, const QString &name, double l, double t, double w, const QString &text = {});
rf::Line *wire(rf::Form &f, const QString &name, double x1, double y1, double x2, double y2);

// The line of the data file's name across the top (dark blue), and the title
// of the network computed (bold, dark red, right-aligned).
rf::Label *fileNameLabel(rf::Form &f, const QString &name, double w);
rf::Label *titleLabel(rf::Form &f, const QString &name, double l, double t, double w);
// The pitch note under the coil panels, at `top`.
rf::Label *pitchNote(rf::Form &f, double top);

} // namespace networks
