#pragma once
// What the coaxial collinear pages share (Form16, Form3203c, Form3203 and
// the construction page Form3203b): the window with its file menu (print,
// exit) and, on some, the help menu; the reading and checks of frequency,
// cable factor and element diameter; the frame with a captioned box; the
// drawn stack of sections with a crossed joint between neighbours.
// Values and marks on the drawings come from simple_vertical_page.h.
// Geometry in pixels.

#include "app/line_drawing.h"
#include "app/page.h"

#include <QColor>
#include <QString>
#include <vector>

namespace collinear {

inline const QColor kBraid = QColor(0, 0, 0);
inline const QColor kInner = QColor(200, 0, 0);
inline const QColor kPointer = QColor(128, 128, 0);   // olive

// Caption, client size, white background, the menu "Αρχειο" with print and
// exit, and the help menu (theory, about) where the page has one.
void pageWindow(rf::Page &page, rf::Form &f, const QString &caption, double widthPx, double heightPx,
                bool helpMenu);

// A frame holding a caption and a text box after it.
rf::TextBox *captionedBox(rf::Form &f, const QString &frameName, const QString &frameCaption,
                          const QString &labelName, const QString &labelCaption, const QString &boxName, double x,
                          double y, double w, double labelW);

// The inputs of a collinear design: f (MHz), the cable's factor and a
// diameter (mm), stored before the checks, which stop at the first failure
// with its message; the diameter's message is the page's own.
struct Inputs {
    double f = 0, vf = 0, d = 0;
};
bool readDesign(rf::TextBox *fBox, rf::TextBox *vfBox, rf::TextBox *dBox, Inputs &in,
                const QString &diameterMessage);
// Writes the inputs into their boxes as plain number text (start-up).
void showInputs(rf::TextBox *fBox, rf::TextBox *vfBox, rf::TextBox *dBox, const Inputs &in);

// A vertical stack of sections from `top` down at `x`: the sections drawn
// in turn black and red, a small square shape on every joint from section
// `firstCrossed` to `lastCrossed` (the joint above each of them), named
// Shape<firstShape>, … in order. Returns the y of each section's middle
// and, last, the foot of the stack.
std::vector<double> drawStack(rf::Form &f, rf::LineDrawing &d, double x, double top,
                              const std::vector<double> &heights, int firstCrossed, int lastCrossed,
                              int firstShape);

} // namespace collinear
