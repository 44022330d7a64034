#pragma once
// The element rows of the Yagi design pages (Form170, Form170b, Form171c):
// a row of up to seventeen vertical element bars, a length label at every
// bar and a spacing label between each pair of neighbouring bars, of which
// a page shows only the elements of the design it has computed.
//
// Elements are numbered as on all Yagi pages: k = 1 the reflector, k = 2
// the driven element, k = 3 … 17 directors 1 … 15; spacing j (1 … 16) lies
// between element j and element j + 1.
//
//   control                 what
//   Line2 … Line18          bar of element k is Line(k + 1); vertical,
//                           reflector / driven / director colour
//   Label1 … Label17        length label of element k is Label(k): centred
//                           on its bar, at `oddLengthTop` for odd k and
//                           `evenLengthTop` for even k (above / below)
//   Label18 … Label33       spacing label of spacing j is Label(17 + j):
//                           centred midway between bars j and j + 1
//
// The control names are the same on every Yagi page; everything else (the
// places, colours, label sizes, the driven element's tooltip, the container)
// is the page's own and comes in an `ElementRowsLayout`. The defaults are
// those of the long-Yagi page: bars 840 twips apart from x = 720, from
// y = 840 to 3840, 3 px wide, reflector green, driven red, directors blue;
// length labels pink, spacing labels light yellow.
//
// Use, in a page's build():
//
//   yagi::ElementRowsLayout rows;               // defaults, then the page's own
//   rows.reflectorColor = Qt::cyan;
//   rows.drivenTip = QStringLiteral("Ενεργο Διπολο Πατειστε εδω ...");
//   ui_.rows.build(form, rows);                 // creates the 50 controls
//   ui_.rows.length(2)->Click = [this] { Label2_Click(); };
//
// and in the page's procedures:
//
//   ui_.rows.hideAll();          // HideElementRows / HideYagiDrawing (rows part)
//   ui_.rows.show(n);            // ShowElementRowsN / ShowYagiDrawing(n)
//   ui_.rows.clearCaptions();    // the rows' part of ClearResults
//   ui_.rows.length(k)->setCaption(rf::fmt(len, "####0.0"));
//   ui_.rows.spacing(j)->setCaption(rf::fmt(s, "####0.0"));
//
// Every label starts with its own name as caption and every control
// visible (the design state). The rows hold no values of their own; a page
// that unloads and loads again calls build() again on the new window.
// Controls a page draws beside the rows (a boom line, notes) are its own.

#include "platform/form.h"

#include <QColor>
#include <QString>
#include <array>

namespace yagi {

constexpr int kMaxRowElements = 17;   // bars and length labels
constexpr int kMaxRowSpacings = 16;   // spacing labels

struct ElementRowsLayout {
    // Bars: element k stands at x = firstBarX + pitch × (k − 1).
    double firstBarX = 720;
    double pitch = 840;
    double barTop = 840, barBottom = 3840;
    int barWidthPx = 3;
    QColor reflectorColor = QColor(0, 192, 0);
    QColor drivenColor = QColor(255, 0, 0);
    QColor directorColor = QColor(0, 0, 255);

    // Length labels, centred on their bar.
    double lengthWidth = 615, lengthHeight = 255;
    double oddLengthTop = 480, evenLengthTop = 3960;
    QColor lengthBack = QColor(255, 192, 255);

    // Spacing labels, centred midway between their two bars.
    double spacingWidth = 615, spacingHeight = 255;
    double spacingTop = 2160;
    QColor spacingBack = QColor(255, 255, 192);

    // Tooltips of the length labels: the reflector's and the driven
    // element's are the page's; the directors' are directorTip(k).
    QString reflectorTip = QStringLiteral("Ανακλαστηρας");
    QString drivenTip = QStringLiteral("Ενεργο Διπολο ");

    // The container of the rows: nullptr for the page's surface.
    QWidget *in = nullptr;
};

// Tooltip of director k − 2's length label (k = 3 … 17): "1ος Κατευθυντηρας"
// … "5ος Κατευθυντηρας", then "6ος  Κατευθυντηρας" … with two blanks.
QString directorTip(int k);

class ElementRows {
public:
    // Creates Line2 … Line18, then Label1 … Label17, then Label18 … Label33
    // on `form` as the layout places them; all visible, captions their names.
    void build(rf::Form &form, const ElementRowsLayout &layout);

    // Element k = 1 … 17 (bar Line(k + 1), label Label(k)); spacing j = 1 … 16.
    rf::Line *bar(int k) const { return bars_.at(k - 1); }
    rf::Label *length(int k) const { return lengths_.at(k - 1); }
    rf::Label *spacing(int j) const { return spacings_.at(j - 1); }

    // The x of element k's bar, twips (for drawings a page adds beside them).
    double barX(int k) const { return layout_.firstBarX + layout_.pitch * (k - 1); }
    const ElementRowsLayout &layout() const { return layout_; }

    // Hides every bar, length label and spacing label.
    void hideAll();
    // Makes visible the first n bars and length labels and the first n − 1
    // spacing labels (n = 1 … 17); hides nothing, so call hideAll() first.
    void show(int n);
    // Empties the captions of all 33 labels; visibility stays as it is.
    void clearCaptions();

private:
    ElementRowsLayout layout_;
    std::array<rf::Line *, kMaxRowElements> bars_{};
    std::array<rf::Label *, kMaxRowElements> lengths_{};
    std::array<rf::Label *, kMaxRowSpacings> spacings_{};
};

} // namespace yagi
