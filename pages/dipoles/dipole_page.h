#pragma once
// The page pieces that the dipole pages share: the window with its menus,
// the frequency frame with its two buttons at the top left of the drawing
// pages, the bold values written on their drawings, and the hand-off of the
// last frequency to the current-balun page. (Captions on the drawings and
// their colours are in dipole_sketch.h.)

#include "app/page.h"
#include "platform/form.h"

#include <functional>

namespace dipoles {

// The page's window: caption, 15240 twips wide and `height` high, white,
// with the usual file menu.
void pageWindow(rf::Page &page, rf::Form &f, const QString &caption, double height = 10080);

// The balun item of the menu bar (mnuCurrentBalUnItem), then the help menu
// where the page has one.
void balunMenu(rf::Page &page, rf::Form &f, std::function<void()> click,
               const QString &caption = QStringLiteral("Υπολογισμος BalUn"), bool helpMenu = true);

// The choke for the frequency `f` (MHz) on a 15 cm PVC pipe, written into
// the current-balun page Form6005 (its first touch loads it), which is then
// shown.
void balunOnPipe(double f);

// A dipole page that keeps the frequency of its last results press and opens
// the current balun for it from its menu.
class BalunPage : public rf::Page {
public:
    using Page::Page;
    // The frequency of the last press of the results button (MHz).
    double frequency() const { return f; }

protected:
    void mnuCurrentBalUnItem_Click() { balunOnPipe(f); }

    double f = 0;   // MHz, reset by every load
};

// Frame1 at the top left holding the frequency box Text1, with Command1
// "ΥΠΟΛΟΓΙΣΜΟΣ" and Command2 "ΚΑΘΑΡΙΣΜΟΣ" under it. The pages' Ui derive
// from it.
struct FrequencyPanel {
    rf::Frame *Frame1;
    rf::TextBox *Text1;                      // f, MHz
    rf::CommandButton *Command1, *Command2;  // compute, clear
};
FrequencyPanel frequencyPanel(rf::Form &f, const QString &caption);
// The frame "Συχνοτητα f(MHZ)=", which also holds under the box the caption
// "λ=" (`captionName`) and the bordered bold label `valueName` that shows λ
// (design text `valueText`).
FrequencyPanel frequencyPanel(rf::Form &f, const QString &captionName, rf::Label *&lambdaCaption,
                              const QString &valueName, rf::Label *&lambda, const QString &valueText = QString());

// The page opens at the frequency `value` (MHz): kept as f, shown in `box`.
void openAt(rf::TextBox *box, double &f, double value);
// Reads the frequency f (MHz) from `box`, kept even when it is refused,
// and checks f > 0 with the message " Δωστε συχνοτητα f > 0 ".
bool frequencyOk(rf::TextBox *box, double &f);

// A result alone in its frame: bordered, bold and centred, at the frame's
// top left.
rf::Label *framedValue(rf::Form &f, const QString &name, QWidget *frame);

// A value or mark on a drawing: bold and centred, `h` twips high.
rf::Label *boldLabel(rf::Form &f, const QString &name, double l, double t, double w, double h, const QString &text,
                     const QColor &colour, QWidget *in = nullptr);

} // namespace dipoles
