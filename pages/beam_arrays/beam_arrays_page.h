#pragma once
// What the log-periodic, fishbone, grid-Yagi and fixed-design Yagi pages
// (Form3404, Form3406, Form15, Form171Jyagi, Form171LFAyagi) share: their
// multi-line result texts, framed input boxes, bordered result labels and
// the pair of results and clear buttons; `beam_arrays_calc.h` holds the
// log-periodic design and the fishbone arm as pure functions.

#include "app/page.h"
#include "platform/controls.h"
#include "platform/form.h"

#include <QString>
#include <QStringList>

namespace beam_arrays {

// A multi-line result text: lines joined by CrLf, no break after the last.
class TextLines {
public:
    TextLines &line(const QString &text);
    // The fixed text followed directly by the value through its mask.
    TextLines &line(const QString &text, double value, const QString &mask);
    TextLines &blank() { return line(QString()); }
    // The lines [from, to) joined; the whole text without arguments.
    QString text(int from = 0, int to = -1) const;
    int count() const { return int(lines_.size()); }

private:
    QStringList lines_;
};

// The page window: caption, client size (pixels), white surface, and the
// file menu (print, separator, exit) with the page's names for its items.
void window(rf::Page &page, rf::Form &form, const QString &caption, double width, double height,
            const QString &fileCaption = QStringLiteral("Αρχειο"),
            const QString &fileMenu = QStringLiteral("mnuFileItem"),
            const QString &separator = QStringLiteral("mnuTipota1Item"));

// The page's picture ImageN, drawn from "<page>_ImageN.svg".
rf::Image *picture(rf::Form &form, int number, double l, double t, double w, double h);

// A frame holding one input box (and, when `label` is given, a caption
// label before it): the usual input of these pages.
rf::TextBox *framedInput(rf::Form &form, const QString &frameName, double l, double t, double w, double h,
                         const QString &caption, const QString &boxName, rf::Frame **frame = nullptr);

// A result value: bold, dark red, on white with a single border.
rf::Label *resultLabel(rf::Form &form, const QString &name, double l, double t, double w, double h,
                       QWidget *in = nullptr);

// A result text that fills its place: top-left aligned, no border, bold.
rf::Label *resultText(rf::Form &form, const QString &name, double l, double t, double w, double h,
                      QWidget *in = nullptr);

// The results button and the clear button side by side, each w wide.
void buttonPair(rf::Form &form, double l, double t, double w, double h, const QString &results,
                const QString &clear, rf::CommandButton *&command1, rf::CommandButton *&command2);

} // namespace beam_arrays
