#pragma once
// What the two top-hat vertical pages (Form3202Hat1, Form3202Hat2) share on
// screen and in their checks: the hat-shape choice and the five hat frames
// at one place over the mast's top, each drawing its hat from the side; the
// coil-Q frame with the matching choice; the mast's feed and ground with the
// matching section's pictures and frames; the results frames; the messages.
// Each page keeps its own captions, places, names and steps.
//
// Geometry in twips of the page's surface unless a container is given.

#include "app/line_drawing.h"
#include "pages/hf_verticals/tophat_matching.h"
#include "platform/form.h"

#include <QString>
#include <array>

namespace tophat {

// ---- hat shapes ------------------------------------------------------------------------------

enum class Hat { Disc, Gamma, Tee, Cross, Lambda, None };

// Frame "Χωρητικοτητα κεφαλης": Option4 "Δισκος", Option5 "Γ", Option6 "Τ",
// Option7 "+", Option8 "Λ" and, where the page has it, Option11 "Χωρις";
// none selected at design.
struct ShapeChoice {
    rf::Frame *Frame18;
    rf::OptionButton *Option4, *Option5, *Option6, *Option7, *Option8;
    rf::OptionButton *Option11;   // nullptr where the page has no "Χωρις"
};
ShapeChoice shapeChoice(rf::Form &f, double left, double top, double width, bool withoutHat);
Hat chosenHat(const ShapeChoice &c);

// One row of a hat frame that gives the hat's size: its caption and value,
// a result label or an input box.
struct SizeRow {
    const char *captionName;   // name of the caption label
    const char *caption;
    const char *valueName;
    bool input;
};
struct HatSizes {
    SizeRow disc, gamma, tee, cross, lambda;
};

// The five hat frames, all at one place: Frame8 "Δισκος", Frame14 "Γ",
// Frame16 "Τ", Frame17 "+", Frame19 "Λ". Each draws the top of the mast and
// its hat seen from the side on its left (the disc the ellipse Shape1, the Λ
// its angle Label13 "φ") and holds on its right the hat's size row, the wire
// diameter (Text15 … Text18, design "1.785" is the page's), the Λ's angle
// Text14 and the hat capacitance Label14 … Label22.
struct HatFrames {
    rf::Frame *Frame8, *Frame14, *Frame16, *Frame17, *Frame19;
    rf::Label *Label14, *Label16, *Label18, *Label20, *Label22;
    rf::TextBox *Text15, *Text16, *Text17, *Text18, *Text14;
    rf::Control *discSize, *gammaSize, *teeSize, *crossSize, *lambdaSize;
    rf::Label *Label6;    // the Τ frame's size caption
    rf::Label *Label13;   // "φ"
    rf::Shape *Shape1;    // the disc
    int nextLine;         // the number of the page's next Line control
    std::array<rf::Frame *, 5> frames() const { return {Frame8, Frame14, Frame16, Frame17, Frame19}; }
};
// The mast stands in the frames at kMastInFrame from their left edge.
inline constexpr double kHatFrameWidth = 5520, kHatFrameHeight = 2280, kMastInFrame = 1020;
HatFrames hatFrames(rf::Form &f, double left, double top, const HatSizes &sizes, int firstLine);
// Shows the chosen hat's frame and hides the others (all for no hat).
void showHat(const HatFrames &h, Hat hat);
// The frame and the capacitance label of a hat.
rf::Frame *frameOf(const HatFrames &h, Hat hat);
rf::Label *capacitanceOf(const HatFrames &h, Hat hat);

// ---- coil Q and matching choice ----------------------------------------------------------------

// Frame12 with the Q box Text7, the presets Option1 "Χαμηλο" (100), Option2
// "Υψηλο" (300), Option3 "Αλλο", and inside it the frame "Προσαρμογη" with
// Option9 (low-pass) and Option10 (high-pass); none selected at design.
struct QChoice {
    rf::Frame *Frame12;
    rf::TextBox *Text7;
    rf::OptionButton *Option1, *Option2, *Option3;
    rf::Frame *matching;
    rf::OptionButton *Option9, *Option10;
};
struct QChoiceTexts {
    const char *caption;         // of Frame12
    const char *matchingName;    // of the matching frame
    const char *lowPass, *highPass;
};
QChoice qChoice(rf::Form &f, double left, double top, double width, const QChoiceTexts &texts);
inline constexpr double kQChoiceHeight = 1980;
Pass chosenPass(const QChoice &q);

// ---- the inputs column ------------------------------------------------------------------------

// The left column both pages share: the frequency box Text1 (Frame1), the
// ground-loss box Text8 (Frame13 "Αντισταση προσγειωσης (Ω)"), the coil-Q
// frame with the matching choice, the hat-shape choice and the buttons
// Command1 "ΥΠΟΛΟΓΙΣΜΟΣ" and Command2 "ΚΑΘΑΡΙΣΜΟΣ".
struct InputsColumn {
    rf::TextBox *Text1, *Text8;
    QChoice q;
    ShapeChoice shapes;
    rf::CommandButton *Command1, *Command2;
};
InputsColumn inputsColumn(rf::Form &f, double width, const char *frequencyCaption, const QChoiceTexts &q,
                          bool withoutHat);

// ---- feed, ground and the matching section -----------------------------------------------------

// Where the feed runs: from the mast's base at (mastX, baseY) to the line's
// box at lineX; the ground return at groundY under it, the ground symbol
// under the mast.
struct Feed {
    double mastX, baseY, groundY, lineX;
    double seriesLeft;                            // the series element on the feed
    double shuntLineSide, shuntAntennaSide;       // the shunt element's places
    double frame9LineSide, frame9AntennaSide;
    double frame5Left, frame5Top;
};
inline constexpr double kSeriesWidth = 1080, kShuntWidth = 480;
inline constexpr double kElementFrameWidth = 2520, kElementFrameHeight = 1020;

// The names of the four pictures on the page.
struct SectionNames {
    const char *seriesCoil, *seriesCapacitor, *shuntCapacitor, *shuntCoil;
    const char *frame5Caption, *frame9Caption;   // design captions
};
// Draws the feed and the ground and builds the section at its design
// places (the shunt element on the line side).
Section feedAndSection(rf::Form &f, rf::LineDrawing &draw, const QString &pageName, const Feed &feed,
                       const SectionNames &names);

// ---- results -------------------------------------------------------------------------------------

// Frame15 "Αντισταση ακτινοβολιας Rα=" with Rrad (Label8) and Rin (Label25),
// Frame6 "Bαθμος Αποδοσης κεραιας % η=" with η (Label4).
struct Results {
    rf::Label *Label8, *Label25, *Label4;
};
Results results(rf::Form &f, double left, double top, double width);

// A height box with the electrical length beside it: Frame `frameName`
// holding the box, the caption label "ή" and the angle's result label.
struct HeightBox {
    rf::TextBox *box;
    rf::Label *angle;
};
HeightBox heightBox(rf::Form &f, const QString &frameName, const QString &caption, const QString &boxName,
                    const QString &orName, const QString &orCaption, const QString &angleName, double left,
                    double top, double width);

// ---- messages --------------------------------------------------------------------------------

QString qMessage();
QString wireDiameterMessage();   // Hat1's one message for all four diameters
QString angleMessage();
// The mast (or lower section) too thick for the line model: 4000·h/d ≤ 1,
// and the stricter ≤ e where its impedance 60·(ln(4000·h/d) − 1) is no
// longer positive. `what` is "h(m)/d(mm)" or "h1(m)/d1(mm)".
QString ratioMessage(const QString &what);
QString impedanceRatioMessage(const QString &what);
// 4000·h/d must exceed e (Zkat > 0).
bool impedancePositive(double h, double d);

} // namespace tophat
