#pragma once
// What the slotted-waveguide array pages share (longitudinal slots Form209,
// transverse slots Form210, slanted slots Form211):
// - the guide formulas: the frequency check, λ, the broad-side check titled
//   by λ/2, the cut-off λc and fc, λg and its early λg/4 write; the narrow-side
//   check of the pages where b is typed;
// - the probe formula (d check, then the height), the slot-length polynomial,
//   the slot width and the fixed 10 cm extension below the bottom plate;
// - the fault trap of the results handlers (rf::FaultTrap with the family's
//   text) and the slot count read as a 16-bit whole number inside it;
// - the window: the input and result frames all three have, the guide
//   drawing, the static captions with their pointers, the dimension labels.

#include "app/page.h"
#include "platform/controls.h"
#include "platform/fault_trap.h"

#include <cstdint>
#include <initializer_list>
#include <optional>

namespace slot_arrays {

extern const char *const kFaultText;   // " Με τα δεδομενα που δοθηκαν κατι δεν πηγε καλα,…"

// Masks of the results.
inline const QString kCm = QStringLiteral("####0.00 cm");
inline const QString kMm = QStringLiteral("####0.00 mm");
inline const QString kQuarter = QStringLiteral("####0.00 cm=λg/4");
inline const QString kHalf = QStringLiteral("####0.00 cm=λg/2");
inline const QString kWhole = QStringLiteral("####0.00 cm=λg");
inline const QString kGain = QStringLiteral("####0.0 dbi");

// Length below the bottom plate to the open end, cm.
constexpr double kExtension = 10;

// Resonant slot length (cm) for N slots at λ (cm): a polynomial in 1/N.
double slotLength(int N, double lamda);
// Slot width (cm) on a broad side a (cm).
double slotWidth(double a);

// The controls every page of the family has, by their names.
struct GuideControls {
    rf::TextBox *Text1, *Text2, *Text3, *Text5;     // f, N, a, d
    rf::Label *Label12, *Label14, *Label33, *Label34; // λ, λg, fc, λc
    rf::Label *Label16;                              // probe height
    rf::Label *Label28, *Label29;                    // −3 dB angles
    rf::CommandButton *Command1, *Command2;
};

class SlottedGuidePage : public rf::Page {
public:
    using Page::Page;

protected:
    // ---- the window -------------------------------------------------------
    // Caption, size, white surface, and the file menu "Αρχειο" with the
    // page's names of its print item and separator.
    void buildWindow(rf::Form &form, const char *caption, const char *printName, const char *separatorName);
    // The right column from its top: the frequency frame with λ, λg, fc and
    // λc; N beside the gain frame (its label named `gainLabel`); a; returns
    // the next free top (pixels).
    double buildGuideFrames(rf::Form &form, GuideControls &c, const char *gainLabel, rf::Label *&gain);
    // The probe frame with d and h, `extraRows` more rows left for the page.
    rf::Frame *buildProbeFrame(rf::Form &form, GuideControls &c, double top, int extraRows);
    // The −3 dB angles frame and the two buttons.
    void buildAnglesAndButtons(rf::Form &form, GuideControls &c, double top);
    // The right column of the pages with a typed narrow side: the guide
    // frames, b beside a, the probe, the angles and the buttons.
    rf::TextBox *buildBroadWallColumn(rf::Form &form, GuideControls &c, rf::Label *&gain);
    // The tooltip of the count, with its quotation marks.
    static void countToolTip(GuideControls &c);

    // A result label of the drawing and where it stands (pixels); `align`
    // 0 left, 1 right, 2 centre.
    struct ValuePlace {
        rf::Label **label;
        const char *name;
        double left, top, width;
        int align = 0;
    };
    void placeValues(rf::Form &form, std::initializer_list<ValuePlace> places);

    // An input frame of the right column (pixels) with its box.
    rf::TextBox *framedBox(rf::Form &form, const char *frameName, const char *caption, const char *box, double l,
                           double t, double w);
    // A frame of the right column holding one result label.
    rf::Label *framedValue(rf::Form &form, const char *frameName, const char *caption, const char *label, double l,
                           double t, double w);
    // A prompt and its value on one line inside a frame (pixels).
    rf::Label *prompted(rf::Form &form, QWidget *in, const char *prompt, const char *label, double l, double t,
                        double promptW, double valueW);
    // A result label on the drawing (pixels).
    rf::Label *drawingValue(rf::Form &form, const char *label, double l, double t, double w);
    // A fixed caption on the drawing (pixels), wrapped when taller than a
    // line; its pointer is in the picture.
    rf::Label *drawingText(rf::Form &form, const char *text, double l, double t, double w, double h = 18);
    // The four captions of the guide: top plate, guide, bottom plate, open
    // end, at the given tops (pixels), left edge l.
    void guideCaptions(rf::Form &form, double l, double w, double top, double guide, double bottom, double open);

    // ---- load and the results handler ------------------------------------------
    // The start-up inputs: f 2412, N 8, a = LengthA = 10, b = LengthB = 4
    // where the page has a b box, d 2.
    void loadDefaults(rf::TextBox *bBox);

    // The inputs and the values of the steps every page has.
    struct Design {
        double f = 0, a = 0, b = 0, d = 0;
        int N = 0;
        double lamda = 0;
        rf::Quantity lg, h;
    };
    // Reads f, N, a, b (from `bBox` when the page has one) and d; false
    // (after the trap's message) when N lies outside the 16-bit range.
    bool readDesign(rf::FaultTrap &trap, Design &g, rf::TextBox *bBox);
    // From the frequency check through the probe height: λ, the broad side,
    // the narrow side when b is typed, λc, fc, λg (λg/4 into `quarter`), d,
    // h. False when a check ends the press.
    bool guideAndProbe(rf::FaultTrap &trap, Design &g, bool typedB, rf::Label *quarter);
    // N from Text2, rounded half to even; no value (after the trap's
    // message) when it lies outside the 16-bit range.
    std::optional<int16_t> readCount(rf::FaultTrap &trap);
    // Steps to the broad-side check: f > 0, λ = 30000/f into Label12, then
    // λ/2 < a < λ with the message titled by λ/2. The wavelength, or no
    // value when the press ends.
    std::optional<double> frequencyAndBroadSide(rf::FaultTrap &trap, double f, double a);
    // 0 < b ≤ a and b > λ/4 (the probe fits across the narrow side).
    static bool narrowSideOk(double a, double b, double lamda);
    // λc = 2a, fc, λg, then λg/4 into `quarter` (its first write). Gives λg.
    rf::Quantity guideWavelength(rf::FaultTrap &trap, double a, double lamda, rf::Label *quarter);
    // d > 0, then the probe height into Label16; false when the check stops
    // the press. `h` gets the height (no value after a fault).
    bool probe(rf::FaultTrap &trap, double f, double d, rf::Quantity &h);
    // The slot width into `label` (mm); gives it in cm.
    rf::Quantity width(rf::FaultTrap &trap, double a, rf::Label *label);
    // The fixed extension into `label`.
    static void extension(rf::Label *label);
    // The fixed horizontal angle into Label28.
    void horizontalAngle();

    // Empties the labels.
    static void clear(std::initializer_list<rf::Label *> labels);

private:
    GuideControls *c_ = nullptr;
};

} // namespace slot_arrays
