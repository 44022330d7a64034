#pragma once
// What the two mobile-whip pages (coil along the whip, Form3202New, and coil
// at the base, Form3202NewBaseLoading) share on screen: boxes and results in
// captioned frames, the coil-Q choice, the choice of base matching, the base
// box that holds the shunt coil or capacitor over its ground symbol, and the
// whip drawing pieces. Each page keeps its own captions, places and steps.
//
// Geometry in twips of the page's surface unless a container is given.

#include "app/line_drawing.h"
#include "pages/hf_verticals/framed_fields.h"
#include "pages/hf_verticals/loaded_vertical_calc.h"
#include "platform/form.h"

#include <QString>
#include <functional>
#include <optional>

namespace loaded_whip {

// Where things go: inputs on the left, the whip in the middle with what
// describes it beside it, results on the right.
namespace layout {
inline constexpr double kInputsLeft = 120, kInputsWidth = 3600;
inline constexpr double kWhipX = 7080;
inline constexpr double kBesideLeft = 3960, kBesideWidth = 2760;        // left of the whip
inline constexpr double kRightOfWhip = 7560, kRightOfWhipWidth = 2640;  // right of the whip
inline constexpr double kResultsLeft = 10440, kResultsWidth = 3840;
inline constexpr double kTipY = 360, kBaseY = 5880;                     // the whip's tip and base
// The matching element's result, right of the base box under the feed.
inline constexpr double kMatchingLeft = 8400, kMatchingTop = kBaseY + 480, kMatchingWidth = 2880;
inline constexpr double kRow = 720;                                      // one framed box and its gap
inline constexpr double kClientWidth = 14400, kClientHeight = 8400;
} // namespace layout

// Frame "Q πηνιων": the Q box Text7 and the presets "Χαμηλο" (150), "Υψηλο"
// (300) and "Αλλο" (typed by the user), Option4 to Option6, none selected
// at design.
struct QChoice {
    rf::Frame *frame;
    rf::TextBox *Text7;
    rf::OptionButton *Option4, *Option5, *Option6;
};
QChoice qChoice(rf::Form &f, const QString &frameName, double left, double top, double width);
inline constexpr double kQChoiceHeight = 1260;

// Frame "Προσαρμογη με": Option1 "Πηνιο", Option2 "Πυκνωτη", Option3
// "Τuner στην βαση", none selected at design.
struct MatchingChoice {
    rf::Frame *frame;
    rf::OptionButton *Option1, *Option2, *Option3;
};
MatchingChoice matchingChoice(rf::Form &f, const QString &frameName, double left, double top, double width);
inline constexpr double kMatchingChoiceHeight = 1140;

// The box at the base of the whip (Frame2, design caption "  Tuner") with
// the shunt capacitor Image2 and the shunt coil Image3 at one place, the
// ground symbol of six shortening lines under it. `centreX` is the whip's
// line, `top` the top of the box.
struct BaseBox {
    rf::Frame *Frame2;
    rf::Image *Image2, *Image3;
};
BaseBox baseBox(rf::Form &f, rf::LineDrawing &draw, const QString &pageName, double centreX, double top);
inline constexpr double kBaseBoxWidth = 1920, kBaseBoxHeight = 1440;

// Shows the matching element of the chosen matching (none for the tuner)
// with its result frame, hiding the other's.
enum class Matching { Coil, Capacitor, Tuner };
void showMatching(Matching m, const BaseBox &box, rf::Frame *coilFrame, rf::Frame *capacitorFrame);

// The matching-coil menu: only the coil matching has a matching coil of
// this design; otherwise " Δεν υπαρχει πηνιο προσαρμογης " and nothing is
// handed over. `handOver` is the page's matching-coil hand-off.
void matchingCoilMenu(const rf::OptionButton *coilMatching, const std::function<void()> &handOver);

// The vertical coil symbol in the whip (a picture that opens the solenoid
// page).
inline constexpr double kCoilWidth = 360, kCoilHeight = 840;

// The whip on the line x: from its tip down to the loading coil Image1 at
// `coilTop`, on down to its base at `baseY`, the feed leaving the base to the
// right, and the base box under it.
struct Whip {
    rf::Image *Image1;
    BaseBox box;
};
Whip whip(rf::Form &f, rf::LineDrawing &draw, const QString &pageName, double x, double tipY, double coilTop,
          double baseY);

// The window of a whip page: its caption, size and light-blue background.
void setUpWindow(rf::Form &f, const QString &caption);
// The menu "Υπολογισμος πηνιων": the loading coil's item, a separator and
// the matching coil's item.
struct CoilItem {
    QString name, caption;
    std::function<void()> click;
};
void coilMenu(rf::Form &f, const CoilItem &loading, const CoilItem &matching);

// The controls both whip pages have under the same names; each page's Ui
// derives from it and adds its own boxes and results.
struct CommonUi {
    rf::TextBox *Text7;                                // Q
    rf::OptionButton *Option1, *Option2, *Option3;     // matching: coil, capacitor, tuner
    rf::OptionButton *Option4, *Option5, *Option6;     // Q: 150, 300, other
    rf::Label *Label1;                                 // loading coil L
    rf::Label *Label3;                                 // matching coil Lπ (Frame15)
    rf::Label *Label7;                                 // matching capacitor C (Frame14)
    rf::Frame *Frame2;                                 // the base box
    rf::Frame *Frame14, *Frame15;                      // capacitor and matching-coil results
    rf::Image *Image1, *Image2, *Image3;               // loading coil, capacitor, matching coil
    rf::CommandButton *Command1, *Command2;
};
void takeQChoice(CommonUi &u, const QChoice &q);
// The page's handlers of the common controls: the two buttons, the three
// matching options and the two coil hand-offs. connectCommon marks each
// coil's picture and result label as a link to its hand-off and wires them
// all; the Q options stay the page's own.
struct CommonHandlers {
    std::function<void()> results, clear, coilMatching, capacitorMatching, tuner, loadingCoil, matchingCoil;
};
void connectCommon(CommonUi &u, const CommonHandlers &h);
void takeMatchingChoice(CommonUi &u, const MatchingChoice &m);
// "Υπολογισμος" and "Καθαρισμος" side by side under the inputs.
void resultButtons(rf::Form &f, CommonUi &u, double top);
// The whip with its loading coil at `coilTop`, the loading coil's result
// beside it (in the frame `coilFrame`) with an arrow to the coil, and the
// matching coil and capacitor results at one place under the feed.
void whipWithResults(rf::Form &f, rf::LineDrawing &draw, const QString &pageName, CommonUi &u, double coilTop,
                     const QString &coilFrame);

// The base matching of the run (see loaded_vertical::baseMatching); where no
// match exists the page's advice to raise Q or lower Rg is shown instead.
std::optional<loaded_vertical::BaseMatching> matchBase(loaded_vertical::BaseMatch kind, double Rs, double X, double Q,
                                                       double Z0);

// The base match of matchBase at f (MHz): the loading coil (μH) from the
// match's reactance divided by `share` (the part of the coil's reactance the
// base sees; 1 for a coil at the base), the input resistance, and the shunt
// element, asked for where a page shows it. A zero divisor or an overflow
// is a fault, as in each page's own steps.
struct MatchedParts {
    double loadingCoil = 0, inputResistance = 0, shuntReactance = 0, omega = 0;
    double shuntCoil() const;        // μH
    double shuntCapacitor() const;   // pF
};
std::optional<MatchedParts> matchedParts(loaded_vertical::BaseMatch kind, double Rs, double X, double Q, double Z0,
                                         double f, double pi, double share = 1);

// Messages of the two whip pages (the others in vertical_messages.h).
QString qMessage();
QString matchingFailedMessage();

} // namespace loaded_whip
