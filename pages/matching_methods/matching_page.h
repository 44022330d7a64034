#pragma once
// What the gamma and omega pages share on screen: the ruled table at the
// foot of the page (data on the left under "ΔΕΔΟΜΕΝΑ", results on the
// right, the two buttons in the results' header) and the fixed drawing of a
// centre-fed dipole with its matching rod above it.

#include "app/line_drawing.h"
#include "app/page.h"
#include "platform/form.h"

#include <QColor>
#include <QString>
#include <initializer_list>

namespace matching_page {

// Top of the results table on the gamma-match pages, twips.
inline constexpr double kTableTop = 6600;

// Colours of the pages.
inline const QColor kResultGreen(0xC0, 0xFF, 0xC0);
inline const QColor kHandOffYellow(0xFF, 0xFF, 0x80);
inline const QColor kButtonGreen(0x80, 0xFF, 0x80);
inline const QColor kDipoleRed(0xFF, 0x00, 0x00);
inline const QColor kRodPink(0xFF, 0x80, 0xC0);
inline const QColor kYellow(0xFF, 0xFF, 0x00);
inline const QColor kOrange(0xFF, 0xA0, 0x40);

// Client area of the table pages (fits a 1024 × 768 screen).
inline constexpr double kClientWidth = 15240, kClientHeight = 9960;

// The controls of the table's header and data half that the pages share;
// each page's Ui derives from one of these.
struct TableUi {
    rf::Label *Label8 = nullptr;                          // "ΔΕΔΟΜΕΝΑ"
    rf::CommandButton *Command1 = nullptr, *Command2 = nullptr;
    rf::TextBox *Text1 = nullptr, *Text2 = nullptr;       // f (MHz), d1 (mm)
    rf::Label *Label15 = nullptr, *Label16 = nullptr;     // their captions
};
struct ExactTableUi : TableUi {
    rf::TextBox *Text3 = nullptr, *Text4 = nullptr;       // d2, S (mm)
    rf::TextBox *Text5 = nullptr, *Text6 = nullptr;       // the dipole's R and X (Ω)
    rf::TextBox *Text7 = nullptr;                         // Z0 (Ω)
    rf::Label *Label21 = nullptr, *Label22 = nullptr;     // captions of d2 and S
    rf::Label *Label24 = nullptr, *Label23 = nullptr;     // caption of R, "+j"
    rf::Label *Label27 = nullptr;                         // caption of Z0
};

// The ruled table: `inputRows` rows on the left, `resultRows` on the right,
// under a header row; rules are drawn at construction.
class Table {
public:
    Table(rf::Form &f, rf::LineDrawing &lines, double top, int inputRows, int resultRows);

    // The header: "ΔΕΔΟΜΕΝΑ" (Label8) on the left, Command1 "ΥΠΟΛΟΓΙΣΜΟΣ"
    // (green) and Command2 "ΚΑΘΑΡΙΣΜΟΣ" on the right.
    void header(TableUi &u);
    // The frequency and dipole-diameter rows (Text1, Text2).
    void frequencyAndDiameter(TableUi &u);
    // All seven boxes of the exact pages: f, d1, d2 (Label21), S (Label22),
    // the dipole's R and X side by side (Label24, "+j" Label23) and Z0 with
    // the caption `lineCaption` (Label27).
    void exactInputs(ExactTableUi &u, const QString &lineCaption);

    // An input row: caption right-justified, then its box.
    rf::TextBox *input(int row, const QString &captionName, const QString &caption, const QString &box,
                       rf::Label *&captionLabel);

    // A result row: caption right-justified, then a light-green value.
    rf::Label *result(int row, const QString &captionName, const QString &caption, const QString &value);
    // A range row: two values with "εως" between them.
    void rangeResult(int row, const QString &captionName, const QString &caption, const QString &low,
                     const QString &wordName, const QString &high);

private:
    double rowTop(int row) const;
    rf::Label *valueLabel(const QString &name, double left, double top, double width);

