#pragma once
// What the four matching-network pages with a phase or a circuit Q share:
// Form515 (L), Form513 and Form512 (T), Form514 (Π). Each draws a
// transmitter ("~" in a circle with Rπ) on the left, an antenna Rk + jXk on
// the right and three element positions between them; a position shows a
// coil, a capacitor, a plain wire or nothing (open) by its reactance.
//
// How a page uses it:
//  - its Ui holds a `Schematic` (generator "~", antenna pictures, the three
//    positions, the phase/Q/Δf labels where the page has them), built with
//    buildGenerator, buildAntenna, buildGround and buildPosition (control
//    names by position number: coil Image9/Image10/Image3, capacitor
//    Image1/Image2/Image11, wire Line5/Line9/Line12, name Label5/6/7, value
//    Label2/3/4, reactance Label10/11/12), its inputs with inputFrame;
//    it adds its menu with the base's addFileMenu() (print, separator, exit);
//  - the page keeps an `ElementValues` member (X, L, C of the last design;
//    they outlive the window) and hands it to the display steps;
//  - a design gives three reactances (pure functions, 10¹² Ω = absent) and
//    the page calls showDesign with the per-position `Rules` (which
//    reactance label hides for a wire or an open position);
//  - showQuality writes phase, Q and Δf; arrangementQ / relationText are
//    the T and Π pages' three arrangements;
//  - compensate is the equal-resistance case (one series element cancels
//    Xk; SeriesOnly, XkCompensation, XkCompensationQ);
//  - clearValues is the clear button, coilLink the coil pictures' hand-off
//    to Form11 with the L stored at the last computation;
//  - Text4's Change calls schematic.antenna.show(rf::val(text));
//  - Form_Load writes the start values and calls startUpHide;
//  - the L and Π pages (one drawing) take it whole from
//    buildShuntSeriesShunt, their Ui deriving from ShuntSeriesShunt.
// Pages whose arms follow other rules (Form512's arms) use the Position
// primitives (showCoil, showCapacitor, hideElement) directly.

#include "platform/controls.h"
#include "platform/form.h"

#include <QString>
#include <array>
#include <optional>
#include <utility>

namespace phase_network {

inline constexpr double kPi = 3.14159265358979;
inline constexpr double kTwoPi = 6.28318530717958;
inline constexpr double kAbsent = 1e12;        // the reactance of an absent element (open)
inline constexpr double kWireLimit = 0.00001;  // |X| up to this: a plain wire
inline constexpr double kOpenLimit = 10000000; // |X| from this: open

// X Ω as a coil in µH and as a capacitor in pF (f in MHz).
double inductance(double f, double X);
double capacitance(double f, double X);

// Masks and texts the pages share.
inline const QString kMicroHenries = QStringLiteral("####0.00 μΗ");
inline const QString kPicoFarads = QStringLiteral("####0.00 pF");
inline const QString kDegrees = QStringLiteral("####0.00 μοιρες");
inline const QString kQMask = QStringLiteral("####0.000 ");
inline const QString kBandMask = QStringLiteral("####0.0 KHZ ");
QString reactanceMask(int position);           // "####0.00 Ω = X1" (Latin X)
QString chiReactanceMask(int position);        // "####0.00 Ω = Χ3" (Greek capital chi)

inline const QString kFrequencyCaption = QStringLiteral("Συχνοτητα f(MHZ)=");
inline const QString kTransmitterCaption = QStringLiteral("Aντισταση πομπου Rπ(Ω)=");   // Latin A
inline const QString kAntennaRCaption = QStringLiteral("Αντισταση κεραιας Rκ(Ω)=");
inline const QString kAntennaXCaption = QStringLiteral("Αεργη αντιδραση κεραιας Χκ(Ω)=");
inline const QString kAntennaXTip = QStringLiteral(
    "Δωστε την αεργη αντιδραση της κεραις σε Ω ,με προσημο  -  για χωρητικη συμπεριφορα κεραιας ή τιποτε για "
    "επαγωγικη συμπεριφορα.(ή και μηδεν)");
inline const QString kCoilTip = QStringLiteral("Πατειστε εδω για να υπολογισετε το πηνιο");
inline const QString kQTip = QStringLiteral("Δεινει το συντελεστη ποιοτητος Q του κυκλωματος");
inline const QString kBandTip = QStringLiteral("Δεινει το ευρος ζωνης του κυκλωματος");
inline const QString kFrequencyMessage = QStringLiteral(" Δωστε συχνοτητα f > 0 ");

// The page values of the last design, by position 1 … 3 (index 0 … 2).
// L is what the coil links pass; a refused press or a clear leaves them.
struct ElementValues {
    std::array<double, 3> X{}, L{}, C{};
};

// One element position: a coil and a capacitor picture at one place, the
// wire of the position (null where the position lies on a wire of its
// own), its name, value and reactance labels (reactance null where the
// page shows none).
struct Position {
    int number = 1;
    bool series = false;   // lies in the top rail (a wire when it has no element)
    rf::Image *coil = nullptr, *capacitor = nullptr;
    rf::Line *wire = nullptr;
    rf::Label *name = nullptr, *value = nullptr, *reactance = nullptr;

