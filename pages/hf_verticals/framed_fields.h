#pragma once
// Boxes and results in frames that carry their captions, as the HF vertical
// pages lay them out. Geometry in twips of the container (the page's surface
// unless `in` is given).

#include "platform/form.h"

#include <QString>

namespace framed_fields {

inline constexpr double kFrameHeight = 660;   // a frame with one row
inline constexpr double kRowTop = 270;        // that row, under the caption
inline constexpr double kRowHeight = 300;

// An input box inside a frame that carries its caption; the box shows its
// own name until the page fills it.
rf::TextBox *inputBox(rf::Form &f, const QString &frameName, const QString &caption, const QString &boxName,
                      double left, double top, double width);

// A result label: bordered, bold, its own name until the first results run.
rf::Label *resultLabel(rf::Form &f, const QString &name, double left, double top, double width,
                       QWidget *in = nullptr);

// A result label inside a frame that carries its caption.
struct Result {
    rf::Frame *frame;
    rf::Label *label;
};
Result resultBox(rf::Form &f, const QString &frameName, const QString &caption, const QString &labelName,
                 double left, double top, double width);

// A plain caption label.
rf::Label *caption(rf::Form &f, const QString &name, double left, double top, double width, const QString &text,
                   QWidget *in = nullptr);

// A caption drawn straight on its container, with no background of its own.
rf::Label *note(rf::Form &f, const char *name, double left, double top, double width, double height,
                const char *text, QWidget *in = nullptr);
// A one-line result in bold dark red, showing its own name until the first
// results run.
rf::Label *darkResult(rf::Form &f, const char *name, double left, double top, double width, QWidget *in = nullptr);

// A preset option: its value into the box, then the results again.
void preset(rf::TextBox *box, const QString &value, rf::CommandButton *results);
// The "other value" option: the box emptied for the user's own value, and
// the focus put in it.
void emptyForTyping(rf::TextBox *box);

} // namespace framed_fields
