#pragma once
// What the simple full-wave loop pages share (Form3302a, Form3302,
// Form3302b, Form3302c, Form3303, Form3304): the loop-length curve, the
// window with its drawing behind the controls, values and captions in
// frames, the marks written on a drawing and the diameter check. Geometry
// here is in pixels of the page's client area: the drawings are SVG files
// of the same pixel size, so a mark sits where its picture puts it.

#include "app/page.h"
#include "platform/form.h"

#include <QColor>
#include <QString>

namespace simple_loops {

// ---- the loop-length curve ------------------------------------------------
// K, the full-wave loop perimeter in feet times the frequency in MHz, read
// from a published curve against the conductor diameter in wavelengths
// x = f·d / 299796.2 (f in MHz, d in mm): 1005 up to x = 0.00027, straight
// lines between the seven points, 1028.8 from x = 0.0032 on.
double quadK(double f, double d);
// The loop perimeter in metres for K: K / f feet.
double perimeterFromK(double k, double f);

// ---- window and controls ----------------------------------------------------
// The window: caption, client area w × h pixels, white, the drawing
// `picture` (resources/pictures) behind the controls when given, and the
// file menu with the page's own separator name and caption.
void loopWindow(rf::Page &page, rf::Form &f, const QString &caption, double w, double h, const QString &picture,
                const QString &separatorName, const QString &fileCaption = QStringLiteral("Αρχειο"));

// An input box alone in a frame that carries its caption.
rf::TextBox *framedInput(rf::Form &f, const QString &frameName, const QString &caption, const QString &boxName,
                         double l, double t, double w);
// A result alone in a frame that carries its caption: bordered and bold.
rf::Label *framedResult(rf::Form &f, const QString &frameName, const QString &caption, const QString &labelName,
                        double l, double t, double w);

// A caption or mark on a drawing, transparent, one line high unless `h`
// is given; bold marks are centred on their box.
rf::Label *mark(rf::Form &f, const QString &name, double l, double t, double w, const QString &text,
                const QColor &colour = Qt::black, bool bold = false, double h = 17);

// The "ΥΠΟΛΟΓΙΣΜΟΣ" and "ΚΑΘΑΡΙΣΜΟΣ" buttons, one under the other.
struct Buttons {
    rf::CommandButton *Command1, *Command2;
};
Buttons resultButtons(rf::Form &f, double l, double t, double w = 150);

// The colours of the drawings' captions.
inline const QColor kFeedLine(0x00, 0x00, 0xC0);     // cables and their impedances
inline const QColor kSection(0x80, 0x00, 0x80);      // the 75 Ω sections
inline const QColor kNote(0xC0, 0x00, 0x00);         // notes in red

// ---- checks -------------------------------------------------------------------
// d > 0 with the message " Δωστε διαμετρο aγωγων  d > 0 ".
bool diameterOk(double d);

} // namespace simple_loops
