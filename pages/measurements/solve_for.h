#pragma once
// What the chapter 10 measurement calculators of this group share (the coil
// by frequency meter, the S-meter table, dB from powers, VSWR from return
// loss, the meter ranges): the maximised window with its file menu, framed
// input boxes and result labels, and the solve-for pages, where an option
// picks the quantity sought among those of one relation.

#include "app/page.h"

#include <QString>
#include <vector>

namespace meter_pages {

// Caption, client size in pixels and the file menu "Αρχειο" (print, the
// separator mnuTipotaItem, exit) with the page's own captions.
void pageWindow(rf::Page &page, rf::Form &f, const QString &caption, double widthPx, double heightPx,
                const QString &fileCaption = QStringLiteral("Αρχειο"));

// A frame with its caption holding one box (or result) in its lower part.
rf::Frame *captionFrame(rf::Form &f, const QString &name, double x, double y, double w, double h,
                        const QString &caption, QWidget *in = nullptr);
// A result label: bordered, bold, dark blue, empty until written.
rf::Label *resultLabel(rf::Form &f, const QString &name, double x, double y, double w, QWidget *in = nullptr);

// One quantity of a solve-for page: its input box and, at the same place,
// its result label (null for a quantity that is only ever given).
struct SolveQuantity {
    rf::TextBox *box = nullptr;
    rf::Label *result = nullptr;
};

// A page that solves one relation for the quantity its option picks. The
// results button still reads and checks every box, the hidden one too.
class SolveForPage : public rf::Page {
protected:
    using Page::Page;

    // Hides the sought quantity's box and shows its result label in the same
    // place, shows the boxes of the others and hides their results, then
    // presses the results button `Command1`.
    void solveFor(const std::vector<SolveQuantity> &quantities, size_t sought);

    // The options frame "Επιλεξτε τι γνωριζετε ?" at (x, y) with one option
    // per caption (Option1, Option2, …, one below the other), and the buttons
    // Command1 "Υπολογισμος" and Command2 "Καθαρισμος" side by side below it
    // at buttonsY. The page connects their events.
    struct Choices {
        rf::Frame *frame;
        std::vector<rf::OptionButton *> options;
        rf::CommandButton *results, *clear;
    };
    Choices choices(rf::Form &f, const QString &frameName, double x, double y, double w,
                    const std::vector<QString> &captions, double buttonsY);

    // Presses `Command1`, then gives the focus to the first visible box of
    // inputBoxes(): Text1 unless it is the hidden box of the sought quantity.
    void Form_Activate() override;
    virtual std::vector<rf::TextBox *> inputBoxes() = 0;
};

} // namespace meter_pages
