#pragma once
// What the open-line multiband dipole pages share: the pictures of the gain
// and main-lobe angle of long wires with their radiation patterns (G5RV,
// ZS6BKW and the radiation page), the drawing of a flat top fed by an open
// line through a balun and a coax to a tuner (G5RV and ZS6BKW), the frame of
// line types with its velocity factor (G5RV and the general-coverage dipole)
// and the window of the picture pages.

#include "app/page.h"
#include "pages/dipoles/dipole_sketch.h"
#include "platform/form.h"

#include <array>

namespace openline {

inline const QColor kYellow{0xFF, 0xFF, 0x00};
inline const QColor kWhite{0xFF, 0xFF, 0xFF};

// A picture page: caption, white client area `w` × `h` twips, the file menu.
void pictureWindow(rf::Page &page, rf::Form &f, const QString &caption, double w, double h);

// A computed value: an empty yellow label, centred, at (l, t) pixels.
rf::Label *valueLabel(rf::Form &f, const char *name, double l, double t, double w, double h, QWidget *in = nullptr);

// "ΥΠΟΛΟΓΙΣΜΟΣ" (yellow) and "ΚΑΘΑΡΙΣΜΟΣ" (pink) side by side, `w` × `h`
// pixels each, `gap` apart, at (l, t) pixels.
struct ResultButtons {
    rf::CommandButton *Command1, *Command2;
};
ResultButtons resultButtons(rf::Form &f, double l, double t, double w, double h, double gap);

// Drawing pieces in pixels: a centre-fed wire in two halves between three
// insulators with dotted ropes out to `ropeLeft` and `ropeRight`, and the
// dotted dimension lines with arrow heads at both ends.
void centreFedWire(dipoles::Sketch &s, double left, double centre, double right, double y, const QColor &colour,
                   int widthPx, double ropeLeft, double ropeRight);
void dottedDimensionH(dipoles::Sketch &s, double x1, double x2, double y);
void dottedDimensionV(dipoles::Sketch &s, double x, double y1, double y2);

// ---- gain and angle graph with the patterns under it ---------------------------
// The title label `titleName` over the graph picture, the pattern picture
// under it with its captions "λ/2" and "10λ" and two blank white labels over
// parts of it. Images are named Image<firstImage>, Image<firstImage + 1>;
// the four labels Label<firstLabel> … Label<firstLabel + 3>.
struct RadiationPictures {
    rf::Label *title;
    rf::Image *graph, *patterns;
    rf::Label *halfWave, *tenWaves, *blank1, *blank2;
};
inline constexpr double kRadiationWidth = rf::px(310);
inline constexpr double kRadiationHeight = rf::px(424);
RadiationPictures radiationPictures(rf::Form &f, double left, double top, const QString &titleName, int firstImage,
                                    int firstLabel);

// ---- the flat top, its open line, balun, coax and tuner ------------------------
// Drawn at the page's right of the graph (pixels): flat top at y = 96 from
// x = 360 to 980 fed at x = 670; the open line down to the balun frame at
// kBalunTop; the coax down to the tuner, the transceiver left of it.
namespace flat_top {
inline constexpr double kCentre = 670, kWireY = 96, kLineTop = 100, kBalunTop = 382, kTunerTop = 494;
}
struct FlatTopTexts {
    const char *wireSize;        // Label6, Label7: the wire cross-section
    const char *balunCaption;    // Frame4
    const char *balunLabelName;  // the label inside it
    const char *balunLabel;
};
struct FlatTopDrawing {
    rf::Label *Label1, *Label3, *Label2;   // total, left half, right half
    rf::Label *Label6, *Label7;            // wire cross-section on each half
    rf::Frame *Frame4;                     // the balun
    rf::Label *balunLabel;
    rf::Label *Label5;                     // "Ζο=50Ω"
    rf::Frame *Frame5;                     // "TUNER"
    rf::Image *transceiver;
};
// Lines and shapes are drawn with the page's sketch; images are named from
// Image<firstImage>.
FlatTopDrawing flatTopDrawing(rf::Form &f, dipoles::Sketch &s, const FlatTopTexts &texts, int firstImage);

// ---- line types ---------------------------------------------------------------
// The frame "Ανοιχτη γραμμη προσαρμογης" with "Συντελ.Βραχυνσης=" and the box
// Text2, and an untitled frame inside for the options Option1 … Option5;
// the options are made by lineTypeOptions, after the page's buttons, so that
// the tab order goes from Text2 to the buttons.
struct LineTypes {
    rf::Frame *frame, *types;
    rf::Label *caption;
    rf::TextBox *Text2;
    std::array<rf::OptionButton *, 5> options;   // Option1 … Option5
};
LineTypes lineTypeFrame(rf::Form &f, double l, double t, double w, double h, const QString &captionName);
// Option1 … Option4 set `vf` to their factor and write it into Text2;
// chosen with the mouse they then press `compute`. Option5 "Αλλη" empties
// Text2. `vf` lives as long as the page.
void lineTypeOptions(rf::Form &f, LineTypes &types, const std::array<double, 4> &factors, double &vf,
                     rf::CommandButton *compute);

} // namespace openline