    // "Ln=" and L through "####0.00 μΗ" shown, the coil picture shown and
    // the capacitor picture hidden, the wire shown.
    void showCoil(double L);
    // "Cn=" and C through "####0.00 pF", the capacitor picture, the wire.
    void showCapacitor(double C);
    // Name and value labels and both pictures hidden.
    void hideElement();
    void showWire(bool shown);
    void showReactanceLabel(bool shown);
    // Everything of the position hidden: pictures, wire, labels.
    void hideAll();
};

// Which reactance label hides where a position is a plain wire or open.
struct Rules {
    bool wireHidesReactance = false;
    bool openHidesReactance = true;
};

// The ordered rules for one position with reactance X; every rule whose
// condition holds applies, a later one overriding: X > 0.00001 a coil
// (L stored), X < −0.00001 a capacitor (C stored), |X| ≤ 0.00001 a plain
// wire, |X| ≥ 10⁷ open.
void display(Position &p, double f, double X, ElementValues &v, const Rules &rules);

// The antenna's reactance pictures: coil Image5 for Xk > 0, capacitor
// Image4 for Xk < 0, neither for 0.
struct AntennaReactance {
    rf::Image *coil = nullptr, *capacitor = nullptr;
    void show(double Xk);
};

// Phase, Q and bandwidth (null where a page has none of them).
struct QualityLabels {
    rf::Label *relation = nullptr;   // Label16: "φ >", "φ <", "φ ="
    rf::Label *phase = nullptr;      // Label17
    rf::Label *qCaption = nullptr;   // Label8 "Q="
    rf::Label *q = nullptr;          // Label9
    rf::Label *bandCaption = nullptr;   // Label18 "Δf="
    rf::Label *band = nullptr;          // Label19
};

struct Schematic {
    rf::Label *tilde = nullptr;   // Label1 "~"
    AntennaReactance antenna;
    std::array<Position, 3> positions;
    QualityLabels quality;
    Position &at(int position) { return positions[position - 1]; }
};

// A design's three reactances onto the drawing: the reactance labels made
// visible and written through their masks, then positions 1, 2, 3 by the
// ordered rules, each with its own Rules. X is stored.
void showDesign(Schematic &s, double f, const std::array<double, 3> &X, ElementValues &v,
                const std::array<Rules, 3> &rules);

// The phase (radians) in degrees, "Q=", "Δf=", Q and Δf = f·1000/Q kHz;
// the relation text too when given.
void showQuality(const QualityLabels &l, double f, double phaseRadians, double Q,
                 const std::optional<QString> &relation = std::nullopt);

// Empties the phase, Q and Δf labels with their captions and the relation.
void clearQuality(const QualityLabels &l);

// The T and Π pages' arrangements: standard T/Π, non-standard, L.
enum class Arrangement { Standard, NonStandard, L };
double arrangementQ(Arrangement a, double N, double phi);
QString relationText(Arrangement a);
// The arrangement chosen on a page (Option5 non-standard, Option3 L, else
// standard).
Arrangement chosenArrangement(rf::OptionButton *nonStandard, rf::OptionButton *l);

// Equal resistances: one series element at `position` cancels Xk (X = −Xk,
// a capacitor for Xk > 0, a coil with L stored for Xk < 0, nothing for 0).
// The reactance labels are hidden and the quality labels emptied first;
// the element's reactance label shows −Xk through `mask` (none when the
// mask is empty or Xk = 0). The other positions show nothing: a series one
// keeps its wire, a shunt one loses it; the element's own wire shows. The
// antenna pictures follow Xk.
void compensate(Schematic &s, double f, double Xk, ElementValues &v, int position, const QString &mask);

// The clear button: "~", the value labels and the reactance labels emptied.
void clearValues(Schematic &s);

// The start-up's hiding: every position's pictures, name and value labels,
// position 3's wire (Line12) and both antenna reactance pictures.
void startUpHide(Schematic &s);

// A coil picture's hand-off: Form11 with L µH, former "5" cm, wire "1" mm, p = 1.
void coilLink(double L);

// ---- building (pixels) --------------------------------------------------------------------------
inline const QString kCoilUpright = QStringLiteral("PhaseNetwork_CoilUpright.svg");
inline const QString kCoilLying = QStringLiteral("PhaseNetwork_CoilLying.svg");
inline const QString kCapacitorUpright = QStringLiteral("PhaseNetwork_CapacitorUpright.svg");
inline const QString kCapacitorLying = QStringLiteral("PhaseNetwork_CapacitorLying.svg");
inline const QString kResistorUpright = QStringLiteral("PhaseNetwork_ResistorUpright.svg");
inline constexpr double kUprightW = 30, kUprightH = 70, kLyingW = 80, kLyingH = 30;

// A plain caption 17 px high, a black wire.
rf::Label *caption(rf::Form &f, const QString &name, double l, double t, double w, const QString &text = {});
rf::Line *wire(rf::Form &f, const QString &name, double x1, double y1, double x2, double y2);

// An input: the frame with its caption holding the box (frame 32 px high).
rf::TextBox *inputFrame(rf::Form &f, const QString &frameName, const QString &frameCaption, const QString &boxName,
                        double l, double t, double w);

// Where a position goes. Upright: the pictures centred on x between the
// rails top … bottom, its wire the whole branch. Lying: the pictures from
// x in the rail at y = top, its wire from wireFrom to wireTo along the rail
// (no wire when wireFrom == wireTo). Labels at their top-left corners; a
// reactance label only when withReactance.
struct PositionPlace {
    bool lying = false;
    double x = 0, top = 0, bottom = 0;
    double wireFrom = 0, wireTo = 0;
    double nameX = 0, nameY = 0, valueX = 0, valueY = 0, reactanceX = 0, reactanceY = 0;
    bool withReactance = true;
    QString coilTip = kCoilTip;
};
Position buildPosition(rf::Form &f, int position, const PositionPlace &place);

// The transceiver picture Image8 at the top left corner.
rf::Image *buildTransceiver(rf::Form &f, double l, double t);

// The transmitter branch at x between the rails: Rπ (Image7) above the
// circle Shape1 with "~" (Label1), wires Line1, Line2, Line4. Returns Label1.
rf::Label *buildGenerator(rf::Form &f, double x, double top, double bottom);

// The antenna branch at x: Xk as coil Image5 / capacitor Image4 above Rk
// (Image6), on the wires Line7 and Line15.
AntennaReactance buildAntenna(rf::Form &f, double x, double top, double bottom);

// The bottom rail Line10 from x1 to x2 with the earth below it at earthX
// (Line3 down, Line6, Line8, Line11, Line13, Line14 shortening).
void buildGround(rf::Form &f, double x1, double x2, double y, double earthX);

// ---- the L and Π pages' drawing (Form515, Form514) ----------------------------------------------
// Transceiver, generator, position 1 across the transmitter side, position 3
// lying in the top rail (its wire the whole rail), position 2 across the
// antenna side, the antenna, the bottom rail with its earth, and the inputs
// Frame1/Text1 (f, bottom left), Frame2/Text2 (Rπ, above the generator),
// Frame4/Text4 (Xk) and Frame3/Text3 (Rk) beside the antenna, in the tab
// order Text1 … Text4. kBelowDrawing is where the pages' own frames start.
struct ShuntSeriesShunt {
    Schematic net;
    rf::Image *Image8 = nullptr;
    rf::Frame *Frame1 = nullptr, *Frame2 = nullptr, *Frame3 = nullptr, *Frame4 = nullptr;
    rf::TextBox *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr, *Text4 = nullptr;
};
ShuntSeriesShunt buildShuntSeriesShunt(rf::Form &f);
// Command1 "ΥΠΟΛΟΓΙΣΜΟΣ" above Command2 "ΚΑΘΑΡΙΣΜΟΣ" at the bottom right.
std::pair<rf::CommandButton *, rf::CommandButton *> buildResultButtons(rf::Form &f);
// The four inputs f, Rπ, Rk, Xk: written as number text at start-up, read
// (leading-number parse) by a results press.
struct AntennaInputs {
    double f = 0, Rpi = 0, Rk = 0, Xk = 0;
};
// The L and Π pages' start values.
inline constexpr AntennaInputs kStartInputs{1.85, 50, 25, 0};
void writeInputs(const ShuntSeriesShunt &d, const AntennaInputs &in);
AntennaInputs readInputs(const ShuntSeriesShunt &d);
inline constexpr double kPageWidth = 900, kPageHeight = 510, kBelowDrawing = 360;
// The small "1" button's place inside Frame1's area (form pixels).
inline constexpr double kOneButtonX = 150, kOneButtonY = kBelowDrawing + 22, kOneButtonW = 22, kOneButtonH = 20;

} // namespace phase_network