    rf::Form &f_;
    double top_;
};

// A hand-off label lying exactly over a result value (hidden, yellow): a
// caller shows its own value there instead of the page's. Made after the
// value, so it stays above it whatever either later shows.
rf::Label *overlayLabel(rf::Form &f, const QString &name, rf::Label *under);

// A caller's number written into a box (text with a point), then locked.
void writeLocked(rf::TextBox *box, double value);
// A caller's text written into a hand-off label, which is then shown.
void showOverlay(rf::Label *label, const QString &caption);

// The Yagi designers' hand-off as the approximate pages take it, in this
// order: Text1 ← f and locked, Text2 ← d and locked, the overlay label ←
// `length` and shown, Command1 disabled, Command2 hidden. Loads the page
// first if it is not open; the caller shows it afterwards.
void lockForYagi(rf::Form &f, double freq, double diameter, const QString &overlay, const QString &length);

// The help menu "Βοηθεια" of the pages that list the about item first:
// about, separator (mnuTipota2Item), theory.
void aboutFirstHelpMenu(rf::Page &page);

// A result value placed on the drawing or in a frame: bordered, bold,
// centred, on the given colour.
rf::Label *valueBox(rf::Form &f, const QString &name, double left, double top, double width, const QColor &back,
                    QWidget *in = nullptr);

// An input in a frame captioned as the input (height 720 twips): the box
// sits at the frame's left. `frame` receives the frame.
rf::TextBox *framedInput(rf::Form &f, rf::Frame *&frame, const QString &frameName, const QString &box, double left,
                         double top, double width, const QString &caption);

// The window of a matching page: its caption, the client area of the
// table pages, a white background.
void setUpWindow(rf::Form &f, const QString &caption);

// ---- pieces of the fixed drawings ----
// A bold, transparent mark of the drawing ("A", "d1", "Ζο").
rf::Label *mark(rf::Form &f, const char *name, double left, double top, double width, const QString &text,
                int align = rf::Label::Center);
// A dotted dimension line with arrowheads at both ends, and its dotted
// extension lines.
void dimension(rf::LineDrawing &lines, double x1, double y1, double x2, double y2);
void extension(rf::LineDrawing &lines, double x1, double y1, double x2, double y2);
// Two arrows pointing from above and below at the edges of a horizontal
// conductor on y = axisY: its diameter.
void diameterArrows(rf::LineDrawing &lines, double x, double axisY, double halfThickness);
// A length dimension at height atY between x1 and x2, with extension lines
// from the object at fromY.
void lengthDimension(rf::LineDrawing &lines, double x1, double x2, double fromY, double atY);
// A horizontal tube (grey) with a break mark near each end.
void brokenTube(rf::LineDrawing &lines, double left, double right, double y);
// A break mark across a tube drawn on y: two short slanted strokes.
void breakMark(rf::LineDrawing &lines, double x, double y);
// A capacitor: two plates across a horizontal lead at y, at x1 and x2.
void capacitorPlates(rf::LineDrawing &lines, double x1, double x2, double y);

// The letters and captions of the dipole drawing, by the page's own label
// names (every page of the family names them alike); a null name leaves that
// mark out.
struct RodDrawing {
    const char *A = "Label3", *B = "Label4", *S = "Label5", *d1 = "Label6", *d2 = "Label7";
    const char *C = "Label1";               // series capacitor
    QString cCaption = QStringLiteral("C");
    const char *line = "Label2";            // the coaxial line
    QString lineCaption = QStringLiteral("Ζο");
    const char *feedMark = nullptr;         // "<--Ζδ-->" at the dipole's centre
    const char *Cw = nullptr;               // the omega's parallel capacitor "Cω"
};
// The dipole (thick red) with its length A, the rod (pink) below its right
// half, strapped to it at the outer end, length B at spacing S; the coaxial
// line from below, its braid up to the dipole's centre, its inner conductor
// through the series capacitor to the rod's inner end; with Cw the parallel
// capacitor from the rod's inner end to the dipole's centre.
void drawDipoleWithRod(rf::Form &f, rf::LineDrawing &lines, const RodDrawing &marks);

// The two notes of the impedance at the rod's feed end, left of the line.
rf::Label *feedNote(rf::Form &f, const QString &name, int line);

// Points the page's typed members at labels that the shared builders made,
// found by their names.
struct LabelBinding {
    rf::Label *&member;
    const char *name;
};
void bindLabels(const rf::Form &f, std::initializer_list<LabelBinding> bindings);

} // namespace matching_page
