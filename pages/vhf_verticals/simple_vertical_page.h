#pragma once
// What the simple VHF/UHF vertical pages share (the λ/2 and 5/8 λ monopole
// Form3201, the λ/4 and λ/2 verticals Form150a, the cup verticals Form33307
// and Form33308): the window with its file menu, an input box in its
// captioned frame, a result in its captioned frame, the values and marks on
// the drawings, the clickable look of a label that opens another page, and
// the design wavelength of the Slim Jim family. Geometry in pixels.

#include "app/page.h"

#include <QColor>
#include <QString>
#include <initializer_list>
#include <utility>

namespace simple_verticals {

// Colours of the drawings.
inline const QColor kWire = QColor(0, 0, 160);        // radiators and radials
inline const QColor kFeed = QColor(0, 0, 0);          // cable, dimensions
inline const QColor kValue = QColor(128, 0, 0);       // values on the drawings
inline const QColor kResultYellow = QColor(255, 255, 192);

// Caption, client size, white background and the file menu "Αρχειο" (print,
// the separator `separatorName`, exit).
void pageWindow(rf::Page &page, rf::Form &f, const QString &caption, double widthPx, double heightPx,
                const QString &separatorName = QStringLiteral("mnuTipotaItem"));

// A text box alone in a frame that carries its caption.
using FramedBox = std::pair<rf::Frame *, rf::TextBox *>;
FramedBox inputBox(rf::Form &f, const char *frameName, const char *caption, const char *boxName, double x, double y,
                   double w);

// A result alone in a frame that carries its caption: bold, dark red, empty
// until the page writes it.
using FramedResult = std::pair<rf::Frame *, rf::Label *>;
FramedResult framedResult(rf::Form &f, const char *frameName, const char *caption, const char *labelName, double x,
                          double y, double w);

// A value written on a drawing: bold, dark red, on `back` (transparent when
// invalid), empty until the page writes it.
rf::Label *value(rf::Form &f, const char *name, double x, double y, double w, const QColor &back = QColor());

// A caption or note on a drawing, without a background; `wrap` breaks it
// over several lines of the given height.
rf::Label *mark(rf::Form &f, const char *name, double x, double y, double w, const QString &text, double h = 17,
                bool wrap = false);

// The results button "ΥΠΟΛΟΓΙΣΜΟΣ" and the clear button with its caption,
// side by side.
std::pair<rf::CommandButton *, rf::CommandButton *> buttons(rf::Form &f, double x, double y, double w,
                                                            const QString &clearCaption = QStringLiteral(
                                                                "ΚΑΘΑΡΙΣΜΟΣ"));

// A label or picture that opens another page: a pointing hand (unless
// `hand` is false) and the tooltip.
void markLink(rf::Control *control, const QString &tip, bool hand = true);

// A filled shape of the drawings (connector, fitting, cup, washer), with a
// black border.
rf::Shape *solid(rf::Form &f, const char *name, double x, double y, double w, double h, const QColor &fill,
                 int kind = 0);

// Empties the captions.
void clear(std::initializer_list<rf::Label *> labels);

// The design wavelength in cm of the λ/2 radiators scaled from a reference
// made of 8 mm conductor: K(f, d)/K(f, 8) · 30000/f, K the shortening factor
// of a half-wave element. f > 0 and d > 0.
double designWavelength(double f, double d);

} // namespace simple_verticals
