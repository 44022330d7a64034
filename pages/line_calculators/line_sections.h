#pragma once
// Components made of a piece of line: the trap capacitor cut from coax by
// its capacitance per cm (Form12), the capacitor of an open-ended section
// (Form12a) and the coil of a short-circuited one (Form12b). Their formulas,
// tested without a window, and the screen they share: caption rows with
// their boxes, the result labels, the two buttons and the drawing of the
// cable piece with its open or short-circuited end.
//
// Units: C in pF, L in µH, f in MHz, Z in Ω, lengths in cm.

#include "platform/form.h"

#include <QString>
#include <array>

namespace line_sections {

// ---- formulas ----------------------------------------------------------------

// Quick method: a cable of Cκ pF/cm is C/Cκ cm long for C pF.
double cableLengthCm(double C, double perCm);

// An open-ended line of electrical length θ looks into -j·Zo·cot θ, so a
// capacitor of reactance Xc = 1/(2πfC) needs θ = arctan(Zo/Xc); on a cable of
// velocity factor Vf that is 100·θ·Vf/k cm with k = 2πf/300 rad/m.
struct OpenSection {
    double Xc, k, theta, lengthCm;
};
OpenSection openSection(double C, double f, double Zo, double Vf);
// The longest piece the capacitor page builds: a quarter wave on a cable of
// velocity factor 0.66 (0.66·30000/(4f) = 4950/f cm), whatever Vf is given.
double openSectionLimitCm(double f);

// A short-circuited line looks into j·Zo·tan θ, so a coil of XL = 2πfL needs
// θ = arctan(XL/Zo): 100·θ·λ/(2π)·Vf cm with λ = 300/f m.
struct ShortSection {
    double XL, theta, lengthCm, degrees;
};
ShortSection shortSection(double L, double f, double Zo, double Vf);

// ---- screen pieces -------------------------------------------------------------

// A caption row: the beginning of the caption at the left, its end (the
// symbol) set right against the box at boxLeft.
struct Row {
    rf::Label *begin, *end;
    rf::TextBox *box;
};
Row inputRow(rf::Form &form, int row, const QString &beginText, const QString &endText, const QString &boxName,
             double top, double boxLeft, double boxWidth);

// The results button and the clear button (none on the trap page).
rf::CommandButton *resultsButton(rf::Form &form, double left, double top, double width);
rf::CommandButton *clearButton(rf::Form &form, double left, double top, double width);

// The cable piece drawn from x1 to x2 on the axis y: shield and inner
// conductor, the two feed terminals at the left, and at the right an open end
// or a short across it with its caption below. Above it a length mark with
// the result label (lengthName) in its middle, a second result label
// (secondName, when given) right below that one, and the piece's caption
// above the mark.
enum class End { Open, Short };
struct CableText {
    QString lengthName, secondName;          // result labels
    QString endCaption, endCaptionName;      // "Ανοιχτο κυκλωμα" and its kin
    QString pieceCaption, pieceCaptionName;  // "Μηκος Καλωδιου" and its kin
};
struct CableDrawing {
    rf::Label *length, *second, *endCaption;
};
CableDrawing cableDrawing(rf::Form &form, double x1, double x2, double y, End end, const CableText &text);

// The capacitor and coil pages: four caption rows with their boxes (value,
// f, Zo, Vf), the results and clear buttons, and the cable piece with its
// end and the result labels on its length mark.
struct SectionPageText {
    std::array<QString, 4> begins, ends;   // the two ends of each row's caption
    QString firstHint;                     // Text1's hover hint
    End end;
    CableText cable;
};
// The controls both pages have; each page's Ui derives from it.
struct SectionUi {
    rf::TextBox *Text1, *Text2, *Text3, *Text4;   // value, f MHz, Zo Ω, Vf
    rf::Label *Label1;                            // the length, cm
    rf::CommandButton *Command1, *Command2;
};
// Builds them into `ui`; gives the caption rows and the drawing for the
// page's own additions.
struct SectionPage {
    std::array<Row, 4> rows;
    CableDrawing drawing;
};
SectionPage buildSectionPage(rf::Form &form, const SectionPageText &text, SectionUi &ui);

// The capacitor and coil pages: the program-wide Zo set to 50 and the
// page's example values written into its four boxes (the third is Zo).
void loadSectionDefaults(const std::array<rf::TextBox *, 4> &boxes, double value, double f, double vf);
// Their activation: the focus to the first box, then the results button.
void focusThenPress(rf::TextBox *first, rf::CommandButton *results);

// The boxes of Form12a and Form12b read in their order, with the shared Zo
// set from the third box before any check (a refused value stays there).
struct SectionInputs {
    double value = 0, f = 0, vf = 0;
};
// Checks value, f, Zo and Vf in that order with the page's four messages;
// false at the first that fails (its message shown).
bool readSectionInputs(const std::array<rf::TextBox *, 4> &boxes, const std::array<QString, 4> &messages,
                       SectionInputs &in);

} // namespace line_sections
