#pragma once
// What the line-loss and SWR pages (Form402 … Form406) share on screen and
// in their checks: the window, the input frame "Δίδονται:" built from a list
// of rows, the result frame "Ζητούνται:" with its multi-line Label1, the
// arrow from one frame to the other, the red note, the two buttons, the
// circuit picture, the shared input texts and the checks of the two pages
// that feed an antenna through a line (Form402, Form406).

#include "platform/form.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace rf {
class Page;
}

namespace line_loss_page {

// The design area of every page of the family, in twips.
inline constexpr double kClientWidth = 15240, kClientHeight = 10080;

void setUpWindow(rf::Form &f, const QString &caption);

// One input row: the box, and the caption standing left of it.
struct InputRow {
    const char *box;
    const char *caption;
    const char *toolTip = nullptr;
};

// The frame Frame1(0) "Δίδονται:" at (left, top) in pixels with one row per
// entry, boxes in creation (tab) order; the captions are the control array
// Label2 indexed by the row. Its height follows the number of rows.
struct InputFrame {
    rf::Frame *frame = nullptr;
    std::vector<rf::TextBox *> boxes;
};
InputFrame inputFrame(rf::Form &f, double leftPx, double topPx, double widthPx, const std::vector<InputRow> &rows);
// Row geometry inside the input frame, in pixels (for controls beside a box).
double rowTopPx(int row);
inline constexpr double kRowHeightPx = 26, kBoxWidthPx = 116;
double boxLeftPx(double frameWidthPx);

// The frame Frame1(1) "Ζητούνται:" with the result label Label1 filling it.
rf::Label *resultFrame(rf::Form &f, double leftPx, double topPx, double widthPx, double heightPx);

// A thick arrow drawn with lines from the input frame to the result frame.
void frameArrow(rf::Form &f, double x1Px, double x2Px, double yPx);

// The red note about VSWR1 and VSWR2 on every page of the family.
rf::Label *note(rf::Form &f, double leftPx, double topPx, int index = -1);

// "Υπολογισμός" and "Καθαρισμός" side by side at (left, top) in pixels.
struct Buttons {
    rf::CommandButton *results, *clear;
};
Buttons buttons(rf::Form &f, const QString &resultsName, double leftPx, double topPx);

// The circuit picture Image1.
rf::Image *circuit(rf::Form &f, const QString &picture, double leftPx, double topPx, double widthPx,
                   double heightPx);

// Lines of a result text joined by CR LF: the first `singleBreaks` pairs by
// one line break, every later pair with an empty line between them.
QString resultText(const QStringList &lines, int singleBreaks = 0);

// ---- the texts the pages share ------------------------------------------------
extern const char *const kZoCaption;       // "Χαρακτηρiστική αντίσταση γραμ Ζo(Ω) ="
extern const char *const kZoToolTip;
extern const char *const kZgCaption;       // "Εσωτερική αντίσταση πομπού Zg(Ω) ="
extern const char *const kZgMessage;
extern const char *const kMatchedLossMessage;   // d*(db/m) <= 1540
// "   Aπώλειες γραμμής σε προσαρμογή Lm = " and the two lines that follow it
// on the pages that start from measured ratios.
extern const char *const kMatchedLossLine, *const kAddedLossLine, *const kTotalLossLine, *const kPowerLine;

// Shows the length-or-loss message and returns false above 1540 dB.
bool matchedLossOk(double Lm);

// ---- the two pages that feed an antenna through a line ---------------------
// Their first eight boxes are the same (f, d, Zo, vf, loss, R2, X2, Zg); the
// ninth is the source (Vg on Form402 in Text10, Pg on Form406 in Text9).
struct FeedInputs {
    double f = 0, d = 0, Zo = 0, vf = 0, a100 = 0, R2 = 0, X2 = 0, Zg = 0, source = 0;
};
// The rows of Text1 … Text8 with their captions and tooltips.
std::vector<InputRow> feedRows();
// Reads the nine boxes in their order.
FeedInputs readFeed(const std::vector<rf::TextBox *> &boxes);
// The first five result lines (f, λ, dηλ, VSWR2, VSWR1) and the last two
// (R1, X1); λ and the impedances with the page's masks.
QStringList feedHead(double f, double lambda, const QString &lambdaMask, double degrees, double VSWR2, double VSWR1);
QStringList feedTail(double R1, double X1, const QString &mask);
// The eight checks in their order; the length, loss and source checks and
// their texts are the page's own.
struct FeedChecks {
    bool lengthOk;
    const char *lengthMessage;
    const char *lossMessage;
    const char *sourceMessage;
};
bool feedInputsOk(const FeedInputs &in, const FeedChecks &page);

// ---- the three pages that start from measured ratios (Form403 … Form405) ----
// Zg (Text1, locked), Zo (Text2) and P1 (Text3), then the page's own rows;
// the circuit picture above the two frames, the arrow, the buttons Command1
// and Command2 and the note.
struct MeasuredUi {
    rf::TextBox *Text1, *Text2, *Text3, *Text4, *Text5;
    rf::Label *Label1, *Label8;
    rf::CommandButton *Command1, *Command2;
};
// Builds the page into `u` (Text1 … Text5 and the rest) and returns every
// box in order, the page's further rows included.
std::vector<rf::TextBox *> measuredLayout(rf::Form &f, const std::vector<InputRow> &ownRows, MeasuredUi &u);
// Zg, Zo and P1 at load: 50 Ω, 50 Ω, 100 W.
void measuredDefaults(MeasuredUi &u);
// Empties the result text and puts the focus in Text1.
void clearMeasured(MeasuredUi &u);
// The checks of Zg, Zo and P1 in their order; the Zo text is the page's.
bool measuredInputsOk(double Zg, double Zo, double P1, const char *zoMessage);
// The lines of Lm, Lad, Lt and P2 as these pages write them.
QStringList lossLines(double Lm, double Lad, double Lt, double P2);

} // namespace line_loss_page
