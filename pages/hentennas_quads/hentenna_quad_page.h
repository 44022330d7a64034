#pragma once
// What the Hentenna, double-delta, butterfly, quad and two-loop pages of
// chapter 1.3 share: the window with its file menu, the input boxes each in
// a frame of its own, the two buttons, the checks of f and d with their
// messages, the multi-line result texts. The hand-off of the last frequency to the
// current-balun page is Form6005::handIn.

#include "app/page.h"
#include "platform/form.h"

#include <QString>
#include <QStringList>

namespace hentenna_quad {

inline const QString kFrequencyMessage = QStringLiteral(" Δωστε συχνοτητα f > 0 ");

// The page's window: caption, client size, white, with the menu "Αρχειο"
// (print, the separator mnuTipotaItem, exit).
void pageWindow(rf::Page &page, rf::Form &f, const QString &caption, double width, double height);

// A text box `boxName` in the frame `frameName` captioned `caption`; the
// frame at (l, t) inside `in`, `w` wide.
rf::TextBox *inputBox(rf::Form &f, const QString &frameName, const QString &caption, const QString &boxName,
                      double l, double t, double w, QWidget *in = nullptr, rf::Frame **frame = nullptr);

// The frequency box Text1 in the frame "Συχνότητα f(MHZ) =" and under it
// the diameter box Text2 in "Διαμετρος αγωγών d(mm) =", the frames named
// by the page.
struct FrequencyAndDiameter {
    rf::Frame *frequencyFrame, *diameterFrame;
    rf::TextBox *Text1, *Text2;
};
FrequencyAndDiameter frequencyAndDiameter(rf::Form &f, const QString &frequencyFrame, const QString &diameterFrame,
                                          double l, double t, double w, QWidget *in);

// Command1 and Command2 side by side (or one under the other), each `w` wide.
struct Buttons {
    rf::CommandButton *Command1, *Command2;
};
Buttons buttons(rf::Form &f, double l, double t, double w, const QString &compute, const QString &clear,
                QWidget *in = nullptr, bool stacked = false);

// A multi-line result text: a left-aligned label on a yellow or white
// ground, its text from the top.
rf::Label *resultText(rf::Form &f, const QString &name, double l, double t, double w, double h, QWidget *in,
                      bool yellow);

// The page opens at the frequency `fValue` (MHz) and the diameter `dValue`
// (mm): kept as f and d, written into the boxes.
void openAt(rf::TextBox *fBox, rf::TextBox *dBox, double &f, double &d, double fValue, double dValue);
// Reads f and d from the boxes; they are kept before any check.
void readInputs(rf::TextBox *fBox, rf::TextBox *dBox, double &f, double &d);

// f > 0, with the frequency message; the value is stored by the caller
// before this check.
bool frequencyOk(double f);

// `text` followed by `value` through `mask`.
QString valueLine(const char *text, double value, const char *mask);
// `text`, then `value` as a plain number, then `unit` ("7 dbd").
QString numberLine(const char *text, double value, const char *unit);
// The lines joined by line breaks (CrLf), none after the last.
QString joined(const QStringList &lines);

} // namespace hentenna_quad
